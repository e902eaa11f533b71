/*
 * Binds the player's components to the names their fields have in stored trees.
 * RegisterPlayerComponents gives the registry one entry per component type; plain members are
 * bound by pointer, and values that need converting go through a setter. The event lists of
 * PlayerCreator are converted by ReadSenders and ReadReceivers, which lean on EnumValue and Texts
 * for their parts. Both fill a local list first and hand it over after the last record has passed,
 * so a malformed record leaves the component's list as it was.
 */
#include "game/player/PlayerComponents.h"

#include <optional>

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponents.h"
#include "framework/core/EnumNames.h"
#include "game/player/AssExcuteBtnNode.h"
#include "game/player/CameraCtrl.h"
#include "game/player/GameCameraCtrl.h"
#include "game/player/HpDownEffect.h"
#include "game/player/PartDataItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerCreator.h"
#include "game/player/PlayerSensorPoint.h"

namespace Game {
namespace {

using engine::Json;

// An enumeration by member name or number.
template <class E>
std::optional<E> EnumValue(const Json& v) {
    // The number is cast without a check against the members. An empty result means the value is
    // neither form, or that the name look-up found nothing.
    if (v.is_number_integer()) return static_cast<E>(v.get<int32_t>());
    if (v.is_string()) return Module::EnumFromName<E>(v.get<std::string>());
    return std::nullopt;
}

std::optional<std::vector<std::string>> Texts(const Json& v) {
    std::vector<std::string> out;
    // Null counts as an empty list, because the callers pass a null Json when "args" is absent. It
    // must stay distinct from nullopt, which makes the caller reject the whole list.
    if (v.is_null()) return out;
    if (!v.is_array()) return std::nullopt;
    for (const Json& s : v) {
        if (!s.is_string()) return std::nullopt;
        out.push_back(s.get<std::string>());
    }
    return out;
}

// [{"eventConditionEditor": {"sendEventCondition": "Dead", "args": []},
//   "sendEventID": [{"sendEventID": 3, "eventArgs": ""}]}]
bool ReadSenders(const Json& v, std::vector<EventSenderEditor>& out) {
    if (!v.is_array()) return false;
    std::vector<EventSenderEditor> records;
    for (const Json& r : v) {
        if (!r.is_object()) return false;
        EventSenderEditor record;
        // Absent parts fall back step by step: a record of {} gets an empty condition, then
        // condition number 0 with no arguments, and no events to send.
        const Json condition = r.value("eventConditionEditor", Json::object());
        const auto kind = EnumValue<SendEventCondition>(condition.value("sendEventCondition", Json(0)));
        const auto args = Texts(condition.value("args", Json()));
        if (!kind || !args) return false;
        record.eventConditionEditor = {*kind, *args};
        for (const Json& e : r.value("sendEventID", Json::array())) {
            // The event number has no default. When it is absent the look-up yields null, which is
            // not an integer, so the list is rejected.
            if (!e.is_object() || !e.value("sendEventID", Json()).is_number_integer()) return false;
            const Json text = e.value("eventArgs", Json(""));
            if (!text.is_string()) return false;
            record.sendEventID.push_back({e["sendEventID"].get<int32_t>(), text.get<std::string>()});
        }
        records.push_back(std::move(record));
    }
    // The new list replaces the old one instead of adding to it, so an empty array clears it.
    out = std::move(records);
    return true;
}

// [{"eventID": 3, "count": 1, "responseModels": [{"save": true, "responseID": "Show", "args": []}]}]
bool ReadReceivers(const Json& v, std::vector<EventReciverEditor>& out) {
    if (!v.is_array()) return false;
    std::vector<EventReciverEditor> records;
    for (const Json& r : v) {
        // The eventID is required, while the rest has defaults: {"eventID": 3} becomes a receiver
        // with count 1 and no response models.
        if (!r.is_object() || !r.value("eventID", Json()).is_number_integer()) return false;
        EventReciverEditor record;
        record.eventID = r["eventID"].get<int32_t>();
        const Json count = r.value("count", Json(1));
        if (!count.is_number_integer()) return false;
        record.count = count.get<int32_t>();
        for (const Json& m : r.value("responseModels", Json::array())) {
            if (!m.is_object()) return false;
            const auto id = EnumValue<RunLogicalName>(m.value("responseID", Json(0)));
            const auto args = Texts(m.value("args", Json()));
            // A model that leaves out save gets true, so {"responseID": "Show"} reads as save true
            // with no arguments. A save of 1 is refused, since a number is not a boolean.
            const Json save = m.value("save", Json(true));
            if (!id || !args || !save.is_boolean()) return false;
            // The braces fill the model by position, so save, response and arguments must keep
            // this order.
            record.responseModels.push_back({save.get<bool>(), *id, *args});
        }
        records.push_back(std::move(record));
    }
    out = std::move(records);
    return true;
}

}  // namespace

// The quoted names are the keys of stored data, odd spellings included. Renaming one here without
// changing the stored trees would break its link to the member.
void RegisterPlayerComponents() {
    using engine::ComponentRegistry;
    // The tuning is an asset, so its setter passes the field context on to ReadAssetField instead
    // of binding the member directly.
    ComponentRegistry::Register<Player>("Player")
        .Setter("playerArgConfig",
                [](Player& p, const Json& v, const engine::FieldContext& c) {
                    return engine::ReadAssetField(p.playerArgConfig, v, c, "player tuning");
                })
        .Field("characterController", &Player::characterController)
        .Field("cameraRoot", &Player::cameraRoot)
        .Field("standSensors", &Player::standSensors)
        .Field("crouchSensors", &Player::crouchSensors)
        .Field("standSensorPoints", &Player::standSensorPoints)
        .Field("crouchSensorPoints", &Player::crouchSensorPoints)
        .Field("cameraCtrl", &Player::cameraCtrl)
        .Field("timelineAnim", &Player::timelineAnim)
        .Field("timelineCamTrans", &Player::timelineCamTrans)
        .Field("moveSmoothTime", &Player::moveSmoothTime)
        .Field("rotateSmoothTime", &Player::rotateSmoothTime)
        .Field("radius", &Player::radius)
        .Field("mGravity", &Player::mGravity)
        .Field("forveMoveTime", &Player::forveMoveTime);
    // No fields are bound, yet the type still needs its entry for the registry to know the name.
    ComponentRegistry::Register<PlayerSensorPoint>("PlayerSensorPoint");
    // The two event lists are nested records, so they go through the readers above, whose bool
    // result is handed back to the registry.
    ComponentRegistry::Register<PlayerCreator>("PlayerCreator")
        .Setter("eventSender", [](PlayerCreator& p, const Json& v, const engine::FieldContext&) { return ReadSenders(v, p.eventSender); })
        .Setter("eventRecivers",
                [](PlayerCreator& p, const Json& v, const engine::FieldContext&) { return ReadReceivers(v, p.eventRecivers); })
        .Field("flashPoints", &PlayerCreator::flashPoints);
    // The stored name differs from the member here: "uiCamera" fills uiCameraRef.
    ComponentRegistry::Register<CameraCtrl>("CameraCtrl").Field("uiCamera", &CameraCtrl::uiCameraRef);
    ComponentRegistry::Register<GameCameraCtrl>("GameCameraCtrl")
        .Field("evCamera", &GameCameraCtrl::evCamera)
        .Field("evCameraTrans", &GameCameraCtrl::evCameraTrans)
        .Field("pCamera", &GameCameraCtrl::pCamera)
        .Field("pCameraTrans", &GameCameraCtrl::pCameraTrans)
        .Field("fallValue", &GameCameraCtrl::fallValue)
        .Field("smoothTime", &GameCameraCtrl::smoothTime);
    // Reading the icons needs the field context as well as the value, hence a setter beside the
    // plain bindings.
    ComponentRegistry::Register<AssExcuteBtn>("AssExcuteBtn")
        .Field("isAssBtn", &AssExcuteBtn::isAssBtn)
        .Field("btnBase", &AssExcuteBtn::btnBase)
        .Field("point", &AssExcuteBtn::point)
        .Setter("icons", [](AssExcuteBtn& b, const Json& v, const engine::FieldContext& c) { return engine::ReadSprites(v, c, b.icons); });
    ComponentRegistry::Register<AssExcuteBtnNode>("AssExcuteBtnNode").Field("assetPath", &AssExcuteBtnNode::assetPath);
    ComponentRegistry::Register<HpDownEffect>("HpDownEffect")
        .Field("effectImage", &HpDownEffect::effectImage)
        .Field("effectTime", &HpDownEffect::effectTime)
        .Field("toSize", &HpDownEffect::toSize)
        .Setter("toColor", [](HpDownEffect& e, const Json& v, const engine::FieldContext&) { return engine::ReadColor(v, e.toColor); });
    ComponentRegistry::Register<PartDataItem>("PartDataItem")
        .Field("attName", &PartDataItem::attName)
        .Field("upgradeData", &PartDataItem::upgradeData);
}

}  // namespace Game
