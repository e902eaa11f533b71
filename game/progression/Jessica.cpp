#include "game/progression/Jessica.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"

namespace Game {

std::vector<engine::Ref<Jessica>>& Jessica::allJessica() {
    static std::vector<engine::Ref<Jessica>> all;
    return all;
}

void Jessica::Register() {
    engine::ComponentRegistry::Register<Jessica>("Jessica").Field("gun", &Jessica::gun).Field("animator", &Jessica::animator);
}

void Jessica::Awake() { allJessica().push_back(engine::Ref<Jessica>(this)); }

void Jessica::OnDestroy() {
    auto& all = allJessica();
    const engine::ObjectId id = Id();
    all.erase(std::remove_if(all.begin(), all.end(), [id](const engine::Ref<Jessica>& j) { return !j || j.Id() == id; }), all.end());
}

}  // namespace Game
