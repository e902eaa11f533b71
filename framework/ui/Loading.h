#pragma once
// The loading-screen switch: Open freezes UI input under the style and calls the show handlers
// the loading screen registered; Close lifts that freeze and calls the hide handlers.
// An instance is a completion object (complete when its listener says so).
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/IEnumerator.h"
#include "framework/core/Delegate.h"

namespace Module {

class Loading : public engine::IEnumerator {
public:
    using OpenHandler = Delegate<std::string, std::vector<std::any>>;
    using CloseHandler = Delegate<std::string>;

    // UICommpont::FreezeUI(style, false), then openCallback(style, args). `key` takes no part.
    static void Open(std::string_view style, std::string_view key, const std::vector<std::any>& args = {});
    // UICommpont::UnFreezeUI(style), then closeCallback(style).
    static void Close(std::string_view style, std::string_view key);

    static CallbackKey AddOpenCallback(OpenHandler::CallbackType callback);
    static bool RemoveOpenCallback(const CallbackKey& key);
    static CallbackKey AddCloseCallback(CloseHandler::CallbackType callback);
    static bool RemoveCloseCallback(const CallbackKey& key);
    // Forgets the handlers (tests).
    static void ResetHandlers();

    // ---- an instance ----
    bool isComplete() const { return _isComplete || (listener && listener()); }
    void SetListener(std::function<bool()> predicate) { listener = std::move(predicate); }
    bool MoveNext() override { return !isComplete(); }
    void Reset() override {}

    std::function<bool()> listener;

private:
    bool _isComplete = false;
};

}  // namespace Module
