#pragma once
// BagPackCtrl: the battle system that holds the player's bag for one level run. Items of a
// stacking row (bagShowCount 1) form one stack; others are appended one item per put. The bag
// is written at every save (the group deleted, then every item) and read back on a continue.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/level/BagItem.h"
#include "game/level/BattleSystem.h"
#include "game/level/PropEntity.h"

namespace Game {

class BagPackCtrl : public BattleSystem {
public:
    // The developer display switch of the entry (GMUI): a put with a non-positive count then goes
    // on. Filled by the entry; empty reads as off.
    static std::function<bool()>& developerMode();

    std::vector<std::unique_ptr<BagItem>> bagList;  // in the order added

    void OnRestart(EnterNodeType type) override;
    void Save() override;

    // Adds count of entity; answers count, or 0 when refused.
    int32_t PutToBag(PropEntity* entity, int32_t count, int32_t editorid, const std::vector<std::string>& matchStr,
                     PutBagFlag flag);
    // Takes up to count of entity's first item out; answers how many were taken.
    int32_t ConsumeItem(PropEntity* entity, int32_t count);
    int32_t ConsumeItem(BagItem* item, int32_t count);
    // The first item, in bag order, that matches member; null when none.
    BagItem* Match(Module::IMatch* member);
    // The first item of entity; null when none.
    BagItem* Find(const PropEntity* entity) const;

private:
    void Renumber();
};

}  // namespace Game
