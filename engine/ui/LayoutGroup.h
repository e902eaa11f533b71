#pragma once
// Layout groups: place the active children of their object one after another, in child order,
// along one axis (vertical: top to bottom; horizontal: left to right), with padding, spacing and
// an alignment of the block; each child keeps its size unless the group controls it on the cross
// axis. With fitContentSize the group's own rectangle takes the block's length (a scroll list's
// content). Children are anchored to the group's upper-left corner.
// Layout is brought up to date before each hit test and by Canvas::ForceUpdateCanvases (deepest
// groups first); a pass writes only what changed.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;
    bool fitContentSize = false;

    // Lays the children out now.
    void SetLayoutNow();
    // Every enabled group, deepest first.
    static void RebuildAll();

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    bool vertical_;
};

class VerticalLayoutGroup final : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace engine
