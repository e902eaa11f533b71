/*
 * Ties a bag entry's life to the match stores of its keys and turns the entry into save text and
 * back. The constructor puts the raw this pointer into each store and the destructor takes it out
 * again, so an entry must stay at one address while it lives. GetWriteDate writes the value that
 * FromSave parses, and FromSave builds through the same constructor, so a loaded entry joins its
 * stores again.
 */
#include "game/level/BagItem.h"

#include "framework/core/GameDebug.h"
#include "framework/core/TextDigits.h"
#include "framework/core/TextNumbers.h"
#include "game/level/PropEntity.h"

namespace Game {

BagItem::BagItem(PropEntity* itemEntity, int32_t itemCount, int32_t editorid, const std::vector<std::string>& match)
    : entity(itemEntity), count(itemCount), editorId(editorid) {
    for (const std::string& key : match) {
        if (key.empty()) continue;
        keys.push_back(key);
        auto store = Module::Match::GetMatch(key, "Battle");
        matchObject.push_back(store);
        store->TryAddToStore(this);
    }
}

BagItem::~BagItem() {
    for (const auto& store : matchObject)
        if (store) store->RemoveMatch(this);
}

std::unique_ptr<BagItem> BagItem::FromSave(std::string_view value) {
    const std::vector<std::string_view> fields = Module::SplitKeepEmpty(value, '|');
    // Each number is read only when there are exactly four fields, so a wrong field count ends in
    // the same logged failure as a bad number. "12|3|a_b|7" gives row 12, count 3, keys a and b,
    // and editor id 7.
    const auto id = fields.size() == 4 ? Module::TextNumbers::ParseInteger<int32_t>(fields[0]) : std::nullopt;
    const auto itemCount = fields.size() == 4 ? Module::TextNumbers::ParseInteger<int32_t>(fields[1]) : std::nullopt;
    const auto editor = fields.size() == 4 ? Module::TextNumbers::ParseInteger<int32_t>(fields[3]) : std::nullopt;
    PropEntity* itemEntity = id ? PropEntity::GetEntity(*id) : nullptr;
    if (!itemEntity || !itemCount || !editor) {
        Module::GameDebug::LogErrorFormat("BagItem: unreadable save value \"{0}\"", value);
        return nullptr;
    }
    std::vector<std::string> match;
    if (!fields[2].empty())
        for (std::string_view key : Module::SplitKeepEmpty(fields[2], '_')) match.emplace_back(key);
    return std::make_unique<BagItem>(itemEntity, *itemCount, *editor, match);
}

bool BagItem::showCount() const { return entity && entity->dbData && entity->dbData->bagShowCount == 1; }

bool BagItem::isShowInbag() const { return entity && entity->dbData && entity->dbData->putBag == 1; }

std::string BagItem::localUid() const {
    std::string uid = "Bag_" + std::to_string(entity && entity->dbData ? entity->dbData->ID : 0);
    // The index keeps the save keys of separate items of one row apart: for row 12, index 0 gives
    // "Bag_12" and index 2 gives "Bag_12_2".
    if (saveIndex > 0) uid += "_" + std::to_string(saveIndex);
    return uid;
}

std::string BagItem::GetWriteDate() {
    std::string joined;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) joined += '_';
        joined += keys[i];
    }
    return std::to_string(entity && entity->dbData ? entity->dbData->ID : 0) + "|" + std::to_string(count) + "|" + joined +
           "|" + std::to_string(editorId);
}

bool BagItem::CanMatch(Module::IMatch* member) {
    // One store that accepts the member is enough; an entry without keys matches nothing.
    for (const auto& store : matchObject)
        if (store && store->CanMatch({member})) return true;
    return false;
}

}  // namespace Game
