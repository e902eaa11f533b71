/*
 * Shows models under a shared preview camera and keeps one model pointer per key. OnShow freezes
 * the UI, hides the key's earlier object if there is one and goes on to LoadNew, whose callback
 * places the new object and lifts the freeze. Objects come through GetModel callbacks; those that
 * need the viewer hold a Ref to it and check it before use.
 */
#include "framework/ui/UI3DShow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UICommpont.h"

namespace Module {

void UI3DShow::OnShow(const std::string& key, IModelObject* model, engine::Vector3 rotation) {
    if (!model) return;
    UICommpont::FreezeUI(model->modelName());
    SetCameraActive(true);
    auto it = currModel.find(key);
    if (it == currModel.end()) {
        LoadNew(key, model, rotation);
        return;
    }
    engine::Ref<UI3DShow> self(this);
    it->second->GetModel([self, key, model, rotation](engine::SceneObject* shown) {
        if (shown) shown->SetActive(false);
        if (UI3DShow* viewer = self.Get()) viewer->LoadNew(key, model, rotation);
        else UICommpont::UnFreezeUI(model->modelName());  // the viewer went away: still end the freeze
    });
}

void UI3DShow::LoadNew(const std::string& key, IModelObject* model, engine::Vector3 rotation) {
    if (!model) return;
    currModel[key] = model;
    onLoadWatch = model;
    const int64_t request = ++request_;
    engine::Ref<UI3DShow> self(this);
    // Copied so that the arrival can lift the freeze without touching the model pointer.
    const std::string freezeKey = model->modelName();
    model->GetModel([self, request, rotation, freezeKey](engine::SceneObject* object) {
        UI3DShow* viewer = self.Get();
        // If request 4 arrives after request 5 was made, the numbers differ: its object stays
        // inactive and onLoadWatch is left to request 5.
        const bool latest = viewer && viewer->request_ == request;
        if (object) {
            object->transform()->SetParent(UICommpont::creatPoint3D());
            object->SetActive(latest);
            object->transform()->SetEulerAngles(rotation);
        }
        if (latest) viewer->onLoadWatch = nullptr;
        UICommpont::UnFreezeUI(freezeKey);
    });
}

void UI3DShow::OnClose(const std::string& key) {
    auto it = currModel.find(key);
    if (it != currModel.end()) {
        // The pointer is taken out first because erase invalidates the iterator.
        IModelObject* model = it->second;
        currModel.erase(it);
        model->GetModel([](engine::SceneObject* object) {
            if (!object) return;
            object->SetActive(false);
            object->transform()->SetEulerAngles(engine::Vector3::zero());
        });
    }
    if (currModel.empty()) SetCameraActive(false);
}

void UI3DShow::OnRotateModel(const std::string& key, engine::Vector2 v) {
    auto it = currModel.find(key);
    if (it == currModel.end()) return;
    // Worked out now, with this frame's time, as the callback may run later. A drag of 10 at speed
    // 5 over 0.02 s gives -1 degree; v.y is not used.
    const float degrees = -(v.x * rotateSpeed * TimeHelper::unscaledDeltaTimeIgnorePause());
    it->second->GetModel([degrees](engine::SceneObject* object) {
        if (!object) return;
        engine::Transform* t = object->transform();
        t->SetRotation(engine::Quaternion::AngleAxis(degrees, engine::Vector3::up()) * t->rotation());
    });
}

void UI3DShow::SetCameraActive(bool active) {
    if (engine::Camera* c = camera.Get()) c->gameObject()->SetActive(active);
}

}  // namespace Module
