#pragma once
// LimitRewardUI: the window of the level run's current limited offer: its title, icon, contents,
// price or advertisement mark and the time left in its window. Opening it starts the offer's
// countdown; taking it runs the offer's flow and, on success, leaves and shows the first content
// in the reward popup; leaving asks first, the question counting the time down too. Opened
// without a current offer it shows nothing to take and a countdown at 0.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/commerce/CommonLimitRewardBag.h"
#include "game/screens/LimitRewardIcon.h"

namespace Game {

class LimitRewardUI : public Module::UIViewBase {
public:
    static constexpr std::string_view WindowName = "LimitRewardUI";
    // Language keys: the undiscounted price's label, the countdown above and within the last
    // minute, the leave question (title, content, stay, leave).
    static constexpr const char* OrignPriceKey = "1908";
    static constexpr const char* LongTimeKey = "1907";
    static constexpr const char* ShortTimeKey = "1911";
    static constexpr const char* TitleKey = "701";
    static constexpr const char* LeaveKey = "1902";
    static constexpr const char* StayKey = "703";
    static constexpr const char* QuitKey = "702";
    // Above this many seconds the countdown uses the long format.
    static constexpr float LongTimeFrom = 60;

    engine::Ref<Module::UIBtnBase> ok;
    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> remainTime;
    std::vector<engine::Ref<LimitRewardIcon>> rewardIcon;
    engine::Ref<engine::Text> yuanjia;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::Image> adsIcon;

    // The shown offer; null when the window opened without one.
    std::shared_ptr<CommonLimitRewardBag> rewardBag;
    // The leave question of this window is shown.
    bool isCancle = false;

    // Binds ok and back; scales the content to the screen.
    void OnChildStart() override;
    // Starts the current offer's countdown (enterUI); nothing without an offer.
    void OnOpenStart() override;
    // Fills the window from the running level's current offer.
    void Refresh(const Module::UIArgs& args) override;
    // Takes the shown offer; ignored while its flow is pending or the offer cannot be taken.
    void OnOk();
    // Asks whether to leave.
    void OnBack();

protected:
    // The base step, then the countdown texts.
    void Update() override;

private:
    void ShowOffer(CommonLimitRewardBag& bag);
    void HideCells(size_t from);
    // s seconds in the format of key.
    static std::string TimeText(float s, const char* key);

    bool m_pending = false;
    // Ends isCancle once the question closes or another box replaces it.
    Module::Subscription m_popupWatch;
};

}  // namespace Game
