/*
 * Collects pointer events into a small table and turns them into listener calls. Press, begin, end
 * and release call listeners straight from the event, while OnDrag only raises a flag and Update
 * reports the movement once per frame.
 */
#include "framework/ui/UIScrollBase.h"

#include <algorithm>

#include "engine/core/Waits.h"
#include "framework/time/TimeHelper.h"

namespace Module {

// The result points into the vector, so it is valid only until an entry is added or removed.
UIScrollBase::PointInfo* UIScrollBase::Find(const engine::PointerEventData* key) {
    for (auto& [k, info] : pointInfo_)
        if (k == key) return &info;
    return nullptr;
}

void UIScrollBase::Remove(const engine::PointerEventData* key) {
    std::erase_if(pointInfo_, [key](const auto& entry) { return entry.first == key; });
}

engine::Vector2 UIScrollBase::Direction(Vector2 from, Vector2 to) {
    const Vector2 d{to.x - from.x, to.y - from.y};
    // Without movement the direction is zero; this avoids normalizing a vector of length 0. From
    // (0, 0) to (3, 4) the result is (0.6, 0.8).
    if (d.x == 0 && d.y == 0) return Vector2::zero();
    return d.normalized();
}

void UIScrollBase::OnPointerDown(engine::PointerEventData& eventData) {
    PointInfo info(eventData);
    // A pointer already in the table is not added twice, and a second finger is left out unless
    // isMutiTouch is set.
    if (!Find(&eventData) && (pointInfo_.empty() || isMutiTouch)) pointInfo_.emplace_back(&eventData, info);
    onDragPrepare.Invoke(eventData.position);
}

void UIScrollBase::OnBeginDrag(engine::PointerEventData& eventData) {
    const PointInfo* info = Find(&eventData);
    if (!info) return;
    onDragDown.Invoke(eventData.position, Direction(info->lastPos, eventData.position));
}

void UIScrollBase::OnDrag(engine::PointerEventData& eventData) {
    if (Find(&eventData)) isDrag_ = true;
}

void UIScrollBase::Update() {
    // Carries out the clearing that Stop put off, before any movement is reported.
    if (disableClear) {
        pointInfo_.clear();
        disableClear = false;
    }
    if (!isDrag_) return;
    const float delta = TimeHelper::unscaledDeltaTimeIgnorePause();
    // A listener may stop the surface or press it again: walk a copy of the keys.
    std::vector<engine::PointerEventData*> keys;
    keys.reserve(pointInfo_.size());
    for (const auto& entry : pointInfo_) keys.push_back(entry.first);
    for (engine::PointerEventData* key : keys) {
        // Looked up again for each key, because an earlier listener may have emptied the table.
        PointInfo* info = Find(key);
        if (!info || !info->isPointing) continue;
        info->time += delta;
        const Vector2 position = key->position;
        // A pointer last seen at (10, 5) and now at (14, 8) reports (4, 3). The entry is updated
        // before the listeners run, as they may invalidate `info`.
        const Vector2 movement{position.x - info->lastPos.x, position.y - info->lastPos.y};
        info->lastPos = position;
        onDrag.Invoke(position, movement, info->time);
    }
}

void UIScrollBase::OnEndDrag(engine::PointerEventData& eventData) {
    PointInfo* info = Find(&eventData);
    if (!info) return;
    isDrag_ = false;
    // Taken before SetDefault overwrites lastPos, which would make it zero. SetDefault also stops
    // the pointer from taking part in Update.
    const Vector2 direction = Direction(info->lastPos, eventData.position);
    info->SetDefault(eventData);
    onDragUp.Invoke(eventData.position, direction);
}

void UIScrollBase::OnPointerUp(engine::PointerEventData& eventData) {
    if (!Find(&eventData)) return;
    StartRoutine(RemoveAtEndOfFrame(engine::Ref<UIScrollBase>(this), &eventData));
    onPointUp.Invoke(eventData.position);
}

engine::Routine UIScrollBase::RemoveAtEndOfFrame(engine::Ref<UIScrollBase> self, const engine::PointerEventData* key) {
    co_await engine::EndOfFrame();
    // The surface may be destroyed before the frame ends, hence the Ref. The key is only compared,
    // never dereferenced.
    if (UIScrollBase* surface = self.Get()) surface->Remove(key);
}

void UIScrollBase::NotifyEnded() {
    onDragUp.Invoke(Vector2::zero(), Vector2::zero());
    onPointUp.Invoke(Vector2::zero());
}

void UIScrollBase::Stop() {
    if (pointInfo_.empty()) return;
    NotifyEnded();
    // Only marks the table, so entries remain until the next Update.
    disableClear = true;
}

void UIScrollBase::OnDisable() { Stop(); }

void UIScrollBase::OnApplicationPause(bool paused) {
    if (!paused) return;
    NotifyEnded();
    pointInfo_.clear();
}

void UIScrollBase::OnDestroy() {
    onDragPrepare.Clear();
    onDragDown.Clear();
    onDrag.Clear();
    onDragUp.Clear();
}

}  // namespace Module
