#pragma once
// LookPoint: the interaction point of a prop, a scene component. Each frame it measures the
// distance from the player's eye (InteractionSource); closer than circleDistance (4.5), usable
// (canInteractive) and in sight (SightClear), it asks the HUD for a prompt once through
// UIInteractionNode::onShowLookPoint(true, this, done) (no new request while one is loading; done
// ends the loading) and sets isCircle to !IsInVisiable(1); otherwise, and when disabled, it
// raises onShowLookPoint(false, this, {}), returns its prompt to the pool and forgets it.
//
// Seen by a camera: on an object with a renderer, inCamera follows the renderer's visibility
// hooks and the point updates only while seen (it starts as the renderer was last seen); without
// a renderer it projects itself with the source's camera each frame.
// Read by the prompt: source, position, canInteractive, Interactive, isButtonActive, onCircle,
// IsInVisiable, interactiveStyle, tips, interactiveTips (the last three from the target; None and
// empty texts without one).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/IVisibilityHandler.h"
#include "framework/ui/IInteractiveTarget.h"
#include "framework/ui/InteractionSource.h"

namespace Module {

class UIInteractionNode;

class LookPoint : public engine::Behaviour, public engine::IVisibilityHandler {
public:
    static constexpr float interDistance = 3;
    static constexpr float interactiveAngle = 30;  // degrees
    static constexpr float circleDistance = 4.5f;

    // The layers of the line of sight: the mask the ray is cast against and the player's layer,
    // whose hits never block. Filled by the game; empty: the named layers "Player", "Props",
    // "Default", "Ground", "Wall", "Door", "Monster" and the layer "Player".
    struct SightLayers {
        int32_t mask = 0;
        int32_t playerLayer = -1;
    };
    static std::function<SightLayers()>& sightLayers();

    // The interactive object; not owned (its owner clears it before it goes).
    IInteractiveTarget* target = nullptr;
    engine::Ref<UIInteractionNode> uiNode;
    bool isLoadNode = false;
    bool needCircle = true;
    bool isCircle = true;
    // Shown only while the eye is in front of the point (its forward side).
    bool forwardShow = false;
    // State bits the target must hold for the point to offer interaction (0: none asked).
    int32_t canInteractiveStation = 0;
    // A camera sees the point.
    bool inCamera = false;
    // The point lies ahead of the eye.
    bool isForward = false;
    float currInterDistance = 0;

    const InteractionSource& source() const { return InteractionSource::Current(); }
    engine::Vector3 position() const;
    // The target holds canInteractiveStation, the point is seen and ahead of the eye, the target
    // is usable, and for a forwardShow point the eye is in front of it.
    bool canInteractive() const;
    bool Interactive();
    bool isButtonActive() const { return target ? target->isButtonActive() : false; }
    bool onCircle() const { return needCircle && isCircle; }
    // The eye nearer than interDistance * k and the point within interactiveAngle * k degrees of
    // the eye's forward axis.
    bool IsInVisiable(float k) const;
    // No collider on the sight mask blocks the ray from the point to the eye; hits on the point's
    // object, the target's and anything on the player's layer are ignored.
    bool SightClear() const;
    InterActiveStyle interactiveStyle() const { return target ? target->interactiveStyle() : InterActiveStyle::None; }
    std::string tips() const { return target ? target->tips() : std::string(); }
    std::string interactiveTips() const { return target ? target->interactiveTips() : std::string(); }

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool SeenByCamera() const;
    void Drop();
    bool m_hasRenderer = false;
};

}  // namespace Module
