/*
 * Converts stored JSON into sender and receiver records. Both list readers fill a local vector and
 * move it to the output only at the end, so a refused list leaves the caller's old records
 * untouched. Absent fields take defaults, while an unknown enumeration name fails the read.
 */
#include "game/level/EventEditorFields.h"

namespace Game {

using engine::Json;

std::vector<std::string> ReadTexts(const Json& object, const char* key) {
    std::vector<std::string> out;
    // A missing key and a value that is not an array both give an empty list; neither is reported.
    if (auto it = object.find(key); it != object.end() && it->is_array())
        for (const auto& e : *it)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

bool ReadEventSenders(const Json& v, const engine::FieldContext& c, std::vector<EventSenderEditor>& out) {
    if (!v.is_array()) return false;
    std::vector<EventSenderEditor> records;
    for (const auto& e : v) {
        EventSenderEditor record;
        // value() returns a temporary; binding it to this const reference keeps it alive for the
        // whole iteration, so the iterator below stays valid.
        const Json& condition = e.value("eventConditionEditor", Json::object());
        // Without the key the condition stays None; only a name that is present and unknown is an
        // error.
        if (auto it = condition.find("sendEventCondition");
            it != condition.end() && !ReadEnumName(*it, record.eventConditionEditor.sendEventCondition)) {
            c.Error("unknown send condition");
            return false;
        }
        record.eventConditionEditor.args = ReadTexts(condition, "args");
        // An entry with only "sendEventID": 5 becomes {5, ""}.
        for (const auto& event : e.value("sendEventID", Json::array()))
            record.sendEventID.push_back({event.value("sendEventID", 0), event.value("eventArgs", std::string())});
        records.push_back(std::move(record));
    }
    out = std::move(records);
    return true;
}

bool ReadEventReceivers(const Json& v, const engine::FieldContext& c, std::vector<EventReciverEditor>& out) {
    if (!v.is_array()) return false;
    std::vector<EventReciverEditor> records;
    for (const auto& e : v) {
        EventReciverEditor record;
        record.eventID = e.value("eventID", 0);
        // Without a stored count the receiver reacts once.
        record.count = e.value("count", 1);
        for (const auto& response : e.value("responseModels", Json::array())) {
            ReceiveLogical logical;
            logical.save = response.value("save", true);
            // One bad command refuses all receivers, including those already read.
            if (auto it = response.find("responseID"); it != response.end() && !ReadEnumName(*it, logical.responseID)) {
                c.Error("unknown response command");
                return false;
            }
            logical.args = ReadTexts(response, "args");
            record.responseModels.push_back(std::move(logical));
        }
        records.push_back(std::move(record));
    }
    out = std::move(records);
    return true;
}

}  // namespace Game
