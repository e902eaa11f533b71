#pragma once
// Application-wide requests and state: quitting is recorded (the runner's loop ends on it); the
// network reachability the device reports (reachable unless set otherwise); addresses handed to
// the system browser, recorded (a headless device has no browser).
#include <string>
#include <vector>

namespace engine {

class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();
    // Whether the device has any network connection.
    static bool internetReachable();
    static void SetInternetReachable(bool reachable);
    // Hands `url` to the system browser: recorded in order.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& openedURLs();
    static void ResetOpenedURLs();
};

}  // namespace engine
