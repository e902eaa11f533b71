#pragma once
// The stored-tree bindings of the player's components: Player, PlayerSensorPoint, PlayerCreator,
// CameraCtrl, GameCameraCtrl and the weapon base. Called by the game's registration.
namespace Game {

void RegisterPlayerComponents();

}  // namespace Game
