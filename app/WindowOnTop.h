#pragma once
// The key script's window expectation: is the named window on top of the window stack?
#include <string>

namespace tomb {

// Empty when `window` is on top of the stack with its view loaded; else why not.
std::string WhyWindowNotOnTop(const std::string& window);

}  // namespace tomb
