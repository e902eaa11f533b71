#pragma once
// The stored-tree bindings of the game's screens: "MainUI", "MainUILevel", "NewDifficulty",
// "SettingUI", "BattleSettingUI", "SuccessUI", "FailUI", "SaveAndGiftUI", "MapUI", "MapUIDoor", "PropBoxUI",
// "RewardUI", "UIMoney", "StoreUI", "StoreUIChinese", "StoreButton", "ShopItem", "ShopItemChinese",
// "BulletUI", "BulletUIItem".
namespace Game {

void RegisterScreenComponents();

}  // namespace Game
