#pragma once
// GiftUI: the talent tree of a level run. Four branches of cells, each learned strictly in order
// for a price; the radar chart shows how far each branch is learned (owned ÷ cells, at least a
// tenth); the selected talent's name, description and price; its preview. Showing a branch
// unlocks and selects the talent after the last owned one. Only a selected Running talent can be
// learned. Opened without a running level (no talent system) the branches stay empty and the
// learn button hidden.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RadarChart.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/core/Voter.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/player/Gift.h"
#include "game/screens/GiftUIItem.h"
#include "game/screens/GiftVideoComponent.h"

namespace Game {

class GiftUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "GiftUI";
    static constexpr const char* StudySound = "Gift";
    static constexpr float FadeSeconds = 1;
    static constexpr float MinRadar = 0.1f;

    struct GiftUIConfig {
        engine::Ref<engine::Toggle> toggle;
        engine::Vector3 startScale = engine::Vector3::one();
        GiftBranchType branchType = GiftBranchType::Assassination;
        engine::Ref<engine::SceneObject> rightGroup;  // the cells; carries a CanvasGroup
        std::vector<engine::Ref<GiteUIItem>> items;
        std::shared_ptr<Module::Voter> voter;
    };

    engine::Ref<engine::Text> giftName;
    engine::Ref<engine::Text> giftDes;
    engine::Ref<engine::Text> giftCost;
    engine::Ref<Module::UIBtnBase> studyBtn;
    engine::Ref<Module::UIBtnBase> backBtn;
    engine::Ref<engine::SceneObject> giftPreview;
    engine::Ref<engine::RadarChart> raderMap;
    std::vector<GiftUIConfig> giftUIConfigs;
    engine::Ref<engine::Transform> leftGroup;
    engine::Ref<engine::Transform> rightGroup;

    int32_t selectBranch = 0;
    engine::Ref<GiteUIItem> selectGiftItem;
    engine::Ref<GiftVideoComponent> videoComponent;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void BackBtn();
    void PlayAudio();
    void OnStudy();
    void SelectGiftBranch(int32_t index, bool b);
    void SelectGiftItem(GiteUIItem* gift);
    void RefreshRadar();

private:
    void BuildBranch(size_t index);
};

}  // namespace Game
