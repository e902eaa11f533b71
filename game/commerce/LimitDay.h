#pragma once
// The once-a-day rule of the screen offers: "Limit" + row id holds the last day an offer armed,
// as today at midnight in the stored date form; a missing or unreadable value is the earliest date.
#include <cstdint>

namespace Game::LimitDay {

// Today is later than the stored day of the row.
bool IsNewDay(int32_t rowId);
// Stores today at midnight for the row.
void Store(int32_t rowId);

}  // namespace Game::LimitDay
