#pragma once
// PlayerCreator: the spawn point a designer places in every node of a level. Its transform is
// where the player is placed when the node is entered or after death; its senders fire the
// node's events for the player's conditions (a revival sends "Dead"), its receivers hand
// designer logic to the shared commands or to the player, and its flash points are the places
// the player can be teleported to.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/events/EventReceiver.h"
#include "framework/events/EventSender.h"
#include "framework/events/IEventReceiver.h"
#include "framework/events/IEventSender.h"
#include "game/level/EventReciverEditor.h"
#include "game/level/EventSenderEditor.h"
#include "game/level/SendEventCondition.h"

namespace Game {

class PlayerCreator : public engine::Behaviour, public Module::IEventReceiver, public Module::IEventSender {
public:
    // Designer records of the senders and receivers.
    std::vector<EventSenderEditor> eventSender;
    std::vector<EventReciverEditor> eventRecivers;
    // The teleport points, in order.
    std::vector<engine::Ref<engine::Transform>> flashPoints;

    int32_t key() const override { return 0; }
    Module::EventReceiverList& receiver() override { return m_receiver; }
    std::vector<Module::EventSender>& sender() override { return m_sender; }

    // The shared designer commands first; anything else goes to the current player.
    void RunLogical(const std::string& logical, Module::IEventCallback* sender, Module::RunLogicalFlag flag,
                    const std::string& senderArg, const std::vector<std::string>& args) override;
    // "Dead" holds; "AddStation" and "RemoveStation" hold when both lists match, letter case
    // ignored; anything else does not.
    bool TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                      const std::vector<std::string>& predicateArgs) override;
    void EventCallback(int32_t eventID, Module::IEventCallback* receiver) override {
        (void)eventID;
        (void)receiver;
    }
    // Every sender of the condition tries to send.
    void TrySendEvent(SendEventCondition predicate, const std::vector<std::string>& arg);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Module::EventSender> m_sender;
    Module::EventReceiverList m_receiver;
};

}  // namespace Game
