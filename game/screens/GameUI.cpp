/*
 * Runs the battle HUD: it turns stick and button input into calls on the current player, and draws
 * the player's weapon, ammunition, stamina and states. OnChildStart wires the input and collects
 * the subscriptions, whose lambdas hold a raw this, so OnDestroy must clear them. State changes
 * pass through StationTable, which pairs a handler for the start of a state with one for its end.
 * Handlers that need the player fetch it anew and cope with there being none. The quick-select
 * panel and the leave question each pause the battle under a key of their own and must continue it
 * under the same one.
 */
#include "game/screens/GameUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/Tools.h"
#include "framework/assets/Language.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/CommonPopup.h"
#include "framework/ui/LookPoint.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/player/BulletEntity.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Gift.h"
#include "game/player/GiftCtrl.h"
#include "game/player/GiftSkill.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponGloves.h"
#include "game/progression/TeachingManager.h"
#include "game/screens/WeaponGiftSlot.h"

namespace Game {
namespace {

using Module::WeaponType;
using S = PlayerStation;

void SetActive(engine::SceneObject* object, bool active) {
    // Skips the call when the object already has the wanted state. Null is accepted, so callers
    // can pass a Ref's Get() directly.
    if (object && object->activeSelf() != active) object->SetActive(active);
}

void SetScale(engine::RectTransform* rect, engine::Vector3 scale) {
    if (rect) rect->transform()->SetLocalScale(scale);
}

void LoadWeaponIcon(Weapon& weapon, Module::SpriteLoader::Callback callback) {
    if (weapon.entity && weapon.entity->weaponData) {
        Module::SpriteLoader::LoadIcon(weapon.entity->weaponData->icon, std::move(callback));
        return;
    }
    // Without weapon data the callback still runs, at once and with null, so ShowWeapon clears the
    // icon and shows the weapon button all the same.
    callback(nullptr);
}

// HasInstance is asked first, so callers get null instead of reaching for a controller that does
// not exist.
BattleController* Battle() { return BattleController::HasInstance() ? &BattleController::Instance() : nullptr; }

}  // namespace

Module::Delegate<engine::Button*>& GameUI::onWeaponButton() {
    // A function-local static, built on first use and shared by every caller. It carries the
    // weapon button when the HUD starts and null when the HUD is destroyed.
    static Module::Delegate<engine::Button*> delegate;
    return delegate;
}

Module::Delegate<const std::string&>& GameUI::onShown() {
    static Module::Delegate<const std::string&> delegate;
    return delegate;
}

GameUI::GameUI() = default;
GameUI::~GameUI() = default;

// Turns the knob's offset into a movement input from -1 to 1 per axis. With radius 50, the offset
// (40, 10) becomes (0.8, 0.2) and then (1, 0.4).
GameUI::Vector2 GameUI::StickValue(Vector2 offset, float radius) {
    // Written as a negation so that a NaN radius is refused along with zero and negative ones; the
    // division below needs a positive value.
    if (!(radius > 0)) return {};
    // An offset beyond the radius is shortened to it and keeps its direction.
    if (offset.magnitude() > radius) offset = offset * (radius / offset.magnitude());
    Vector2 d = offset * (1.0f / radius);
    // Dead zone on the squared length, about 3 percent of the radius: with radius 50, the offset
    // (1, 1) gives 0.0008 and counts as no input.
    if (d.sqrMagnitude() <= 0.001f) return {};
    // Each axis reaches full input at half deflection, and the two parts meet there, since 2 * 0.5
    // is 1. Axes are treated separately, so a diagonal of (0.7, 0.7) gives (1, 1), which is longer
    // than 1.
    auto axis = [](float a) { return std::fabs(a) > 0.5f ? (a > 0 ? 1.0f : -1.0f) : 2.0f * a; };
    return {axis(d.x), axis(d.y)};
}

// The four scene-like states share one pair of handlers. Bow and shotgun reloads react only to
// their start, with Nothing filling the other slot. A state without a row here leaves the HUD
// unchanged.
const std::array<GameUI::StationReaction, 12>& GameUI::StationTable() {
    static const std::array<StationReaction, 12> table{{
        {S::Aim, &GameUI::OnAimAdded, &GameUI::OnAimRemoved},
        {S::Reloading, &GameUI::OnReloadAdded, &GameUI::OnReloadRemoved},
        {S::BowReloading, &GameUI::OnReloadAdded, &GameUI::Nothing},
        {S::ShotGunReload, &GameUI::OnReloadAdded, &GameUI::Nothing},
        {S::Ass, &GameUI::OnCutSceneAdded, &GameUI::OnCutSceneRemoved},
        {S::Excute, &GameUI::OnCutSceneAdded, &GameUI::OnCutSceneRemoved},
        {S::Death, &GameUI::OnCutSceneAdded, &GameUI::OnCutSceneRemoved},
        {S::Story, &GameUI::OnCutSceneAdded, &GameUI::OnCutSceneRemoved},
        {S::WeaponChanging, &GameUI::OnWeaponChangingAdded, &GameUI::OnWeaponChangingRemoved},
        {S::Weak, &GameUI::OnWeakAdded, &GameUI::OnWeakRemoved},
        {S::Running, &GameUI::OnRunningAdded, &GameUI::OnRunningRemoved},
        {S::MeleeAttack, &GameUI::OnMeleeAdded, &GameUI::OnMeleeRemoved},
    }};
    return table;
}

void GameUI::OnChildStart() {
    if (Module::UIScrollBase* stick = leftJoyStick.Get()) {
        m_subscriptions.push_back(stick->onDragDown.Subscribe([this](Vector2 p, Vector2 d) { StartMove(p, d); }));
        m_subscriptions.push_back(stick->onDrag.Subscribe([this](Vector2 p, Vector2 m, float t) { RoleMove(p, m, t); }));
        m_subscriptions.push_back(stick->onDragUp.Subscribe([this](Vector2 p, Vector2 d) { StopMove(p, d); }));
    }
    if (Module::UIScrollBase* stick = rightJoyStick.Get()) {
        m_subscriptions.push_back(stick->onDragDown.Subscribe([this](Vector2 p, Vector2 d) { OnStartRotate(p, d); }));
        m_subscriptions.push_back(stick->onDrag.Subscribe([this](Vector2 p, Vector2 m, float t) { OnDragUI(p, m, t); }));
        m_subscriptions.push_back(stick->onDragUp.Subscribe([this](Vector2 p, Vector2 d) { OnStopRotate(p, d); }));
    }
    // The buttons are children of the view and die with it, so their listeners need no removal.
    for (Module::UIBtnBase* fire : {attackBtn.Get(), attackBtn1.Get()}) {
        // Both fire buttons get the same handlers. They look the player up at the moment of the
        // press, so they do not depend on the player who existed when they were wired.
        if (!fire) continue;
        fire->AddPointDown([](Module::ButtonTriggerType) {
            if (Player* p = Player::player()) p->AttackBtnDown();
        });
        fire->AddPointUp([](Module::ButtonTriggerType) {
            if (Player* p = Player::player()) p->AttackBtnUp();
        });
    }
    if (Module::UIBtnBase* melee = meleeBtn.Get()) {
        melee->AddPointDown([](Module::ButtonTriggerType) {
            if (Player* p = Player::player()) p->MeleeAttackBtnDown();
        });
        melee->AddPointUp([](Module::ButtonTriggerType) {
            if (Player* p = Player::player()) p->MeleeAttackBtnUp();
        });
    }
    auto onClick = [](const engine::Ref<Module::UIBtnBase>& btn, std::function<void()> f) {
        if (Module::UIBtnBase* b = btn.Get()) b->AddListener(std::move(f));
    };
    onClick(reloadBtn, [] {
        if (Player* p = Player::player()) p->ReloadBtnDown();
    });
    onClick(aimBtn, [] {
        if (Player* p = Player::player()) p->AimBtnDown();
    });
    onClick(crouchBtn, [] {
        if (Player* p = Player::player()) p->StandOrSquat();
    });
    onClick(weaponBtn, [this] { WeaponBtnDown(); });
    onClick(weaponSelectMask, [this] { CloseWeaponSelect(); });

    // The state reactions bind to the player present at this moment, so the player has to exist
    // before the view starts.
    if (Player* p = Player::player()) {
        m_subscriptions.push_back(p->onAddStation.Subscribe([this](PlayerStation s) { OnPlayerAddStation(s); }));
        m_subscriptions.push_back(p->onRemoveStation.Subscribe([this](PlayerStation s) { OnPlayerRemoveStation(s); }));
    }
    m_subscriptions.push_back(GiftCtrl::OnStudyGift().Subscribe([this](Gift* g) { OnStudyGift(g); }));
    m_subscriptions.push_back(Module::UIInteractionNode::onShowLookPoint().Subscribe(
        [this](bool show, Module::LookPoint* point, std::function<void()> done) { ShowHand(show, point, std::move(done)); }));
    m_subscriptions.push_back(BulletEntity::onBulletCountChanged().Subscribe([this](BulletEntity* e, int32_t c) { OnBulletChange(e, c); }));
    m_subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::WeaponBulletChange, [this](Weapon* w, int32_t c) { OnWeaponBulletChange(w, c); }));
    m_subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::GameTeachStart, [this](TeachingName n) { OnTeachingStart(n); }));

    // Half the knob's width is the full deflection for StickValue: a knob 100 wide gives a radius
    // of 50.
    if (engine::RectTransform* knob = pot.Get()) radius = knob->rect().width * 0.5f;
    if (engine::Transform* bg = weaponBgTrans.Get()) bg->SetLocalScale(Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height()));
    // The crouch button stays hidden until its lesson is complete; OnTeachingStart lifts this when
    // the lesson begins during a battle.
    showCrouchBtn = TeachingManager::CompleteTeaching(TeachingName::CrouchTeaching);
    ShowBtn(crouchBtn, showCrouchBtn);
    if (weaponBtn.Get()) onWeaponButton()(weaponBtn.Get());
}

void GameUI::OnDestroy() {
    // Cleared first, so no event can reach the view through a captured this while it is being
    // taken down.
    m_subscriptions.clear();
    // The fade holds a raw pointer to the canvas group and must not outlive it.
    m_hideTween.Kill(false);
    // Null tells the listeners that the button they were given is going away.
    if (weaponBtn.Get()) onWeaponButton()(nullptr);
    UIViewBase::OnDestroy();
}

// ---- move stick ----

void GameUI::StartMove(Vector2, Vector2) {
    Player* p = Player::player();
    if (!p) return;
    p->StartMove(Player::EInputType::UI);
    if (p->NotRun()) {
        HideRunZone();
    } else {
        SetActive(runRoot.Get(), true);
        // HideRunZone leaves the zone at zero scale, so switching the root on is not enough to
        // make it visible again.
        SetScale(runRt.Get(), engine::Vector3::one());
    }
}

void GameUI::RoleMove(Vector2 position, Vector2, float heldSeconds) {
    Player* p = Player::player();
    if (!p) return;
    const engine::RectTransform* knob = pot.Get();
    // The input comes from the knob's position, not from the touch; the touch position serves only
    // for the run zone below.
    p->Movement(StickValue(knob ? knob->anchoredPosition() : Vector2{}, radius), Player::EInputType::UI);
    // After the stick has been held longer than hideTime the group fades out. moveHide lets this
    // start once per hold, although the method runs on every drag step.
    if (heldSeconds > hideTime && !moveHide) {
        moveHide = true;
        if (engine::CanvasGroup* group = hideGroup.Get()) {
            m_hideTween = engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, HideFadeSeconds)
                              .SetIgnoreTimeScale(true)
                              .SetTarget(gameObject());
        }
    }
    engine::RectTransform* zone = runRt.Get();
    // The scale test tells whether the zone is still shown, so it is hidden once and not again on
    // each step.
    if (p->NotRun() && zone && zone->transform()->localScale().x > 0.01f) HideRunZone();
    // Seen through the camera the zone's canvas takes touches with: the UI camera when the canvas
    // draws through it, none for an overlay canvas (screen points map onto it directly).
    const bool inside = zone && engine::RectTransformUtility::RectangleContainsScreenPoint(zone, position);
    // The player is told only when the touch enters or leaves the zone, not on every step.
    if (inside != isRun) {
        isRun = inside;
        p->IsRun(isRun);
    }
}

void GameUI::StopMove(Vector2, Vector2) {
    Player* p = Player::player();
    // Without a player only the calls on it are left out; the HUD's own state below is reset in
    // any case.
    if (p) p->StopMove();
    if (moveHide) {
        moveHide = false;
        if (engine::CanvasGroup* group = hideGroup.Get()) {
            // An alpha above zero means the fade has not finished. It must stop before the alpha
            // is restored, or it would pull the group down again.
            if (group->alpha > 0) m_hideTween.Kill(false);
            group->alpha = 1;
        }
    }
    // Letting go inside the zone also ends the run, so the next touch starts from false and
    // entering the zone counts as a change again.
    if (isRun) {
        isRun = false;
        if (p) p->IsRun(false);
    }
    SetActive(runRoot.Get(), false);
}

// ---- look stick ----

void GameUI::OnStartRotate(Vector2, Vector2) {
    if (Player* p = Player::player()) p->StartRotate();
}

void GameUI::OnDragUI(Vector2, Vector2 movement, float) {
    if (Player* p = Player::player()) p->Rotate(movement);
}

void GameUI::OnStopRotate(Vector2, Vector2) {
    if (Player* p = Player::player()) p->StopRotate();
}

// ---- weapon display ----

void GameUI::ShowBtn(const engine::Ref<Module::UIBtnBase>& btn, bool shown) {
    if (Module::UIBtnBase* b = btn.Get()) b->OnActive(shown);
}

void GameUI::SetFireButtons(bool shown) {
    ShowBtn(attackBtn, shown);
    ShowBtn(attackBtn1, shown);
}

// With no weapon in hand all five weapon buttons go. CloseWeaponSelect calls this too, so a weapon
// picked in the panel is drawn.
void GameUI::Refresh(const Module::UIArgs&) {
    Player* p = Player::player();
    Weapon* weapon = p ? p->currentWeapon.Get() : nullptr;
    if (!weapon || weapon->weaponType == WeaponType::Empty) {
        for (auto* btn : {&weaponBtn, &attackBtn, &attackBtn1, &reloadBtn, &aimBtn}) ShowBtn(*btn, false);
    } else {
        ShowWeapon(*weapon);
    }
    LoadMeleeSkillIcon();
}

void GameUI::ShowWeapon(Weapon& weapon) {
    // A fire bottle has no magazine to show and reads a fixed "1". Its reload and aim buttons are
    // not touched here; OnWeaponChangingAdded has hidden them before a change of weapon.
    if (weapon.weaponType == WeaponType::FireBottle) {
        if (engine::Text* t = bulletCount.Get()) t->text = "1";
    } else {
        if (engine::Text* t = bulletCount.Get()) t->text = std::to_string(weapon.bulletCount);
        ShowBtn(reloadBtn, true);
        ShowBtn(aimBtn, true);
    }
    if (engine::Text* t = maxBulletCount.Get()) {
        BulletEntity* bullet = weapon.bullet();
        // The reserve comes from the bag; a weapon without a bullet entity shows 0.
        t->text = std::to_string(bullet ? bullet->bagCount() : 0);
    }
    LoadWeaponIcon(weapon, [self = engine::Ref<GameUI>(this)](std::shared_ptr<engine::Sprite> sprite) {
        GameUI* view = self.Get();
        if (!view) return;
        if (engine::Image* icon = view->weaponIcon.Get()) icon->sprite = std::move(sprite);
        // The button appears only with the icon's arrival, so it does not show the earlier
        // weapon's picture while the new one loads.
        ShowBtn(view->weaponBtn, true);
    });
    SetFireButtons(true);
    // Reports what the labels show, for example "weapon 12 30/90" for weapon 12 with 30 loaded and
    // 90 in the bag.
    onShown()("weapon " + std::to_string(weapon.weaponID) + " " + (bulletCount.Get() ? bulletCount->text : "") + "/" +
              (maxBulletCount.Get() ? maxBulletCount->text : ""));
}

void GameUI::LoadMeleeSkillIcon() {
    GameWeaponManager* rig = GameWeaponManager::Current();
    // The cast is null for a missing melee weapon and for one that is not gloves. In both cases
    // the melee button keeps its present look.
    auto* gloves = rig ? dynamic_cast<WeaponGloves*>(rig->meleeWeapon.Get()) : nullptr;
    if (!gloves || !gloves->activeGife || !gloves->activeGife->dbData) return;
    Module::SpriteLoader::LoadIcon(gloves->activeGife->dbData->icon, [self = engine::Ref<GameUI>(this)](std::shared_ptr<engine::Sprite> sprite) {
        GameUI* view = self.Get();
        Module::UIBtnBase* melee = view ? view->meleeBtn.Get() : nullptr;
        if (!melee) return;
        if (auto* image = melee->gameObject()->GetComponent<engine::Image>()) image->sprite = std::move(sprite);
        // The button becomes visible only once the melee lesson has started, even though its icon
        // is already set.
        melee->OnActive(TeachingManager::TeachingIsStart(TeachingName::MeleeAttack));
    });
}

void GameUI::OnBulletChange(BulletEntity* entity, int32_t) {
    Player* p = Player::player();
    // Bullets of other weapons change as well; only those belonging to the weapon in hand may
    // alter the label.
    if (!entity || !p || !p->currentWeapon.Get() || entity->weapon() != p->currentWeapon.Get()) return;
    if (engine::Text* t = maxBulletCount.Get()) t->text = std::to_string(entity->bagCount());
}

void GameUI::OnWeaponBulletChange(Weapon* weapon, int32_t) {
    Player* p = Player::player();
    // The weapon is matched by address, so a weapon that is not in hand cannot overwrite the shown
    // magazine.
    if (!weapon || !p || weapon != p->currentWeapon.Get()) return;
    if (engine::Text* t = bulletCount.Get()) t->text = std::to_string(weapon->bulletCount);
}

// ---- player states ----

void GameUI::OnPlayerAddStation(PlayerStation station) {
    // Walks the whole table without stopping at a match, so a state listed in two rows would run
    // both handlers.
    for (const StationReaction& row : StationTable())
        if (row.station == station) (this->*row.added)();
}

void GameUI::OnPlayerRemoveStation(PlayerStation station) {
    for (const StationReaction& row : StationTable())
        if (row.station == station) (this->*row.removed)();
}

void GameUI::HideRunZone() {
    SetActive(runRoot.Get(), false);
    // The zero scale matters besides hiding the root: RoleMove reads the scale to tell whether the
    // zone is still shown.
    SetScale(runRt.Get(), engine::Vector3::zero());
}

bool GameUI::RingShown() const {
    const engine::Image* ring = strengthCircle.Get();
    // The ring is switched through its parent object, so the parent's state is the one to ask. A
    // missing ring or parent counts as hidden.
    const engine::SceneObject* root = ring ? ring->gameObject()->parent() : nullptr;
    return root && root->activeSelf();
}

void GameUI::SetRingShown(bool shown) {
    engine::Image* ring = strengthCircle.Get();
    if (ring) SetActive(ring->gameObject()->parent(), shown);
}

void GameUI::SetAimImage(bool aiming) {
    Module::UIBtnBase* aim = aimBtn.Get();
    const size_t index = aiming ? 1 : 0;
    // Index 0 is the normal picture and 1 the aiming one; if the list is too short, the picture
    // stays as it is.
    if (!aim || aimImg.size() <= index) return;
    if (auto* image = aim->gameObject()->GetComponent<engine::Image>()) image->sprite = aimImg[index];
}

void GameUI::OnAimAdded() {
    HideRunZone();
    SetAimImage(true);
    // Aiming hides the stamina ring even while the player is weak.
    if (RingShown()) SetRingShown(false);
}

void GameUI::OnAimRemoved() {
    SetAimImage(false);
    Player* p = Player::player();
    // Weakness may have lasted through the aiming, so the ring that OnAimAdded hid is brought
    // back.
    if (p && p->ContainStation(S::Weak)) SetRingShown(true);
}

void GameUI::OnReloadAdded() { HideRunZone(); }

void GameUI::OnReloadRemoved() {
    Player* p = Player::player();
    const Weapon* weapon = p ? p->currentWeapon.Get() : nullptr;
    if (weapon) onShown()("reloaded " + std::to_string(weapon->weaponID) + " " + std::to_string(weapon->bulletCount));
}
void GameUI::OnCutSceneAdded() { SetActive(gameCtrlGroup.Get(), false); }
void GameUI::OnCutSceneRemoved() { SetActive(gameCtrlGroup.Get(), true); }

void GameUI::OnWeaponChangingAdded() {
    // The fire buttons are left as they are; the three hidden here come back through ShowWeapon
    // when the change ends.
    for (auto* btn : {&weaponBtn, &reloadBtn, &aimBtn}) ShowBtn(*btn, false);
}

void GameUI::OnWeaponChangingRemoved() {
    Player* p = Player::player();
    Weapon* weapon = p ? p->currentWeapon.Get() : nullptr;
    // After a change to empty hands or a melee weapon, the buttons hidden at the start of the
    // change stay hidden.
    if (!weapon || weapon->weaponType == WeaponType::Empty || weapon->weaponType == WeaponType::MeleeWeapon) return;
    ShowWeapon(*weapon);
}

void GameUI::OnWeakAdded() {
    SetRingShown(true);
    // The colour lasts until OnWeakRemoved, so the ring still has it when it reappears after
    // aiming.
    if (engine::Image* ring = strengthCircle.Get()) ring->color = cWeakColor;
}

void GameUI::OnWeakRemoved() {
    SetRingShown(false);
    if (engine::Image* ring = strengthCircle.Get()) ring->color = cNormalColor;
}

void GameUI::OnRunningAdded() {
    SetRingShown(true);
    // The zone has a scale of its own during a run and goes back to one when the run ends.
    SetScale(runRt.Get(), RunningZoneScale);
}

void GameUI::OnRunningRemoved() {
    SetRingShown(false);
    SetScale(runRt.Get(), engine::Vector3::one());
}

void GameUI::OnMeleeAdded() {
    for (auto* btn : {&weaponBtn, &reloadBtn, &aimBtn, &attackBtn, &attackBtn1}) ShowBtn(*btn, false);
}

void GameUI::OnMeleeRemoved() {
    Player* p = Player::player();
    Weapon* weapon = p ? p->currentWeapon.Get() : nullptr;
    // Restores only the fire buttons. The weapon, reload and aim buttons come back through
    // ShowWeapon, which Refresh and the end of a weapon change call.
    if (weapon && weapon->weaponType != WeaponType::Empty) SetFireButtons(true);
}

// ---- frame steps ----

void GameUI::Update() {
    UIViewBase::Update();
    Player* p = Player::player();
    engine::Image* ring = strengthCircle.Get();
    if (!p || !ring) return;
    const float full = p->playerAtt.strength;
    // No stamina at all reads as an empty ring.
    ring->fillAmount = full > 0 ? p->strength / full : 0.0f;
}

void GameUI::LateUpdate() {
    engine::Transform* parent = handNode.Get();
    for (const auto& node : interNodes)
        if (Module::UIInteractionNode* n = node.Get()) n->UpdateNode(parent);
    Player* p = Player::player();
    Module::UIBtnBase* crouch = crouchBtn.Get();
    if (!showCrouchBtn || !p || !crouch) return;
    // From the moment showCrouchBtn is set, the button's visibility follows canStand each frame.
    SetActive(crouch->gameObject(), p->canStand);
    const size_t index = p->isSquat ? 1 : 0;
    auto* image = crouch->gameObject()->GetComponent<engine::Image>();
    // Index 1 is the squatting picture. The comparison avoids assigning the same sprite every
    // frame.
    if (image && crouchImg.size() > index && image->sprite != crouchImg[index]) image->sprite = crouchImg[index];
}

// ---- interaction prompts ----

void GameUI::ShowHand(bool show, Module::LookPoint* point, std::function<void()> done) {
    if (!point) return;
    if (!show) {
        // Taking the point off the waiting list makes a node that is still loading be refused on
        // arrival. Entries whose point no longer exists are swept out with it.
        std::erase_if(m_waitingPoints, [point](const engine::Ref<Module::LookPoint>& w) { return !w.Get() || w.Get() == point; });
        if (Module::UIInteractionNode* node = point->uiNode.Get())
            std::erase_if(interNodes, [node](const engine::Ref<Module::UIInteractionNode>& n) { return !n.Get() || n.Get() == node; });
        return;
    }
    // Entered before the load is requested, because the callback looks for this entry and may run
    // at once.
    m_waitingPoints.emplace_back(point);
    LoadPrefab<Module::UIInteractionNode>(InteractionNodePart, handNode.Get(),
        [self = engine::Ref<GameUI>(this), pointRef = engine::Ref<Module::LookPoint>(point), done = std::move(done)](Module::UIInteractionNode* node) {
            if (!node) return;
            GameUI* view = self.Get();
            Module::LookPoint* target = pointRef.Get();
            // The prompt is still wanted only if its point exists and waits. After show, hide and
            // show again two loads can be under way for one entry: the first to arrive takes the
            // entry, and the second finds none and goes back to the pool.
            const bool wanted = view && target &&
                                std::any_of(view->m_waitingPoints.begin(), view->m_waitingPoints.end(),
                                            [target](const engine::Ref<Module::LookPoint>& w) { return w.Get() == target; });
            if (!wanted) {
                node->ReturnToPool();
                return;
            }
            std::erase_if(view->m_waitingPoints, [target](const engine::Ref<Module::LookPoint>& w) { return !w.Get() || w.Get() == target; });
            node->transform()->SetParent(view->handNode.Get(), false);
            // A pooled node may carry the scale of its last use.
            node->transform()->SetLocalScale(engine::Vector3::one());
            node->lookPoint = pointRef;
            // Linked in both directions: the node knows its point, and the hiding branch above
            // finds the node through the point.
            target->uiNode = engine::Ref<Module::UIInteractionNode>(node);
            view->interNodes.emplace_back(node);
            // Called only once the prompt is in place; a failed load or a refused node does not
            // run it.
            if (done) done();
        });
}

// ---- quick-select panel ----

void GameUI::WeaponBtnDown() {
    // CloseWeaponSelect continues the battle under this same name, so the two must stay in step.
    if (BattleController* battle = Battle()) battle->Pause(WindowName);
    if (WeaponGiftSlot* slot = weaponGiftSlot.Get()) slot->Show();
    onShown()("quick-select open");
    // Opening the panel counts as having seen the new skill, so the mark set by OnStudyGift goes.
    if (engine::Image* tip = weaponTip.Get()) SetActive(tip->gameObject(), false);
}

void GameUI::CloseWeaponSelect() {
    Refresh({});
    if (BattleController* battle = Battle()) battle->Continue(WindowName);
    if (WeaponGiftSlot* slot = weaponGiftSlot.Get()) slot->Close();
    onShown()("quick-select closed");
}

void GameUI::OnStudyGift(Gift* gift) {
    // Only skill gifts put up the mark on the weapon button, where it stays until the panel is
    // opened.
    if (!gift || gift->giftType() != GiftType::Skill) return;
    if (engine::Image* tip = weaponTip.Get()) SetActive(tip->gameObject(), true);
}

void GameUI::OnTeachingStart(TeachingName name) {
    // Sets only the flag; LateUpdate then shows the button as soon as the player's canStand allows
    // it.
    if (name == TeachingName::CrouchTeaching) showCrouchBtn = true;
}

// ---- back key ----

void GameUI::OnExit(const Module::UIArgs&) {
    // An open popup takes the back key itself, so a second question is not stacked on top of it.
    if (Module::CommonPopup::isPopup) {
        Module::CommonPopup::PhysicsBtnBack();
        return;
    }
    AskLeave();
}

void GameUI::AskLeave() {
    // Paused before the question opens. Staying lifts the pause under the same key, while leaving
    // ends the battle instead.
    if (BattleController* battle = Battle()) battle->Pause(ExitPauseKey);
    using Module::Language;
    std::vector<Module::PupupOption> options;
    options.emplace_back(
        [] {
            // Looked up again when the answer comes, since the controller may have gone while the
            // question was open.
            BattleController* battle = Battle();
            if (!battle) return;
            // The save must come first, while the battle that it records is still running.
            battle->Save(SaveFlag::Loading);
            battle->ExitBattle(OutGameStation::Break);
        },
        Language::GetContent(ExitLeaveKey));
    // The back key answers with staying: the run resumes.
    options.push_back(Module::PupupOption::Cancel(
        [] {
            if (BattleController* battle = Battle()) battle->Continue(ExitPauseKey);
        },
        Language::GetContent(ExitStayKey)));
    Module::CommonPopup::Popup(Language::GetContent(ExitTitleKey), Language::GetContent(ExitContentKey), nullptr, std::move(options));
}

}  // namespace Game
