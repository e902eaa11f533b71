/*
 * Settles which supply box of a spawner group survives, then runs the survivor's opening. Init
 * holds the draw before the base set-up, so a losing box stops there. OnInteractive opens the
 * popup and runs the logical On event; it doesn't touch the lid, which the two logical handlers
 * lift through the shared OpenLid.
 */
#include "game/level/PropBox.h"

#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "framework/core/Group.h"
#include "framework/data/LocalSave.h"
#include "framework/data/PropSave.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/ui/UIController.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsCreator.h"
#include "game/level/RunLogicalName.h"

namespace Game {
namespace {

bool Is(const std::string& logical, RunLogicalName name) { return logical == Module::EnumToString(name); }

// The spawner's saved record says its prop is gone (a box opened or dropped earlier in the run).
bool RestoredGone(const PropsCreator& creator) {
    // No record, or one that doesn't parse, counts as a box that still exists.
    const std::optional<std::string> text = Module::LocalSave::Read(creator);
    if (!text) return false;
    const std::optional<Module::PropSave> saved = Module::PropSave::FromJson(*text);
    return saved && saved->initStation == Module::SaveStation::Unload;
}

}  // namespace

void PropBox::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    if (creator && !creator->group.empty()) {
        // Every spawner of the group that still has a box joins before the one draw, so the draw
        // is among boxes that exist, whichever box initialises first.
        std::shared_ptr<Module::Group> group;
        // With spawners 11, 12 and 13 in the group and 12 saved as Unload, only 11 and 13 join.
        for (PropsCreator* other : PropsCreator::editorList())
            if (other->group == creator->group && !RestoredGone(*other))
                group = Module::Group::GetGroup(creator->group, static_cast<Module::Group::Member>(other->id));
        // Reached when the loop let nobody in, for example when all the group's records say
        // Unload; this box then joins by its own id.
        if (!group) group = Module::Group::GetGroup(creator->group, static_cast<Module::Group::Member>(creator->id));
        // A box that isn't drawn returns before PropsBase::Init, so the base set-up doesn't run
        // for it.
        if (group->Random() != static_cast<Module::Group::Member>(creator->id)) {
            CommonRun(Module::EnumToString(RunLogicalName::ForceDestroy));
            return;
        }
    }
    PropsBase::Init(logical, propEntity, data);
}

// showBiling answers through this too, so it also turns false once the box leaves Off.
bool PropBox::canInteractive() const { return ContainStation(PropsStation::Off) && PropsBase::canInteractive(); }

bool PropBox::OnInteractive() {
    Module::UIController::Instance().Open("SupplyBox", Module::UITweenType::Fade, {this});
    CommonRun(Module::EnumToString(RunLogicalName::On));
    if (auto play = Module::AudioPlay::Play(OpenSound)) play->SetIgnorePause(true);
    // 0 stands for a box without an entity or row.
    const int32_t rowId = entity && entity->dbData ? entity->dbData->ID : 0;
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::GetPropBox, std::to_string(rowId), false);
    return true;
}

void PropBox::OpenLid() {
    engine::Transform* lid = top.Get();
    engine::Transform* point = openPoint.Get();
    // Both references are needed; with either unset the lid stays put.
    if (!lid || !point) return;
    // Sets an absolute position, so a repeated On doesn't move the lid further.
    lid->SetPosition(point->position());
}

void PropBox::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                            const std::vector<std::string>& args) {
    if (Is(logical, RunLogicalName::On)) OpenLid();
    PropsBase::OnInitLogical(logical, flag, senderArg, args);
}

void PropBox::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                               const std::string& senderArg, const std::vector<std::string>& args) {
    PropsBase::OnRunPerformance(logical, flag, sender, senderArg, args);
    if (Is(logical, RunLogicalName::On)) OpenLid();
}

}  // namespace Game
