#pragma once
// Developer commands, compiled into debug builds only. Nothing in the program calls them.
#ifndef NDEBUG
#include "engine/prefs/Prefs.h"

namespace Module {

class GMHelper {
public:
    // A start-up step that does no work: returns the process unchanged.
    template <class Process>
    static Process* Init(Process* process) { return process; }
    // Deletes every entry of the preference store.
    static void ClearCache() { engine::Prefs::DeleteAll(); }
};

}  // namespace Module
#endif
