#pragma once
// UIScrollBase: a touch surface that turns the pointer events on its area into five kinds of
// callbacks. It moves nothing itself: the HUD's sticks and the model-preview areas listen to it.
//
// - Pointers are tracked in a table keyed by the event system's persistent record of each
//   pointer; a press joins the table when the table is empty, or always with isMutiTouch. The
//   press listeners hear every press on the surface, tracked or not.
// - Begin drag, drag and end drag count only for tracked pointers. Movement is reported by the
//   per-frame step, from each pointer's current position: while a drag is on (isDrag, set by a
//   drag event, cleared by an end of drag), every pointing pointer's time grows by
//   TimeHelper::unscaledDeltaTimeIgnorePause and the drag listeners hear (position, movement,
//   time).
// - A released pointer leaves the table at the end of that frame, so an end of drag delivered
//   in the same frame, before or after the release, is still handled.
// - Stop() and disabling: with pointers tracked, drag-end listeners hear (zero, zero), release
//   listeners (zero), and the table is emptied at the next per-frame step. The application going
//   to the background does the same whether or not a pointer is tracked, and empties it at once.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/Delegate.h"
#include "framework/ui/BoundCallback.h"

namespace Module {

class UIScrollBase : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IDragHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
public:
    using Vector2 = engine::Vector2;

    // One tracked pointer.
    struct PointInfo {
        float time = 0;           // drag time, accumulated by the per-frame step
        bool isPointing = true;   // takes part in the per-frame step
        Vector2 lastPos;          // position when last seen

        PointInfo() = default;
        explicit PointInfo(const engine::PointerEventData& eventData) : lastPos(eventData.position) {}
        void SetDefault(const engine::PointerEventData& eventData) {
            time = 0;
            isPointing = false;
            lastPos = eventData.position;
        }
    };

    // Carried for the surface's users; not read by the surface.
    engine::AnimationCurve delaCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool isMutiTouch = false;
    float Sensity = 0.1f;

    Delegate<Vector2> onDragPrepare;                  // press (position)
    Delegate<Vector2> onPointUp;                      // release (position)
    Delegate<Vector2, Vector2> onDragDown;            // drag start (position, direction)
    Delegate<Vector2, Vector2> onDragUp;              // drag end (position, direction)
    Delegate<Vector2, Vector2, float> onDrag;         // per frame (position, movement, time)

    // Bound arguments come after the event's own values.
    CallbackKey AddDragPrepare(Callback<Vector2> callBack) { return onDragPrepare.Add(std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddDragPrepare(F callBack, A... args) { onDragPrepare.Add(BindTail<Vector2>(std::move(callBack), std::move(args)...)); }
    bool RemoveDragPrepare(const CallbackKey& callBack) { return onDragPrepare.Remove(callBack); }

    void AddPointUp(Callback<Vector2> callBack) { onPointUp.Add(std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddPointUp(F callBack, A... args) { onPointUp.Add(BindTail<Vector2>(std::move(callBack), std::move(args)...)); }

    void AddDragDown(Callback<Vector2, Vector2> callBack) { onDragDown.Add(std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddDragDown(F callBack, A... args) { onDragDown.Add(BindTail<Vector2, Vector2>(std::move(callBack), std::move(args)...)); }
    void ClearDragDown() { onDragDown.Clear(); }

    void AddDragUp(Callback<Vector2, Vector2> callBack) { onDragUp.Add(std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddDragUp(F callBack, A... args) { onDragUp.Add(BindTail<Vector2, Vector2>(std::move(callBack), std::move(args)...)); }
    // Drops every drag-end listener (the argument is not used).
    void ClearDragUp(const CallbackKey& = {}) { onDragUp.Clear(); }

    CallbackKey AddDrag(Callback<Vector2, Vector2, float> callBack) { return onDrag.Add(std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddDrag(F callBack, A... args) { onDrag.Add(BindTail<Vector2, Vector2, float>(std::move(callBack), std::move(args)...)); }
    bool RemoveDrag(const CallbackKey& callBack) { return onDrag.Remove(callBack); }
    // Drops every drag listener (the argument is not used).
    void ClearDrag(const CallbackKey& = {}) { onDrag.Clear(); }

    // Ends the current interaction from code (as a disable does).
    void Stop();

    // The tracked pointers, in table order.
    const std::vector<std::pair<engine::PointerEventData*, PointInfo>>& pointInfo() const { return pointInfo_; }
    bool isDrag() const { return isDrag_; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    PointInfo* Find(const engine::PointerEventData* key);
    void Remove(const engine::PointerEventData* key);
    void NotifyEnded();
    static Vector2 Direction(Vector2 from, Vector2 to);
    static engine::Routine RemoveAtEndOfFrame(engine::Ref<UIScrollBase> self, const engine::PointerEventData* key);

    std::vector<std::pair<engine::PointerEventData*, PointInfo>> pointInfo_;
    bool disableClear = false;
    bool isDrag_ = false;
};

}  // namespace Module
