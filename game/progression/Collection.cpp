/*
 * Keeps each collectible's state in two places, on the prop entity and in its save row, and
 * changes both through SetStation. Init makes the entries; each constructor copies the saved state
 * onto its entity and subscribes only while the prop is not found. The entity's signal then leads
 * to OnGetCollection, which records the find and unsubscribes. Entries hold plain pointers into
 * the prop catalogue, so their lifetime is tied to it.
 */
#include "game/progression/Collection.h"

#include <algorithm>

#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"

namespace Game {
namespace {

Module::SqlService<Module::PropSaveData>& Saves() { return Module::DataMgr::Instance().GetSqlService<Module::PropSaveData>(); }

}  // namespace

std::vector<std::unique_ptr<Collection>>& Collection::collectionList() {
    // The entries unhook from the prop catalogue's entities when they go, at exit too: the
    // catalogue is made first, so that it is destroyed after this list.
    static const bool catalogueFirst = (PropEntity::entityList(), true);
    (void)catalogueFirst;
    static std::vector<std::unique_ptr<Collection>> list;
    return list;
}

void Collection::Reset() { collectionList().clear(); }

Module::AsyncLoadProcessPtr Collection::Init(Module::AsyncLoadProcessPtr process) {
    process->Reset();
    auto& list = collectionList();
    // Destroying the old entries first removes their handlers before new entries subscribe to the
    // same entities.
    list.clear();
    for (const auto& entity : PropEntity::entityList()) {
        // The test for a row also protects later code: the sort, the constructor and SetStation
        // read dbData without checking it.
        if (entity->dbData && entity->dbData->isCollection == 1) list.push_back(std::make_unique<Collection>(entity.get()));
    }
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a->m_target->dbData->collectionIndex < b->m_target->dbData->collectionIndex;
    });
    process->SetComplete();
    return process;
}

int32_t Collection::IsValidCount() {
    return static_cast<int32_t>(std::count_if(collectionList().begin(), collectionList().end(),
                                              [](const auto& c) { return c->m_target->isGet(); }));
}

Collection::Collection(PropEntity* target) : m_target(target) {
    const int32_t id = target->dbData->ID;
    auto row = Saves().Where([id](const Module::PropSaveData& r) { return r.targetID == id; });
    const auto state = row ? static_cast<CollectionStation>(row->station) : CollectionStation::UnGet;
    // The state is written directly rather than through SetStation, so loading neither creates a
    // save row nor signals the dot.
    m_target->collectionStation = state;
    if (state == CollectionStation::UnGet) {
        m_target->onGetCollection.Add(Module::Bind(this, &Collection::OnGetCollection));
        // Tells the destructor whether a handler is still attached; entries loaded as found have
        // none to remove.
        m_listening = true;
    }
}

Collection::~Collection() {
    if (!m_listening) return;
    // A second start-up rebuilds the prop catalogue before the collection: the entity may be gone.
    const auto& all = PropEntity::entityList();
    // Only addresses are compared, so m_target is not dereferenced until it is known to be in the
    // catalogue.
    if (std::any_of(all.begin(), all.end(), [this](const auto& e) { return e.get() == m_target; }))
        m_target->onGetCollection.Remove(Module::Bind(this, &Collection::OnGetCollection));
}

void Collection::OnGetCollection(PropEntity* obj) {
    // Obtaining the prop again must not turn a seen entry back into a new one.
    if (station() != CollectionStation::UnGet || obj != m_target) return;
    SetStation(CollectionStation::NewGet);
    m_target->onGetCollection.Remove(Module::Bind(this, &Collection::OnGetCollection));
    m_listening = false;
}

void Collection::SetStation(CollectionStation value) {
    const int32_t id = m_target->dbData->ID;
    auto& saves = Saves();
    auto mine = [id](const Module::PropSaveData& r) { return r.targetID == id; };
    // Inserting only when no row matches keeps repeated changes on the same row.
    if (saves.Where(mine)) {
        saves.Update(mine, "station", static_cast<int32_t>(value));
    } else {
        auto row = std::make_shared<Module::PropSaveData>();
        row->targetID = id;
        row->station = static_cast<int32_t>(value);
        saves.Insert(row);
    }
    // The old state has to be read before it is overwritten, because the dot rule below compares
    // the two.
    const CollectionStation old = m_target->collectionStation;
    m_target->collectionStation = value;
    // UnGet to NewGet signals the dot on and NewGet to Get signals it off. UnGet straight to Get
    // stays silent, since the dot was not showing.
    const bool moved = value == CollectionStation::NewGet || (value == CollectionStation::Get && old == CollectionStation::NewGet);
    if (moved && !m_redPoint.Empty()) m_redPoint.Invoke();
}

}  // namespace Game
