/*
 * Builds the shop's tiles once and fades the list at each opening. OnChildStart resolves the
 * offers, starts one load per offer and lets a voter set initComplete when the loads have
 * answered. FadeIn, started by OnOpenStart, waits for that flag, so an opening during loading
 * shows no half-filled list. The window's game object is both the key of the waits and the target
 * of the fade, which lets closing and destruction stop them.
 */
#include "game/screens/BulletUI.h"

#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/Tools.h"
#include "framework/core/Voter.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/time/Async.h"
#include "game/commerce/Commercialize.h"
#include "game/screens/BulletUIItem.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

engine::Routine FadeIn(engine::Ref<BulletUI> self, Module::ObjectKey owner) {
    // Also ends when the window is gone; the view is therefore looked up again after the waits.
    co_await Module::Async::WaitUntil([self] { return !self.Get() || self.Get()->initComplete; }, owner);
    co_await Module::Async::WaitForEndOfFrame(owner);
    BulletUI* view = self.Get();
    if (!view) co_return;
    engine::Ref<engine::CanvasGroup> group = view->canvasGroup;
    if (!group) co_return;
    engine::Tweens::Fade(group.Get(), 1.0f, BulletUI::FadeSeconds)
        .SetIgnoreTimeScale()
        .SetTarget(view->gameObject());
}

}  // namespace

void BulletUI::OnChildStart() {
    UIViewBase::OnChildStart();
    if (engine::ScrollRect* root = itemRoot.Get()) canvasGroup = engine::Ref<engine::CanvasGroup>(root->gameObject()->GetComponent<engine::CanvasGroup>());
    WireClick(backBtn, this, &BulletUI::OnBack);
    std::vector<std::shared_ptr<RewardBag>> bags;
    for (const int32_t id : dataIDs) {
        const std::string value = Module::DataMgr::CommonData(id);
        const auto row = Module::DataMgr::Instance().GetSqlService<Module::AdsData>().WhereID(Module::ExtendUtil::ToInt(value));
        // A missing row and a bag of another type both end as null and share the error path below.
        auto bag = row ? std::dynamic_pointer_cast<RewardBag>(Commercialize::GetRewardBag(row)) : nullptr;
        if (!bag) {
            Module::GameDebug::LogError("BulletUI: common value " + std::to_string(id) + " names no advertisement offer ('" + value + "'); skipped");
            continue;
        }
        bags.push_back(std::move(bag));
    }
    // Tiles arrive in the pool's order; the list keeps the rows' order.
    auto tiles = std::make_shared<std::vector<BulletUIItem*>>(bags.size(), nullptr);
    const engine::Ref<BulletUI> self(this);
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(bags.size()));
    voter->OnComplete([self, tiles] {
        BulletUI* view = self.Get();
        if (!view) return;
        // Loads that failed left null slots; they are removed before the sort.
        std::erase(*tiles, nullptr);
        Module::ExtendUtil::Sort<BulletUIItem>(nullptr, *tiles);
        view->initComplete = true;
    });
    for (size_t i = 0; i < bags.size(); ++i)
        AddTile(bags[i], [voter, tiles, i](BulletUIItem* tile) {
            (*tiles)[i] = tile;
            // Votes for a null tile as well; otherwise one failed load would keep initComplete
            // false and the list transparent.
            voter->Add();
        });
    if (engine::ScrollRect* root = itemRoot.Get())
        root->transform()->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
}

void BulletUI::AddTile(std::shared_ptr<RewardBag> bag, std::function<void(BulletUIItem*)> filled) {
    engine::ScrollRect* root = itemRoot.Get();
    // Without a scroll content the tile goes under the window itself.
    engine::Transform* parent = root && root->content.Get() ? root->content.Get()->transform() : transform();
    Module::AssetLoad::LoadGameObject<BulletUIItem>(TilePath, parent, [bag, filled](BulletUIItem* tile) {
        if (tile) tile->SetItem(bag);
        if (filled) filled(tile);
    });
}

// Passes no callback, so a tile added this way takes no part in the voting.
void BulletUI::SetItem(std::shared_ptr<RewardBag> resultBag) { AddTile(std::move(resultBag), nullptr); }

void BulletUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    // On later openings initComplete is already true, so only the end-of-frame wait remains.
    FadeIn(engine::Ref<BulletUI>(this), waitOwner());
}

void BulletUI::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    // The fade is killed before alpha is reset; a running one would raise it again.
    engine::Tweens::KillByTarget(gameObject()->Id());
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
}

void BulletUI::OnBack() { OnExit({}); }

void BulletUI::OnDestroy() {
    // Uses the same key that FadeIn waits under, so a wait still pending ends here.
    Module::Async::StopAsync(waitOwner());
    engine::Tweens::KillByTarget(gameObject()->Id());
    UIViewBase::OnDestroy();
}

}  // namespace Game
