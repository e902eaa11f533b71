/*
 * Passes loading-screen requests to handlers held in two function-local static delegates, which
 * exist from the first call that needs them. Open and Close both change the UI freeze before any
 * handler runs. Close must get the same style as Open, because the freeze is held under it.
 */
#include "framework/ui/Loading.h"

#include "framework/ui/UICommpont.h"

namespace Module {
namespace {

Loading::OpenHandler& OpenHandlers() {
    static Loading::OpenHandler handlers;
    return handlers;
}

Loading::CloseHandler& CloseHandlers() {
    static Loading::CloseHandler handlers;
    return handlers;
}

}  // namespace

void Loading::Open(std::string_view style, std::string_view, const std::vector<std::any>& args) {
    UICommpont::FreezeUI(style, false);
    // With no handler registered, the freeze above still stands until Close.
    if (!OpenHandlers().Empty()) OpenHandlers().Invoke(std::string(style), args);
}

void Loading::Close(std::string_view style, std::string_view) {
    UICommpont::UnFreezeUI(style);
    if (!CloseHandlers().Empty()) CloseHandlers().Invoke(std::string(style));
}

CallbackKey Loading::AddOpenCallback(OpenHandler::CallbackType callback) { return OpenHandlers().Add(std::move(callback)); }
bool Loading::RemoveOpenCallback(const CallbackKey& key) { return OpenHandlers().Remove(key); }
CallbackKey Loading::AddCloseCallback(CloseHandler::CallbackType callback) { return CloseHandlers().Add(std::move(callback)); }
bool Loading::RemoveCloseCallback(const CallbackKey& key) { return CloseHandlers().Remove(key); }

// Clears handlers only; a freeze made by Open is not lifted here.
void Loading::ResetHandlers() {
    OpenHandlers().Clear();
    CloseHandlers().Clear();
}

}  // namespace Module
