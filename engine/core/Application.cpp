#include "engine/core/Application.h"

namespace engine {
namespace {
bool& QuitFlag() {
    static bool requested = false;
    return requested;
}
}  // namespace

void Application::Quit() { QuitFlag() = true; }
bool Application::IsQuitRequested() { return QuitFlag(); }
void Application::ResetQuit() { QuitFlag() = false; }

}  // namespace engine
