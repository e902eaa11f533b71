#pragma once
// Shaders as named identity objects: Find gives the one shader of a name (nothing is compiled).
// A device may not support a shader; tests mark names unsupported.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& name() const { return name_; }
    // False when the name was marked unsupported.
    bool isSupported() const;

    // The shader of that name (the same object while any holder keeps it); null for "".
    static std::shared_ptr<Shader> Find(std::string_view name);
    static void SetSupported(std::string_view name, bool supported);
    // Every name supported again (tests).
    static void Reset();

private:
    std::string name_;
};

}  // namespace engine
