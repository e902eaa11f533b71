#pragma once
// The device-services bridge: the splash screen, the native text input, the privacy page, the
// app market, copying to the clipboard, quitting, the network test. The base gives harmless
// defaults; CommonAndroid forwards to the native manager and the host activity.
//
// Native text input: OpenInput stores the two callbacks (replacing an earlier pair); the native
// side then reports "OnInputValueChange" (the whole current text) and "OnInputShowChange"
// (keyboard shown: "true"/"false"). After a false both callbacks are forgotten, before the show
// callback runs (so it may open the next input).
#include <functional>
#include <string>

namespace Module::SDK {

using InputValueCallBack = std::function<void(const std::string&)>;
using InputShowCallBack = std::function<void(bool)>;

class CommonBase {
public:
    virtual ~CommonBase() = default;

    virtual void InitCommon() {}
    virtual void HideSplash() {}
    // Base: true.
    virtual bool IsSDKLog() { return true; }
    virtual void GotoAppMarket(const std::string& appPackageName, const std::string& appMarketPackageName);
    virtual void ShowPrivacyPolicy() {}
    // Base: the empty text.
    virtual std::string GetUDID() { return {}; }
    virtual void SetBrightness(int32_t brightness) { (void)brightness; }
    virtual void CopyData(const std::string& state) { (void)state; }
    // Logs "CommonClassBase OpenInput" and stores the two callbacks.
    virtual void OpenInput(const std::string& text, InputValueCallBack onValueChange, InputShowCallBack onKeybordShowChange);
    virtual void OpenWeb(const std::string& url) { (void)url; }
    virtual void ExitGame() {}
    // Base: true.
    virtual bool IsNetwork() { return true; }
    virtual void JumpLeisureSubject() {}

    // "OnInputValueChange": the value callback gets the text; nothing without one.
    void OnInputValueChange(const std::string& value);
    // "OnInputShowChange": "true"/"false" in any case, white space ignored; another text is
    // logged and calls nothing.
    void OnInputShowChange(const std::string& strIsShow);

    InputValueCallBack mActInputValueChange;
    InputShowCallBack mActInputShowChange;
};

}  // namespace Module::SDK
