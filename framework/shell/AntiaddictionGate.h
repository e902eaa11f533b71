#pragma once
// The real-name and play-time gate of start-up: two steps that each either go on (`next`) or end
// the application, asking the anti-addiction bridge.
//
// Real-name step: a registered player goes on at once; otherwise the real-name dialog is shown,
// and its answer reports the analytics event Shiming (no target, with the mission id); "0" goes
// on, anything else exits through the device-services bridge. No answer: the step waits.
// Play-time step: player row 1's userType "1" goes on; otherwise a user type other than 0 closes
// the loading screen and shows the notice that no play time is left (its one button exits);
// user type 0 writes userType "1" and goes on.
//
// Seams (Hooks): reading and writing userType (default: the PlayerSaveData table's row 1),
// closing the loading screen ("uiLoading", "AppStart") and showing the shared message box. Without
// a message box the notice is logged and the application exits, as its only button would.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Module {

class AntiaddictionGate {
public:
    static constexpr std::string_view NoTimeTitle = "贴心小提示";
    static constexpr std::string_view NoTimeText = "亲爱的玩家,根据国家防沉迷政策,您今日剩余的游戏时长为0,快去休息一下吧~";
    static constexpr std::string_view NoTimeButton = "退出游戏";

    struct Hooks {
        std::function<std::optional<std::string>()> readUserType;
        std::function<void(const std::string&)> writeUserType;
        std::function<void()> closeLoading;
        // (title, text, button, the button's action)
        std::function<void(const std::string&, const std::string&, const std::string&, std::function<void()>)> showNotice;
    };

    static void RealNameStep(std::function<void()> next);
    static void PlayTimeStep(std::function<void()> next);

    // Replaces the seams; an empty member keeps its default.
    static void SetHooks(Hooks hooks);
    // Back to the defaults.
    static void Reset();

    // Ends the application through the device-services bridge (the engine's quit without it).
    static void ExitGame();
};

}  // namespace Module
