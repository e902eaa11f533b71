/*
 * Turns tutorial events into timed output lines through callbacks subscribed in the constructor;
 * the handles are kept as members for as long as the narrator exists.
 */
#include "TeachingNarrator.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/progression/Teaching.h"

namespace tomb {
namespace {

double Now() { return engine::Time::realtimeSinceStartup(); }

}  // namespace

TeachingNarrator::TeachingNarrator() {
    m_started = Game::Teaching::onStarted().Subscribe([](const Game::Teaching& lesson) {
        std::printf("tutorial %s started at %.2f s\n", lesson.memberName().c_str(), Now());
    });
    m_hints = Game::Teaching::onHintShown().Subscribe([](const Game::Teaching& lesson, int32_t child) {
        std::printf("tutorial hint %s %d at %.2f s\n", lesson.memberName().c_str(), child, Now());
    });
    // Completion arrives through the event center with just a name, so the text comes from
    // ToString instead of a lesson object.
    m_completed = Module::EventCenter::Subscribe(Game::EventKey::GameTeachComplete, [](Game::TeachingName name) {
        std::printf("tutorial %s complete at %.2f s\n", Game::ToString(name).c_str(), Now());
    });
}

}  // namespace tomb
