/*
 * Holds messages in two lists, one for the next delivery and one sorted by time, and hands them to
 * scene objects by name. Send and SendAt only queue. Deliver moves the timed messages that have
 * come due behind the plain ones, takes the whole list out of the shared queue and passes each
 * message to DeliverOne. All of this state sits in one static Queue, which Reset replaces whole.
 */
#include "engine/native/NativeMessages.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string text;
};

struct TimedMessage {
    double realtime;
    uint64_t order;
    Message message;
};

// The last two fields mark the world and frame already served. Frame -1 stands for no delivery
// yet.
struct Queue {
    std::vector<Message> due;
    std::vector<TimedMessage> timed;  // sorted by (realtime, order)
    uint64_t nextOrder = 0;
    const World* deliveredWorld = nullptr;
    int32_t deliveredFrame = -1;
};

Queue& State() {
    static Queue queue;
    return queue;
}

void DeliverOne(World& world, const Message& m) {
    SceneObject* target = world.Find(m.objectName);
    if (!target) {
        Log::Error("native message " + m.method + ": no active object '" + m.objectName + "'");
        return;
    }
    // By index: a receiver may add components while it runs.
    for (size_t i = 0; i < target->components().size(); ++i) {
        // Components that are not receivers are passed over, and a receiver that answers false
        // lets the search go on to the next one.
        auto* receiver = dynamic_cast<INativeMessageReceiver*>(target->components()[i].get());
        if (!receiver) continue;
        bool taken = false;
        // A receiver that failed took the message: the failure is logged, the message is spent.
        const bool ok = Guarded("native message " + m.method, [&] { taken = receiver->OnNativeMessage(m.method, m.text); });
        if (!ok || taken) return;
    }
    Log::Error("native message " + m.method + ": '" + m.objectName + "' has no receiver for it");
}

}  // namespace

void NativeMessages::Send(std::string objectName, std::string method, std::string text) {
    State().due.push_back({std::move(objectName), std::move(method), std::move(text)});
}

void NativeMessages::SendAt(double realtime, std::string objectName, std::string method, std::string text) {
    Queue& q = State();
    TimedMessage t{realtime, q.nextOrder++, {std::move(objectName), std::move(method), std::move(text)}};
    // Inserting at the upper bound keeps the list sorted, and `order` breaks ties in favour of the
    // earlier call. Times 5, 2, 5 end up as 2, 5 (first sent), 5 (last sent).
    const auto at = std::upper_bound(q.timed.begin(), q.timed.end(), t, [](const TimedMessage& a, const TimedMessage& b) {
        return a.realtime < b.realtime || (a.realtime == b.realtime && a.order < b.order);
    });
    q.timed.insert(at, std::move(t));
}

void NativeMessages::Deliver() {
    Queue& q = State();
    World* world = World::Current();
    const int32_t frame = Time::frameCount();
    if (world == q.deliveredWorld && frame == q.deliveredFrame) return;
    // Marked before any receiver runs, so a Deliver call from inside a receiver returns at once. A
    // change of world within the frame allows another delivery.
    q.deliveredWorld = world;
    q.deliveredFrame = frame;

    const double now = Time::realtimeSinceStartupAsDouble();
    // The list is sorted, so the due messages form a prefix. With times 1, 2, 3 and now = 2 the
    // count is 2, and only the message for 3 stays.
    size_t dueTimed = 0;
    while (dueTimed < q.timed.size() && q.timed[dueTimed].realtime <= now) ++dueTimed;
    for (size_t i = 0; i < dueTimed; ++i) q.due.push_back(std::move(q.timed[i].message));
    q.timed.erase(q.timed.begin(), q.timed.begin() + static_cast<std::ptrdiff_t>(dueTimed));

    std::vector<Message> batch;
    // Receivers may call Send, which could reallocate `due`; looping over a local batch keeps the
    // iteration valid.
    batch.swap(q.due);
    for (const Message& m : batch) {
        // The batch has already left the queue, so without a world its messages are logged and
        // lost, not kept for later.
        if (!world) {
            Log::Error("native message " + m.method + ": no world");
            continue;
        }
        DeliverOne(*world, m);
    }
}

size_t NativeMessages::PendingCount() { return State().due.size() + State().timed.size(); }

void NativeMessages::Reset() { State() = Queue{}; }

void NativeMessagePump::Awake() { SetExecutionOrder(std::numeric_limits<int32_t>::min()); }

void NativeMessagePump::Update() { NativeMessages::Deliver(); }

}  // namespace engine
