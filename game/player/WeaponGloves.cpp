/*
 * Passes the fire button to the active skill talent and shows that skill on the gloves and their
 * model. Init restores or picks the talent, and ChangeActiveGift replaces it and raises the event
 * that GloveModelEmission listens to. A press is handed to the skill with the gloves and the
 * player, and its release follows only if the press was accepted. GiftStart and AnimComplete frame
 * the skill's run, while AddChargeCount moves both the effect groups and the model's picture.
 */
#include "game/player/WeaponGloves.h"

#include <string>
#include <utility>

#include "engine/core/Routine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/ObjectKey.h"
#include "framework/data/LocalSave.h"
#include "framework/events/EventCenter.h"
#include "framework/time/Async.h"
#include "game/level/EventKey.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftCtrl.h"
#include "game/player/GiftSkill.h"
#include "game/player/Player.h"

namespace Game {
namespace {

using S = PlayerStation;

// Ends the draw by clearing WeaponChanging after a real-time wait. The gloves and their player are
// looked up only after the wait, since either may have gone meanwhile.
engine::Routine DrawWait(engine::Ref<WeaponGloves> self, Module::ObjectKey owner) {
    co_await Module::Async::WaitforSecondsRealTime(Weapon::DrawSeconds, owner);
    if (WeaponGloves* gloves = self.Get())
        if (Player* p = gloves->player()) p->RemoveStation(S::WeaponChanging);
}

// The owned skill talent with that id; null when none.
std::shared_ptr<GiftSkill> OwnedSkill(int32_t id) {
    const GiftCtrl* gifts = GiftCtrl::Current();
    if (!gifts) return nullptr;
    // The first talent with the id decides: if it is not a GiftSkill the cast gives null, and the
    // search does not go on.
    for (const auto& g : gifts->skillGift)
        if (g->id() == id) return std::dynamic_pointer_cast<GiftSkill>(g);
    return nullptr;
}

std::shared_ptr<GiftSkill> FirstOwnedSkill() {
    const GiftCtrl* gifts = GiftCtrl::Current();
    if (!gifts) return nullptr;
    for (const auto& g : gifts->skillGift)
        if (auto skill = std::dynamic_pointer_cast<GiftSkill>(g)) return skill;
    return nullptr;
}

WeaponGloves* RigGloves() {
    const GameWeaponManager* rig = GameWeaponManager::Current();
    return rig ? dynamic_cast<WeaponGloves*>(rig->FindWeapon(Module::WeaponType::MeleeWeapon)) : nullptr;
}

}  // namespace

// ---- the gloves ----

bool WeaponGloves::CanAttack() const {
    const Player* p = player();
    return !p || !p->ContainStation(S::MeleeAttack);
}

void WeaponGloves::Init(Player* p, bool readData) {
    // The base is told not to read saved data, because the gloves' record is a talent id and is
    // read below.
    Weapon::Init(p, false);
    m_studyListener = GiftCtrl::OnStudyGift().Subscribe([this](Gift* g) { OnStudyGift(g); });
    if (readData) {
        // Without stored text no skill is chosen here. The text "0", or text that is no number,
        // falls back to the first owned skill; another id selects that talent, or none if it is
        // not owned. These assignments raise no event, so the model picks the skill up in its
        // OnEnable.
        const std::optional<std::string> text = Module::LocalSave::Read(*this);
        if (!text) return;
        const int32_t id = Module::ExtendUtil::TryParseInt(*text).value_or(0);
        if (id != 0) {
            activeGife = OwnedSkill(id);
        } else if (auto first = FirstOwnedSkill()) {
            activeGife = std::move(first);
        }
        return;
    }
    if (auto first = FirstOwnedSkill()) activeGife = std::move(first);
}

std::string WeaponGloves::GetWriteDate() { return activeGife ? std::to_string(activeGife->id()) : "0"; }

void WeaponGloves::ChangeActiveGift(std::shared_ptr<GiftSkill> gift) {
    // Stored before the event, so listeners that read activeGife find the new skill. A null gift
    // is sent too, and the model's handler ignores it.
    activeGife = std::move(gift);
    Module::EventCenter::Dispatch(EventKey::ChangeGift, activeGife.get());
}

void WeaponGloves::OnStudyGift(Gift* gift) {
    // A skill already in use is not replaced by studying another; the new one is taken only while
    // the slot is empty.
    if (activeGife || !gift || gift->branchType() != GiftBranchType::Technology) return;
    if (auto skill = OwnedSkill(gift->id())) ChangeActiveGift(std::move(skill));
}

void WeaponGloves::AttackBtnDown() {
    if (!activeGife || !CanAttack()) return;
    // Remembers that this press reached the skill. A press refused during a melee attack leaves it
    // false, so AttackBtnUp sends no release without a matching press.
    btnDown = true;
    activeGife->AttackBtnDown(this, player());
}

void WeaponGloves::AttackBtnUp() {
    if (!btnDown) return;
    btnDown = false;
    if (activeGife) activeGife->AttackBtnUp(this);
}

void WeaponGloves::SkillEvent(std::string_view key) {
    if (activeGife) activeGife->Event(key);
}

const GloveSkillEffect* WeaponGloves::EffectOf(GiftName name) const {
    // Stops after four groups because later positions stand for charge levels. Their giftName is
    // not meant for matching, and its default, RocketBoxing, would otherwise be found by mistake.
    for (size_t i = 0; i < skillEffects.size() && i < 4; ++i)
        if (skillEffects[i].giftName == name) return &skillEffects[i];
    return nullptr;
}

void WeaponGloves::GiftStart() {
    if (Player* p = player()) p->StartMeleeGift();
    if (!activeGife) return;
    // Groups with playShow off are left alone here; CloseAllEffect can still switch them, as it
    // does not look at that flag.
    if (const GloveSkillEffect* group = EffectOf(activeGife->giftName); group && group->playShow)
        for (const auto& o : group->effects)
            if (o) o->SetActive(true);
}

void WeaponGloves::AnimComplete() {
    chargeCount = 0;
    if (Player* p = player()) p->EndMeleeGift();
}

// Works in both directions despite its name: true shows the active skill's group and false hides
// it. Charge-level groups are not touched.
void WeaponGloves::CloseAllEffect(bool on) {
    if (!activeGife) return;
    if (const GloveSkillEffect* group = EffectOf(activeGife->giftName))
        for (const auto& o : group->effects)
            if (o) o->SetActive(on);
}

void WeaponGloves::TakeBack() {
    Weapon::TakeBack();
    CloseAllEffect(false);
}

void WeaponGloves::TakeOut() {
    gameObject()->SetActive(true);
    if (Player* p = player()) p->RemoveStation(S::Aim);
    // Stops an earlier draw wait before starting the new one under the same key. Otherwise a quick
    // second draw could have WeaponChanging cleared by the first wait, too early.
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
    DrawWait(engine::Ref<WeaponGloves>(this), Module::ObjectKey(gameObject()));
}

void WeaponGloves::SetGroup(size_t position, bool on) {
    if (position >= skillEffects.size()) return;
    for (const auto& o : skillEffects[position].effects)
        if (o) o->SetActive(on);
}

void WeaponGloves::AddChargeCount(int32_t count) {
    // A level above maxChaegeCount does not change the stored charge.
    if (count <= maxChaegeCount) chargeCount = count;
    if (GloveModelEmission* emission = modelEmission.Get()) emission->AddChargeCount(count);
    // Level n owns group n + 4, so the previous level's group goes off before the new one comes
    // on: level 2 hides group 5 and shows group 6, while level 0 has no predecessor and only shows
    // group 4. SetGroup ignores positions past the end of the list.
    if (count >= 1) SetGroup(static_cast<size_t>(count) + 3, false);
    if (count >= 0) SetGroup(static_cast<size_t>(count) + 4, true);
}

IHurtObject* WeaponGloves::PunchRay(engine::Vector2 offset, engine::RaycastHit& hit) { return CastShot(offset, hit, args().attckDistance); }

void WeaponGloves::PunchHit(IHurtObject* hurt, const engine::RaycastHit& hit, float hpDivisor) { HurtHit(hurt, hit, hpDivisor); }

void WeaponGloves::OnDestroy() {
    // The listener captures this object, so the subscription is dropped before the gloves go away.
    m_studyListener = {};
    Weapon::OnDestroy();
}

// ---- the model's emission ----

void GloveModelEmission::Awake() {
    if (!gloveModelMat) {
        if (auto* skin = GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
            const std::vector<std::shared_ptr<engine::Material>> materials = skin->materials();
            if (materials.size() > 1) gloveModelMat = materials[1];
        }
    }
    // The shader's emission has to be switched on for the picture and colour set later to show.
    if (gloveModelMat) gloveModelMat->EnableKeyword(Keyword);
    m_changeGift = Module::EventCenter::Subscribe(EventKey::ChangeGift, [this](GiftSkill* g) { OnChangeGift(g); });
}

void GloveModelEmission::OnEnable() {
    // Catches up with a skill chosen without an event, as Init does.
    const WeaponGloves* gloves = RigGloves();
    if (gloves && gloves->activeGife) OnChangeGift(gloves->activeGife.get());
}

void GloveModelEmission::OnDestroy() { m_changeGift = {}; }

void GloveModelEmission::SetPicture(size_t index) {
    const GameWeaponManager* rig = GameWeaponManager::Current();
    // A negative emissionID turns into a huge index in the cast to size_t, so this one bound
    // rejects it as well.
    if (!gloveModelMat || !rig || index >= rig->gloveEmission.size()) return;
    gloveModelMat->SetTexture(MapId, rig->gloveEmission[index]);
}

void GloveModelEmission::OnChangeGift(GiftSkill* gift) {
    if (!gift) return;
    SetPicture(static_cast<size_t>(gift->emissionID));
    // White leaves the picture's own colours unchanged.
    if (gloveModelMat) gloveModelMat->SetColor(ColorId, engine::Color::white());
}

void GloveModelEmission::AddChargeCount(int32_t count) {
    // Level 2 shows picture 4 and level 3 picture 5.
    if (count >= 2) SetPicture(static_cast<size_t>(count) + 2);
}

}  // namespace Game
