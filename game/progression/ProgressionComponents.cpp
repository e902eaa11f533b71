#include "game/progression/ProgressionComponents.h"

#include "game/progression/Achievement.h"
#include "game/progression/DailyTask.h"

namespace Game {

void RegisterProgressionComponents() {
    RegisterAchievementKinds();
    RegisterDailyTaskKinds();
}

}  // namespace Game
