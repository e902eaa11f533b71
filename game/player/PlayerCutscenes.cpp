// The player's cut-scenes with monsters: stealth kill, execution, escape and the monster's kill
// of the player, and the glove skill's start and end.
#include "game/level/TimelineCtrl.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"

namespace Game {

void Player::AssMonster(Monster* monster) { (void)monster; }

void Player::ExcuteMonster(Weapon* w, Monster* monster, Module::Damage d) {
    (void)w;
    (void)monster;
    (void)d;
}

void Player::GetoutMonster(Monster* monster) { (void)monster; }

void Player::PlayerDeathTimeline(Monster* monster) {
    (void)monster;
    DeathAnimation();
}

void Player::StartMeleeGift() {}

void Player::EndMeleeGift() {}

void Player::MeleeAttackBtnDown() {}

void Player::MeleeAttackBtnUp() {}

void Player::PlaceTimeline(Module::TimelineController* timeline, Monster* monster, Station s, TimeLineType k, bool recrouch,
                           std::function<void()> onEnd) {
    (void)timeline;
    (void)monster;
    (void)s;
    (void)k;
    (void)recrouch;
    (void)onEnd;
}

void Player::EndMonsterTimeline(Monster* monster, TimeLineType k) {
    (void)monster;
    (void)k;
}

}  // namespace Game
