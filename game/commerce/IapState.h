#pragma once
// The enumerations of offers: the offer state of a row, the outcome of an attempt and the kind of
// an advertisement.
#include <cstdint>

namespace Game {

// The row column switchStation: Normal runs the real advertisement or payment, Invalid fails
// every attempt without showing anything, Skip grants without advertisement or payment.
enum class IapState : int32_t { Normal = 0, Invalid = 1, Skip = 2 };
// The outcome of an attempt.
enum class IapResultMessage : int32_t { Success = 0, Fail = 1 };
// The kind of an advertisement offer.
enum class AdsType : int32_t { Reward = 0, Interstitial = 1 };

}  // namespace Game
