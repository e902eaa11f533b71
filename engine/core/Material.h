#pragma once
// A material as an identity object: its shader's name, named float, colour, vector and texture
// values and its switched-on keywords (what effects set and tests read). Held by std::shared_ptr; compared by address.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace engine {

class Material {
public:
    explicit Material(std::string shaderName) : shader_(std::move(shaderName)), name_(shader_) {}
    Material(const Material&) = default;

    const std::string& shader() const { return shader_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetFloat(const std::string& id, float v) { floats_[id] = v; }
    void SetColor(const std::string& id, Color c) { colors_[id] = c; }
    void SetVector(const std::string& id, Vector4 v) { vectors_[id] = v; }
    // The value, 0 / clear / zero when never set.
    float GetFloat(const std::string& id) const { return Find(floats_, id).value_or(0.0f); }
    Color GetColor(const std::string& id) const { return Find(colors_, id).value_or(Color::clear()); }
    Vector4 GetVector(const std::string& id) const { return Find(vectors_, id).value_or(Vector4{}); }
    // True when a value of any kind was set under id.
    bool HasProperty(const std::string& id) const {
        return floats_.count(id) || colors_.count(id) || vectors_.count(id);
    }
    // Shader keywords switched on.
    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }
    // Named textures (null when never set).
    void SetTexture(const std::string& id, std::shared_ptr<Texture> texture) { textures_[id] = std::move(texture); }
    std::shared_ptr<Texture> GetTexture(const std::string& id) const { return Find(textures_, id).value_or(nullptr); }
    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, Vector4>& vectors() const { return vectors_; }

private:
    template <class M>
    static std::optional<typename M::mapped_type> Find(const M& m, const std::string& id) {
        const auto it = m.find(id);
        if (it == m.end()) return std::nullopt;
        return it->second;
    }
    std::string shader_;
    std::string name_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::set<std::string> keywords_;
};

}  // namespace engine
