#pragma once
// A named full-screen post effect played by CameraController on its cameras. The effect classes
// themselves ("CameraEffect.<id>") come with the scenes that use them and are registered by name
// (CameraController::RegisterEffectClass).
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Shader.h"
#include "engine/core/Texture.h"
#include "framework/core/EnumNames.h"

namespace Module {

class GameCamera;

enum class PostProcessID : int32_t { RadiaBlur = 0, GoisBulr = 1, Bloom = 2, WaterWave = 3 };

constexpr auto EnumMembers(PostProcessID) {
    using M = EnumMember<PostProcessID>;
    return std::array{M{PostProcessID::RadiaBlur, "RadiaBlur"}, M{PostProcessID::GoisBulr, "GoisBulr"},
                      M{PostProcessID::Bloom, "Bloom"}, M{PostProcessID::WaterWave, "WaterWave"}};
}

class PostProcessingBase {
public:
    explicit PostProcessingBase(PostProcessID id) : name(id) {}
    virtual ~PostProcessingBase() = default;
    PostProcessingBase(const PostProcessingBase&) = delete;
    PostProcessingBase& operator=(const PostProcessingBase&) = delete;

    PostProcessID name;
    std::shared_ptr<engine::Material> material;
    // The cameras it plays on (CameraController fills and empties it).
    std::vector<engine::Ref<GameCamera>> cameraList;

    // True once the effect has run its course (CameraController stops it then).
    virtual bool isComplete() const = 0;
    virtual void OnRenderImage(engine::RenderTexture* src, engine::RenderTexture* dest) = 0;
    virtual void Play(const std::vector<std::any>& args) = 0;
    virtual void Stop() = 0;

    // A new material of `shader` (not saved with the scene); null for no shader or one the
    // device does not support.
    static std::shared_ptr<engine::Material> GenerateMaterial(const engine::Shader* shader);
};

}  // namespace Module
