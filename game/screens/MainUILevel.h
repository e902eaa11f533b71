#pragma once
// MainUILevel: the level list in the main menu's level panel: one item per level with its
// description, its best time once completed, lock marks, and buttons to select it, start the
// selected level, unlock it through its offer, or ask why it is locked. The items are built
// once, when the panel's object is created; an unlock during the visit updates its item in place.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"

namespace Game {

class Mission;

class MainUILevel : public engine::Behaviour {
public:
    static constexpr int32_t LockTipFirstKey = 724;

    struct LevelItem {
        engine::Ref<Module::UIBtnBase> btn;
        engine::Ref<Module::UIBtnBase> startBtn;
        engine::Ref<Module::UIBtnBase> rankBtn;
        engine::Ref<Module::UIBtnBase> unlockBtn;
        engine::Ref<Module::UIBtnBase> lockTipBtn;
        int32_t missionID = 0;
        Mission* mission = nullptr;
        engine::Ref<engine::SceneObject> selectObj;
        engine::Ref<engine::Text> des;
        engine::Ref<engine::Text> time;
        std::vector<engine::Ref<engine::SceneObject>> lockIcons;
        engine::Ref<engine::Image> levelIcon;
        // The item's unlock offer is running.
        bool unlocking = false;
    };

    std::vector<LevelItem> levelItems;
    int32_t index = 0;

    void SeleceLevel(int32_t i);
    void EnterLevel(int32_t i);
    void OnLockTipBtn(int32_t i);
    void UnlockLevel(int32_t i);
    void OpenRankList(int32_t i) { (void)i; }
    // Developer aid: every Unlocked mission's item is shown as unlocked.
    void GMRefreshUnlocked();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Build();
    // Lock icons hidden, icon alpha 1, start shown, unlock hidden.
    void ShowUnlocked(LevelItem& item);
    Mission* Selected() const;
    bool built_ = false;
};

}  // namespace Game
