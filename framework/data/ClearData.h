#pragma once
// The main menu's clear-data command: wipes the preference store, the player database and the
// save file, shows the restart message and quits.
//
// Order: first every writer stops for good (the wiping state): the preference store's flushes,
// the save-file tick and every player-table service write nothing, and "Data.db" cannot be
// opened again. Then the preferences (memory and "prefs.json"), "Data.db" with its "-journal",
// "-wal" and "-shm" companions, and "SaveData" are deleted, leftover temporary copies and every
// copy of "SaveData" moved aside ("SaveData.corrupt-...", "SaveData.unread-...") included. Then
// the message "提醒" / "请重新启动游戏" with the one option "确定" is shown, whose confirmation
// quits (engine::Application::Quit). No frame can write anything back between the deletion and
// the quit.
//
// The caller (the main menu, after its confirmation) switches the window manager's back key off
// and closes the confirmation before calling Execute.
#include <functional>
#include <string_view>

namespace Module {

class ClearData {
public:
    static constexpr std::string_view RestartTitle = "提醒";
    static constexpr std::string_view RestartContent = "请重新启动游戏";
    static constexpr std::string_view RestartOption = "确定";

    // Shows the restart message with its one option; `confirm` quits and must be called when the
    // option is chosen.
    using RestartMessage = std::function<void(std::string_view title, std::string_view content,
                                              std::string_view option, std::function<void()> confirm)>;

    // Runs the command (see above). Calling it again while wiping only shows the message again.
    static void Execute();
    // True from the start of Execute until the process ends.
    static bool isWiping();

    // Installed by the shared message box; without one the message is written to the
    // information log and the app quits at once.
    static void SetRestartMessage(RestartMessage message);
    // Forgets the wiping state and the message (tests; a new process).
    static void Reset();
};

}  // namespace Module
