/*
 * Fills a popup from the Mission passed on open and runs that mission's unlock bag. Refresh stores
 * the mission and sets the look by the bag's state; OnOk starts the bag's reward flow, and a
 * successful answer closes the popup and then announces the unlock. The icon and the reward answer
 * may arrive late, so their callbacks hold a Ref or copies instead of using this.
 */
#include "game/screens/NewDifficulty.h"

#include <memory>
#include <string>

#include "engine/core/Screen.h"
#include "framework/assets/Language.h"
#include "framework/core/Channel.h"
#include "framework/core/Tools.h"
#include "framework/ui/CommonPopup.h"
#include "game/commerce/IapBag.h"
#include "game/commerce/IapResult.h"
#include "game/level/Mission.h"
#include "game/screens/ScreenButtons.h"

namespace Game {

void NewDifficulty::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(button, this, &NewDifficulty::OnOk);
    WireClick(back, this, &NewDifficulty::OnBack);
    if (engine::Transform* t = content.Get()) t->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
    if (engine::SceneObject* o = adsTextObj.Get()) o->SetActive(Module::Channel::isChina());
}

void NewDifficulty::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    mission = nullptr;
    // any_cast matches the exact stored type, so the argument must hold a Mission*. With anything
    // else mission stays null, the texts are left as they were and OnOk refuses.
    if (!args.empty())
        if (Mission* const* m = std::any_cast<Mission*>(&args[0])) mission = *m;
    if (!mission) return;
    if (engine::Text* t = title.Get()) t->text = mission->GetText(Mission::Title);
    auto bag = std::dynamic_pointer_cast<IapBag>(mission->unlockIap());
    const bool normal = bag && bag->iapState() == IapState::Normal;
    if (engine::Image* image = adsIcon.Get()) image->gameObject()->SetActive(normal);
    if (engine::SceneObject* o = buttonTextConfirm.Get()) o->SetActive(!normal);
    if (!normal)
        if (Module::UIBtnBase* b = back.Get()) b->gameObject()->SetActive(false);
    const engine::Ref<engine::Image> target = icon;
    mission->GetIcon("Normal", [target](std::shared_ptr<engine::Sprite> sprite) {
        if (engine::Image* image = target.Get()) image->sprite = std::move(sprite);
    });
}

void NewDifficulty::OnOk() {
    if (!mission || pending) return;
    auto bag = std::dynamic_pointer_cast<IapBag>(mission->unlockIap());
    if (!bag) return;
    // Set before the call: if the answer came during GetReward, setting it afterwards would leave
    // pending true and block further presses.
    pending = true;
    const engine::Ref<NewDifficulty> self(this);
    // The answer speaks of the mission of this press, even if a later Refresh has put another one
    // in the member.
    Mission* offered = mission;
    bag->GetReward(
        [self, offered](const IapResultPtr& result) {
            // Released before the success test, so a failed try can be repeated.
            if (NewDifficulty* v = self.Get()) v->pending = false;
            if (!result || result->result != IapResultMessage::Success) return;
            if (NewDifficulty* v = self.Get()) v->OnExit({});
            const std::string content = offered->GetText(Mission::unlockDes);
            offered->GetIcon("Normal", [content](std::shared_ptr<engine::Sprite> sprite) {
                Module::CommonPopup::Popup(Module::Language::GetContent("701"), content, std::move(sprite), {});
            });
        },
        IapRewardFlag{});
}

void NewDifficulty::OnBack() { OnExit({}); }

}  // namespace Game
