#pragma once
// The shared model viewer: a preview camera rendering into the shared render target, and the
// models of the screens placed under the UI's 3D creation point, each addressed by a screen key.
//
// OnShow freezes UI input under the model's name (no mask) and turns the preview camera on; a
// model already shown under the key is hidden first. Only the most recent request becomes
// visible: an object that arrives after a newer request (under any key) is parented and turned
// but stays hidden. Every arrival, a failed load (null) included, lifts its own freeze, so the
// freeze set by OnShow always ends. The preview camera is on exactly while a key is recorded.
//
// Models are held by pointer: a screen closes its key before its model goes away.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/MonoSingleton.h"
#include "framework/ui/IModelObject.h"

namespace Module {

class UI3DShow : public MonoSingleton<UI3DShow> {
public:
    std::map<std::string, IModelObject*, std::less<>> currModel;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Ref<engine::Camera> camera;
    float rotateSpeed = 5.0f;
    // The model whose object is awaited by the latest request, or null.
    IModelObject* onLoadWatch = nullptr;

    void OnShow(const std::string& key, IModelObject* model) { OnShow(key, model, engine::Vector3::zero()); }
    // Null model: nothing. `rotation`: world Euler degrees of the shown object.
    void OnShow(const std::string& key, IModelObject* model, engine::Vector3 rotation);
    // Records the model under `key` and asks for its object; see above for its arrival.
    void LoadNew(const std::string& key, IModelObject* model, engine::Vector3 rotation);
    // Hides the key's object with its world rotation reset and forgets the key; with no key left
    // the preview camera goes off. An unknown key only does the latter.
    void OnClose(const std::string& key);
    // Turns the key's object about the world up axis by -(v.x * rotateSpeed * the frame time
    // that also runs while paused) degrees. Screens pass a pointer drag's delta.
    void OnRotateModel(const std::string& key, engine::Vector2 v);

private:
    void SetCameraActive(bool active);
    // Numbers the requests; an arrival shows its object only when its request is still the latest.
    int64_t request_ = 0;
};

}  // namespace Module
