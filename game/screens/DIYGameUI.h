#pragma once
// DIYGameUI: the HUD layout editor, the window "DIYGameUI". It holds one copy of each arrangeable
// HUD control (a GameUISettingButton named as that control) and names itself "GameUI" towards
// them, so they read and write the HUD's own layout records. The player drags an item (or steps
// and glides it with the arrows), sets its scale and opacity with the sliders, then saves, leaves
// or resets every record. Opened with "半透" (from the in-level settings: a 90 % backdrop) or
// "全黑" (opaque); a running level is paused under the window's name while it is open.
//
// Edits of position, scale and opacity all mark the item changed; held arrows glide on real time
// that also runs over a paused level; the hardware back key asks like the back button. Unsaved
// edits are dropped at every open and return.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/data/UILocation.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/screens/GameUISettingButton.h"

namespace Game {

class DIYGameUI : public Module::UIViewBase, public Module::ILocationSettingUI {
public:
    static constexpr const char* WindowName = "DIYGameUI";
    static constexpr const char* InLevelBackdrop = "半透";
    static constexpr float InLevelBackdropAlpha = 0.9f;
    // One arrow press moves the selected item this far; holding it longer than HoldSeconds glides.
    static constexpr float StepUnits = 5;
    static constexpr float HoldSeconds = 1;
    static constexpr float DropSeconds = 0.3f;

    // ---- set in the layout ----
    engine::Ref<engine::RectTransform> recTransform;
    std::vector<engine::Ref<GameUISettingButton>> write;
    engine::Ref<Module::UIBtnBase> up, down, left, right;
    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<Module::UIBtnBase> reset;
    engine::Ref<Module::UIBtnBase> save;
    engine::Ref<engine::Slider> scaleSlide;
    engine::Ref<engine::Slider> alphaSlide;
    engine::Ref<engine::Toggle> drop;  // its first child is the arrow mark
    float moveSpeed = 100;
    engine::Ref<engine::RectTransform> dropPannle;
    engine::Ref<engine::Text> scalePercent;
    engine::Ref<engine::Text> alphaPercent;
    engine::Ref<Module::UIBtnBase> unSelect;
    engine::Ref<engine::Image> bg;

    // ---- run time ----
    engine::Ref<GameUISettingButton> currentWrite;

    void OnChildStart() override;
    void OnOpenStart() override;
    void OnCloseComplete() override;
    // Backdrop alpha by args[0], then every item back to its record (or its defaults).
    void Refresh(const Module::UIArgs& args) override;
    // The hardware back key: answers a shown message box, else runs OnBack.
    void OnExit(const Module::UIArgs& args) override;
    std::string uiName() const override { return "GameUI"; }
    engine::Rect uiRect() const override;
    // Any item moved, scaled or faded since its record was applied or saved.
    bool isChanged() const;

    void OnSelect(Module::UILocationWrite* obj);
    void OnUnSelect();
    void OnUp() { Step({0, 1, 0}); }
    void OnDown() { Step({0, -1, 0}); }
    void OnLeft() { Step({-1, 0, 0}); }
    void OnRight() { Step({1, 0, 0}); }
    void OnPointUp(float held) { Glide({0, 1, 0}, held); }
    void OnPointDown(float held) { Glide({0, -1, 0}, held); }
    void OnPointLeft(float held) { Glide({-1, 0, 0}, held); }
    void OnPointRight(float held) { Glide({1, 0, 0}, held); }
    // Drags the selected item from where it is to pos (the parent's local plane), as a finger would.
    void Move(engine::Vector3 pos);
    void OnScaleSlide(float v);
    void OnAlphaSlide(float v);
    void OnDrop(bool on);
    // Leaves at once when nothing changed, else asks (2507) whether to drop the edits.
    void OnBack();
    // Asks (2509), then deletes every record and rebuilds the view.
    void OnResetValue();
    // Saves every item (2510/2511), then leaves.
    void Save();
    // Every item back to its record.
    void ResetValue();

private:
    void Step(engine::Vector3 direction);
    void Glide(engine::Vector3 direction, float held);
    void Leave();
    void ResetDefault();
    void SaveAndLeave();
    void SetSliders(float scale, float alpha);
    engine::Vector3 ItemPosition() const;
};

}  // namespace Game
