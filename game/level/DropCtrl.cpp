/*
 * Turns the listed bags into one save text and rebuilds bags from that text when a saved run is
 * entered. GetWriteDate writes the layout and OnRestart parses it, so a change to the separators
 * or the field order must be made in both. A record with a wrong field count or an unreadable id
 * is skipped by itself and the rest still load.
 */
#include "game/level/DropCtrl.h"

#include <algorithm>
#include <charconv>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/TextDigits.h"
#include "framework/core/TextNumbers.h"
#include "framework/data/LocalSave.h"
#include "game/level/Drop.h"
#include "game/level/DropBag.h"

namespace Game {
namespace {

// The float's shortest text that reads back to the same value.
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the text ends at result.ptr; the shortest form of a
    // float fits in 32 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Join(const std::vector<std::string>& parts, char sep) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i) out += sep;
        out += parts[i];
    }
    return out;
}

}  // namespace

void DropCtrl::Add(DropBag* bag) { drops.emplace_back(bag); }

void DropCtrl::Remove(DropBag* bag) {
    const engine::Ref<DropBag> ref(bag);
    // Erases each entry equal to this bag and keeps the order of the others.
    drops.erase(std::remove(drops.begin(), drops.end(), ref), drops.end());
}

std::string DropCtrl::GetWriteDate() const {
    std::vector<std::string> records;
    for (const auto& ref : drops) {
        const DropBag* bag = ref.Get();
        // The list holds references, not ownership: a bag that is gone, or has no drop or row, is
        // left out.
        if (!bag || !bag->drop || !bag->drop->dbData) continue;
        const Drop& drop = *bag->drop;
        const engine::Vector3 p = bag->transform()->position();
        // Row 12 at (1.5, 0, -2) with keys a and b, reward 7 and count 3 gives
        // "12|1.5^0^-2|a^b|7|3".
        records.push_back(std::to_string(drop.dbData->ID) + "|" + FloatText(p.x) + "^" + FloatText(p.y) + "^" + FloatText(p.z) +
                          "|" + Join(drop.match, '^') + "|" + std::to_string(drop.rewardId) + "|" + std::to_string(drop.count));
    }
    return Join(records, '_');
}

void DropCtrl::Save() { Module::LocalSave::Write(saveKey, GetWriteDate(), SaveGroup); }

void DropCtrl::OnRestart(EnterNodeType type) {
    if (type != EnterNodeType::FromSave) return;
    const std::optional<std::string> value = Module::LocalSave::Read(saveKey);
    if (!value || value->empty()) return;
    // Empty pieces must survive the split: "12|0^0^0||7|3" has no keys but still counts five
    // fields.
    for (std::string_view record : Module::SplitKeepEmpty(*value, '_')) {
        const std::vector<std::string_view> fields = Module::SplitKeepEmpty(record, '|');
        if (fields.size() != 3 && fields.size() != 5) continue;
        const auto id = Module::TextNumbers::ParseInteger<int32_t>(fields[0]);
        if (!id) continue;
        const std::vector<float> xyz = Module::ExtendUtil::ToFloatArray(fields[1], '^');
        // Missing coordinates become 0, so "4^5" gives (4, 5, 0).
        const engine::Vector3 position{xyz.size() > 0 ? xyz[0] : 0, xyz.size() > 1 ? xyz[1] : 0, xyz.size() > 2 ? xyz[2] : 0};
        std::vector<std::string> keys;
        if (!fields[2].empty())
            for (std::string_view key : Module::SplitKeepEmpty(fields[2], '^')) keys.emplace_back(key);
        std::shared_ptr<Drop> drop;
        if (fields.size() == 5) {
            const auto rewardId = Module::TextNumbers::ParseInteger<int32_t>(fields[3]);
            const auto count = Module::TextNumbers::ParseInteger<int32_t>(fields[4]);
            if (!rewardId || !count) continue;
            drop = std::make_shared<Drop>(*id, *rewardId, *count);
            // A restored drop keeps its reward: it lies where it lay.
            drop->match = keys;
            drop->RestoreBag(position);
            continue;
        }
        drop = std::make_shared<Drop>(*id);
        // The position is captured by value, so the callback does not depend on this loop's
        // locals.
        drop->GetDropBag(1, keys, [position](DropBag* bag) { bag->transform()->SetPosition(position); });
    }
}

}  // namespace Game
