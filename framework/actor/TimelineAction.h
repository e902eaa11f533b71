#pragma once
// A cut-scene track played on the owner's director under manual time: each update advances it
// by the owner's delta; its progress is the director's time over the asset's duration, and it
// ends at 1. Scene objects are bound to the asset's outputs by stream name (SetValue).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/TimelineAsset.h"
#include "framework/actor/FrameCallbacks.h"
#include "framework/actor/ISkillAction.h"
#include "framework/actor/ITimelineSkillObject.h"

namespace Module::SkillAction {

class TimelineAction : public ISkillAction {
public:
    // Records the asset and its outputs, the first of each stream name. The owner must outlive
    // the action.
    TimelineAction(std::shared_ptr<engine::TimelineAsset> asset, ITimelineSkillObject& owner);

    // The director to manual update, then plays the asset on it.
    void Start() override;
    // Stops the director, drops the frame callbacks, clears its asset, logs, raises onEnd.
    void End() override;
    // Stops the director, clears its asset, drops the frame callbacks; no event.
    void Break() override;
    void Pause() override;
    void Continue() override;
    // Stops the director and drops the frame callbacks.
    void Dispose() override;
    // While the director plays: advances it by the owner's delta, raises onUpdate with the
    // progress, fires the due frame callback, and ends at progress 1.
    void OnUpdate() override;
    void SetTimeCallback(float percent, std::function<void(float)> callback) override;

    // Binds `value` to the output of stream name `key`, when the asset has one.
    void SetValue(std::string_view key, engine::Ref<engine::SceneObject> value);
    // The first clip of kind TClip on an output track of kind TTrack of the director's asset, or
    // null. TTrack and TClip name their kinds by a static `typeName`.
    template <class TTrack, class TClip>
    const engine::TimelineClip* GetPlayableAsset() const {
        return FindClip(TTrack::typeName, TClip::typeName);
    }

    const std::shared_ptr<engine::TimelineAsset>& asset() const { return _asset; }
    const std::map<std::string, engine::PlayableBinding, std::less<>>& bindings() const { return m_bindings; }

private:
    engine::PlayableDirector* Director() const { return m_owner->timeLinePlayer(); }
    const engine::TimelineClip* FindClip(std::string_view trackType, std::string_view clipType) const;
    void StopDirector(bool clearAsset);

    std::shared_ptr<engine::TimelineAsset> _asset;
    FrameCallbacks m_callbacks;
    std::map<std::string, engine::PlayableBinding, std::less<>> m_bindings;
    ITimelineSkillObject* m_owner;
};

}  // namespace Module::SkillAction
