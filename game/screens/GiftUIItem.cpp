/*
 * Drives one talent cell: Init binds the talent and its toggle, Refesh derives the resting look
 * from the talent's station, and Unlock and OnStudy change the talent and then start a timed
 * effect. The effects are coroutines that hold a Ref to the cell and resolve it again after each
 * wait. They share waitUnlock with OnDisable, which finishes an interrupted unlock by hand before
 * stopping the waits.
 */
#include "game/screens/GiftUIItem.h"

#include <utility>

#include "engine/core/Transform.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/ObjectKey.h"
#include "framework/events/EventCenter.h"
#include "framework/time/Async.h"
#include "game/level/EventKey.h"
#include "game/player/GiftCtrl.h"

namespace Game {
namespace {

void Show(const engine::Ref<engine::SceneObject>& obj, bool active) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(active);
}

}  // namespace

void GiteUIItem::Init(std::shared_ptr<Gift> g, std::function<void()> callBack) {
    gift = std::move(g);
    // Init may run again on the same cell with another talent; the listener is added only while no
    // toggle is held, so one change does not call OnToggleChange twice.
    if (!toggle) {
        toggle = engine::Ref<engine::Toggle>(gameObject()->GetComponent<engine::Toggle>());
        if (engine::Toggle* t = toggle.Get()) {
            const engine::Ref<GiteUIItem> self(this);
            t->onValueChanged.AddListener([self](bool b) {
                if (GiteUIItem* cell = self.Get()) cell->OnToggleChange(b);
            });
        }
    }
    // The callback keeps the image reference and not the cell, so it can run without touching
    // `this`.
    const engine::Ref<engine::Image> image = icon;
    Module::SpriteLoader::LoadIcon(gift && gift->dbData ? gift->dbData->icon : std::string(),
                                   [image, callBack = std::move(callBack)](std::shared_ptr<engine::Sprite> sprite) {
                                       if (engine::Image* i = image.Get()) i->sprite = std::move(sprite);
                                       // Runs even when the image is gone, so a caller counting
                                       // loaded cells still gets its call.
                                       if (callBack) callBack();
                                   });
    Refesh();
}

void GiteUIItem::Refesh() {
    // A cell without a talent looks locked: lock shown, icon dimmed to 0.35, connector hidden.
    const GiftStation station = gift ? gift->station : GiftStation::Locked;
    Show(lockIcon, station == GiftStation::Locked);
    SetIconAlpha(station == GiftStation::Owned ? 1 : DimAlpha);
    Show(lineObj, station == GiftStation::Owned);
}

void GiteUIItem::Unlock() {
    if (gift) gift->Unlock();
    UnlockEffect(engine::Ref<GiteUIItem>(this));
}

void GiteUIItem::OnStudy() {
    GiftCtrl* ctrl = GiftCtrl::Current();
    // Without a talent or a current talent system nothing changes, and no event is sent.
    if (!gift || !ctrl) return;
    ctrl->StudyGift(gift.get());
    Module::EventCenter::Dispatch(EventKey::OnStudyGift, gift.get());
    // Sets the owned look directly, the same state Refesh gives for Owned, without reading the
    // station again.
    Show(lineObj, true);
    Show(lockIcon, false);
    SetIconAlpha(1);
    StudyEffect(engine::Ref<GiteUIItem>(this));
}

void GiteUIItem::OnToggleChange(bool b) {
    gameObject()->transform()->SetLocalScale(engine::Vector3::one() * (b ? SelectedScale : 1.0f));
    Show(selectEffect, b);
}

void GiteUIItem::OnDisable() {
    // The unlock routine hides the lock only at its end. If the cell is disabled earlier, that end
    // is never reached, so its final state is applied here.
    if (waitUnlock) {
        Show(unlockEffect, false);
        Show(lockIcon, false);
        waitUnlock = false;
    }
    Show(studyEffect, false);
    // Uses the same object key that the effect routines pass to their waits, which is how this
    // call finds them.
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
}

void GiteUIItem::SetIconAlpha(float alpha) {
    if (engine::Image* i = icon.Get()) i->color.a = alpha;
}

engine::Routine GiteUIItem::StudyEffect(engine::Ref<GiteUIItem> self) {
    GiteUIItem* cell = self.Get();
    if (!cell) co_return;
    Show(cell->studyEffect, true);
    co_await Module::Async::WaitforSecondsRealTime(cell->studyEffectTime, Module::ObjectKey(cell->gameObject()));
    // The cell may have been destroyed during the wait, so the old pointer must not be used before
    // it is resolved again.
    if ((cell = self.Get())) Show(cell->studyEffect, false);
}

engine::Routine GiteUIItem::UnlockEffect(engine::Ref<GiteUIItem> self) {
    GiteUIItem* cell = self.Get();
    if (!cell) co_return;
    // Stays true through both waits, with the defaults 1 s of delay plus 1 s of effect, so
    // OnDisable can tell an unfinished unlock from a finished one.
    cell->waitUnlock = true;
    const Module::ObjectKey owner(cell->gameObject());
    co_await Module::Async::WaitforSecondsRealTime(UnlockDelay, owner);
    if (!(cell = self.Get())) co_return;
    Show(cell->unlockEffect, true);
    co_await Module::Async::WaitforSecondsRealTime(cell->unlockEffectTime, owner);
    if (!(cell = self.Get())) co_return;
    Show(cell->unlockEffect, false);
    cell->waitUnlock = false;
    Show(cell->lockIcon, false);
}

}  // namespace Game
