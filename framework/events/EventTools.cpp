/*
 * Turns event numbers into text IDs and passes them to the event bus. Sending, registering and
 * removing name the same argument types, because the bus rejects an ID used with others.
 */
#include "framework/events/EventTools.h"

#include <array>
#include <charconv>

#include "framework/events/EventCenter.h"

namespace Module {
namespace {

// The key in a buffer of the caller's: no allocation.
class KeyText {
public:
    explicit KeyText(int32_t id) {
        EventTools::KeyPrefix.copy(buffer_.data(), EventTools::KeyPrefix.size());
        char* first = buffer_.data() + EventTools::KeyPrefix.size();
        // Cannot overflow: the prefix takes 9 characters and the longest int32_t, -2147483648,
        // takes 11, so 20 of 32 are used.
        length_ = static_cast<size_t>(std::to_chars(first, buffer_.data() + buffer_.size(), id).ptr - buffer_.data());
    }
    // Valid only while this object lives; the temporaries below last until their bus call returns.
    std::string_view View() const { return {buffer_.data(), length_}; }

private:
    std::array<char, 32> buffer_{};
    size_t length_ = 0;
};

}  // namespace

std::string EventTools::GetKey(int32_t id) { return std::string(KeyText(id).View()); }

void EventTools::SendEvent(int32_t id, const std::string& arg, IEventCallback* sender) {
    EventCenter::Dispatch<std::string, IEventCallback*>(KeyText(id).View(), arg, sender);
}

void EventTools::ReceiveEvent(int32_t id, NumberedCallback callback) {
    EventCenter::Register<std::string, IEventCallback*>(KeyText(id).View(), std::move(callback));
}

void EventTools::UnReceiveEvent(int32_t id, const CallbackKey& callback) {
    EventCenter::UnRegister<std::string, IEventCallback*>(KeyText(id).View(), callback);
}

}  // namespace Module
