/*
 * Keeps a registry of the enabled groups and lays out the children of each in two passes: the
 * first adds up their lengths along the main axis, the second places them from a running cursor.
 * Positions are worked out from the upper-left corner with y downwards, and Place turns them into
 * anchored positions with y upwards. A group is laid out when it is enabled and again by each
 * RebuildAll.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<LayoutGroup*>& Registry() {
    static std::vector<LayoutGroup*> groups;
    return groups;
}

int32_t Depth(const SceneObject* o) {
    int32_t d = 0;
    for (; o; o = o->parent()) ++d;
    return d;
}

// 0 start, 0.5 middle, 1 end, along x (column) or y (row, from the top).
float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Anchor value 5 gives column 5 % 3 = 2, so x 1, and row 5 / 3 = 1, so y 0.5.
float AlignY(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

void Place(RectTransform* rt, Vector2 topLeft, Vector2 size) {
    const Vector2 pivot = rt->pivot();
    const Vector2 anchor{0, 1};
    // A 100 x 40 child with a centred pivot and its top left at (10, 20) gets (10 + 50, -20 - 20)
    // = (60, -40).
    const Vector2 pos{topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1 - pivot.y)};
    if (rt->anchorMin() == anchor && rt->anchorMax() == anchor && rt->sizeDelta() == size && rt->anchoredPosition() == pos) return;
    rt->SetLayout(anchor, anchor, pivot, pos, size);
}

}  // namespace

void LayoutGroup::SetLayoutNow() {
    RectTransform* self = RectTransform::Of(gameObject());
    if (!self) return;
    std::vector<RectTransform*> items;
    for (const SceneObject* child : gameObject()->children())
        if (child->activeSelf())
            if (RectTransform* rt = RectTransform::Of(child)) items.push_back(rt);
    if (reverseArrangement) std::reverse(items.begin(), items.end());

    float length = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const Vector2 s = items[i]->rect().size();
        length += (vertical_ ? s.y : s.x) + (i ? spacing : 0.0f);
    }
    if (fitContentSize) {
        // Three children 40 high with spacing 10 make a length of 140; padding of 5 above and
        // below makes the total 150.
        const float total = length + (vertical_ ? padding.top + padding.bottom : padding.left + padding.right);
        const auto axis = vertical_ ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal;
        const Rect r = self->rect();
        if (std::abs((vertical_ ? r.height : r.width) - total) > 1e-4f) self->SetSizeWithCurrentAnchors(axis, total);
    }
    // Read again, since the fit above may have changed it.
    const Vector2 area = self->rect().size();
    const float innerW = area.x - padding.left - padding.right;
    const float innerH = area.y - padding.top - padding.bottom;
    const float spare = (vertical_ ? innerH : innerW) - length;
    // A block longer than the area starts at the padding and runs over the far end. With height
    // 200, padding 5 and length 140, spare is 50, so a middle alignment starts at 5 + 25 = 30.
    float cursor = (vertical_ ? padding.top : padding.left) + std::max(spare, 0.0f) * (vertical_ ? AlignY(childAlignment) : AlignX(childAlignment));
    for (RectTransform* rt : items) {
        Vector2 size = rt->rect().size();
        if (vertical_ && childControlWidth) size.x = innerW;
        if (!vertical_ && childControlHeight) size.y = innerH;
        Vector2 topLeft;
        if (vertical_) {
            topLeft = {padding.left + (innerW - size.x) * AlignX(childAlignment), cursor};
            cursor += size.y + spacing;
        } else {
            topLeft = {cursor, padding.top + (innerH - size.y) * AlignY(childAlignment)};
            cursor += size.x + spacing;
        }
        Place(rt, topLeft, size);
    }
}

void LayoutGroup::RebuildAll() {
    auto& groups = Registry();
    if (groups.empty()) return;
    std::vector<std::pair<int32_t, LayoutGroup*>> order;
    order.reserve(groups.size());
    for (LayoutGroup* g : groups) order.emplace_back(Depth(g->gameObject()), g);
    // A fitted inner group must have its new size before the group around it measures it.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& entry : order) entry.second->SetLayoutNow();
}

void LayoutGroup::OnEnable() {
    Registry().push_back(this);
    SetLayoutNow();
}

void LayoutGroup::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

}  // namespace engine
