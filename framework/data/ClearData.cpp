/*
 * Wipes the player's stored data and leads to quitting. Execute marks the wipe, stops the writers,
 * deletes the stores and then hands a quit callback to the installed message, or quits itself when
 * there is none. The flag and the message live in one static State that all the methods share.
 */
#include "framework/data/ClearData.h"

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/DataMgr.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/SqlData.h"

namespace Module {
namespace {

struct State {
    bool wiping = false;
    ClearData::RestartMessage message;
};

State& Current() {
    static State state;
    return state;
}

// Stops every writer of the player's data for the rest of the process.
void StopWriters() {
    engine::Prefs::BlockWrites();
    LocalSaveFile::BlockWrites();
    SqlData::BlockWrites(SqlData::PlayerDbName);
}

// The save file and every copy of it moved aside.
void DeleteSaveFile() {
    LocalSave::DeleteFile();
    // The error code overload keeps a copy that cannot be removed from ending the loop, so the
    // remaining copies are still tried.
    for (const std::filesystem::path& aside : engine::AtomicFile::MovedAside(engine::Paths::PersistentData() / LocalSave::savePath)) {
        std::error_code ignored;
        std::filesystem::remove_all(aside, ignored);
    }
}

}  // namespace

void ClearData::Execute() {
    State& state = Current();
    if (!state.wiping) {
        // Set before the first deletion, so isWiping is already true for code that runs during the
        // wipe.
        state.wiping = true;
        StopWriters();
        LocalFileMgr::RemoveAllKey();
        engine::Prefs::RemoveFile();
        DataMgr::Instance().DeleteData();
        DeleteSaveFile();
    }
    // Captures nothing, so the message may keep it and call it long after Execute has returned.
    auto quit = [] { engine::Application::Quit(); };
    if (state.message) {
        state.message(RestartTitle, RestartContent, RestartOption, quit);
    } else {
        engine::Log::Info(std::string(RestartTitle) + ": " + std::string(RestartContent));
        quit();
    }
}

bool ClearData::isWiping() { return Current().wiping; }

void ClearData::SetRestartMessage(RestartMessage message) { Current().message = std::move(message); }

void ClearData::Reset() { Current() = State(); }

}  // namespace Module
