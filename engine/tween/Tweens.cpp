/*
 * Starts tweens and kills them in groups. Starting takes a record from the current world's
 * manager, fills in its end value and accessors or target, and returns a handle; start values are
 * read later by ReadStart, once the delay is over. Type and Fade are built on To and then set
 * their component as the target, so the tween stops when that component is destroyed. Transform
 * tweens share StartTransform, and the kill functions pass a match to KillWhere.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

// Starting without a world is logged; the kill functions call Current() themselves and quietly
// return 0.
TweenManager* Manager(const char* operation) {
    TweenManager* m = TweenManager::Current();
    if (!m) Log::Error(std::string("Tweens.") + operation + ": no world");
    return m;
}

// Length of the rich-text tag at `at` ('<' up to the next '>'), 0 when none starts there.
size_t TagLength(std::string_view text, size_t at) {
    // `at` must lie inside the text, which both callers' loops ensure. A '<' with no later '>' is
    // no tag and counts as a visible character.
    if (text[at] != '<') return 0;
    const size_t close = text.find('>', at + 1);
    // Both brackets are included: "<b>" at 0 closes at 2, which gives 3.
    return close == std::string_view::npos ? 0 : close - at + 1;
}

// Bytes of the UTF-8 sequence whose lead byte is `lead` (a stray byte counts as one).
size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Walks `text` by visible characters; `visit(byteEnd)` after each one. Returns their count.
template <class Visit>
size_t WalkVisible(std::string_view text, bool richText, Visit&& visit) {
    size_t count = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (const size_t tag = richText ? TagLength(text, at) : 0) {
            at += tag;
            continue;
        }
        // The clamp keeps a multi-byte character cut off at the end of the text from pushing the
        // offset past it.
        at = std::min(text.size(), at + CodePointLength(static_cast<unsigned char>(text[at])));
        ++count;
        // The character that makes `visit` return false is already counted.
        if (!visit(at)) break;
    }
    return count;
}

// The prefix of `text` holding its first `visible` visible characters and the tags that follow
// them up to the next visible one.
std::string_view TypedPrefix(std::string_view text, size_t visible, bool richText) {
    size_t end = 0;
    // With 0 the decrement in the visitor would wrap around and the walk would take in the whole
    // text.
    if (visible > 0) {
        WalkVisible(text, richText, [&](size_t at) {
            end = at;
            return --visible > 0;
        });
    }
    // Taking in the following tags closes a style as soon as its last character shows: two visible
    // characters of "<b>Hi</b>!" give "<b>Hi</b>".
    while (richText && end < text.size()) {
        const size_t tag = TagLength(text, end);
        if (tag == 0) break;
        end += tag;
    }
    return text.substr(0, end);
}

}  // namespace

// Runs a float tween from 0 to 1 and shows that share of the visible characters, rebuilding the
// label's text from the full string at each step.
Tween Tweens::Type(Text* label, std::string text, float duration, bool richText) {
    if (!label) {
        Log::Error("Tweens.Type: no label");
        return {};
    }
    // Must be counted before the text is moved into the setter below.
    const size_t visible = WalkVisible(text, richText, [](size_t) { return true; });
    // Shared by getter and setter, so the tween has a value to start from; it begins at 0 whatever
    // the label shows.
    auto progress = std::make_shared<float>(0.0f);
    Ref<Text> target(label);
    Tween t = To([progress] { return *progress; },
                 [progress, target, text = std::move(text), visible, richText](float p) {
                     *progress = p;
                     Text* shown = target.Get();
                     if (!shown) return;
                     // An easing may overshoot, and a negative product would turn into a huge
                     // size_t, hence the clamp. With 3 visible characters, p = 0.5 gives 1.5,
                     // which rounds to 2.
                     const auto count = static_cast<size_t>(std::lround(std::clamp(p, 0.0f, 1.0f) * static_cast<float>(visible)));
                     shown->text = std::string(TypedPrefix(text, count, richText));
                 },
                 1.0f, duration);
    // If To failed, `t` is the empty handle, and SetTarget leaves it as it is.
    return t.SetTarget(label);
}

Tween Tweens::Fade(CanvasGroup* group, float end, float duration) {
    if (!group) {
        Log::Error("Tweens.Fade: no group");
        return {};
    }
    Ref<CanvasGroup> target(group);
    // Read when the delay ends, so the fade starts from the alpha of that moment.
    Tween t = To([target] { return target ? target->alpha : 0.0f; },
                 [target](float a) {
                     if (CanvasGroup* g = target.Get()) g->alpha = a;
                 },
                 end, duration);
    return t.SetTarget(group);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    TweenManager* m = Manager("To");
    if (!m) return {};
    // Checked before Create, so a refused call takes no record from the pool.
    if (!getter || !setter) {
        Log::Error("Tweens.To: a getter and a setter are needed");
        return {};
    }
    const uint32_t index = m->Create(TweenManager::Kind::Float, duration);
    // The reference stays valid while the pool grows, because a deque keeps its elements in place
    // on emplace_back.
    TweenManager::Record& r = m->At(index);
    r.getFloat = std::move(getter);
    r.setFloat = std::move(setter);
    // Float tweens use only the x component of `from` and `to`.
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
    // The end rotation has its own field, so it is set after the start; Resolve gives null if that
    // failed. It is normalized because Apply writes it unchanged, without a slerp, when the eased
    // fraction is 1.
    if (TweenManager::Record* r = TweenManager::Resolve(t)) r->rotationTo = end.normalized();
    return t;
}

Tween Tweens::LocalRotate(Transform* transform, Quaternion end, float duration) {
    Tween t = StartTransform("LocalRotate", transform, TweenManager::Kind::LocalRotate, duration, Vector4());
    if (TweenManager::Record* r = TweenManager::Resolve(t)) r->rotationTo = end.normalized();
    return t;
}

// Only the point and up vector are stored. ReadStart works out the end rotation from the
// transform's position at that time, and keeps the current rotation if the point is practically at
// that position.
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
    // The id, unlike a pointer, resolves to null once the transform is destroyed, which ends the
    // tween without its callback.
    r.target = transform->Id();
    r.to = end;
    return Tween(index, r.serial);
}

Sequence Tweens::NewSequence() {
    TweenManager* m = Manager("NewSequence");
    if (!m) return {};
    // The length starts at 0 and grows with each placed tween; a sequence left empty completes at
    // its first update.
    const uint32_t index = m->Create(TweenManager::Kind::Sequence, 0.0f);
    return Sequence(index, m->At(index).serial);
}

int32_t Tweens::KillById(uint64_t id, bool complete) {
    TweenManager* m = TweenManager::Current();
    // Records without an id hold 0, so a search for 0 would match them all.
    if (!m || id == 0) return 0;
    // KillWhere skips nested tweens, so neither the match nor the count includes them. Tweens
    // started by completion callbacks during the walk are not visited.
    return m->KillWhere([id](const TweenManager::Record& r) { return r.idNumber == id; }, complete);
}

int32_t Tweens::KillById(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::Current();
    // An empty text marks a record without a text id, so it must not be searched for.
    if (!m || id.empty()) return 0;
    return m->KillWhere([id](const TweenManager::Record& r) { return r.idText == id; }, complete);
}

int32_t Tweens::KillByTarget(ObjectId target, bool complete) {
    TweenManager* m = TweenManager::Current();
    // Target 0 is shared by all records without a target. A sequence given this target matches
    // too, and ends with its children.
    if (!m || target == 0) return 0;
    return m->KillWhere([target](const TweenManager::Record& r) { return r.target == target; }, complete);
}

}  // namespace engine
