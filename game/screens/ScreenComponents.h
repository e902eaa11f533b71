#pragma once
// The stored-tree bindings of the game's screens: "MainUI", "MainUILevel", "NewDifficulty",
// "SettingUI", "BattleSettingUI", "SuccessUI", "FailUI", "SaveAndGiftUI", "MapUI", "MapUIDoor", "PropBoxUI",
// "RewardUI", "UIMoney", "StoreUI", "StoreUIChinese", "StoreButton", "ShopItem", "ShopItemChinese",
// "BulletUI", "BulletUIItem", "AddCountBag", "DailySupply", "StoreTimeReward", "JessicaStore",
// "JessicaShopItem".
namespace Game {

void RegisterScreenComponents();
// The task window's bindings: "DailyTaskUI", "DailyTaskItem", "AchievementItem",
// "DailyTaskSelectPanle", "AchievementSelectPanle" (run by RegisterScreenComponents).
void RegisterTaskScreenComponents();
// The talent screen's bindings: "GiftUI", "GiteUIItem", "GiftVideoComponent" (run by
// RegisterScreenComponents).
void RegisterGiftUIComponents();

}  // namespace Game
