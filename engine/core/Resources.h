#pragma once
// The engine's built-in resources: objects shipped with the executable and loaded by path
// ("RenderTexture/Bag"), apart from the asset bundles. The runner (or a test) registers them;
// a path that holds nothing, or holds another type, loads as null.
#include <any>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Resources {
public:
    template <class T>
    static void Register(std::string_view path, std::shared_ptr<T> object) {
        Put(path, std::any(std::move(object)));
    }
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        const std::any* held = Get(path);
        if (!held) return nullptr;
        const auto* object = std::any_cast<std::shared_ptr<T>>(held);
        return object ? *object : nullptr;
    }
    static void Unregister(std::string_view path);
    static void Reset();

private:
    static void Put(std::string_view path, std::any object);
    static const std::any* Get(std::string_view path);
};

}  // namespace engine
