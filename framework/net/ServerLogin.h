#pragma once
// Placeholder of a login service: an address and an operation that does nothing.
#include <string>

namespace Module {

class ServerLogin {
public:
    std::string loginUrl;
    void GetTime() {}
};

}  // namespace Module
