/*
 * Ties the keys of stored monster components to C++ members: a plain member goes in as a field,
 * and a value that needs checking or converting goes through a setter. A setter returns false for
 * a value it refuses. The list readers here build their result in a local vector and move it into
 * the component at the end, so a refused list leaves the component's former list alone. The
 * monster kinds are built in layers, with Kind calling AttackFields, which calls MonsterFields,
 * before the caller adds the fields of that kind. RegisterMonsterComponents drives all of this and
 * also hooks the spawners into the objectives.
 */
#include "game/monsters/MonsterComponents.h"

#include <array>
#include <optional>

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EnumNames.h"
#include "game/level/ProgressCtrl.h"
#include "game/monsters/BTTasks.h"
#include "game/monsters/IdleStyle.h"
#include "game/monsters/MonsterCreator.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/monsters/MonsterSensorPoint.h"

namespace Game {
namespace {

using engine::FieldContext;
using engine::Json;

// An enumeration by member name or number.
template <class E>
std::optional<E> EnumValue(const Json& v) {
    // An integer is cast as it stands, without a lookup among the members. A fraction such as 1.0
    // is not an integer to the parser and ends at the empty result below, as a boolean or a null
    // does.
    if (v.is_number_integer()) return static_cast<E>(v.get<int32_t>());
    // Names go through the enumeration's name table, so renaming a member changes which stored
    // text is accepted.
    if (v.is_string()) return Module::EnumFromName<E>(v.get<std::string>());
    return std::nullopt;
}

// [lowest, highest]
bool ReadPair(const Json& v, std::array<int32_t, 2>& out) {
    // Size and types are checked before anything is written, so a refused value leaves the pair as
    // it was. [3, 8] gives {3, 8}, while [3] and [3, 8.5] are refused. The order of the two
    // numbers is not checked, so [8, 3] is stored as it is.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer()) return false;
    out = {v[0].get<int32_t>(), v[1].get<int32_t>()};
    return true;
}

// {"bornStation": 1024, "behavior": "Parallel", "Args": [...]}
bool ReadBorn(const Json& v, BornStation& out) {
    // A null counts as "not set": it succeeds and keeps the defaults of the record.
    if (v.is_null()) return true;
    if (!v.is_object()) return false;
    // A missing key reads as 0 and is no error. The flags are accepted as a number only, while the
    // behavior below may be a number or a member name.
    const Json flags = v.value("bornStation", Json(0));
    const auto behavior = EnumValue<BehaviorType>(v.value("behavior", Json(0)));
    // Both values are checked before the first assignment, so a refused record does not leave the
    // flags changed beside an old behavior.
    if (!flags.is_number_integer() || !behavior) return false;
    out.bornStation = static_cast<MonsterStation>(flags.get<int32_t>());
    out.behavior = *behavior;
    // Without "Args" the reader gets a null value, not an empty list.
    out.Args = Module::ReadBehaviorArgs(v.value("Args", Json()));
    return true;
}

// A level record; unknown keys are refused.
bool ReadLevel(const Json& v, const FieldContext& c, MonsterLeveEditor& out) {
    if (!v.is_object()) return false;
    // The loop runs over the keys that are present, so an absent key keeps the member's default.
    // Keys read before a failing one have already been written to the record, which is why
    // ReadLevels hands in a temporary.
    for (const auto& [key, value] : v.items()) {
        bool ok = true;
        if (key == "dataId") {
            ok = engine::FieldReader<int32_t>::Read(value, c, out.dataId);
        } else if (key == "camp") {
            const auto camp = EnumValue<MonsterCamp>(value);
            // The optional is tested before it is read, so an unknown name fails the record and
            // leaves the camp at its default.
            ok = camp.has_value();
            if (ok) out.camp = *camp;
        } else if (key == "animatorController") {
            ok = engine::ReadAssetField(out.animatorController, value, c, "animator controller");
        } else if (key == "bornStation") {
            // The born and reset stations share one format, and for both a null keeps the
            // defaults.
            ok = ReadBorn(value, out.bornStation);
        } else if (key == "resetStation") {
            ok = ReadBorn(value, out.resetStation);
        } else if (key == "blendInfo") {
            ok = engine::FieldReader<std::vector<std::string>>::Read(value, c, out.blendInfo);
        } else if (key == "patrolType") {
            const auto type = EnumValue<PatrolType>(value);
            ok = type.has_value();
            if (ok) out.patrolType = *type;
        } else if (key == "patrolWaitTime") {
            ok = engine::FieldReader<float>::Read(value, c, out.patrolWaitTime);
        } else if (key == "patrolPoint") {
            ok = engine::FieldReader<std::vector<engine::Ref<engine::Transform>>>::Read(value, c, out.patrolPoint);
        } else if (key == "escapePoint") {
            ok = engine::FieldReader<std::vector<engine::Ref<engine::Transform>>>::Read(value, c, out.escapePoint);
        } else {
            // A misspelt key fails the whole record instead of being dropped silently. A new
            // member of the level record therefore needs its own branch here before data can use
            // it.
            ok = false;
        }
        if (!ok) return false;
    }
    return true;
}

// A list of level records.
bool ReadLevels(const Json& v, const FieldContext& c, std::vector<MonsterLeveEditor>& out) {
    if (!v.is_array()) return false;
    // Sized up front so that each record is read in place, starting from its defaults. One bad
    // record drops the whole batch, and an empty array is valid and clears the list.
    std::vector<MonsterLeveEditor> levels(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        if (!ReadLevel(v[i], c, levels[i])) return false;
    out = std::move(levels);
    return true;
}

// Lenient on purpose of the data: a missing key or a value that is no array gives an empty list,
// and elements that are not strings are skipped. ["a", 3, "b"] gives {"a", "b"}, so later texts
// move up a place.
std::vector<std::string> Texts(const Json& object, const char* key) {
    std::vector<std::string> out;
    if (auto it = object.find(key); it != object.end() && it->is_array())
        for (const auto& e : *it)
            if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

// The level-event senders of a spawner (the prop spawners' form).
bool ReadSenders(MonsterCreator& creator, const Json& v, const FieldContext& c) {
    if (!v.is_array()) return false;
    std::vector<EventSenderEditor> records;
    for (const auto& e : v) {
        EventSenderEditor record;
        // The reference binds to the temporary that value() returns and keeps it alive for the
        // rest of the loop body, which the iterator found below relies on.
        const Json& condition = e.value("eventConditionEditor", Json::object());
        if (auto it = condition.find("sendEventCondition"); it != condition.end()) {
            // An absent condition keeps the record's default, but one that is present and cannot
            // be read stops the whole list with an error.
            const auto value = EnumValue<SendEventCondition>(*it);
            if (!value) {
                c.Error("unknown send condition");
                return false;
            }
            record.eventConditionEditor.sendEventCondition = *value;
        }
        record.eventConditionEditor.args = Texts(condition, "args");
        // The outer list and the number inside each entry share one key. [{"sendEventID": 5,
        // "eventArgs": "x"}] adds the single pair {5, "x"}; a missing number reads as 0 and
        // missing arguments as an empty text.
        for (const auto& event : e.value("sendEventID", Json::array()))
            record.sendEventID.push_back({event.value("sendEventID", 0), event.value("eventArgs", std::string())});
        records.push_back(std::move(record));
    }
    // Reached only when all records were read. These are the editor records;
    // MonsterCreator::ReceiveEvent later builds the live senders from them.
    creator.eventSenders = std::move(records);
    return true;
}

// The level-event receivers of a spawner (the prop spawners' form).
bool ReadReceivers(MonsterCreator& creator, const Json& v, const FieldContext& c) {
    if (!v.is_array()) return false;
    std::vector<EventReciverEditor> records;
    for (const auto& e : v) {
        EventReciverEditor record;
        record.eventID = e.value("eventID", 0);
        // An entry that gives no count gets 1, not 0.
        record.count = e.value("count", 1);
        for (const auto& response : e.value("responseModels", Json::array())) {
            ReceiveLogical logical;
            // Saving is on unless the data turns it off.
            logical.save = response.value("save", true);
            // As with the send condition, an absent command keeps the default and an unreadable
            // one refuses the list.
            if (auto it = response.find("responseID"); it != response.end()) {
                const auto value = EnumValue<RunLogicalName>(*it);
                if (!value) {
                    c.Error("unknown response command");
                    return false;
                }
                logical.responseID = *value;
            }
            logical.args = Texts(response, "args");
            record.responseModels.push_back(std::move(logical));
        }
        records.push_back(std::move(record));
    }
    // Replaces the editor records only; the live receivers come from them in
    // MonsterCreator::ReceiveEvent.
    creator.eventRecivers = std::move(records);
    return true;
}

// Shared by the body part components. The members belong to MonsterPart, so T has to derive from
// it.
template <class T>
void PartFields(const char* name) {
    engine::ComponentRegistry::Register<T>(name)
        .Field("monster", &MonsterPart::monster)
        .Field("skinMesh", &MonsterPart::skinMesh)
        .Field("bloodParent", &MonsterPart::bloodParent)
        .Setter("partDir", [](T& p, const Json& v, const FieldContext&) {
            // An unknown direction reports failure and leaves the part's direction as it was.
            const auto dir = EnumValue<MonsterDir>(v);
            if (dir) p.partDir = *dir;
            return dir.has_value();
        });
}

// The fields every monster kind shares.
template <class T>
void MonsterFields(engine::ComponentType<T>& type) {
    // The members are those of Monster, so T has to derive from it. A field added here reaches
    // each kind registered through Kind.
    type.Field("monsterType", &Monster::monsterType)
        .Field("modelName", &Monster::modelName)
        .Field("eye", &Monster::eye)
        .Field("ear", &Monster::ear)
        .Field("_animator", &Monster::_animator)
        .Field("_navmesh", &Monster::_navmesh)
        .Field("_behaviorTree", &Monster::_behaviorTree)
        .Field("_agentAudio", &Monster::_agentAudio)
        .Field("progressPoint", &Monster::progressPoint)
        .Field("idleStyle", &Monster::idleStyle)
        .Field("fireEff", &Monster::fireEff)
        .Field("eleEff", &Monster::eleEff)
        .Field("assPoint", &Monster::assPoint)
        .Field("deadDestroy", &Monster::deadDestroy)
        .Field("rongjieWaitSecond", &Monster::rongjieWaitSecond)
        .Field("notNav", &Monster::notNav)
        .Setter("idleRange", [](T& m, const Json& v, const FieldContext&) { return ReadPair(v, m.idleRange); })
        .Setter("defaultLevel", [](T& m, const Json& v, const FieldContext& c) { return ReadLevels(v, c, m.defaultLevel); })
        .Setter("animationKey", [](T& m, const Json& v, const FieldContext&) {
            // An empty array is accepted and clears the pairs.
            if (!v.is_array()) return false;
            std::vector<Module::AnimationKeyValue> keys;
            for (const Json& e : v) {
                // Both keys are proven to be strings first, because indexing a constant JSON
                // object with a missing key is undefined. The check goes through value(), which
                // copes with a missing key by giving a null.
                if (!e.is_object() || !e.value("key", Json()).is_string() || !e.value("animation", Json()).is_string()) return false;
                keys.push_back({e["key"].get<std::string>(), e["animation"].get<std::string>()});
            }
            m.animationKey = std::move(keys);
            return true;
        })
        .Setter("behaviorTree", [](T& m, const Json& v, const FieldContext& c) {
            if (!v.is_array()) return false;
            std::vector<std::shared_ptr<Module::AgentBehaviorTree>> trees;
            for (const Json& e : v) {
                std::shared_ptr<Module::AgentBehaviorTree> tree;
                if (!engine::ReadAssetField(tree, e, c, "behaviour tree")) return false;
                // A reference that reads without error but yields no tree is skipped. The list
                // thus holds no null entries, yet it can be shorter than the stored array, so
                // positions in the two need not match.
                if (tree) trees.push_back(std::move(tree));
            }
            // The old trees are released only here, after the last reference was read without
            // failure.
            m.behaviorTree = std::move(trees);
            return true;
        });
}

template <class T>
void AttackFields(engine::ComponentType<T>& type) {
    // The general monster fields come along with the attack fields, so a kind registered through
    // here must not add them again.
    MonsterFields(type);
    type.Field("missPlayerDelayTime", &AttackMonster::missPlayerDelayTime)
        .Field("excPoint", &AttackMonster::excPoint)
        .Field("breakPart", &AttackMonster::breakPart)
        .Field("skinRender", &AttackMonster::skinRender)
        .Field("monsterParts", &AttackMonster::monsterParts);
}

// Returns the registration so that the caller can chain the fields of its own kind. T has to
// derive from AttackMonster for the shared fields to fit.
template <class T>
engine::ComponentType<T> Kind(const char* name) {
    auto type = engine::ComponentRegistry::Register<T>(name);
    AttackFields(type);
    return type;
}

}  // namespace

void RegisterMonsterComponents() {
    // The text is the name under which the component is registered, so it has to stay in step with
    // the stored data even if the class is renamed.
    Kind<MeleeCorpse>("MeleeCorpse")
        .Field("attackPoint", &MeleeCorpse::attackPoint)
        .Field("dao", &MeleeCorpse::dao)
        .Field("dun", &MeleeCorpse::dun);
    Kind<RemoteCorpse>("RemoteCorpse")
        .Field("tweenArrow", &RemoteCorpse::tweenArrow)
        .Field("boxPoint", &RemoteCorpse::boxPoint)
        .Field("jian", &RemoteCorpse::jian)
        .Field("gong", &RemoteCorpse::gong);
    Kind<MummyMonster>("MummyMonster").Field("clawPoint", &MummyMonster::clawPoint);
    Kind<Gnolls>("Gnolls").Field("releaseBall", &Gnolls::releaseBall).Field("attackBounds", &Gnolls::attackBounds);
    // The two Gnolls fields are listed again because registering Gnolls does not pass them on:
    // Kind adds only the Monster and AttackMonster fields.
    Kind<BossGnolls>("BossGnolls")
        .Field("releaseBall", &Gnolls::releaseBall)
        .Field("attackBounds", &Gnolls::attackBounds)
        .Field("rotateBallCreatPoint", &BossGnolls::rotateBallCreatPoint);
    Kind<Anubis>("Anubis")
        .Field("attackBallTransform", &Anubis::attackBallTransform)
        .Field("followCreatePoint", &Anubis::followCreatePoint)
        .Field("faqiuJuji", &Anubis::faqiuJuji);
    Kind<Pharaonic>("Pharaonic")
        .Field("stabPoint", &Pharaonic::stabPoint)
        .Field("continuePoint", &Pharaonic::continuePoint)
        .Field("lunjiPoint", &Pharaonic::lunjiPoint)
        .Field("wavePoint", &Pharaonic::wavePoint)
        .Field("daoguang", &Pharaonic::daoguang);
    // Registered on its own and not through Kind, since it works beside a monster that it points
    // to.
    engine::ComponentRegistry::Register<IdleStyle>("IdleStyle")
        .Field("monster", &IdleStyle::monster)
        .Field("interval", &IdleStyle::interval)
        .Field("styleKey", &IdleStyle::styleKey)
        .Field("triggerKey", &IdleStyle::triggerKey)
        .Field("outFree", &IdleStyle::outFree)
        .Field("autoRandomIdle", &IdleStyle::autoRandomIdle)
        .Setter("range", [](IdleStyle& s, const Json& v, const FieldContext&) { return ReadPair(v, s.range); });
    engine::ComponentRegistry::Register<MonsterSensorPoint>("MonsterSensorPoint").Field("monster", &MonsterSensorPoint::monster);
    // The four parts differ in type and name only; their stored fields are the same.
    PartFields<HeadPart>("HeadPart");
    PartFields<BodyPart>("BodyPart");
    PartFields<ArmPart>("ArmPart");
    PartFields<LegPart>("LegPart");
    // These are the designer settings. Run-time state such as the loaded monster, the restore
    // stage and the built senders is not registered and starts from the class defaults.
    engine::ComponentRegistry::Register<MonsterCreator>("MonsterCreator")
        .Field("id", &MonsterCreator::id)
        .Field("loadNodeID", &MonsterCreator::loadNodeID)
        .Field("unloadNodeID", &MonsterCreator::unloadNodeID)
        .Setter("modeName",
                [](MonsterCreator& m, const Json& v, const FieldContext&) {
                    // ModelPath builds the asset address from this value, so a name that cannot be
                    // read is refused here and not first at load time.
                    const auto name = EnumValue<MonsterModelName>(v);
                    if (name) m.modeName = *name;
                    return name.has_value();
                })
        .Field("loadHide", &MonsterCreator::loadHide)
        .Field("notNav", &MonsterCreator::notNav)
        .Field("dropId", &MonsterCreator::dropId)
        .Field("matchInfo", &MonsterCreator::matchInfo)
        .Field("save", &MonsterCreator::save)
        .Field("_mark", &MonsterCreator::_mark)
        .Setter("levelEditor", [](MonsterCreator& m, const Json& v, const FieldContext& c) { return ReadLevels(v, c, m.levelEditor); })
        .Setter("eventSenders", ReadSenders)
        .Setter("eventRecivers", ReadReceivers)
        .Setter("progress",
                [](MonsterCreator& m, const Json& v, const FieldContext&) {
                    if (!v.is_object()) return false;
                    // -1 means "no objective": ProgressSpawners leaves such a spawner out, so data
                    // without an index does not show up as one.
                    m.progress.index = v.value("index", -1);
                    return true;
                })
        .Setter("extuil", [](MonsterCreator& m, const Json& v, const FieldContext&) {
            if (!v.is_object()) return false;
            // Here "progress" is a bare number, not an object, and it fills the minimap's own
            // index, apart from the objective's index above. {"progress": 3, "mapId": "m1"} gives
            // index 3, map type 0 and map id "m1".
            m.extuil.progress.index = v.value("progress", -1);
            m.extuil.mapType = static_cast<MapType>(v.value("mapType", 0));
            m.extuil.mapId = v.value("mapId", std::string());
            return true;
        });
    // The pool is authoring data, read with the same two-integer check as the other pairs.
    engine::ComponentRegistry::Register<MonsterParent>("MonsterParent")
        .Setter("idPool", [](MonsterParent& p, const Json& v, const FieldContext&) { return ReadPair(v, p.idPool); });
    // Hands over the function and not a list, so the spawners are gathered from the live list at
    // each call and not frozen at start-up.
    ProgressCtrl::SetMonsterSpawners(&MonsterCreator::ProgressSpawners);
    RegisterMonsterTasks();
}

}  // namespace Game
