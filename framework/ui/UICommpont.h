#pragma once
// The UI's input freeze: a list of freeze keys; input is blocked while the list is not empty.
// The same key may be present several times; texts compare by value, objects by id.
//
// The full-screen mask that blocks touches is the window system's (IFreezeMask, installed with
// SetMask): it is activated on every freeze, shows its colour when a freeze asks for it, and is
// deactivated with its normal colour when the last key goes (or on UnFreezeUIAll).
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace Module {

class FreezeKey {
public:
    FreezeKey(std::string_view text) : key_(std::string(text)) {}
    FreezeKey(const char* text) : key_(std::string(text)) {}
    FreezeKey(const std::string& text) : key_(text) {}
    explicit FreezeKey(engine::ObjectId object) : key_(object) {}
    friend bool operator==(const FreezeKey&, const FreezeKey&) = default;

private:
    std::variant<std::string, engine::ObjectId> key_;
};

// The mask object of the UI scene.
class IFreezeMask {
public:
    virtual ~IFreezeMask() = default;
    virtual void SetMaskActive(bool active) = 0;
    // The mask colour / the normal colour.
    virtual void ShowMask() = 0;
    virtual void HideMask() = 0;
};

class UICommpont {
public:
    // True while any key is in the freeze list.
    static bool isFreezed();
    // Appends `key`, activates the mask, and shows the mask colour when `mask`.
    static void FreezeUI(const FreezeKey& key, bool mask = false);
    // Removes the first occurrence of `key` (nothing when absent); when the list is then empty,
    // deactivates the mask and restores its normal colour.
    static void UnFreezeUI(const FreezeKey& key);
    // Deactivates the mask, restores its colour and empties the list.
    static void UnFreezeUIAll();
    // Empties the list without touching the mask.
    static void ClearList();
    static const std::vector<FreezeKey>& GetFreezeList();

    // The mask (the window system installs it; null: none).
    static void SetMask(IFreezeMask* mask);
    // Forgets the list and the mask (tests).
    static void Reset();
};

}  // namespace Module
