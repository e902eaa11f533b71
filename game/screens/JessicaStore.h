#pragma once
// JessicaStore: the merchant's store ("JessicaStore"), opened by a merchant with her type and
// sound source. Tabs 0–2 list the merchant goods of that tab and type (owned goods left out);
// tab 3 shows up to four limited goods drawn from the available goods of the tab, kept under
// "JesscalLimit" + type until the next full local hour ("newHour" "xianshijiexika" + type), a
// paid re-draw, or the sale of the last offer-granted good (the empty list: sold out, the
// merchant's picture and, while anything could be drawn, the re-draw button). Goods show in
// table order. The countdown to the next full hour uses text 1011 (minutes, seconds).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/audio/Audio.h"
#include "framework/core/DateTime.h"
#include "framework/ui/ToggleTree.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/commerce/GameReward.h"
#include "game/commerce/RewardBag.h"
#include "game/screens/JessicaShopItem.h"
#include "game/screens/OfferAttempt.h"
#include "game/screens/StoreButton.h"

namespace Game {

class JessicaStore final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "JessicaStore";
    static constexpr int32_t LimitTab = 3;
    static constexpr int32_t LimitCount = 4;
    static constexpr const char* LimitKey = "JesscalLimit";
    static constexpr const char* HourKey = "xianshijiexika";
    static constexpr float FadeSeconds = 0.2f;
    static constexpr const char* HiSound = "Jessica_hi";
    static constexpr const char* ByeSound = "Jessica_bye";

    engine::Ref<Module::UIBtnBase> back;
    // The paid re-draw.
    engine::Ref<Module::UIBtnBase> refresh;
    // The merchant's picture, shown while the limited tab is sold out.
    engine::Ref<engine::Image> jessica;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> limitTime;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::CanvasGroup> fadeCanvas;
    engine::Ref<Module::ToggleTree> toggleTree;
    std::vector<engine::Ref<StoreButton>> toggleButton;

    std::vector<engine::Ref<JessicaShopItem>> lastItem;
    int32_t currIndex = 0;
    std::shared_ptr<RewardBag> refreshReward;
    int32_t type = 0;
    engine::Ref<Module::Audio> audio;

    // The goods of a tab for a merchant type, in table order, owned ones left out.
    static std::vector<std::shared_ptr<GameReward>> Goods(int32_t tab, int32_t merchantType);
    // The stored limited list of a merchant type; none when never drawn or re-drawn.
    static std::optional<std::vector<std::string>> StoredLimit(int32_t merchantType);
    // The time left to the next full local hour.
    static Module::TimeSpan RemainHour(Module::DateTime now);
    // A sold good leaves the stored limited list of a merchant type (when one is stored).
    static void RemoveLimited(int32_t merchantType, int32_t id);

    void OnChildStart() override;
    void OnOpenStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnCloseComplete() override;
    void OnToggleButton(Module::ToggleTreeStation from, Module::ToggleTreeStation to, int32_t index);
    void OnRefresh();
    void OnBack();

protected:
    void Update() override;

private:
    void ShowLimited();
    // Draws up to four available goods and stores their ids; shows them.
    void DrawLimited();
    void ShowGoods(int32_t tab, std::vector<std::shared_ptr<GameReward>> goods);
    void ClearRows();
    void SortRows();
    void ShowSoldOut(bool soldOut, bool canRedraw);
    void PlaySound(const char* sound) const;
    void TakeArgs(const Module::UIArgs& args);

    OfferAttempt m_refreshAttempt;
    // Counts the fillings of the rows, so a row arriving for an earlier one goes back.
    int32_t m_filling = 0;
};

}  // namespace Game
