/*
 * Holds the single shared PrefsStore: Store() creates it whenever the slot is empty and Reset()
 * destroys it, so a reference from Store() mustn't be kept across Reset().
 */
#include "engine/prefs/Prefs.h"

#include <memory>

#include "engine/core/Paths.h"

namespace engine {
namespace {
std::unique_ptr<PrefsStore>& Slot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}
}  // namespace

PrefsStore& Prefs::Store() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<PrefsStore>(Paths::PersistentData() / FileName);
    return *slot;
}

void Prefs::Reset() { Slot().reset(); }

bool Prefs::IsOpen() { return static_cast<bool>(Slot()); }

}  // namespace engine
