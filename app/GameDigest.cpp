// The digest's Game and Stored sections: the windows, the level run, the currencies and the save
// file; the player tables and the preferences.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "StateDigest.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/SqlData.h"
#include "framework/data/SqlService.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/BagItem.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCreator.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/Weapon.h"

namespace tomb {
namespace {

using digest::Number;

// Goes through the digest's Number for each component, as the other floating values here do.
std::string Vec(engine::Vector3 v) { return Number(v.x) + " " + Number(v.y) + " " + Number(v.z); }

void WindowFacts(std::string& out) {
    // Instance() is asked for only after HasInstance() says there is one; without a controller the
    // window lines are left out, but the freeze lines are still written.
    if (Module::UIController::HasInstance())
        for (const auto& window : Module::UIController::Instance().winList()) out += "window " + window->winName() + "\n";
    for (const Module::FreezeKey& key : Module::UICommpont::GetFreezeList()) out += "freeze " + key.Text() + "\n";
    if (!Game::BattleController::HasInstance()) return;
    // The pause list is a pointer and may be null, which gives no lines, just like an empty list.
    if (const std::vector<std::string>* keys = Game::BattleController::Instance().pauseList())
        for (const std::string& key : *keys) out += "pause " + key + "\n";
}

void PlayerFacts(std::string& out) {
    const Game::PlayerCtrl* ctrl = Game::BattleController::GetCtrl<Game::PlayerCtrl>();
    const Game::Player* player = ctrl ? ctrl->player.Get() : nullptr;
    // Without a level's controller or a live player the section has no player line at all, rather
    // than one with zeros.
    if (!player) return;
    // The station is written as its enum's number, here and for monsters and props, so renumbering
    // an enum changes the digest's text for the same state.
    out += "player pos=" + Vec(player->transform()->position()) + " hp=" + Number(player->hp) + " energy=" + Number(player->energy) +
           " strength=" + Number(player->strength) + " stations=" + std::to_string(static_cast<int32_t>(player->station())) + "\n";
    if (const Game::Weapon* weapon = player->currentWeapon.Get())
        out += "player weapon=" + std::to_string(weapon->weaponID) + " magazine=" + std::to_string(weapon->bulletCount) + "\n";
}

void MonsterFacts(std::string& out) {
    const Game::MonsterCtrl* ctrl = Game::BattleController::GetCtrl<Game::MonsterCtrl>();
    if (!ctrl) return;
    // The lines follow the list's own order, unsorted, so a change in how the list is filled shows
    // in the text.
    for (const auto& ref : ctrl->exitMonster) {
        const Game::Monster* monster = ref.Get();
        // A reference whose monster is gone is skipped; it does not appear as an empty line.
        if (!monster) continue;
        const Game::MonsterCreator* creator = monster->creator();
        // A monster without a creator is written with spawner 0.
        out += "monster spawner=" + std::to_string(creator ? creator->id : 0) +
               " kind=" + std::to_string(static_cast<int32_t>(monster->monsterType)) + " hp=" + Number(monster->hp()) +
               " fight=" + std::to_string(static_cast<int32_t>(monster->fightState())) +
               " stations=" + std::to_string(static_cast<int32_t>(monster->station())) + " pos=" + Vec(monster->transform()->position()) +
               "\n";
    }
    // Written whenever the controller exists, even with no monster listed, so "monsters dead=0"
    // differs from having no level controller.
    out += "monsters dead=" + std::to_string(ctrl->DeadMonster) + "\n";
}

void PropFacts(std::string& out) {
    std::vector<std::pair<int32_t, int32_t>> props;
    for (const Game::PropsCreator* creator : Game::PropsCreator::editorList()) {
        const Game::PropsBase* prop = creator->prop();
        // A creator that has no prop at the moment is still listed, with station -1.
        props.emplace_back(creator->id, prop ? static_cast<int32_t>(prop->station) : -1);
    }
    // Sorting by id, then station, makes the text independent of the creators' list order. The ids
    // compare as numbers: creators 12 (no prop) and 3 (station 1) give "prop 3 station=1" and then
    // "prop 12 station=-1". Equal ids both stay.
    std::sort(props.begin(), props.end());
    for (const auto& [id, station] : props) out += "prop " + std::to_string(id) + " station=" + std::to_string(station) + "\n";
}

void BagFacts(std::string& out) {
    const Game::BagPackCtrl* bag = Game::BattleController::GetCtrl<Game::BagPackCtrl>();
    if (!bag) return;
    for (const auto& item : bag->bagList) out += "bag " + item->GetWriteDate() + "\n";
}

void CurrencyFacts(std::string& out) {
    // The entity list holds other kinds of prop too; the cast lets only currencies through.
    for (const auto& entity : Game::PropEntity::entityList())
        if (const auto* money = dynamic_cast<const Game::MoneyInfo*>(entity.get()))
            out += "money " + std::to_string(static_cast<int32_t>(money->moneyType())) + " " + std::to_string(money->count()) + "\n";
}

void SaveFileFacts(std::string& out) {
    const Module::LocalSaveFile* file = Module::LocalSaveFile::Find(Module::LocalSave::savePath);
    // No save file found under the path means no lines, the same text as a file with no entries.
    if (!file) return;
    for (const Module::LocalSaveInfo& e : file->info()) out += "save " + e.group + " " + e.key + "=" + e.value + "\n";
}

}  // namespace

// Each helper appends to the one string, so the order of the calls is the order of the text;
// moving a call changes the section even when the game's state is the same.
std::string GameFacts() {
    std::string out;
    WindowFacts(out);
    PlayerFacts(out);
    MonsterFacts(out);
    PropFacts(out);
    BagFacts(out);
    CurrencyFacts(out);
    SaveFileFacts(out);
    return out;
}

std::string StoredFacts() {
    std::string out;
    for (const std::string& key : Module::SqlData::Keys()) {
        const Module::SqlServiceBase* service = Module::SqlData::Find(key);
        // Only tables of the player database are written; a key without a service and tables of
        // other databases are passed over.
        if (!service || service->DbName() != Module::SqlData::PlayerDbName) continue;
        out += "table " + service->tableName() + "\n";
        // Rows are indented by two spaces, which sets them apart from the table line they belong
        // to.
        for (const std::string& row : service->RowTexts()) out += "  " + row + "\n";
    }
    if (engine::Prefs::IsOpen()) {
        for (const auto& [key, value] : engine::Prefs::Store().Values()) {
            out += "pref " + key + "=";
            // Strings are quoted so that their type shows: the number 5 gives key=5 and the text 5
            // gives key="5". The last branch takes whatever is neither int32_t nor float as a
            // string, and std::get throws if the variant ever holds a further type.
            if (const auto* i = std::get_if<int32_t>(&value)) out += std::to_string(*i);
            else if (const auto* f = std::get_if<float>(&value)) out += Number(*f);
            else out += "\"" + std::get<std::string>(value) + "\"";
            out += "\n";
        }
    }
    return out;
}

}  // namespace tomb
