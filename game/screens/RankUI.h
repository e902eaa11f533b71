#pragma once
// RankUI: the rank list. No part of the game supplies rank data, so every open returns the rows
// shown to their pool and the list stays empty; the opening argument is not read.
// RankInputUI: a name entry whose button does nothing; nothing in the game opens it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/screens/RankItem.h"

namespace Game {

class RankUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "RankUI";

    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<engine::Transform> content;
    std::vector<engine::Ref<RankItem>> cache;  // the rows shown

    void OnChildStart() override;
    void OnOpenStart() override;
    void OnBack();
};

class RankInputUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "RankInputUI";

    engine::Ref<engine::InputField> inputField;
    engine::Ref<Module::UIBtnBase> ok;

    void OnChildStart() override;
    void OnOk() {}
};

}  // namespace Game
