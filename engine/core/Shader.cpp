/*
 * Hands out one shared Shader per name through a table of weak pointers, and keeps unsupported
 * names in a separate set that isSupported searches on each call, so a mark also reaches shaders
 * already handed out.
 */
#include "engine/core/Shader.h"

#include <map>
#include <set>

namespace engine {
namespace {

struct ShaderState {
    std::map<std::string, std::weak_ptr<Shader>, std::less<>> shaders;
    std::set<std::string, std::less<>> unsupported;
};

ShaderState& S() {
    static ShaderState state;
    return state;
}

}  // namespace

bool Shader::isSupported() const { return S().unsupported.find(name_) == S().unsupported.end(); }

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& shaders = S().shaders;
    auto it = shaders.find(name);
    if (it != shaders.end()) {
        // A failed lock means the last holder let go; the entry stays and is refilled below with a
        // new object.
        if (auto held = it->second.lock()) return held;
    } else {
        it = shaders.emplace(std::string(name), std::weak_ptr<Shader>()).first;
    }
    auto shader = std::make_shared<Shader>(std::string(name));
    it->second = shader;
    return shader;
}

void Shader::SetSupported(std::string_view name, bool supported) {
    auto& unsupported = S().unsupported;
    if (supported) {
        const auto it = unsupported.find(name);
        if (it != unsupported.end()) unsupported.erase(it);
    } else {
        unsupported.emplace(name);
    }
}

// The shader table is kept, so Find still returns the shaders that are held.
void Shader::Reset() { S().unsupported.clear(); }

}  // namespace engine
