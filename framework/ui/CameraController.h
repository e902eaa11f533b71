#pragma once
// Plays one named post effect at a time on registered cameras (GameCamera). An effect is current
// from Play until Stop; Stop runs when the effect reports completion during a rendered frame, or
// when called. Nothing in the game registers effects or camera templates: scenes that use them
// fill m_effDic and m_prefab.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PrefabAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/core/World.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"
#include "framework/ui/GameCamera.h"
#include "framework/ui/PostProcessingBase.h"

namespace Module {

class CameraController : public Singleton<CameraController> {
public:
    using Args = std::vector<std::any>;
    // Builds an effect from its id text ("RadiaBlur").
    using EffectFactory = std::function<std::shared_ptr<PostProcessingBase>(const std::string& idText)>;

    std::map<PostProcessID, std::shared_ptr<PostProcessingBase>> m_effDic;
    std::map<std::string, std::shared_ptr<engine::PrefabAsset>, std::less<>> m_prefab;
    std::map<std::string, engine::Ref<GameCamera>, std::less<>> cameraList;

    // The effect class named "CameraEffect." + the id's name, built with the id's name; null when
    // no such class is registered.
    std::shared_ptr<PostProcessingBase> CreatCamera(PostProcessID postProcessId) const;
    // Effect classes by full name ("CameraEffect.Bloom"); registered at start-up.
    static void RegisterEffectClass(std::string className, EffectFactory factory);
    static void ClearEffectClasses();

    // Nothing when the effect of `name` is already current (or none is registered under it) or
    // an effect is playing; otherwise it becomes current, each camera is enabled and added to
    // its list, and the effect's Play(args) runs. The name forms do nothing when a name is not
    // in cameraList.
    void Play(const std::vector<GameCamera*>& cameras, PostProcessID name, const Args& args = {});
    void Play(GameCamera* camera, PostProcessID name, const Args& args = {});
    void Play(const std::vector<std::string>& cameraNames, PostProcessID name, const Args& args = {});
    void Play(std::string_view cameraName, PostProcessID name, const Args& args = {});
    // The current effect's Stop, ClearEffect, and playing ends.
    void Stop();
    // Disables the current effect's cameras, empties its list and forgets it.
    void ClearEffect();
    // A camera's image: through the current effect (stopped when it then reports completion);
    // copied unchanged when none is current.
    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination);

    PostProcessingBase* currentEffect() const { return currentEffect_.get(); }
    bool isPlaying() const { return isPlaying_; }

    template <class T>
    T* GetPostProcessing(PostProcessID name) const {
        const auto it = m_effDic.find(name);
        return it == m_effDic.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    // An instance of the template `name` under `parent` (local placement kept), or at `pos` with
    // no rotation; its T, or null (no template, no T).
    template <class T>
    T* GetCameraPrefab(std::string_view name, engine::Transform* parent) {
        engine::SceneObject* o = Instantiate(name, parent);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetCameraPrefab(std::string_view name, engine::Vector3 pos) {
        engine::SceneObject* o = Instantiate(name, nullptr);
        if (!o) return nullptr;
        o->transform()->SetPosition(pos);
        o->transform()->SetRotation(engine::Quaternion::identity());
        return o->GetComponent<T>();
    }

private:
    friend class Singleton<CameraController>;
    CameraController() = default;
    engine::SceneObject* Instantiate(std::string_view name, engine::Transform* parent);

    std::shared_ptr<PostProcessingBase> currentEffect_;
    bool isPlaying_ = false;
};

}  // namespace Module
