#pragma once
// The state value sets stored as numbers in the player tables.
#include <cstdint>

namespace Module {

enum class CommonStation : int32_t { Locked = 0, Unlocked = 1, Running = 2, NewComplete = 3, Complete = 4 };
enum class SkinStation : int32_t { UnGet = 0, Get = 1, Equip = 2, NewGet = 3 };
enum class CollectionStation : int32_t { locked = 0, UnGet = 1, Get = 2, NewGet = 3 };
enum class GiftStation : int32_t { Locked = 0, Running = 1, Owned = 2 };
enum class TaskStation : int32_t { UnComplete = 0, CompleteUnReward = 1, Rewarded = 2 };

}  // namespace Module
