#pragma once
// The text script of the headless native side (the runner's --native FILE). One setting or
// message per line; blank lines and lines starting with '#' are skipped:
//   sdkLog true|false            interstitialReady true|false     rewardedReady true|false
//   network true|false           registered true|false            canPay true|false
//   userType N                   lastTimeUserType N
//   adStates N N ...             the states sent after every show (none: no states)
//   loginState TEXT|none         the real-name answer; none: the dialog never answers
//   type TEXT                    one "OpenInput" answer: the player types TEXT (rest of the line)
//   at SECONDS METHOD [TEXT]     a message to the receiver object at that time (rest of the line)
//   pay True|False|none          the answer to every purchase; none (the default): never
//   price SKU TEXT               the store's price text of SKU (rest of the line), for "inApp"
//   unfinished ORDER SKU         an unfinished "inApp" order reported to a restore
//   consume TEXT|none            the answer to every consumption; none (the default): never
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class NativeScript {
public:
    // Applies the script to NativeSide (installing it when it is not); false with `error`
    // naming the line when a line is not understood (the lines before it stay applied).
    static bool Apply(std::string_view text, std::string* error);
    static bool ApplyFile(const std::filesystem::path& file, std::string* error);
};

}  // namespace engine
