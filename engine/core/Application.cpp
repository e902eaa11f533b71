#include "engine/core/Application.h"

namespace engine {
namespace {
bool& QuitFlag() {
    static bool requested = false;
    return requested;
}
bool& Reachable() {
    static bool reachable = true;
    return reachable;
}
}  // namespace

void Application::Quit() { QuitFlag() = true; }
bool Application::IsQuitRequested() { return QuitFlag(); }
void Application::ResetQuit() { QuitFlag() = false; }
bool Application::internetReachable() { return Reachable(); }
void Application::SetInternetReachable(bool reachable) { Reachable() = reachable; }

}  // namespace engine
