#pragma once
// The stealth-kill prompts of the HUD. AssExcuteBtnNode keeps one pooled button (AssExcuteBtn)
// over every monster that can now be killed from behind (or, for the cat, grabbed): the button
// follows the monster's stealth-kill point on the screen, shows a distance marker while the player
// is out of reach, and starts the stealth kill (or the grab) when tapped. Entries are keyed by a
// weak monster reference, so a destroyed monster reads as gone. A monster named by
// "MonsterTimeLine" loses its prompt at once.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIBtnBase.h"
#include "game/player/PooledBehaviour.h"

namespace Game {

class Monster;

class AssExcuteBtn : public PooledBehaviour {
public:
    // Passed on with "AddAssExMonster".
    bool isAssBtn = true;
    // The tappable part (set on the asset).
    engine::Ref<Module::UIBtnBase> btnBase;
    // Shown while the player is out of reach.
    engine::Ref<engine::SceneObject> point;
    // The picture shown on the button: [0] stealth kill, [1] cat grab.
    std::vector<std::shared_ptr<engine::Sprite>> icons;
    // The monster it belongs to; none when free.
    engine::Ref<Monster> monster;

    // Follows the monster while it may be prompted, else hides.
    void UpdateNode();
    // Marker or tappable part by reach, "AddAssExMonster" when the part has just shown, screen
    // position of the monster's stealth-kill point.
    void SetBtnPos();
    // Stealth kill for a fighting monster, grab for the cat, nothing otherwise.
    void OnClick();
    // Forgets the monster and goes back to its pool.
    void ReturnToPool() override;
    // The picture now on the button (icons[0] or icons[1]); null before it took a monster.
    const std::shared_ptr<engine::Sprite>& shownIcon() const { return m_icon; }
    // Takes the monster: its icon, its position, shown.
    void Take(Monster* m);
    // The monster is the hidden cat (grabbed rather than killed).
    static bool IsCat(const Monster* m);
    // How a tap grabs the cat; empty: a tap on the cat does nothing.
    static std::function<void(Monster*)>& catGrab();

protected:
    void Start() override;

private:
    std::shared_ptr<engine::Sprite> m_icon;
    bool m_btnShown = false;
};

class AssExcuteBtnNode : public engine::Behaviour {
public:
    static constexpr const char* AssetPath = "UI/GameUI/AssBtn.prefab";
    std::string assetPath = AssetPath;

    struct Entry {
        engine::Ref<Monster> monster;
        engine::Ref<AssExcuteBtn> button;  // none while loading
    };
    // One entry per prompted monster, in the order they were added.
    std::vector<Entry> assMonsterDic;
    // Scratch list of the entries to drop this frame.
    std::vector<engine::Ref<Monster>> removeMonster;

    // Gives the monster an entry and starts loading its button; nothing when it has one.
    void TryAddMonster(Monster* monster);
    // Drops the monster's entry; its button (when loaded) goes back to the pool.
    void TryRemoveMonster(const engine::Ref<Monster>& monster);
    // Step 1 of the frame: every killable monster of the monsters' battle system gets an entry.
    void RefeshAllMonster();
    // Step 2: drops the entries no longer allowed, updates the others.
    void RefeshDic();
    // The entry of a monster; null when none.
    const Entry* Find(const Monster* monster) const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // canAss of a monster, answered from this frame's adding pass when it asked already.
    bool Allowed(Monster* m) const;
    Module::Subscription m_timelineListener;
    std::vector<Monster*> m_allowed;
    bool m_allowedFresh = false;
};

}  // namespace Game
