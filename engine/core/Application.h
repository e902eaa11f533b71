#pragma once
// Application-wide requests and state: quitting is recorded (the runner's loop ends on it); the
// network reachability the device reports (reachable unless set otherwise).
namespace engine {

class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();
    // Whether the device has any network connection.
    static bool internetReachable();
    static void SetInternetReachable(bool reachable);
};

}  // namespace engine
