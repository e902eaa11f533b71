#pragma once
// UILocation: one saved HUD control layout, the preference record uiName + "_" + itemName whose
// text is x, y, scale and alpha joined by "_", each in general notation with up to 7 significant
// digits (read back with ExtendUtil::ToFloat). The HUD and its layout editor both report the
// screen name "GameUI", so their controls share the records "GameUI_" + object name.
//
// A stored text with fewer than four parts reads the missing ones as x 0, y 0, scale 1, alpha 1
// (the store is left as it is).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Module {

enum class UILocationFlag : int32_t { Position = 1, Scale = 2, Alpha = 4 };
constexpr UILocationFlag operator|(UILocationFlag a, UILocationFlag b) {
    return static_cast<UILocationFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(UILocationFlag set, UILocationFlag flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}
constexpr UILocationFlag kAllLocationFlags = UILocationFlag::Position | UILocationFlag::Scale | UILocationFlag::Alpha;

// A screen whose controls read layout records.
class ILocaltionReadingUI {
public:
    virtual ~ILocaltionReadingUI() = default;
    virtual std::string uiName() const = 0;
};

// A layout editor screen: its editing area, in the editor's local units.
class ILocationSettingUI : public ILocaltionReadingUI {
public:
    virtual engine::Rect uiRect() const = 0;
};

struct UILocation {
    std::string uiName;
    std::string itemName;
    engine::Vector3 position;  // z is 0
    float scale = 1;
    float alpha = 1;
    bool hasKey = false;

    UILocation() = default;
    // From the stored text; none or empty: no key, (0,0,0), scale 1, alpha 1.
    UILocation(std::string uiName, std::string itemName, const std::optional<std::string>& key);
    UILocation(std::string uiName, std::string itemName, engine::Vector2 pos, float scale, float alpha);

    // Sets the values and stores ToString() under the record key.
    void Set(engine::Vector2 pos, float scale, float alpha);
    std::string ToString() const;
    // Removes the record (nothing when absent).
    void Delete() const;

    std::string Key() const { return KeyOf(uiName, itemName); }
    static std::string KeyOf(std::string_view uiName, std::string_view itemName);
    // The stored record, hasKey false when there is none.
    static UILocation Read(std::string_view uiName, std::string_view itemName);
};

}  // namespace Module
