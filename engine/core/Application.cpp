/*
 * Keeps the quit request, the reachability and the opened addresses in function-local statics, one
 * of each per process, which the methods read and write without locking.
 */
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
std::vector<std::string>& Opened() {
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

void Application::Quit() { QuitFlag() = true; }
bool Application::IsQuitRequested() { return QuitFlag(); }
void Application::ResetQuit() { QuitFlag() = false; }
bool Application::internetReachable() { return Reachable(); }
void Application::SetInternetReachable(bool reachable) { Reachable() = reachable; }

}  // namespace engine

namespace engine {

void Application::OpenURL(const std::string& url) { Opened().push_back(url); }
// Refers to the live list, so later OpenURL and ResetOpenedURLs calls change what the caller sees
// through it.
const std::vector<std::string>& Application::openedURLs() { return Opened(); }
void Application::ResetOpenedURLs() { Opened().clear(); }

}  // namespace engine
