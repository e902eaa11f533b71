/*
 * Keeps one pair of text-input callbacks from OpenInput until the keyboard is reported hidden.
 * Text reports in between run the value callback without using it up. Both report handlers call
 * through a local std::function, so a callback may replace the members while it runs.
 */
#include "framework/native/CommonBase.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/native/NativeLogText.h"

namespace Module::SDK {

void CommonBase::GotoAppMarket(const std::string& appPackageName, const std::string& appMarketPackageName) {
    (void)appPackageName;
    (void)appMarketPackageName;
}

void CommonBase::OpenInput(const std::string& text, InputValueCallBack onValueChange, InputShowCallBack onKeybordShowChange) {
    (void)text;
    engine::Log::Info("CommonClassBase OpenInput");
    mActInputValueChange = std::move(onValueChange);
    mActInputShowChange = std::move(onKeybordShowChange);
}

void CommonBase::OnInputValueChange(const std::string& value) {
    // A copy: the callback may open the next input.
    if (InputValueCallBack callBack = mActInputValueChange) callBack(value);
}

void CommonBase::OnInputShowChange(const std::string& strIsShow) {
    const std::optional<bool> shown = ExtendUtil::TryParseBool(strIsShow);
    if (!shown) {
        GameDebug::LogError("CommonBase.OnInputShowChange: not a boolean text " + RedactedText(strIsShow));
        return;
    }
    if (*shown) {
        if (InputShowCallBack callBack = mActInputShowChange) callBack(true);
        return;
    }
    // std::exchange takes the callback out and empties the member in one step. Clearing the
    // members after the call instead would wipe the new pair if the callback had called OpenInput.
    InputShowCallBack callBack = std::exchange(mActInputShowChange, nullptr);
    mActInputValueChange = nullptr;
    if (callBack) callBack(false);
}

}  // namespace Module::SDK
