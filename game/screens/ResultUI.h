#pragma once
// The result screens of a level run, "SuccessUI" and "FailUI": the outcome with the difficulty
// (and, on success, the play time, shots, deaths and kills). Each is opened with one argument,
// the action that continues the level's end sequence; the button hides the screen and runs that
// action once. Their back permission is off in the layout: the default exit would strand the end
// sequence.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class ResultUIBase : public Module::UIViewBase {
public:
    engine::Ref<Module::UIBtnBase> doneBtn;
    engine::Ref<engine::Text> difficulty;
    // The difficulties' language keys: Normal, Hard, Nightmare.
    std::array<std::string, 3> diffuculte = {"301", "302", "303"};
    std::function<void()> callBack;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnClickDoneBtn();
};

class SuccessUI final : public ResultUIBase {
public:
    static constexpr const char* WindowName = "SuccessUI";

    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> bulletText;
    engine::Ref<engine::Text> killText;
    engine::Ref<engine::Text> deatthText;

    void Refresh(const Module::UIArgs& args) override;
};

class FailUI final : public ResultUIBase {
public:
    static constexpr const char* WindowName = "FailUI";
};

}  // namespace Game
