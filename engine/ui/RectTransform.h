#pragma once
// RectTransform: the rectangle of a UI object, laid out in its parent's rectangle by anchors
// (normalised corners in the parent), a pivot (normalised point of its own rectangle that its
// position names), an anchored position (of the pivot, from the anchor reference point) and a
// size delta (its size minus the anchors' span). It sits beside the object's Transform and keeps
// the Transform's local position equal to what the layout gives:
//   size           = parentSize * (anchorMax - anchorMin) + sizeDelta
//   rect           = (-pivot * size, size)                        (local, around the pivot)
//   localPosition  = parentRect.min + parentSize * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
// Changing a rectangle moves its children with it. Setting the Transform's local position (or
// re-parenting) directly is read back into the anchored position. The root of a screen-space
// canvas is sized by its canvas (the screen over the scale factor).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class World;

class RectTransform final : public Component {
public:
    enum class Axis : uint8_t { Horizontal = 0, Vertical = 1 };
    enum class Edge : uint8_t { Left, Right, Top, Bottom };

    // A new object with a RectTransform (anchors and pivot centred, 100 x 100, at the anchors).
    static RectTransform* Create(World& world, std::string name, Transform* parent = nullptr);
    static RectTransform* Create(World& world, std::string name, RectTransform* parent);
    // The object's RectTransform, or null (a fast exact-type lookup).
    static RectTransform* Of(const SceneObject* object);

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    // The anchored position with the local z.
    Vector3 anchoredPosition3D() const;
    // The lower-left and upper-right corners relative to the anchors' corners.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Several at once (one layout pass).
    void SetLayout(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

    // The rectangle in local coordinates (around the pivot).
    Rect rect() const;
    // The rectangle of the parent (empty when the parent has no RectTransform).
    Rect parentRect() const;
    // Makes the size along axis equal to size, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Corners: lower left, upper left, upper right, lower right.
    void GetLocalCorners(Vector3 (&corners)[4]) const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    // The size this rectangle takes in a parent rectangle of parentSize.
    Vector2 SizeIn(Vector2 parentSize) const;
    // The nearest canvas at or above this object (enabled), or null.
    Canvas* canvas() const;
    // The components of this object the UI looks up often (null when absent).
    Graphic* graphic() const { return graphic_; }
    CanvasGroup* canvasGroup() const { return group_; }
    Canvas* ownCanvas() const { return canvas_; }

    // The hit test's cache (GraphicRaycaster): the box around this rectangle and every rectangle
    // below it, in the parent's plane, for a parent of parentSize; not bounded when the subtree
    // leaves that plane or holds an object without a rectangle. Valid while the Transform's
    // subtree is not dirty and the parent's size is the same.
    struct SubtreeBounds {
        Vector2 min, max;
        Vector2 parentSize;
        bool bounded = false;
    };
    SubtreeBounds& hitBounds() const { return hitBounds_; }

protected:
    void Awake() override;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;

    Vector2 AnchorReference(const Rect& parentRect) const;
    // Reads a direct change of the Transform back into the anchored position.
    void Sync() const;
    // Writes the local position from the anchored position.
    void Apply();
    // Before and after a change of this rectangle's size or pivot: the subtree is read, then
    // laid out again.
    void SyncSubtree() const;
    void ApplySubtree();
    ObjectId ParentId() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchored_;
    mutable Vector3 written_;
    mutable ObjectId parentId_ = 0;
    mutable bool synced_ = false;
    bool driven_ = false;      // the root of a screen-space canvas
    Vector2 drivenSize_;
    Graphic* graphic_ = nullptr;
    CanvasGroup* group_ = nullptr;
    Canvas* canvas_ = nullptr;
    mutable SubtreeBounds hitBounds_;
};

}  // namespace engine
