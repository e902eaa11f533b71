/*
 * Converts a control's layout between its fields and one stored text. Read fetches the text and
 * hands it to the parsing constructor; Set goes the other way, through ToString into LocalFileMgr.
 * Both directions and Delete build the record key with KeyOf, so they address the same record.
 */
#include "framework/data/UILocation.h"

#include <charconv>
#include <utility>
#include <vector>

#include "framework/core/ExtendUtil.h"
#include "framework/core/LocalFileMgr.h"

namespace Module {
namespace {

std::string Number(float value) {
    char buffer[32];
    // to_chars ignores the locale, so the decimal separator stays a point; it writes no
    // terminator, hence the end pointer below. 0.5 gives "0.5" and 1 gives "1".
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 7);
    return std::string(buffer, result.ptr);
}

}  // namespace

UILocation::UILocation(std::string ui, std::string item, const std::optional<std::string>& key)
    : uiName(std::move(ui)), itemName(std::move(item)) {
    if (!key || key->empty()) return;
    hasKey = true;
    std::vector<float> parts;
    std::string_view rest = *key;
    // Stops at four parts or at the last separator, and runs at least once, so parts[0] exists.
    // "12_-40_0.8" gives x 12, y -40, scale 0.8 and leaves alpha at 1.
    while (parts.size() < 4) {
        const size_t cut = rest.find('_');
        parts.push_back(ExtendUtil::ToFloat(rest.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    position = engine::Vector3(parts[0], parts.size() > 1 ? parts[1] : 0.0f, 0);
    if (parts.size() > 2) scale = parts[2];
    if (parts.size() > 3) alpha = parts[3];
}

// Marks the layout as having a key although nothing is written to the store here.
UILocation::UILocation(std::string ui, std::string item, engine::Vector2 pos, float s, float a)
    : uiName(std::move(ui)), itemName(std::move(item)), position(pos.x, pos.y, 0), scale(s), alpha(a), hasKey(true) {}

void UILocation::Set(engine::Vector2 pos, float s, float a) {
    position = engine::Vector3(pos.x, pos.y, 0);
    scale = s;
    alpha = a;
    hasKey = true;
    // Must come after the assignments, because ToString reads the fields.
    LocalFileMgr::SetString(Key(), ToString());
}

std::string UILocation::ToString() const {
    return Number(position.x) + "_" + Number(position.y) + "_" + Number(scale) + "_" + Number(alpha);
}

void UILocation::Delete() const {
    // The object keeps its values and hasKey; just the stored record goes.
    if (LocalFileMgr::ContainKey(Key())) LocalFileMgr::RemoveKey(Key());
}

std::string UILocation::KeyOf(std::string_view ui, std::string_view item) {
    return std::string(ui) + "_" + std::string(item);
}

UILocation UILocation::Read(std::string_view ui, std::string_view item) {
    return UILocation(std::string(ui), std::string(item), LocalFileMgr::GetString(KeyOf(ui, item)));
}

}  // namespace Module
