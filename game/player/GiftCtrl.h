#pragma once
// GiftCtrl: the talents' battle system. At the start of a level run it builds one talent per row
// of the talent table (a buff or skill kind by its id through the kind registry, a plain Gift for
// an attribute talent), files the owned ones by type, and activates them in its loading step
// "InitGift". That step is never cleared, so it is queued again at every node; a talent already
// active in the run is not activated again. Studying a talent owns, activates and stores it;
// the run's end ends every talent. Every hit the player deals reaches the owned buff talents
// through OnPlayerAttack. It exists for one level run; Current() is the one that exists, or null.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/actor/Damage.h"
#include "framework/core/Delegate.h"
#include "game/level/BattleSystem.h"
#include "game/player/Gift.h"

namespace Game {

class IHurtObject;

class GiftCtrl : public BattleSystem {
public:
    static constexpr const char* InitTag = "InitGift";
    // Makes the talent object of a kind from its row and save row.
    using Maker = std::function<std::shared_ptr<Gift>(std::shared_ptr<const Module::GiftData>, std::shared_ptr<const Module::GiftSaveData>)>;

    GiftCtrl();
    ~GiftCtrl() override;
    GiftCtrl(const GiftCtrl&) = delete;
    GiftCtrl& operator=(const GiftCtrl&) = delete;

    // The system of the running level, or null.
    static GiftCtrl* Current();
    // Raised with the talent after it was studied (the player, the gloves and the HUD listen).
    static Module::Delegate<Gift*>& OnStudyGift();

    // Registers the class of a kind (start-up); a second registration replaces the first.
    static void RegisterKind(GiftName name, Maker maker);
    // Registers every buff and skill kind of the game.
    static void RegisterKinds();
    // Drops every registration (tests).
    static void ClearKinds();

    // Every talent of the table, in table order.
    std::vector<std::shared_ptr<Gift>> gift;
    // Owned talents by type, in the order they became owned.
    std::vector<std::shared_ptr<Gift>> attGift;
    std::vector<std::shared_ptr<Gift>> buffGift;
    std::vector<std::shared_ptr<Gift>> skillGift;
    // The loading step; it stays set after it has run.
    std::shared_ptr<Module::RunTimeAction> initGift;

    void OnRestart(EnterNodeType enterType) override;
    void ExitBattle(OutGameStation station) override;
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // The loading step's work: activates the owned talents not active yet, then reports.
    void InitGift();
    // Owns, activates, announces and stores a talent of this run.
    void StudyGift(Gift* g);
    // Files an owned talent into the list of its type.
    void OwnGift(const std::shared_ptr<Gift>& g);
    // The talent object of a kind; null when no class is registered for the id.
    static std::shared_ptr<Gift> CreateTalenSkill(GiftName name, std::shared_ptr<const Module::GiftData> data,
                                                  std::shared_ptr<const Module::GiftSaveData> save);
    // A hit the player dealt: goes to every owned buff talent, in list order.
    void OnPlayerAttack(IHurtObject* hurt, const Module::Damage& damage);
    // The talent of this run with that id; null when none.
    Gift* Find(int32_t id) const;
    // Whether the talent was activated in this run.
    bool IsActive(const Gift* g) const;

private:
    void Activate(Gift* g);
    std::vector<const Gift*> m_active;
    bool m_ended = false;
};

}  // namespace Game
