/*
 * Builds, files, activates and ends the talents of a run. OnRestart rebuilds all lists from the
 * tables and prepares the loading step; InitGift later activates what is owned. StudyGift takes
 * one talent through the same filing and activation in mid-run and then saves it. Activate is the
 * single gate to ActivateGife: m_active stops repeats and m_ended stops late starts. ExitBattle
 * closes that gate until the next OnRestart.
 */
#include "game/player/GiftCtrl.h"

#include <algorithm>
#include <map>
#include <utility>

#include "framework/core/GameDebug.h"
#include "framework/data/DataMgr.h"
#include "game/level/ChainReport.h"

namespace Game {
namespace {

// A plain pointer that owns nothing; the constructor sets it and the destructor clears it.
GiftCtrl*& Slot() {
    static GiftCtrl* current = nullptr;
    return current;
}

std::map<int32_t, GiftCtrl::Maker>& Kinds() {
    static std::map<int32_t, GiftCtrl::Maker> kinds;
    return kinds;
}

}  // namespace

GiftCtrl::GiftCtrl() { Slot() = this; }

GiftCtrl::~GiftCtrl() {
    // If a newer system has registered meanwhile, its pointer is left in place.
    if (Slot() == this) Slot() = nullptr;
}

GiftCtrl* GiftCtrl::Current() { return Slot(); }

Module::Delegate<Gift*>& GiftCtrl::OnStudyGift() {
    static Module::Delegate<Gift*> event;
    return event;
}

void GiftCtrl::RegisterKind(GiftName name, Maker maker) { Kinds()[static_cast<int32_t>(name)] = std::move(maker); }

void GiftCtrl::ClearKinds() { Kinds().clear(); }

std::shared_ptr<Gift> GiftCtrl::CreateTalenSkill(GiftName name, std::shared_ptr<const Module::GiftData> data,
                                                 std::shared_ptr<const Module::GiftSaveData> save) {
    const auto it = Kinds().find(static_cast<int32_t>(name));
    // An empty maker is treated like a missing one, since calling an empty std::function throws.
    if (it == Kinds().end() || !it->second) return nullptr;
    return it->second(std::move(data), std::move(save));
}

void GiftCtrl::OnRestart(EnterNodeType enterType) {
    (void)enterType;
    gift.clear();
    attGift.clear();
    buffGift.clear();
    skillGift.clear();
    // Holds raw pointers to the talents just dropped. A new talent allocated at an old address
    // would otherwise pass for active.
    m_active.clear();
    m_ended = false;
    auto& data = Module::DataMgr::Instance();
    const auto& saves = data.GetSqlService<Module::GiftSaveData>().tableList();
    for (const auto& row : data.GetSqlService<Module::GiftData>().tableList()) {
        if (!row) continue;
        std::shared_ptr<const Module::GiftSaveData> save;
        // The first save row with this id wins; with none, save stays null and the talent starts
        // Locked.
        for (const auto& s : saves)
            if (s && s->targetId == row->ID) {
                save = s;
                break;
            }
        std::shared_ptr<Gift> made = static_cast<GiftType>(row->giftType) != GiftType::Attribute
                                         ? CreateTalenSkill(static_cast<GiftName>(row->ID), row, save)
                                         : std::make_shared<Gift>(row, save);
        // A kind that cannot be made costs only its own row; the remaining rows are still built.
        if (!made) {
            Module::GameDebug::LogErrorFormat("初始化Gift失败:{0}", row->ID);
            continue;
        }
        gift.push_back(made);
        // Filing only. Activation waits for the loading step.
        if (made->station == GiftStation::Owned) OwnGift(made);
    }
    initGift = std::make_shared<Module::RunTimeAction>([this] { InitGift(); });
}

std::shared_ptr<Module::RunTimeAction>* GiftCtrl::StepField(std::string_view field) {
    return field == "initGift" ? &initGift : nullptr;
}

bool GiftCtrl::IsActive(const Gift* g) const { return std::find(m_active.begin(), m_active.end(), g) != m_active.end(); }

void GiftCtrl::Activate(Gift* g) {
    if (!g || m_ended || IsActive(g)) return;
    // Entered before the hook runs, so a nested request for the same talent during its activation
    // returns at the guard.
    m_active.push_back(g);
    g->ActivateGife();
}

void GiftCtrl::InitGift() {
    // Over a copy: an activation may study or file talents.
    const std::vector<std::shared_ptr<Gift>> all = gift;
    // The station is read at each visit, so a talent that an earlier activation studied is seen as
    // Owned and then skipped by Activate as already active.
    for (const auto& g : all)
        if (g->station == GiftStation::Owned) Activate(g.get());
    ReportChainStep(InitTag);
}

void GiftCtrl::OwnGift(const std::shared_ptr<Gift>& g) {
    if (!g) return;
    std::vector<std::shared_ptr<Gift>>* list = nullptr;
    switch (g->giftType()) {
        case GiftType::Skill: list = &skillGift; break;
        case GiftType::Buff: list = &buffGift; break;
        case GiftType::Attribute: list = &attGift; break;
    }
    // A row type outside the enum matches no case and leaves list null. The duplicate test keeps a
    // buff from receiving the same hit twice.
    if (!list || std::find(list->begin(), list->end(), g) != list->end()) return;
    list->push_back(g);
}

Gift* GiftCtrl::Find(int32_t id) const {
    for (const auto& g : gift)
        if (g->id() == id) return g.get();
    return nullptr;
}

void GiftCtrl::StudyGift(Gift* g) {
    if (!g) return;
    std::shared_ptr<Gift> held;
    // Accepts only talents of this run, and finds the shared pointer that the type list has to
    // store.
    for (const auto& candidate : gift)
        if (candidate.get() == g) held = candidate;
    if (!held) return;
    g->station = GiftStation::Owned;
    OwnGift(held);
    Activate(g);
    // Listeners find the talent owned, filed and active, while its save row is written only after
    // they return.
    OnStudyGift().Invoke(g);
    // One row per talent: a row already there is updated, not doubled.
    auto& saves = Module::DataMgr::Instance().GetSqlService<Module::GiftSaveData>();
    const int32_t id = g->id();
    const auto test = [id](const Module::GiftSaveData& row) { return row.targetId == id; };
    bool stored = false;
    for (const auto& row : saves.tableList())
        if (row && row->targetId == id) stored = true;
    if (stored) {
        saves.Update(test, "station", Module::SqlValue(static_cast<int64_t>(GiftStation::Owned)));
    } else {
        auto row = std::make_shared<Module::GiftSaveData>();
        row->targetId = id;
        row->station = static_cast<int32_t>(GiftStation::Owned);
        saves.Insert(row);
    }
}

void GiftCtrl::OnPlayerAttack(IHurtObject* hurt, const Module::Damage& damage) {
    // Works on a copy, because a hook may study a talent and grow buffGift during the loop.
    const std::vector<std::shared_ptr<Gift>> buffs = buffGift;
    for (const auto& g : buffs) g->OnPlayerAttack(hurt, damage);
}

void GiftCtrl::ExitBattle(OutGameStation station) {
    (void)station;
    // Set before the hooks, so nothing they trigger can activate a talent again.
    m_ended = true;
    // Reaches locked talents too, so an ExitBattle override must cope with never having been
    // activated.
    for (const auto& g : gift) g->ExitBattle();
    m_active.clear();
}

}  // namespace Game
