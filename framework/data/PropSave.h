#pragma once
// The saved state of one prop spawner: a compact JSON object kept as the text of that spawner's
// entry in the save file.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

enum class SaveStation : int32_t { None = 0, Unload = 1, Load = 2, Init = 3, UnActive = 4 };

struct PropSave {
    std::optional<std::string> lastRunlogicalName;            // member name of the last run logic
    int32_t saveStation = 0;                                  // the prop's state flags (bits) at that logic
    std::optional<std::vector<std::string>> runlogicalArgs;   // that logic's arguments
    std::optional<std::vector<std::string>> reciverCount;     // receive count per numbered-event receiver
    std::optional<std::string> propsData;                     // the prop behaviour's own text
    int32_t interactiveCount = 0;                             // interactions performed so far
    SaveStation initStation = SaveStation::None;              // state of the prop object itself
    bool mapIsGet = false;                                    // counts as obtained on the minimap

    // Marks initStation Unload when the prop object no longer exists, else UnActive when it is
    // not active in the scene (otherwise unchanged), then returns the record as JSON.
    std::string GetWriteStr(bool propExists, bool activeInScene);

    // The record as compact JSON, keys in field order.
    std::string ToJson() const;
    // Reads a record; a field that is missing or of another kind keeps its default. None (logged)
    // when the text is no JSON object.
    static std::optional<PropSave> FromJson(std::string_view text);
};

}  // namespace Module
