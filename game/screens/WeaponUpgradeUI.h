#pragma once
// WeaponUpgradeUI: upgrades the player's weapons one level at a time. A tab per weapon kind
// selects the first owned weapon of that kind (found once; only empty tabs search again); the
// screen shows its name, level, turnable model, a bar per shown attribute and the next level's
// price. The price is spent only when the upgrade will happen (a next part, outside speed runs),
// then the weapon rises one level and the bars that showed a gain flash, as does the screen.
// Returning from a window above keeps the selected tab; any other open selects the first
// pressable one.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/actor/WeaponType.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIScrollBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponManager.h"
#include "game/screens/UpgradeFlash.h"
#include "game/screens/UpgradeSlider.h"

namespace Game {

class WeaponUpgradeUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "WeaponUpgradeUI";
    static constexpr const char* LevelKey = "210";
    static constexpr const char* UpgradeSound = "Gift";

    struct ToggleConfig {
        engine::Ref<engine::Toggle> toggle;
        Module::WeaponType weaponType = Module::WeaponType::Empty;
        engine::Ref<Weapon> weapon;
    };

    engine::Ref<Module::UIBtnBase> backBtn;
    engine::Ref<engine::Text> weaponName;
    engine::Ref<engine::Text> weaponLevel;
    engine::Ref<engine::Transform> leftGroup;
    std::vector<engine::Ref<UpgradeSlider>> upgradeSliders;
    engine::Ref<engine::RawImage> previewImage;
    engine::Ref<Module::UIScrollBase> modelScroll;
    engine::Ref<engine::SceneObject> partGroup;
    engine::Ref<engine::Text> nextLevel;
    engine::Ref<engine::Text> upgradeCost;
    engine::Ref<Module::UIBtnBase> upgradeBtn;
    UpgradeFlash flash;  // upEffect, effectTime, effectCount
    std::vector<ToggleConfig> toggleConfigs;
    int32_t currentIndex = -1;
    std::optional<WeaponPart> nextPart;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnCloseComplete() override;

    void SelectWeapon(int32_t index);
    void UpgradeWeapon();
    void BackBtn();
    void Upgrad();

protected:
    void OnDisable() override;
};

}  // namespace Game
