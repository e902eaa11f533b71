#pragma once
// GameUI: the in-level HUD, the window "GameUI" that stays open for the whole run. It turns the
// two touch sticks and the combat buttons into calls on the player, shows the weapon with its
// magazine and bag counts and the stamina ring, holds the run zone and the floating interaction
// prompts, opens the quick-select panel (pausing the run under "GameUI") and asks before the
// back key leaves the level (pausing under "GameUIExit"). It follows the player's state flags by
// hiding and showing controls (one table of reactions). Main thread only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/data/UILocation.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIInteractionNode.h"
#include "framework/ui/UIScrollBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/player/PlayerStation.h"

namespace Game {

class BulletEntity;
class Gift;
class GameUIPlayerState;
class Player;
class TopBtnsGroup;
class Weapon;
class WeaponGiftSlot;
enum class TeachingName : int32_t;

class GameUI : public Module::UIViewBase, public Module::ILocaltionReadingUI {
public:
    using Vector2 = engine::Vector2;
    static constexpr const char* WindowName = "GameUI";
    static constexpr const char* ExitPauseKey = "GameUIExit";
    static constexpr const char* InteractionNodePart = "UIInteractionNode";
    // Language keys of the leave question.
    static constexpr const char* ExitTitleKey = "701";
    static constexpr const char* ExitContentKey = "712";
    static constexpr const char* ExitLeaveKey = "713";
    static constexpr const char* ExitStayKey = "703";
    // The run zone's scale while running.
    static constexpr engine::Vector3 RunningZoneScale{2.5f, 1.5f, 1.0f};
    static constexpr float HideFadeSeconds = 0.2f;

    // ---- set in the layout ----
    engine::Ref<Module::UIScrollBase> leftJoyStick;
    engine::Ref<engine::RectTransform> pot;
    engine::Ref<engine::SceneObject> runRoot;
    engine::Ref<engine::RectTransform> runRt;
    float radius = 0;
    bool moveHide = false;
    float hideTime = 0.5f;
    bool isRun = false;
    engine::Ref<Module::UIScrollBase> rightJoyStick;
    engine::Ref<engine::CanvasGroup> hideGroup;
    engine::Ref<Module::UIBtnBase> attackBtn, attackBtn1;
    engine::Ref<Module::UIBtnBase> aimBtn;
    std::vector<std::shared_ptr<engine::Sprite>> aimImg;  // 0 not aiming, 1 aiming
    engine::Ref<Module::UIBtnBase> reloadBtn;
    engine::Ref<Module::UIBtnBase> crouchBtn;
    bool showCrouchBtn = true;
    engine::Ref<Module::UIBtnBase> meleeBtn;
    engine::Ref<engine::SceneObject> gameCtrlGroup;
    std::vector<std::shared_ptr<engine::Sprite>> crouchImg;  // 0 standing, 1 crouched
    engine::Ref<TopBtnsGroup> topBtnsGroup;
    engine::Ref<engine::Transform> handNode;
    engine::Ref<Module::UIBtnBase> weaponBtn;
    engine::Ref<engine::Image> weaponTip;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Text> bulletCount;
    engine::Ref<engine::Text> maxBulletCount;
    engine::Ref<WeaponGiftSlot> weaponGiftSlot;
    engine::Ref<Module::UIBtnBase> weaponSelectMask;
    engine::Ref<engine::Transform> weaponBgTrans;
    std::vector<engine::Ref<Module::UIInteractionNode>> interNodes;
    engine::Ref<engine::Image> strengthCircle;
    engine::Color cNormalColor = engine::Color::white();
    engine::Color cWeakColor = engine::Color::red();
    engine::Ref<GameUIPlayerState> playerStateUI;

    GameUI();
    ~GameUI() override;

    // Raised with the weapon button when the HUD is created and with null when it goes (the
    // entry's developer key presses it).
    static Module::Delegate<engine::Button*>& onWeaponButton();
    // What the HUD shows changing, one short line each (the runner prints them): the weapon and its
    // counts at a change or reload, warnings, toasts, floating words, the hint, low health,
    // quick-select.
    static Module::Delegate<const std::string&>& onShown();

    void OnChildStart() override;
    // The weapon display (arguments ignored).
    void Refresh(const Module::UIArgs& args) override;
    // The back key: answers a shown message box, else asks whether to leave the level.
    void OnExit(const Module::UIArgs& args) override;
    std::string uiName() const override { return WindowName; }

    // The move stick's output for a knob offset: cut to the radius, normalised, a dead zone of
    // squared length 0.001, then per axis linear (2a) up to half the travel and ±1 beyond.
    static Vector2 StickValue(Vector2 offset, float radius);

    // Left stick.
    void StartMove(Vector2 position, Vector2 direction);
    void RoleMove(Vector2 position, Vector2 movement, float heldSeconds);
    void StopMove(Vector2 position, Vector2 direction);
    // Right stick.
    void OnStartRotate(Vector2 position, Vector2 direction);
    void OnDragUI(Vector2 position, Vector2 movement, float heldSeconds);
    void OnStopRotate(Vector2 position, Vector2 direction);

    void WeaponBtnDown();
    void CloseWeaponSelect();
    void OnPlayerAddStation(PlayerStation station);
    void OnPlayerRemoveStation(PlayerStation station);
    void OnBulletChange(BulletEntity* entity, int32_t change);
    void OnWeaponBulletChange(Weapon* weapon, int32_t count);
    void OnStudyGift(Gift* gift);
    void OnTeachingStart(TeachingName name);
    void ShowHand(bool show, Module::LookPoint* point, std::function<void()> done);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // One row of the state table: what a flag's arrival and departure do.
    struct StationReaction {
        PlayerStation station;
        void (GameUI::*added)();
        void (GameUI::*removed)();
    };
    static const std::array<StationReaction, 12>& StationTable();

    void HideRunZone();
    void SetRingShown(bool shown);
    bool RingShown() const;
    void SetAimImage(bool aiming);
    // Step 2 of the weapon display: counts, reload and aim, the icon, the fire buttons.
    void ShowWeapon(Weapon& weapon);
    void LoadMeleeSkillIcon();
    void SetFireButtons(bool shown);
    static void ShowBtn(const engine::Ref<Module::UIBtnBase>& btn, bool shown);
    void AskLeave();

    // State reactions.
    void OnAimAdded();
    void OnAimRemoved();
    void OnReloadAdded();
    void OnReloadRemoved();
    void OnCutSceneAdded();
    void OnCutSceneRemoved();
    void OnWeaponChangingAdded();
    void OnWeaponChangingRemoved();
    void OnWeakAdded();
    void OnWeakRemoved();
    void OnRunningAdded();
    void OnRunningRemoved();
    void OnMeleeAdded();
    void OnMeleeRemoved();
    void Nothing() {}

    engine::Tween m_hideTween;
    std::vector<Module::Subscription> m_subscriptions;
    // Points whose prompt is on its way; a prompt arriving for a point no longer here goes back.
    std::vector<engine::Ref<Module::LookPoint>> m_waitingPoints;
};

}  // namespace Game
