/*
 * Creates the four setting groups together on first access and starts them up in a fixed order.
 * Init finishes all its work before it returns, and a null process only skips the progress marks.
 */
#include "framework/audio/Setting.h"

#include <memory>

#include "framework/audio/AudioPlay.h"

namespace Module {
namespace {

struct Groups {
    AudioSetting audio;
    GraphicSetting graphic;
    ControllerSetting controller;
    UILocationSetting uiLocation;
};

std::unique_ptr<Groups>& Slot() {
    static std::unique_ptr<Groups> groups;
    return groups;
}

Groups& G() {
    auto& groups = Slot();
    if (!groups) groups = std::make_unique<Groups>();
    return *groups;
}

}  // namespace

AudioSetting& Setting::audioSetting() { return G().audio; }
GraphicSetting& Setting::graphicSetting() { return G().graphic; }
ControllerSetting& Setting::controllerSetting() { return G().controller; }
UILocationSetting& Setting::uiLocationSetting() { return G().uiLocation; }

AsyncLoadProcessPtr Setting::Init(AsyncLoadProcessPtr process) {
    if (process) process->Reset();
    Groups& g = G();
    AudioPlay::InstallTimeHooks();
    g.audio.Init();
    g.graphic.Init();
    g.controller.Init();
    g.uiLocation.Init();
    if (process) process->SetComplete();
    return process;
}

void Setting::Update() { G().graphic.Update(); }

void Setting::Reset() {
    // References obtained from the accessors end here; the next access builds new groups.
    Slot().reset();
    // The last rate and the device result are statics outside the groups, so they need their own
    // reset.
    Set::Fps::mLastFps() = 0;
    GraphicSetting::graphicSetting() = GraphicInfo{};
}

}  // namespace Module
