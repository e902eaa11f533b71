/*
 * Keeps one date preference per row, which Store writes and IsNewDay compares with today.
 */
#include "game/commerce/LimitDay.h"

#include <string>

#include "engine/prefs/Prefs.h"
#include "framework/core/DateTime.h"
#include "framework/time/TimeHelper.h"

namespace Game::LimitDay {
namespace {

std::string Key(int32_t rowId) { return "Limit" + std::to_string(rowId); }

}  // namespace

bool IsNewDay(int32_t rowId) {
    const auto text = engine::Prefs::GetString(Key(rowId));
    const Module::DateTime stored = text ? Module::DateTime::TryParse(*text).value_or(Module::DateTime::MinValue) : Module::DateTime::MinValue;
    // The comparison is strict, so after Store the row stays closed for the rest of that day, and
    // also while the clock is set back.
    return Module::TimeHelper::today() > stored;
}

void Store(int32_t rowId) { engine::Prefs::SetString(Key(rowId), Module::TimeHelper::today().ToString()); }

}  // namespace Game::LimitDay
