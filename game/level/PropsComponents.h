#pragma once
// The stored component types of the props ("PropsBase", "PropsCreator", "DropBag") and the
// props' start-up wiring: the entity classes of this folder and the look points' sight layers.
namespace Game {

// Registers the props' component types, entity classes and the look points' sight layers.
void RegisterPropsComponents();

}  // namespace Game
