#pragma once
// Application-wide requests: quitting is recorded; the runner's loop ends on it.
namespace engine {

class Application {
public:
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();
};

}  // namespace engine
