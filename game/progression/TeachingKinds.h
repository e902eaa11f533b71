#pragma once
// The shipped tutorial kinds: registers each with the registry (before start-up step 17 runs).
namespace Game {

void RegisterTeachingKinds();

}  // namespace Game
