#pragma once
// BagItem: one entry of the level run's bag: an entity, a count, the match stores of its keys
// and the placement that gave it. Its save value is "rowId|count|keys joined by '_'|editorId".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/IMatch.h"
#include "framework/core/Match.h"
#include "framework/data/ILocalSave.h"

namespace Game {

class PropEntity;

class BagItem : public Module::ILocalSave, public Module::IMatch {
public:
    static constexpr const char* SaveGroup = "BagItem";

    // Joins the store of each key (tag "Battle"); empty keys are none.
    BagItem(PropEntity* entity, int32_t count, int32_t editorid, const std::vector<std::string>& match);
    // Leaves every store it joined.
    ~BagItem() override;
    BagItem(const BagItem&) = delete;
    BagItem& operator=(const BagItem&) = delete;

    // An item from its save value; none (logged) when the value is malformed or names no entity.
    static std::unique_ptr<BagItem> FromSave(std::string_view value);

    PropEntity* entity = nullptr;
    int32_t count = 0;
    std::vector<std::string> keys;                            // the match keys
    std::vector<std::shared_ptr<Module::Match>> matchObject;  // their stores
    int32_t editorId = 0;
    // The n-th separate item of its entity in the bag (0 the first); gives its save key.
    int32_t saveIndex = 0;

    // The row stacks in one item whose count is shown.
    bool showCount() const;
    // The row goes into the bag.
    bool isShowInbag() const;
    void SetCount(int32_t value) { count = value; }

    std::string localGroup() const override { return SaveGroup; }
    // "Bag_" + row id, and "_" + n for the later separate items of one entity.
    std::string localUid() const override;
    std::string GetWriteDate() override;

    bool CanMatch(Module::IMatch* member) override;
    void OnMatchSuccess(const std::vector<Module::IMatch*>& members) override { (void)members; }
};

}  // namespace Game
