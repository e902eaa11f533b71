/*
 * Turns five monster events into lines on the console. The constructor subscribes one handler to
 * each event and keeps the returned subscriptions in the members; the handlers capture nothing and
 * print at once, so no state is shared between them.
 */
#include "MonsterNarrator.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/monsters/Cat.h"
#include "game/monsters/KindEvents.h"
#include "game/monsters/Monster.h"
#include "game/monsters/projectiles/MonsterProjectile.h"

namespace tomb {
namespace {

double Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

MonsterNarrator::MonsterNarrator() {
    using Game::KindEvents;
    m_hits = KindEvents::onProjectileHit().Subscribe([](const Game::MonsterProjectile& shot, std::string_view what) {
        // The shooter may be gone by the time its projectile hits, so the reference is checked
        // before its name is used.
        const Game::Monster* shooter = shot.monster.Get();
        const std::string from = shooter ? shooter->logName() : std::string("a gone monster");
        // The hit name is a string_view, which need not end in a zero, so its length is passed
        // along with the pointer.
        std::printf("run: %s from %s hit %.*s at %.2f s\n", shot.gameObject()->name().c_str(), from.c_str(), static_cast<int>(what.size()),
                    what.data(), Now());
    });
    m_staggers = KindEvents::onStaggerAnswer().Subscribe([](const Game::Monster& boss, std::string_view skill) {
        std::printf("run: %s answers a stagger with %.*s\n", boss.logName().c_str(), static_cast<int>(skill.size()), skill.data());
    });
    m_drops = KindEvents::onWeaponDropped().Subscribe([](const Game::Monster& owner, const engine::SceneObject& weapon) {
        std::printf("run: %s dropped its weapon %s\n", owner.logName().c_str(), weapon.name().c_str());
    });
    m_escapes = KindEvents::onEscape().Subscribe([](const Game::Monster& monster) {
        std::printf("run: %s flees at %.2f s\n", monster.logName().c_str(), Now());
    });
    m_grabs = Game::Cat::onGrab().Subscribe([] { std::printf("run: a cat grabbed at %.2f s\n", Now()); });
}

}  // namespace tomb
