/*
 * Fills the store's page when a tab is switched on, either with pooled offer tiles or with the
 * premium pack's contents. Refresh and taps both arrive through the toggle tree at OnToggleButton,
 * which picks the page. Tiles load asynchronously, so m_filling marks which filling a delivery
 * belongs to and a Voter starts the sort after the last row is settled. The premium purchase runs
 * beside this, guarded by m_premiumRunning.
 */
#include "game/screens/StoreUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/ObjectPool.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/Tools.h"
#include "framework/core/Voter.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/ui/UISequence.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/IapResult.h"
#include "game/screens/RewardUI.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

template <class Row>
const std::vector<std::shared_ptr<Row>>& Rows() {
    return Module::DataMgr::Instance().GetSqlService<Row>().WhereList();
}

// Gives null when the row's bag is missing or is not a RewardBag, so callers check the result.
std::shared_ptr<RewardBag> BagOf(const std::shared_ptr<Module::ISqlData>& row) {
    return std::dynamic_pointer_cast<RewardBag>(Commercialize::GetRewardBag(row));
}

void SetShown(engine::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}

}  // namespace

std::shared_ptr<RewardBag> StoreUI::PremiumPack() {
    for (const auto& row : Rows<Module::IapData>())
        if (row->type == PremiumType) return BagOf(row);
    return nullptr;
}

void StoreUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(back, this, &StoreUI::OnBack);
    WireStoreTabs(toggleButton, this);
    if (engine::ScrollRect* s = scrollRect.Get())
        if (engine::RectTransform* content = s->content.Get())
            content->transform()->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
    WireClick(gaojiButton, this, &StoreUI::OnGaoji);
}

void StoreUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    // FillOffers writes currindex and FillPremium does not, so it names the last offer tab shown,
    // or tab 0 before any.
    if (Module::ToggleTree* tree = toggleTree.Get()) tree->NotifyToggleOn(currindex, true);
}

void StoreUI::OnBack() { OnExit({}); }

void StoreUI::OnToggleButton(Module::ToggleTreeStation from, Module::ToggleTreeStation to, int32_t index) {
    (void)from;
    if (!StoreTabSwitchedOn(toggleButton, to, index)) return;
    // With OfferTabs at 3, indexes 0 to 2 show the scroll list and index 3 shows the premium
    // panel.
    const bool offers = index < OfferTabs;
    SetShown(scrollRect.Get(), offers);
    if (engine::SceneObject* o = gaojiBan.Get()) o->SetActive(!offers);
    if (offers)
        FillOffers(index);
    else
        FillPremium();
}

void StoreUI::FillOffers(int32_t index) {
    currindex = index;
    // StoreTabSwitchedOn leaves the On case to the store, so the tab gets its selected look here.
    if (StoreButton* tab = toggleButton[static_cast<size_t>(index)].Get()) tab->Select(true);
    engine::ScrollRect* scroll = scrollRect.Get();
    if (scroll) scroll->SetHorizontalNormalizedPosition(0);
    for (const auto& ref : lastItem)
        if (ShopItem* tile = ref.Get()) tile->ReturnToPool();
    lastItem.clear();
    // Taking a new number makes tiles still loading for the previous tab stale, even when the same
    // tab is filled twice.
    const int32_t filling = ++m_filling;

    std::vector<std::shared_ptr<Module::ISqlData>> rows;
    for (const auto& row : Rows<Module::IapData>())
        if (row->type == index + 1) rows.push_back(row);
    for (const auto& row : Rows<Module::AdsData>())
        if (row->showPosition == AdsShowPosition && row->type == index + 1) rows.push_back(row);

    const engine::Ref<StoreUI> self(this);
    // One vote is expected per row, so each path of the current filling must call Add exactly
    // once. With 5 rows of which 2 cannot be taken, those 2 vote in the loop and the other 3 when
    // their tiles arrive; a path without a vote would leave the list unsorted.
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(rows.size()));
    voter->OnComplete([self, filling] {
        StoreUI* view = self.Get();
        if (view && view->m_filling == filling) view->SortTiles();
    });
    engine::Transform* parent = scroll && scroll->content.Get() ? scroll->content.Get()->transform() : transform();
    for (const auto& row : rows) {
        std::shared_ptr<RewardBag> bag = BagOf(row);
        if (!bag || bag->stationCode() != 0) {
            voter->Add();
            continue;
        }
        LoadPrefab<ShopItem>(ShopItem::PartName, parent, [self, filling, bag, voter](ShopItem* tile) {
            StoreUI* view = self.Get();
            if (!view || view->m_filling != filling) {
                // Its pool is set only after this delivery: free it through the registry.
                if (tile) Module::ObjectPool::ReturnToPool(tile->gameObject());
                // No vote is needed here, because the sort of a superseded filling would be
                // skipped anyway.
                return;
            }
            if (tile) {
                // The bag is set before the tile joins lastItem, since SortTiles reads the tile's
                // reward without a null check.
                tile->SetItem(bag);
                view->lastItem.emplace_back(tile);
            }
            // A load that delivers null still votes, so one failed tile does not hold back the
            // sorting of the rest.
            voter->Add();
        });
    }
}

void StoreUI::SortTiles() {
    std::vector<ShopItem*> tiles;
    for (const auto& ref : lastItem)
        if (ShopItem* tile = ref.Get()) tiles.push_back(tile);
    // Stable, so offers of one kind and level keep the table order.
    std::stable_sort(tiles.begin(), tiles.end(), [](ShopItem* a, ShopItem* b) {
        const int32_t ta = Module::DataMgr::GetDbType(a->reward->iap()->id());
        const int32_t tb = Module::DataMgr::GetDbType(b->reward->iap()->id());
        // The higher table type comes first; within one type the lower index does.
        if (ta != tb) return ta > tb;
        return a->reward->index() < b->reward->index();
    });
    // lastItem takes the sorted order too, and references whose tile is gone drop out.
    lastItem.assign(tiles.begin(), tiles.end());
    Module::ExtendUtil::Sort<ShopItem>(scrollRect.Get(), tiles);
}

void StoreUI::FillPremium() {
    m_premium = PremiumPack();
    UpdateGaojiButton();
    if (!m_premium) return;
    const auto& contents = m_premium->content();
    // Stops at the shorter of the two lists: with 3 contents and 5 lines, the last 2 lines are
    // left as they are.
    for (size_t i = 0; i < contents.size() && i < rewardDes.size(); ++i) {
        engine::Text* line = rewardDes[i].Get();
        if (!line) continue;
        // The line's parent row is switched on, not just the text.
        SetShown(line->transform()->parent(), true);
        line->text = contents[i]->GetText("Title");
    }
}

void StoreUI::UpdateGaojiButton() {
    if (Module::UIBtnBase* b = gaojiButton.Get()) b->SetInteractable(m_premium && !m_premiumRunning && m_premium->stationCode() == 0);
}

void StoreUI::OnGaoji() {
    if (!m_premium) m_premium = PremiumPack();
    if (!m_premium || m_premiumRunning || m_premium->stationCode() != 0) return;
    // Set before GetReward, because an answer arriving inside that call clears the flag and must
    // not be overwritten afterwards.
    m_premiumRunning = true;
    UpdateGaojiButton();
    const engine::Ref<StoreUI> self(this);
    std::shared_ptr<RewardBag> pack = m_premium;
    pack->GetReward(
        [self, pack](const IapResultPtr& result) {
            // The button is freed for any result, failures included. The popups below use the
            // captured pack, so they appear even if the window has gone.
            if (StoreUI* view = self.Get()) {
                view->m_premiumRunning = false;
                view->UpdateGaojiButton();
            }
            if (!result || result->result != IapResultMessage::Success) return;
            auto chain = Module::UISequence::Create();
            for (const auto& content : pack->content())
                chain->Add(std::string(RewardUI::WindowName), Module::UITweenType::None, Module::OpenFlag::Inorder,
                           {std::shared_ptr<Module::IRewardObject>(content)});
            chain->Popup();
        },
        IapRewardFlag{});
    if (!pack->iap()->result()) {
        // A dropped request leaves no attempt and never answers.
        m_premiumRunning = false;
        UpdateGaojiButton();
    }
}

}  // namespace Game
