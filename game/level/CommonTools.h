#pragma once
// The glue between the designer's event wiring and the running level: builds the framework's
// senders and receivers from the editor records, and runs the commands every receiver
// understands (scenes, music, floating text, story cut-scenes, tutorial events).
//
// Two commands reach owners that are built on top of this folder: the scene loading of the
// running run and the player's story cut-scenes. Each owner installs one call here while it
// exists; the command still counts as handled when no call is installed (logged).
#include <functional>
#include <string>
#include <vector>

#include "framework/events/EventReceiver.h"
#include "framework/events/EventSender.h"
#include "game/level/EventReciverEditor.h"
#include "game/level/EventSenderEditor.h"

namespace Game {

class CommonTools {
public:
    // What the scene call is asked to do with one scene.
    enum class SceneCommand { Load, Unload };
    // Loads (additively, without completion callback) or unloads one named scene.
    using SceneCall = std::function<void(SceneCommand command, const std::string& scene)>;
    // Plays the player's story cut-scene of the key, with a completion that does nothing.
    using StoryTimelineCall = std::function<void(const std::string& key)>;

    // One sender per record, in order: the condition's name and arguments as predicate, the
    // record's (number, argument) pairs as events, owner as sender.
    static std::vector<Module::EventSender> CreatSender(const std::vector<EventSenderEditor>& records,
                                                        Module::IEventSender* owner);
    // One receiver per record, in order, each bound to owner and registered at once; a response
    // runs with bit 0 of its flag word always set and bit 1 set when it is saved.
    static Module::EventReceiverList CreatReceiver(const std::vector<EventReciverEditor>& records,
                                                   Module::IEventReceiver* owner);

    // Runs a shared command; false when the command is none of the shared ones or its
    // arguments do not fit, so the caller handles it.
    static bool Commonlogical(const std::string& command, const std::vector<std::string>& args);

    // Installed by the run's scene loading while it exists (empty to remove).
    static void SetSceneCall(SceneCall call) { SceneCallSlot() = std::move(call); }
    // Installed by the player while it exists (empty to remove).
    static void SetStoryTimelineCall(StoryTimelineCall call) { StoryTimelineSlot() = std::move(call); }

private:
    static SceneCall& SceneCallSlot();
    static StoryTimelineCall& StoryTimelineSlot();
    static void RunScenes(SceneCommand command, const std::vector<std::string>& scenes);
};

}  // namespace Game
