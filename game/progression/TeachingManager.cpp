/*
 * Owns the tutorials and the state they share: the factories, the live objects and the set of
 * back-key holders. Factories are registered first, then Init builds and initialises the
 * tutorials. Later the level exit and each newly created mask are passed on to all of them, while
 * screens query their progress by name.
 */
#include "game/progression/TeachingManager.h"

#include <array>

#include "framework/ui/UIController.h"
#include "game/progression/Teaching.h"
#include "game/progression/TeachingMaskUI.h"

namespace Game {

namespace {

struct Registry {
    std::map<TeachingName, TeachingManager::Factory> kinds;
    std::map<TeachingName, std::unique_ptr<Teaching>> dic;
    std::set<TeachingName> backKeyHolders;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// This order differs from the enum's values, for example AssTeaching is 7 but comes last. It
// applies to Init only; loops over `dic` run by enum value.
constexpr std::array kCreationOrder{
    TeachingName::MoveTeaching,  TeachingName::GiftTeaching,  TeachingName::MeleeAttack, TeachingName::CrouchTeaching,
    TeachingName::TipTeaching,   TeachingName::RunTeaching,   TeachingName::WeaponFire,  TeachingName::WeaponUpgrade,
    TeachingName::WeaponChange,  TeachingName::StrengthTeaching, TeachingName::AssTeaching,
};

}  // namespace

std::string ToString(TeachingName name) {
    // Indexed by enum value, so both must keep the same order. Completion rows are looked up by
    // these texts, and a changed one no longer matches its saved row. A value outside the table,
    // such as 11, gives its number, "11".
    static constexpr std::array<const char*, 11> kNames{
        "MoveTeaching", "GiftTeaching",  "MeleeAttack",   "CrouchTeaching", "TipTeaching",     "RunTeaching",
        "WeaponFire",   "AssTeaching",   "WeaponUpgrade", "WeaponChange",   "StrengthTeaching",
    };
    const auto index = static_cast<size_t>(name);
    return index < kNames.size() ? kNames[index] : std::to_string(static_cast<int32_t>(name));
}

Module::AsyncLoadProcessPtr TeachingManager::Init(Module::AsyncLoadProcessPtr process) {
    auto& state = State();
    std::vector<Teaching*> created;
    for (TeachingName name : kCreationOrder) {
        const auto kind = state.kinds.find(name);
        if (kind == state.kinds.end() || state.dic.contains(name)) continue;
        auto teaching = kind->second(name);
        if (!teaching) continue;
        created.push_back(teaching.get());
        state.dic.emplace(name, std::move(teaching));
    }
    // A second pass, so that each InitTeaching can already find the other tutorials through Get.
    // Tutorials from an earlier Init are not in `created` and are not initialised twice.
    for (Teaching* teaching : created) teaching->InitTeaching();
    return process;
}

void TeachingManager::RegisterKind(TeachingName name, Factory factory) { State().kinds[name] = std::move(factory); }

Teaching* TeachingManager::Get(TeachingName name) {
    const auto& dic = State().dic;
    const auto it = dic.find(name);
    return it == dic.end() ? nullptr : it->second.get();
}

bool TeachingManager::TeachingIsStart(TeachingName name) {
    const Teaching* teaching = Get(name);
    return !teaching || teaching->teachState != Teaching::TeachState::None;
}

bool TeachingManager::CompleteTeaching(TeachingName name) {
    const Teaching* teaching = Get(name);
    return !teaching || teaching->IsComplete();
}

std::string TeachingManager::GetTeachingKey(const Teaching& teaching) { return "Teaching" + teaching.memberName(); }

const std::map<TeachingName, std::unique_ptr<Teaching>>& TeachingManager::teachingDic() { return State().dic; }

void TeachingManager::HoldBackKey(TeachingName name) {
    State().backKeyHolders.insert(name);
    Module::UIController::Instance().SetCanPhysiceback(false);
}

void TeachingManager::ReleaseBackKey(TeachingName name) {
    auto& holders = State().backKeyHolders;
    // With RunTeaching and WeaponUpgrade both holding, the first release leaves one name and the
    // key stays off; the second empties the set and switches it on. A name that holds nothing
    // changes nothing.
    if (holders.erase(name) == 0 || !holders.empty()) return;
    Module::UIController::Instance().SetCanPhysiceback(true);
}

const std::set<TeachingName>& TeachingManager::backKeyHolders() { return State().backKeyHolders; }

void TeachingManager::OnLevelExit() {
    // Tutorials are disarmed even when no mask exists; only the mask's own reset below needs one.
    for (const auto& [name, teaching] : State().dic) teaching->DisarmAtLevelExit();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (!mask) return;
    mask->ClearAction();
    mask->CloseMask();
    mask->SetAlpha(TeachingMaskUI::DarkAlpha);
    mask->ReturnToPlace();
}

void TeachingManager::OnMaskCreated() {
    for (const auto& [name, teaching] : State().dic) teaching->LoadPanel();
}

void TeachingManager::Reset() {
    auto& state = State();
    state.dic.clear();
    state.kinds.clear();
    state.backKeyHolders.clear();
}

}  // namespace Game
