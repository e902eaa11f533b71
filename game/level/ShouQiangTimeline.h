#pragma once
// ShouQiangTimeline: the pistol scene, playable only while the pistol (weapon 23002) is not
// owned. It reports PlayAnimation with its key after the base part, starts loading the teaching
// monster (no parent; when it arrives it is kept hidden on monsterPoint), keeps the player and
// plays covered; after the cut the nearest merchant of the level strictly within 100 units of
// the cut-scene (the first in list order on a tie) takes the "JessicaAnim" part: her gun hidden,
// she is put on the cut-scene's position and rotation.
//
// Its end, behind the black overlay: the teaching monster shown (when it has arrived), the
// merchant's gun shown, the pistol granted (the prop of weapon row 23002's propId, one unit,
// without its sound), the player put on endPoint and the head set to the local rotation
// (1.5, 0, 0); after the wait the merchant is forgotten.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/level/PlayerTimeline.h"

namespace Game {

class Jessica;

class ShouQiangTimeline : public PlayerTimeline {
public:
    // The pistol's weapon row.
    static constexpr int32_t PistolId = 23002;
    // Merchants at this distance or farther take no part.
    static constexpr float MerchantReach = 100;

    // Where the player is left; where the teaching monster is put.
    engine::Ref<engine::Transform> endPoint, monsterPoint;
    // The player of the current play.
    engine::Ref<Player> _player;
    // The merchant taking part in the current play.
    engine::Ref<Jessica> nJessica;
    // The bundle path of the teaching monster's model.
    std::string teachMonsterPath;
    // The loaded teaching monster.
    engine::Ref<engine::SceneObject> teachMonster;

    const char* kindName() const override { return "ShouQiangTimeline"; }
    // True only while the pistol's weapon entity is not owned.
    bool canPlay() const override;
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack, const Args& args) override;
    void OnComplete() override { CoveredEnd(); }

    // The nearest merchant strictly within MerchantReach of `point`, the first on a tie; null
    // when none.
    static Jessica* NearestMerchant(engine::Vector3 point);

protected:
    bool isStory() const override { return true; }
    void AfterCut() override;
    void CleanUp() override;
    void AfterWait() override { nJessica = nullptr; }

private:
    void LoadTeachMonster();
};

}  // namespace Game
