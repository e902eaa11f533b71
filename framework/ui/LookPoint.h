#pragma once
// LookPoint: the interaction point of a prop, a scene component. Each frame it measures the
// distance from the player's eye (InteractionSource); closer than circleDistance (4.5), usable
// and in sight (SightClear), it asks the HUD for a prompt once through UIInteractionNode::onShowLookPoint(true, this, done)
// (no new request while one is loading; done ends the loading) and sets isCircle to
// !IsInVisiable(1); otherwise, and when disabled, it raises onShowLookPoint(false, this, {}),
// returns its prompt to the pool and forgets it.
// Read by the prompt: source, position, canInteractive, Interactive, isButtonActive, onCircle,
// IsInVisiable, interactiveStyle, tips, interactiveTips (the last three from the target; None and
// empty texts without one).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "framework/ui/IInteractiveTarget.h"
#include "framework/ui/InteractionSource.h"

namespace Module {

class UIInteractionNode;

class LookPoint : public engine::Behaviour {
public:
    static constexpr float interDistance = 3;
    static constexpr float interactiveAngle = 30;  // degrees
    static constexpr float circleDistance = 4.5f;

    // The interactive object; not owned (its owner clears it before it goes).
    IInteractiveTarget* target = nullptr;
    engine::Ref<UIInteractionNode> uiNode;
    bool isLoadNode = false;
    bool needCircle = true;
    bool isCircle = true;
    // A one-sided point can only be used from in front of it (its forward side).
    bool oneSided = false;
    float currInterDistance = 0;

    const InteractionSource& source() const { return InteractionSource::Current(); }
    engine::Vector3 position() const;
    // On camera, in front of the eye, the target usable, and for a one-sided point the eye in
    // front of it.
    bool canInteractive() const;
    bool Interactive();
    bool isButtonActive() const { return canInteractive(); }
    bool onCircle() const { return needCircle && isCircle; }
    // The eye nearer than interDistance * k and the point within interactiveAngle * k degrees of
    // the eye's forward axis.
    bool IsInVisiable(float k) const;
    // No collider blocks the ray from the point to the eye: every hit on the layers "Player",
    // "Props", "Default", "Ground", "Wall", "Door" and "Monster" is looked at; hits on the point's
    // object and the target's are ignored, and so is anything on "Player".
    bool SightClear() const;
    InterActiveStyle interactiveStyle() const { return target ? target->interactiveStyle() : InterActiveStyle::None; }
    std::string tips() const { return target ? target->tips() : std::string(); }
    std::string interactiveTips() const { return target ? target->interactiveTips() : std::string(); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Drop();
};

}  // namespace Module
