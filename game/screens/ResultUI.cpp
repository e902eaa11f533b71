/*
 * Reads the run's figures and fills the result screens with them. The base Refresh stores the
 * continuing action and shows the difficulty, SuccessUI adds its four figures on top, and the
 * button hands control back through the stored action.
 */
#include "game/screens/ResultUI.h"

#include <any>
#include <string>
#include <utility>

#include "framework/assets/Language.h"
#include "framework/core/StringFormat.h"
#include "framework/core/Tools.h"
#include "game/level/BattleController.h"
#include "game/level/BattleProcedure.h"
#include "game/level/Mission.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/PlayerCtrl.h"
#include "game/screens/ResultFigures.h"
#include "game/screens/ScreenButtons.h"

namespace Game {

float ResultFigures::gameTime() {
    // HasInstance is asked first, so Instance is used only when a controller exists; without one
    // the time reads 0.
    const BattleProcedure* procedure = BattleController::HasInstance() ? BattleController::Instance().ctrlProcedure() : nullptr;
    return procedure ? procedure->gameTime : 0.0f;
}

int32_t ResultFigures::fireCount() {
    const PlayerCtrl* player = PlayerCtrl::Current();
    return player ? player->fireCount : 0;
}

int32_t ResultFigures::deathCount() {
    const PlayerCtrl* player = PlayerCtrl::Current();
    return player ? player->deathCount : 0;
}

int32_t ResultFigures::killCount() {
    const MonsterCtrl* monsters = BattleController::GetCtrl<MonsterCtrl>();
    return monsters ? monsters->DeadMonster : 0;
}

void ResultUIBase::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(doneBtn, this, &ResultUIBase::OnClickDoneBtn);
}

void ResultUIBase::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    // An open without arguments keeps the earlier callBack, while an argument of another type
    // clears it.
    if (!args.empty()) {
        const std::function<void()>* action = std::any_cast<std::function<void()>>(&args[0]);
        callBack = action ? *action : nullptr;
    }
    const BattleProcedure* procedure = BattleController::HasInstance() ? BattleController::Instance().ctrlProcedure() : nullptr;
    const Mission* mission = procedure ? procedure->mission : nullptr;
    const auto d = static_cast<size_t>(mission ? mission->difficulte() : GameDifficulte::Normal);
    // Without a mission the Normal value is used. The bounds test covers values past the three
    // keys: an index of 3 gives an empty text instead of reading beyond the array.
    if (engine::Text* t = difficulty.Get()) t->text = d < diffuculte.size() ? Module::Language::GetContent(diffuculte[d]) : std::string();
}

void ResultUIBase::OnClickDoneBtn() {
    gameObject()->SetActive(false);
    // exchange empties callBack before the action runs, so a second press finds nothing to run and
    // a callBack set by the action itself survives. The screen is hidden beforehand, so an action
    // that shows it again is not undone.
    if (std::function<void()> action = std::exchange(callBack, nullptr)) action();
}

void SuccessUI::Refresh(const Module::UIArgs& args) {
    ResultUIBase::Refresh(args);
    int32_t h = 0, m = 0, s = 0;
    Module::Tools::Float2Time(ResultFigures::gameTime(), h, m, s);
    // The placeholders of text 1507 must take the parts in this order: hours, minutes, seconds.
    if (engine::Text* t = timeText.Get()) t->text = Module::StringFormat::Format(Module::Language::GetContent("1507"), h, m, s);
    if (engine::Text* t = bulletText.Get()) t->text = std::to_string(ResultFigures::fireCount());
    if (engine::Text* t = deatthText.Get()) t->text = std::to_string(ResultFigures::deathCount());
    if (engine::Text* t = killText.Get()) t->text = std::to_string(ResultFigures::killCount());
}

}  // namespace Game
