#include "engine/tween/Tweens.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

TweenManager* Manager(const char* operation) {
    TweenManager* m = TweenManager::Current();
    if (!m) Log::Error(std::string("Tweens.") + operation + ": no world");
    return m;
}

}  // namespace

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    TweenManager* m = Manager("To");
    if (!m) return {};
    if (!getter || !setter) {
        Log::Error("Tweens.To: a getter and a setter are needed");
        return {};
    }
    const uint32_t index = m->Create(TweenManager::Kind::Float, duration);
    TweenManager::Record& r = m->At(index);
    r.getFloat = std::move(getter);
    r.setFloat = std::move(setter);
    r.to.x = end;
    return Tween(index, r.serial);
}

Tween Tweens::ToVector(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end, float duration) {
    TweenManager* m = Manager("To");
    if (!m) return {};
    const uint32_t index = m->Create(TweenManager::Kind::Vector, duration);
    TweenManager::Record& r = m->At(index);
    r.getVector = std::move(getter);
    r.setVector = std::move(setter);
    r.to = end;
    return Tween(index, r.serial);
}

Tween Tweens::Move(Transform* transform, Vector3 end, float duration) {
    return StartTransform("Move", transform, TweenManager::Kind::Move, duration, Vector4(end, 0));
}

Tween Tweens::LocalMove(Transform* transform, Vector3 end, float duration) {
    return StartTransform("LocalMove", transform, TweenManager::Kind::LocalMove, duration, Vector4(end, 0));
}

Tween Tweens::Rotate(Transform* transform, Quaternion end, float duration) {
    Tween t = StartTransform("Rotate", transform, TweenManager::Kind::Rotate, duration, Vector4());
    if (TweenManager::Record* r = TweenManager::Resolve(t)) r->rotationTo = end.normalized();
    return t;
}

Tween Tweens::LookAt(Transform* transform, Vector3 point, float duration, Vector3 up) {
    Tween t = StartTransform("LookAt", transform, TweenManager::Kind::LookAt, duration, Vector4(point, 0));
    if (TweenManager::Record* r = TweenManager::Resolve(t)) r->up = up;
    return t;
}

Tween Tweens::Scale(Transform* transform, Vector3 end, float duration) {
    return StartTransform("Scale", transform, TweenManager::Kind::Scale, duration, Vector4(end, 0));
}

Tween Tweens::Scale(Transform* transform, float end, float duration) { return Scale(transform, Vector3(end, end, end), duration); }

Tween Tweens::StartTransform(const char* operation, Transform* transform, TweenManager::Kind kind, float duration, Vector4 end) {
    TweenManager* m = Manager(operation);
    if (!m) return {};
    if (!transform) {
        Log::Error(std::string("Tweens.") + operation + ": no transform");
        return {};
    }
    const uint32_t index = m->Create(kind, duration);
    TweenManager::Record& r = m->At(index);
    r.target = transform->Id();
    r.to = end;
    return Tween(index, r.serial);
}

Sequence Tweens::NewSequence() {
    TweenManager* m = Manager("NewSequence");
    if (!m) return {};
    const uint32_t index = m->Create(TweenManager::Kind::Sequence, 0.0f);
    return Sequence(index, m->At(index).serial);
}

int32_t Tweens::KillById(uint64_t id, bool complete) {
    TweenManager* m = TweenManager::Current();
    if (!m || id == 0) return 0;
    return m->KillWhere([id](const TweenManager::Record& r) { return r.idNumber == id; }, complete);
}

int32_t Tweens::KillById(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::Current();
    if (!m || id.empty()) return 0;
    return m->KillWhere([id](const TweenManager::Record& r) { return r.idText == id; }, complete);
}

int32_t Tweens::KillByTarget(ObjectId target, bool complete) {
    TweenManager* m = TweenManager::Current();
    if (!m || target == 0) return 0;
    return m->KillWhere([target](const TweenManager::Record& r) { return r.target == target; }, complete);
}

}  // namespace engine
