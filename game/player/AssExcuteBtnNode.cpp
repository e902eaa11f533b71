/*
 * Keeps one pooled prompt button per monster that can be stealth-killed and turns taps into the
 * kill or the cat grab. Each frame the node first adds entries for the monsters that qualify, then
 * drops stale entries and repositions the remaining buttons. Buttons load through a callback, so
 * an entry can exist without one, and the callback checks that the entry still wants it. The two
 * passes share m_allowed, which is valid only between them.
 */
#include "game/player/AssExcuteBtnNode.h"

#include <algorithm>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/UIController.h"
#include "game/level/EventKey.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/Player.h"

namespace Game {
namespace {

void Show(engine::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}

}  // namespace

// ---- the button ----

void AssExcuteBtn::Start() {
    // The listener holds a Ref instead of a raw this, so a tap that arrives after the button is
    // destroyed does nothing.
    if (Module::UIBtnBase* btn = btnBase.Get()) btn->AddListener([self = engine::Ref<AssExcuteBtn>(this)] {
        if (AssExcuteBtn* b = self.Get()) b->OnClick();
    });
}

void AssExcuteBtn::Take(Monster* m) {
    monster = engine::Ref<Monster>(m);
    // Cleared before SetBtnPos so that a button taken within reach announces its new monster even
    // if it was showing for another one.
    m_btnShown = false;
    const bool cat = m && IsCat(m);
    const size_t index = cat ? 1 : 0;
    m_icon = index < icons.size() ? icons[index] : nullptr;
    if (Module::UIBtnBase* btn = btnBase.Get())
        if (auto* image = btn->GetComponent<engine::Image>()) image->sprite = m_icon;
    SetBtnPos();
    Show(gameObject(), true);
}

bool AssExcuteBtn::IsCat(const Monster* m) { return m && m->modelName == MonsterModelName::Cat; }

void AssExcuteBtn::UpdateNode() {
    Monster* m = monster.Get();
    if (m && m->canAss()) {
        SetBtnPos();
    } else {
        Show(gameObject(), false);
    }
}

void AssExcuteBtn::SetBtnPos() {
    Monster* m = monster.Get();
    Player* player = Player::player();
    const engine::Transform* ass = m ? m->assPoint.Get() : nullptr;
    if (!m || !player) return;
    // A monster without a stealth-kill point is measured and prompted at its own position.
    const engine::Vector3 target = ass ? ass->position() : m->transform()->position();
    // The limit itself is within reach: with assDistance 2, a distance of 2 shows the tappable
    // part and 2.1 the marker.
    const bool outOfReach = engine::Vector3::Distance(player->transform()->position(), target) > player->args().assDistance;
    Show(point.Get(), outOfReach);
    engine::SceneObject* tap = btnBase ? btnBase->gameObject() : nullptr;
    const bool inReach = !outOfReach;
    Show(tap, inReach);
    // Dispatched only on the change into reach: out, in, in, out, in sends the event twice, not
    // three times.
    if (inReach && !m_btnShown) Module::EventCenter::Dispatch(EventKey::AddAssExMonster, m, isAssBtn, this);
    m_btnShown = inReach;
    const engine::Vector2 ui = Module::UIController::Convert3DToUI(player->evCamera(), target);
    transform()->SetLocalPosition({ui.x, ui.y, 0});
}

void AssExcuteBtn::OnClick() {
    Monster* m = monster.Get();
    if (!m) return;
    // The cat is handled before the cast, so it is never passed to AssMonster, even when no grab
    // function is set.
    if (IsCat(m)) {
        if (catGrab()) catGrab()(m);
        return;
    }
    if (dynamic_cast<AttackMonster*>(m)) {
        if (Player* player = Player::player()) player->AssMonster(m);
    }
}

// One function shared by all buttons; the reference lets a caller install the grab by assignment.
std::function<void(Monster*)>& AssExcuteBtn::catGrab() {
    static std::function<void(Monster*)> grab;
    return grab;
}

void AssExcuteBtn::ReturnToPool() {
    monster = {};
    m_btnShown = false;
    m_icon = nullptr;
    Module::ObjectPool::ReturnToPool(static_cast<Module::IPoolObject*>(this));
}

// ---- the node ----

void AssExcuteBtnNode::Start() {
    // The callback captures a raw this, so the subscription must not outlive the node; OnDestroy
    // lets it go.
    m_timelineListener = Module::EventCenter::Subscribe(EventKey::MonsterTimeLine, [this](Monster* m, TimeLineType) {
        if (m) TryRemoveMonster(engine::Ref<Monster>(m));
    });
}

void AssExcuteBtnNode::OnDestroy() { m_timelineListener = {}; }

void AssExcuteBtnNode::Update() {
    // Adding comes first because RefeshDic reuses the canAss answers gathered here.
    RefeshAllMonster();
    RefeshDic();
}

const AssExcuteBtnNode::Entry* AssExcuteBtnNode::Find(const Monster* monster) const {
    for (const Entry& e : assMonsterDic)
        if (e.monster.Get() == monster) return &e;
    return nullptr;
}

void AssExcuteBtnNode::RefeshAllMonster() {
    MonsterCtrl* monsters = MonsterCtrl::Current();
    if (!monsters) return;
    // Iterates over a copy, so a change to exitMonster during the loop cannot invalidate the
    // iteration.
    const std::vector<engine::Ref<Monster>> list = monsters->exitMonster;
    m_allowed.clear();
    for (const engine::Ref<Monster>& ref : list) {
        Monster* m = ref.Get();
        if (!m || !m->canAss()) continue;
        m_allowed.push_back(m);
        TryAddMonster(m);
    }
    m_allowedFresh = true;
}

bool AssExcuteBtnNode::Allowed(Monster* m) const {
    // The answers of this frame's adding pass hold for the rest of the frame.
    if (m_allowedFresh) return std::find(m_allowed.begin(), m_allowed.end(), m) != m_allowed.end() || m->canAss();
    return m->canAss();
}

void AssExcuteBtnNode::RefeshDic() {
    removeMonster.clear();
    // SetBtnPos dispatches an event whose listeners could change assMonsterDic, so the loop walks
    // a copy and removals wait until it ends.
    const std::vector<Entry> entries = assMonsterDic;
    for (const Entry& e : entries) {
        Monster* m = e.monster.Get();
        if (!m || !Allowed(m) || !m->isAlive()) {
            removeMonster.push_back(e.monster);
            continue;
        }
        // Allowed: the button's own test (UpdateNode) would ask the same again.
        if (AssExcuteBtn* btn = e.button.Get()) btn->SetBtnPos();
    }
    // m_allowed holds raw pointers, so its answers must not be used in a later frame, when a
    // monster may be gone.
    m_allowedFresh = false;
    for (const engine::Ref<Monster>& m : removeMonster) TryRemoveMonster(m);
    removeMonster.clear();
}

void AssExcuteBtnNode::TryAddMonster(Monster* monster) {
    if (!monster || Find(monster)) return;
    const engine::Ref<Monster> key(monster);
    // The entry goes in before the load starts, so the callback can find it and the next frame
    // does not request a second button.
    assMonsterDic.push_back({key, {}});
    const engine::Ref<AssExcuteBtnNode> self(this);
    Module::AssetLoad::LoadGameObject<AssExcuteBtn>(assetPath, transform(), std::function<void(AssExcuteBtn*)>([self, key](AssExcuteBtn* btn) {
        if (!btn) return;
        AssExcuteBtnNode* node = self.Get();
        auto it = node ? std::find_if(node->assMonsterDic.begin(), node->assMonsterDic.end(),
                                      [&key](const Entry& e) { return e.monster.Id() == key.Id(); })
                       : std::vector<Entry>::iterator{};
        // The button goes back to the pool if the node, the entry or the monster is gone, or if
        // the entry is already filled. The last can happen when a monster is removed and added
        // again during loading: two loads run, the first fills the new entry and the second is
        // surplus.
        if (!node || it == node->assMonsterDic.end() || it->button || !key.Get()) {
            btn->ReturnToPool();
            return;
        }
        it->button = engine::Ref<AssExcuteBtn>(btn);
        btn->Take(key.Get());
    }));
}

void AssExcuteBtnNode::TryRemoveMonster(const engine::Ref<Monster>& monster) {
    // Compared by Id because Get gives null for every destroyed monster and could match the wrong
    // entry.
    auto it = std::find_if(assMonsterDic.begin(), assMonsterDic.end(), [&monster](const Entry& e) { return e.monster.Id() == monster.Id(); });
    if (it == assMonsterDic.end()) return;
    // Copied out first, since erase invalidates the iterator.
    const engine::Ref<AssExcuteBtn> button = it->button;
    assMonsterDic.erase(it);
    if (AssExcuteBtn* btn = button.Get()) btn->ReturnToPool();
}

}  // namespace Game
