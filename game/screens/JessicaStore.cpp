/*
 * Lists a merchant's goods by tab and keeps the hourly draw of limited goods in local storage. A
 * tab change enters OnToggleButton, which takes the goods from Goods() for an ordinary tab and
 * leaves the limited one to ShowLimited; both paths end in ShowGoods. ShowGoods loads pooled rows
 * through callbacks while the group's alpha is 0, and SortRows orders them before the fade.
 * m_filling ties late rows and the fade to the filling that asked for them. The stored list steers
 * the limited tab: absent means draw, empty means sold out, otherwise its ids are shown.
 */
#include "game/screens/JessicaStore.h"

#include <algorithm>
#include <any>
#include <string_view>

#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/Language.h"
#include "framework/assets/ObjectPool.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/StringFormat.h"
#include "framework/core/TextDigits.h"
#include "framework/core/Tools.h"
#include "framework/core/Voter.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/time/TimeHelper.h"
#include "game/commerce/Commercialize.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

constexpr int32_t RedrawOfferId = 33004;

void SetShown(engine::Component* c, bool value) {
    if (c) c->gameObject()->SetActive(value);
}

// Each merchant type has its own list: type 1 is kept under "JesscalLimit1".
std::string LimitKeyOf(int32_t merchantType) { return JessicaStore::LimitKey + std::to_string(merchantType); }

// The goods no one owns or that are full: the draw's candidates.
std::vector<std::shared_ptr<GameReward>> Available(const std::vector<std::shared_ptr<GameReward>>& goods) {
    // Only code 0 qualifies. Goods() also lets code 2 through, so such a good can be listed but is
    // not drawn.
    std::vector<std::shared_ptr<GameReward>> out;
    for (const auto& good : goods)
        if (good->stationCode() == 0) out.push_back(good);
    return out;
}

}  // namespace

std::vector<std::shared_ptr<GameReward>> JessicaStore::Goods(int32_t tab, int32_t merchantType) {
    std::vector<std::shared_ptr<GameReward>> goods;
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::JessicaData>().WhereList()) {
        if (row->type != tab || row->jessicaType != merchantType) continue;
        // A bag that is not a GameReward becomes null in the cast and is left out.
        auto good = std::dynamic_pointer_cast<GameReward>(Commercialize::GetRewardBag(std::static_pointer_cast<Module::ISqlData>(row)));
        if (!good) continue;
        const int32_t code = good->stationCode();
        if (code == 0 || code == 2) goods.push_back(std::move(good));
    }
    return goods;
}

std::optional<std::vector<std::string>> JessicaStore::StoredLimit(int32_t merchantType) {
    // A missing key and an empty text must stay apart: ShowLimited draws on the first and shows
    // sold out on the second.
    const std::optional<std::string> stored = Module::LocalFileMgr::GetString(LimitKeyOf(merchantType));
    if (!stored) return std::nullopt;
    std::vector<std::string> ids;
    if (stored->empty()) return ids;
    // A stored "12_40" gives the ids "12" and "40".
    for (std::string_view part : Module::SplitKeepEmpty(*stored, '_')) ids.emplace_back(part);
    return ids;
}

Module::TimeSpan JessicaStore::RemainHour(Module::DateTime now) {
    // At 14:25:10 this is the date plus 15 hours, so 34 minutes 50 seconds remain. From 23:00 on,
    // 24 hours are added, which gives the next midnight. Exactly on the hour the result is a full
    // hour, not zero.
    const Module::DateTime next = now.Date() + Module::TimeSpan::FromHours(now.Hour() + 1);
    return next - now;
}

void JessicaStore::RemoveLimited(int32_t merchantType, int32_t id) {
    std::optional<std::vector<std::string>> ids = StoredLimit(merchantType);
    // Nothing is written without a stored list, since an empty one would read as sold out and hold
    // back the first draw.
    if (!ids) return;
    const std::string text = std::to_string(id);
    // The match is by text, so it relies on a good's ToString(), stored by DrawLimited, being its
    // decimal id. Taking 12 from "12_40" leaves "40".
    ids->erase(std::remove(ids->begin(), ids->end(), text), ids->end());
    Module::LocalFileMgr::SetString(LimitKeyOf(merchantType), Module::JoinParts(*ids, '_'));
}

void JessicaStore::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(back, this, &JessicaStore::OnBack);
    WireClick(refresh, this, &JessicaStore::OnRefresh);
    WireStoreTabs(toggleButton, this);
    // Text that is not a number gives id 0. If no RewardBag results, refreshReward stays null and
    // OnRefresh does nothing.
    const int32_t redraw = Module::ExtendUtil::TryParseInt(Module::DataMgr::CommonData(RedrawOfferId)).value_or(0);
    refreshReward = std::dynamic_pointer_cast<RewardBag>(Commercialize::GetRewardBag(redraw));
    if (engine::CanvasGroup* g = fadeCanvas.Get())
        g->transform()->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
}

// any_cast needs the exact type: an argument that is missing, or is not an int32_t or
// Module::Audio* in its place, leaves the former value.
void JessicaStore::TakeArgs(const Module::UIArgs& args) {
    if (!args.empty())
        if (const auto* value = std::any_cast<int32_t>(&args[0])) type = *value;
    if (args.size() > 1)
        if (const auto* source = std::any_cast<Module::Audio*>(&args[1])) audio = engine::Ref<Module::Audio>(*source);
}

void JessicaStore::OnOpenStart() {
    UIViewBase::OnOpenStart();
    // The arguments come before the greeting because PlaySound plays through the audio source they
    // carry.
    if (model) TakeArgs(model->args);
    PlaySound(HiSound);
}

void JessicaStore::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    TakeArgs(args);
    if (engine::Text* t = title.Get()) t->text = Module::Language::GetContent(type == 1 ? "1016" : "1001");
    if (Module::ToggleTree* tree = toggleTree.Get()) tree->NotifyToggleOn(currIndex, true);
}

void JessicaStore::OnCloseComplete() {
    UIViewBase::OnCloseComplete();
    currIndex = 0;
    PlaySound(ByeSound);
}

void JessicaStore::PlaySound(const char* sound) const {
    Module::Audio* source = audio.Get();
    if (!source) return;
    if (const Module::AudioPlayPtr play = Module::AudioPlay::PlayOneShot(sound, source)) play->SetIgnorePause(true);
}

void JessicaStore::OnBack() { OnExit({}); }

void JessicaStore::Update() {
    UIViewBase::Update();
    engine::Text* text = limitTime.Get();
    if (!text) return;
    // Only the text follows the clock here; a new hour takes effect when ShowLimited next runs.
    const Module::TimeSpan left = RemainHour(Module::TimeHelper::now());
    text->text = Module::StringFormat::Format(Module::Language::GetContent("1011"), left.Minutes(), left.Seconds());
}

void JessicaStore::OnToggleButton(Module::ToggleTreeStation from, Module::ToggleTreeStation to, int32_t index) {
    (void)from;
    if (!StoreTabSwitchedOn(toggleButton, to, index)) return;
    currIndex = index;
    if (StoreButton* tab = StoreTab(toggleButton, index)) tab->Select(true);
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetHorizontalNormalizedPosition(0);
    ClearRows();
    if (index != LimitTab) {
        // The picture and the re-draw button belong to the limited tab, so an ordinary tab hides
        // both.
        ShowSoldOut(false, false);
        ShowGoods(index, Goods(index, type));
        return;
    }
    ShowLimited();
}

void JessicaStore::ShowLimited() {
    const std::optional<std::vector<std::string>> stored = StoredLimit(type);
    // The hour check stands outside the condition so that it runs even when no list is stored;
    // inside, the || would skip it.
    const bool newHour = Module::TimeHelper::IsNewHour(HourKey + std::to_string(type));
    if (!stored || newHour) {
        DrawLimited();
        return;
    }
    if (stored->empty()) {
        ShowSoldOut(true, !Available(Goods(LimitTab, type)).empty());
        ShowGoods(LimitTab, {});
        return;
    }
    // Walking Goods() rather than the stored ids keeps table order and drops drawn goods that are
    // no longer listed.
    std::vector<std::shared_ptr<GameReward>> shown;
    for (const auto& good : Goods(LimitTab, type))
        if (std::find(stored->begin(), stored->end(), good->ToString()) != stored->end()) shown.push_back(good);
    ShowSoldOut(false, false);
    ShowGoods(LimitTab, std::move(shown));
}

void JessicaStore::DrawLimited() {
    const std::vector<std::shared_ptr<GameReward>> goods = Goods(LimitTab, type);
    const std::vector<std::shared_ptr<GameReward>> drawn = Module::RandomHelper::Random(Available(goods), LimitCount);
    std::vector<std::string> ids;
    for (const auto& good : drawn) ids.push_back(good->ToString());
    // Stored even when nothing was drawn: the empty list reads as sold out, while an absent one
    // would cause a draw at the next showing.
    Module::LocalFileMgr::SetString(LimitKeyOf(type), Module::JoinParts(ids, '_'));
    // Nothing to draw: sold out, and no re-draw that could draw nothing.
    ShowSoldOut(drawn.empty(), false);
    // The draw need not follow table order, so the drawn goods are picked out of goods again. The
    // comparison is by pointer and works because drawn shares its objects with goods.
    std::vector<std::shared_ptr<GameReward>> shown;
    for (const auto& good : goods)
        if (std::find(drawn.begin(), drawn.end(), good) != drawn.end()) shown.push_back(good);
    ShowGoods(LimitTab, std::move(shown));
}

void JessicaStore::ShowSoldOut(bool soldOut, bool canRedraw) {
    SetShown(jessica.Get(), soldOut);
    SetShown(refresh.Get(), soldOut && canRedraw);
    // The tab can be shown again while a re-draw attempt still runs; the button then stays
    // blocked.
    if (Module::UIBtnBase* b = refresh.Get()) b->SetInteractable(!m_refreshAttempt.open());
}

void JessicaStore::ClearRows() {
    for (const auto& ref : lastItem)
        if (JessicaShopItem* row = ref.Get()) row->ReturnToPool();
    lastItem.clear();
}

void JessicaStore::ShowGoods(int32_t tab, std::vector<std::shared_ptr<GameReward>> goods) {
    // A negative tab becomes a huge index in the cast, so this one check covers both ends.
    if (StoreButton* button = static_cast<size_t>(tab) < toggleButton.size() ? toggleButton[static_cast<size_t>(tab)].Get() : nullptr) {
        std::vector<std::shared_ptr<IRewardBag>> rewards(goods.begin(), goods.end());
        button->SetReward(std::move(rewards));
    }
    if (engine::CanvasGroup* g = fadeCanvas.Get()) g->alpha = 0;
    ClearRows();
    // Raised before any load is requested, so rows and votes of an earlier filling find a
    // different number and are ignored.
    const int32_t filling = ++m_filling;
    const engine::Ref<JessicaStore> self(this);
    // One vote is due per good, from the row's SetItem callback or directly when no row came. A
    // missed vote would hold back the fade and leave the rows at alpha 0.
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(goods.size()));
    voter->OnComplete([self, filling] {
        JessicaStore* view = self.Get();
        if (!view || view->m_filling != filling) return;
        view->SortRows();
        engine::Ref<engine::CanvasGroup> group = view->fadeCanvas;
        if (!group) return;
        engine::Tweens::Fade(group.Get(), 1.0f, FadeSeconds)
            .SetIgnoreTimeScale()
            .SetTarget(view->gameObject());
    });
    engine::ScrollRect* scroll = scrollRect.Get();
    engine::Transform* parent = scroll && scroll->content.Get() ? scroll->content.Get()->transform() : transform();
    for (size_t j = 0; j < goods.size(); ++j) {
        std::shared_ptr<GameReward> good = goods[j];
        LoadPrefab<JessicaShopItem>(JessicaShopItem::PartName, parent, [self, filling, good, voter, j](JessicaShopItem* row) {
            JessicaStore* view = self.Get();
            if (!view || view->m_filling != filling) {
                // Its pool is set only after this delivery: free it through the registry.
                if (row) Module::ObjectPool::ReturnToPool(row->gameObject());
                return;
            }
            if (!row) {
                voter->Add();
                return;
            }
            // The row joins lastItem before SetItem, because its callback may cast the last vote
            // at once and SortRows must already find the row.
            row->storeUI = engine::Ref<JessicaStore>(view);
            view->lastItem.emplace_back(row);
            row->SetItem(static_cast<int32_t>(j), good, [voter] { voter->Add(); });
        });
    }
}

void JessicaStore::SortRows() {
    std::vector<JessicaShopItem*> rows;
    for (const auto& ref : lastItem)
        if (JessicaShopItem* row = ref.Get()) rows.push_back(row);
    // lastItem is in order of arrival: rows with index 2, 0, 1 become 0, 1, 2 here. Rows that are
    // gone were dropped above.
    std::stable_sort(rows.begin(), rows.end(), [](JessicaShopItem* a, JessicaShopItem* b) { return a->index < b->index; });
    lastItem.assign(rows.begin(), rows.end());
    Module::ExtendUtil::Sort<JessicaShopItem>(scrollRect.Get(), rows);
}

void JessicaStore::OnRefresh() {
    if (!refreshReward || m_refreshAttempt.open()) return;
    const engine::Ref<JessicaStore> self(this);
    // The type is captured because the window may serve another merchant by the time the answer
    // comes.
    const int32_t merchantType = type;
    m_refreshAttempt.Run(refreshReward, [self, merchantType](bool success) {
        // Done before the window is looked up, so a successful re-draw counts even if the window
        // is gone: the absent list makes the next showing draw.
        if (success) Module::LocalFileMgr::RemoveKey(LimitKeyOf(merchantType));
        JessicaStore* view = self.Get();
        if (!view) return;
        if (Module::UIBtnBase* b = view->refresh.Get()) b->SetInteractable(true);
        if (!success || view->type != merchantType) return;
        if (Module::ToggleTree* tree = view->toggleTree.Get()) tree->NotifyToggleOn(LimitTab, true);
    });
    // Blocks the button only if the attempt is still open after Run returns.
    if (Module::UIBtnBase* b = refresh.Get()) b->SetInteractable(!m_refreshAttempt.open());
}

}  // namespace Game
