/*
 * Registers the cut-scene component types and the way their stored fields are read. Kind registers
 * a type with the fields of the shared controller base and returns the registration, so
 * RegisterCutSceneComponents can chain the fields of each kind onto it. The type field goes
 * through ReadType, which accepts known enum members and nothing else.
 */
#include "game/level/CutSceneComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/level/AssExcuteTimeline.h"
#include "game/level/EndTimeline.h"
#include "game/level/EnterBattleTimeline.h"
#include "game/level/GunShiTimeline.h"
#include "game/level/ShouQiangTimeline.h"
#include "game/level/StoryTimeline.h"
#include "game/level/SuXingTimeline.h"

namespace Game {
namespace {

using engine::FieldContext;
using engine::Json;
using Module::TimelineController;

// An integer must equal the number of a member and a string must be a member's name; the number is
// what gets stored. Anything else, a fraction such as 1.5 included, reports an error and leaves
// t.type unchanged.
bool ReadType(TimelineController& t, const Json& v, const FieldContext& c) {
    if (v.is_number_integer()) {
        const auto number = v.get<int64_t>();
        for (const auto& member : EnumMembers(TimeLineType{})) {
            if (Module::EnumNumber(member.value) != number) continue;
            t.type = static_cast<int32_t>(number);
            return true;
        }
    } else if (v.is_string()) {
        if (const auto member = Module::EnumFromName<TimeLineType>(v.get<std::string>())) {
            t.type = static_cast<int32_t>(*member);
            return true;
        }
    }
    c.Error("not a TimeLineType");
    return false;
}

// The type with the controller's fields.
template <class T>
engine::ComponentType<T> Kind(const char* name) {
    // T must derive from TimelineController, since the pointers below name members of that base. A
    // field added here reaches all the kinds at once.
    engine::ComponentType<T> type = engine::ComponentRegistry::Register<T>(name);
    type.Setter("type", [](T& t, const Json& v, const FieldContext& c) { return ReadType(t, v, c); })
        .Field("playable", &TimelineController::playable)
        .Field("playerPoint", &TimelineController::playerPoint)
        .Field("startHide", &TimelineController::startHide)
        .Field("key", &TimelineController::key);
    return type;
}

}  // namespace

void RegisterCutSceneComponents() {
    // No own fields are chained here, so this kind is read with the controller's fields alone.
    Kind<AssExcuteTimeline>("AssExcuteTimeline");
    Kind<EnterBattleTimeline>("EnterBattleTimeline")
        .Field("_camera", &EnterBattleTimeline::_camera)
        .Field("audioName", &EnterBattleTimeline::audioName);
    Kind<EndTimeline>("EndTimeline").Field("updateCamera", &EndTimeline::updateCamera).Field("_camera", &EndTimeline::_camera);
    Kind<StoryTimeline>("StoryTimeline").Field("endPoint", &StoryTimeline::endPoint);
    Kind<SuXingTimeline>("SuXingTimeline");
    Kind<ShouQiangTimeline>("ShouQiangTimeline")
        .Field("endPoint", &ShouQiangTimeline::endPoint)
        .Field("monsterPoint", &ShouQiangTimeline::monsterPoint)
        .Field("teachMonsterPath", &ShouQiangTimeline::teachMonsterPath);
    Kind<GunShiTimeline>("GunShiTimeline").Field("endPoint", &GunShiTimeline::endPoint);
}

}  // namespace Game
