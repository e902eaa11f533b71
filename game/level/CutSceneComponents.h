#pragma once
// The stored component types of the player cut-scenes: "AssExcuteTimeline",
// "EnterBattleTimeline", "EndTimeline", "StoryTimeline", "SuXingTimeline", "ShouQiangTimeline"
// and "GunShiTimeline".
//
// Every kind takes the controller's fields: "type" (TimeLineType by member name or number),
// "playable" (the director), "playerPoint", "startHide", "key"; then its own:
//   EnterBattleTimeline  "_camera" (a camera), "audioName"
//   EndTimeline          "updateCamera", "_camera" (a list of cameras)
//   StoryTimeline        "endPoint"
//   ShouQiangTimeline    "endPoint", "monsterPoint", "teachMonsterPath"
//   GunShiTimeline       "endPoint"
namespace Game {

// Registers the cut-scene kinds' component types.
void RegisterCutSceneComponents();

}  // namespace Game
