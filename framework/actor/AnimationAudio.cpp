/*
 * Ties a sound's life to an animator state through the play field: OnStateEnter fills it,
 * OnStateExit stops the sound and clears it.
 */
#include "framework/actor/AnimationAudio.h"

#include "engine/animation/Animator.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/actor/IAgentAudioObject.h"
#include "framework/core/GameDebug.h"

namespace Module {

void AnimationAudio::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int32_t) {
    // Cleared first, so that an entry that starts nothing leaves the exit no earlier sound to
    // stop.
    play = nullptr;
    IAgentAudioObject* owner = animator.GetComponentInParent<IAgentAudioObject>();
    AudioCtrl* ctrl = owner ? owner->GetAgentCtrl<AudioCtrl>() : nullptr;
    if (!ctrl) {
        GameDebug::LogErrorFormat("AnimationAudio {0}: the animator's owner has no audio controller", audioKey);
        return;
    }
    play = isOneShot ? ctrl->PlayAudioOneShot(audioPart, audioKey) : ctrl->PlayAudio(audioPart, audioKey);
    if (!play) return;
    if (isLoop) play->SetLoop(true);
    if (is3D) play->Set3D(1);
    // The owner is known only by its interface; one that is not also a scene component has no
    // object to mark the sound with, and the sound plays unmarked.
    if (const auto* body = dynamic_cast<const engine::Component*>(owner)) play->ID(ObjectKey(body->gameObject()));
}

void AnimationAudio::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int32_t) {
    if (!play) return;
    play->Stop(false);
    play = nullptr;
}

}  // namespace Module
