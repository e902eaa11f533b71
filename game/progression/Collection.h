#pragma once
// Collection: one entry per collectible prop (PropData isCollection 1): its state (not found,
// newly found, seen) kept in PropSaveData, a notification dot while newly found, and the count
// of found entries. Built once at start-up from the prop catalogue.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/time/AsyncLoadProcess.h"
#include "framework/ui/IModelObject.h"
#include "framework/ui/IRedPoint.h"
#include "game/level/PropEntity.h"

namespace Game {

class Collection : public Module::IRedPoint, public Module::IModelObject {
public:
    // Reads the entry's state from the save table and listens while it is not found.
    explicit Collection(PropEntity* target);
    ~Collection() override;
    Collection(const Collection&) = delete;
    Collection& operator=(const Collection&) = delete;

    // Start-up step: builds and sorts the entries (again: without doubles); finishes at once.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // Every entry, sorted by collectionIndex (equal indices in catalogue order).
    static std::vector<std::unique_ptr<Collection>>& collectionList();
    // The number of found entries (Get or NewGet).
    static int32_t IsValidCount();
    // Forgets the entries (tests).
    static void Reset();

    // The prop entity of the entry.
    PropEntity* target() const { return m_target; }
    // The entity's state.
    CollectionStation station() const { return m_target->collectionStation; }
    // Stores the state (insert or update of the save row), applies it, moves the dot.
    void SetStation(CollectionStation value);
    // The entity was obtained: NewGet when not found yet.
    void OnGetCollection(PropEntity* obj);

    // --- IRedPoint ---
    bool redPointIsOn() const override { return station() == CollectionStation::NewGet; }
    Module::Delegate<>& onSwitchRedPointStation() override { return m_redPoint; }
    // --- IModelObject ---
    std::string modelName() const override { return m_target->modelName(); }
    void GetModel(ModelCallback callback) override { m_target->GetModel(std::move(callback)); }

private:
    PropEntity* m_target;
    bool m_listening = false;
    Module::Delegate<> m_redPoint;
};

}  // namespace Game
