/*
 * Registers the prop component types under the names used in the data and sets how each field is
 * read from JSON. Plain members go through Field; those that need enum names, flags or nested
 * objects go through Setter callbacks, which return false when the value cannot be used.
 * RegisterPropsComponents then calls the registration of the prop kinds and hands other systems
 * the functions they call back.
 */
#include "game/level/PropsComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EnumNames.h"
#include "framework/ui/LookPoint.h"
#include "game/level/DropBag.h"
#include "game/level/EventEditorFields.h"
#include "game/level/MaskLayer.h"
#include "game/level/ProgressCtrl.h"
#include "game/level/PropEntity.h"
#include "game/level/PropKindsComponents.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"

namespace Game {
namespace {

using engine::FieldContext;
using engine::Json;

// Flags as a number or as a list of member names.
bool ReadStation(const Json& v, PropsStation& out) {
    if (v.is_number_integer()) {
        out = static_cast<PropsStation>(v.get<int32_t>());
        return true;
    }
    if (!v.is_array()) return false;
    // Collected in a local so that an unknown name leaves out as it was. A list of Off and Locked
    // gives both bits; an empty list gives None.
    PropsStation flags = PropsStation::None;
    for (const auto& e : v) {
        PropsStation one = PropsStation::None;
        if (!ReadEnumName(e, one)) return false;
        flags = flags | one;
    }
    out = flags;
    return true;
}

bool ReadVector(const Json& v, engine::Vector3& out) {
    // Exactly three numbers are accepted, whole or fractional; otherwise out is left alone.
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& e : v)
        if (!e.is_number()) return false;
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

bool ReadInitLogical(PropsCreator& creator, const Json& v, const FieldContext& c) {
    if (!v.is_object()) return false;
    // Read into a fresh value and moved in at the end, so a bad command or flag leaves the
    // creator's previous setting whole, and a missing runLogical or station takes the default of
    // PropsInitLogical, not the previous value.
    PropsInitLogical logical;
    if (auto it = v.find("runLogical"); it != v.end() && !ReadEnumName(*it, logical.runLogical)) {
        c.Error("unknown command");
        return false;
    }
    if (auto it = v.find("station"); it != v.end() && !ReadStation(*it, logical.station)) {
        c.Error("unreadable flags");
        return false;
    }
    logical.args = ReadTexts(v, "args");
    creator.initLogical = std::move(logical);
    return true;
}

bool ReadSenders(PropsCreator& creator, const Json& v, const FieldContext& c) {
    return ReadEventSenders(v, c, creator.eventSenders);
}

bool ReadReceivers(PropsCreator& creator, const Json& v, const FieldContext& c) {
    return ReadEventReceivers(v, c, creator.eventRecivers);
}

}  // namespace

// The strings are the keys expected in the data, so eventRecivers, creatHide and extuil must keep
// their spelling for existing data to load.
void RegisterPropsComponents() {
    engine::ComponentRegistry::Register<PropsBase>("PropsBase")
        .Field("tipsPoint", &PropsBase::tipsPoint)
        .Field("progressPoint", &PropsBase::progressPoint);
    engine::ComponentRegistry::Register<DropBag>("DropBag").Field("lookpoint", &DropBag::lookpoint);
    engine::ComponentRegistry::Register<PropsCreator>("PropsCreator")
        .Field("id", &PropsCreator::id)
        .Field("group", &PropsCreator::group)
        .Field("staticLoad", &PropsCreator::staticLoad)
        .Field("interactiveTips", &PropsCreator::interactiveTips)
        .Field("uiShowTips", &PropsCreator::uiShowTips)
        .Field("isTrigger", &PropsCreator::isTrigger)
        .Setter("model", [](PropsCreator& p, const Json& v, const FieldContext&) { return ReadEnumName(v, p.model); })
        .Field("creatHide", &PropsCreator::creatHide)
        .Setter("bounds",
                [](PropsCreator& p, const Json& v, const FieldContext&) {
                    engine::Vector3 center, size;
                    // A missing part falls back alone: an object with only a size of 2, 2, 2 gets
                    // its centre at 0, 0, 0, and an empty object gets size 1, 1, 1. A part that is
                    // present but malformed rejects the field and leaves bounds unchanged.
                    if (!v.is_object() || !ReadVector(v.value("center", Json::array({0, 0, 0})), center) ||
                        !ReadVector(v.value("size", Json::array({1, 1, 1})), size))
                        return false;
                    p.bounds = engine::Bounds(center, size);
                    return true;
                })
        .Field("loadNodeID", &PropsCreator::loadNodeID)
        .Field("unloadNodeID", &PropsCreator::unloadNodeID)
        .Field("unloadUnDestroy", &PropsCreator::unloadUnDestroy)
        .Field("initNodeID", &PropsCreator::initNodeID)
        .Field("initLocalCount", &PropsCreator::initLocalCount)
        .Field("remainInteractiveCount", &PropsCreator::remainInteractiveCount)
        .Field("count", &PropsCreator::count)
        .Field("save", &PropsCreator::save)
        .Setter("initLogical", ReadInitLogical)
        .Field("matchInfo", &PropsCreator::matchInfo)
        .Field("sceneObject", &PropsCreator::sceneObject)
        .Setter("eventSenders", ReadSenders)
        .Setter("eventRecivers", ReadReceivers)
        .Field("props", &PropsCreator::props)
        .Setter("extuil", [](PropsCreator& p, const Json& v, const FieldContext&) {
            // A missing progress becomes -1, a missing mapType 0 and a missing mapId an empty
            // text, so reading an object overwrites all three.
            if (!v.is_object()) return false;
            p.progress.index = v.value("progress", -1);
            p.extuilMapType = static_cast<MapType>(v.value("mapType", 0));
            p.extuilMapId = v.value("mapId", std::string());
            return true;
        });
    RegisterPropKindsComponents();
    PropEntity::RegisterKinds();
    ProgressCtrl::SetPropSpawners(&PropsCreator::ProgressSpawners);
    // Stored as a function, so the layers are looked up on each call and not at registration.
    Module::LookPoint::sightLayers() = [] {
        return Module::LookPoint::SightLayers{MaskLayer::LookPointBlock(), MaskLayer::Playerlayer()};
    };
}

}  // namespace Game
