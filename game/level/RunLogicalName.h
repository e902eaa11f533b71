/*
 * Pairs each command number with the text it travels as, so the enum name helpers can convert
 * between the two. The enum and the table in EnumMembers are separate lists that have to be
 * changed together. The function's parameter has no name because only its type matters: it selects
 * this table among the EnumMembers overloads.
 */
#pragma once
// The response commands of level-event receivers. A command travels as its member name text
// ("LoadScene"), never as its number.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class RunLogicalName : int32_t {
    None = 0,
    Reset = 1,
    Show = 2,
    Hide = 3,
    Destroy = 4,
    On = 5,
    Off = 6,
    Lock = 7,
    RemoveLock = 8,
    RotateMatch = 9,
    SwitchBt = 10,
    Dead = 11,
    Flash = 12,
    UI = 13,
    Bgm = 14,
    LoadScene = 15,
    UnloadScene = 16,
    TimeLine = 17,
    ForceDestroy = 18,
    // The lower-case first letter is part of the command's text, since the table below spells it
    // the same way.
    UnActive = 19,
    flyFont = 20,
    RemoveUnActive = 21,
    TeachEvent = 22,
};

// Member names of RunLogicalName.
constexpr auto EnumMembers(RunLogicalName) {
    using M = Module::EnumMember<RunLogicalName>;
    using R = RunLogicalName;
    // The array takes its length from this list, so a command added to the enum but forgotten here
    // still compiles and simply has no name.
    return std::array{M{R::None, "None"},         M{R::Reset, "Reset"},
                      M{R::Show, "Show"},         M{R::Hide, "Hide"},
                      M{R::Destroy, "Destroy"},   M{R::On, "On"},
                      M{R::Off, "Off"},           M{R::Lock, "Lock"},
                      M{R::RemoveLock, "RemoveLock"}, M{R::RotateMatch, "RotateMatch"},
                      M{R::SwitchBt, "SwitchBt"}, M{R::Dead, "Dead"},
                      M{R::Flash, "Flash"},       M{R::UI, "UI"},
                      M{R::Bgm, "Bgm"},           M{R::LoadScene, "LoadScene"},
                      M{R::UnloadScene, "UnloadScene"}, M{R::TimeLine, "TimeLine"},
                      M{R::ForceDestroy, "ForceDestroy"}, M{R::UnActive, "UnActive"},
                      M{R::flyFont, "flyFont"},   M{R::RemoveUnActive, "RemoveUnActive"},
                      M{R::TeachEvent, "TeachEvent"}};
}

}  // namespace Game
