/*
 * Turns editor records into bound event senders and receivers, and runs a small table of commands
 * that are shared between receivers. Commonlogical picks a row by command name and argument rule;
 * its scene and cut-scene rows go through two static slots that other code fills, the remaining
 * rows call the audio or event framework directly. The builders fill each object completely before
 * they bind it to its owner.
 */
#include "game/level/CommonTools.h"

#include <array>
#include <memory>
#include <string_view>

#include "framework/audio/AudioPlay.h"
#include "framework/core/GameDebug.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"

namespace Game {
namespace {

// The shared commands in the order they are tried; the first whose name and argument rule both
// hold runs.
struct SharedCommand {
    RunLogicalName name;
    // Guards `run`, whose functions read the first argument without a check of their own; a new
    // row needs a rule that excludes an empty list if it does the same.
    bool (*fits)(const std::vector<std::string>& args);
    void (*run)(const std::vector<std::string>& args);
};

bool AtLeastOne(const std::vector<std::string>& args) { return !args.empty(); }
// Emptiness is tested first because front() on an empty vector is undefined. {""} is refused,
// while {"a", "b"} passes and "b" is ignored.
bool FirstNotEmpty(const std::vector<std::string>& args) { return !args.empty() && !args.front().empty(); }
bool ExactlyOne(const std::vector<std::string>& args) { return args.size() == 1; }

}  // namespace

CommonTools::SceneCall& CommonTools::SceneCallSlot() {
    // A function-local static, so the slot exists as soon as it is first used, whatever the
    // start-up order of other static objects.
    static SceneCall call;
    return call;
}

CommonTools::StoryTimelineCall& CommonTools::StoryTimelineSlot() {
    static StoryTimelineCall call;
    return call;
}

void CommonTools::RunScenes(SceneCommand command, const std::vector<std::string>& scenes) {
    // A copy: the call may replace itself.
    const SceneCall call = SceneCallSlot();
    if (!call) {
        // Reading front() relies on the AtLeastOne rule of both scene rows. Just the first scene
        // is named in the log, even if several were asked for.
        Module::GameDebug::LogErrorFormat("CommonTools: no scene loading for {0}", scenes.front());
        return;
    }
    for (const std::string& scene : scenes) call(command, scene);
}

std::vector<Module::EventSender> CommonTools::CreatSender(const std::vector<EventSenderEditor>& records,
                                                          Module::IEventSender* owner) {
    std::vector<Module::EventSender> senders;
    // Room for all records is reserved up front, so no sender moves in memory after InitSender has
    // run on it. Returning the vector keeps the same buffer.
    senders.reserve(records.size());
    for (const EventSenderEditor& record : records) {
        Module::EventSender& sender = senders.emplace_back();
        sender.predicate = Module::EnumToString(record.eventConditionEditor.sendEventCondition);
        sender.predicateArgs = record.eventConditionEditor.args;
        sender.eventKey.reserve(record.sendEventID.size());
        for (const EventSenderArg& arg : record.sendEventID) sender.eventKey.push_back({arg.sendEventID, arg.eventArgs});
        // Comes last, when the predicate and the events are in place.
        sender.InitSender(owner);
    }
    return senders;
}

Module::EventReceiverList CommonTools::CreatReceiver(const std::vector<EventReciverEditor>& records,
                                                     Module::IEventReceiver* owner) {
    Module::EventReceiverList receivers;
    receivers.reserve(records.size());
    for (const EventReciverEditor& record : records) {
        // Each receiver is a heap object of its own, so its address stays the same when the list
        // grows or is moved.
        auto receiver = std::make_shared<Module::EventReceiver>();
        receiver->eventKey = record.eventID;
        receiver->receiveCount = record.count;
        receiver->logical.reserve(record.responseModels.size());
        for (const ReceiveLogical& response : record.responseModels)
            receiver->logical.push_back({response.save, Module::EnumToString(response.responseID), response.args});
        // Binding registers the receiver, so its key, count and responses must be filled in
        // before.
        receiver->InitReceiver(owner);
        receivers.push_back(std::move(receiver));
    }
    return receivers;
}

bool CommonTools::Commonlogical(const std::string& command, const std::vector<std::string>& args) {
    static constexpr std::array<SharedCommand, 6> kCommands = {{
        {RunLogicalName::LoadScene, &AtLeastOne,
         [](const std::vector<std::string>& a) { RunScenes(SceneCommand::Load, a); }},
        {RunLogicalName::UnloadScene, &AtLeastOne,
         [](const std::vector<std::string>& a) { RunScenes(SceneCommand::Unload, a); }},
        {RunLogicalName::Bgm, &FirstNotEmpty,
         [](const std::vector<std::string>& a) { Module::AudioPlay::PlayBackGroundMusic(a.front()); }},
        {RunLogicalName::flyFont, &ExactlyOne,
         [](const std::vector<std::string>& a) { Module::EventCenter::Dispatch(EventKey::piao, a.front()); }},
        {RunLogicalName::TimeLine, &ExactlyOne,
         [](const std::vector<std::string>& a) {
             // Copied for the same reason as in RunScenes: the call may replace the slot's content
             // while it runs.
             const StoryTimelineCall call = StoryTimelineSlot();
             if (call) {
                 call(a.front());
             } else {
                 Module::GameDebug::LogErrorFormat("CommonTools: no player for the cut-scene {0}", a.front());
             }
         }},
        {RunLogicalName::TeachEvent, &ExactlyOne,
         [](const std::vector<std::string>& a) { Module::EventCenter::Dispatch(EventKey::TeachEvent, a.front()); }},
    }};
    for (const SharedCommand& shared : kCommands) {
        // A row that does not fit is skipped without an error. flyFont with two arguments fails
        // ExactlyOne, no other row carries that name, and the result is false.
        if (Module::EnumToString(shared.name) != command || !shared.fits(args)) continue;
        shared.run(args);
        return true;
    }
    return false;
}

}  // namespace Game
