/*
 * Lets start-up go on or leads it to the exit, one step for the real name and one for play time.
 * The play-time step looks at the stored userType first and asks the bridge only when that is not
 * "1". The replaceable hooks live in one function-local static that both SetHooks and the steps
 * use.
 */
#include "framework/shell/AntiaddictionGate.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/core/GameDebug.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/native/AntiaddictionSDKBase.h"
#include "framework/native/CommonBase.h"
#include "framework/native/SDKMgr.h"

namespace Module {
namespace {

constexpr int32_t kPlayerRow = 1;

// A table that is not loaded and a missing row both give nullopt, which PlayTimeStep treats as not
// "1".
std::optional<std::string> ReadUserTypeFromTable() {
    SqlService<PlayerSaveData>* service = nullptr;
    if (!SqlData::TryGetValue(service)) return std::nullopt;
    for (const auto& row : service->tableList())
        if (row && row->ID == kPlayerRow) return row->userType;
    return std::nullopt;
}

void WriteUserTypeToTable(const std::string& userType) {
    SqlService<PlayerSaveData>* service = nullptr;
    if (!SqlData::TryGetValue(service)) {
        GameDebug::LogError("AntiaddictionGate: the player table is not loaded; userType not written");
        return;
    }
    service->Update([](const PlayerSaveData& row) { return row.ID == kPlayerRow; }, "userType", userType);
}

AntiaddictionGate::Hooks& Current() {
    static AntiaddictionGate::Hooks hooks;
    return hooks;
}

// With a message box the exit action is handed over and runs when the box calls it; without one it
// runs at once.
void ShowNotice(std::function<void()> exit) {
    const std::string title(AntiaddictionGate::NoTimeTitle), text(AntiaddictionGate::NoTimeText),
        button(AntiaddictionGate::NoTimeButton);
    // The hook is copied, so it stays alive even if the hooks are replaced during the call.
    if (auto show = Current().showNotice) {
        show(title, text, button, std::move(exit));
        return;
    }
    engine::Log::Info(title + ": " + text);
    exit();
}

}  // namespace

void AntiaddictionGate::SetHooks(Hooks hooks) { Current() = std::move(hooks); }

void AntiaddictionGate::Reset() { Current() = Hooks{}; }

void AntiaddictionGate::ExitGame() {
    if (auto common = SDK::SDKMgr::GetInstance().MyCommon())
        common->ExitGame();
    else
        engine::Application::Quit();
}

void AntiaddictionGate::RealNameStep(std::function<void()> next) {
    const auto bridge = SDK::SDKMgr::GetInstance().MyAntiaddictionSDKBase();
    // A missing bridge counts as registered: the step goes on without a dialog.
    if (!bridge || bridge->IsRegistered()) {
        if (next) next();
        return;
    }
    // `next` moves into the callback, which keeps it for an answer that comes after this method
    // has returned.
    bridge->ShowRealNameDialog([next = std::move(next)](const std::string& state) {
        AnalyticsEvent::SendEvent(AnalyticsType::Shiming, {}, true);
        if (state == "0") {
            if (next) next();
        } else {
            ExitGame();
        }
    });
}

void AntiaddictionGate::PlayTimeStep(std::function<void()> next) {
    const Hooks& hooks = Current();
    // A set hook replaces the table entirely; its nullopt does not fall back to the table.
    const std::optional<std::string> userType = hooks.readUserType ? hooks.readUserType() : ReadUserTypeFromTable();
    // An empty optional compares unequal to "1", so it needs no test of its own.
    if (userType == "1") {
        if (next) next();
        return;
    }
    const auto bridge = SDK::SDKMgr::GetInstance().MyAntiaddictionSDKBase();
    // Without a bridge the step behaves as for user type 0.
    if (bridge && bridge->GetUserType() != 0) {
        if (auto close = hooks.closeLoading) close();
        ShowNotice(&AntiaddictionGate::ExitGame);
        return;
    }
    // Once "1" is stored, a later run ends at the check above without asking the bridge.
    if (auto write = hooks.writeUserType)
        write("1");
    else
        WriteUserTypeToTable("1");
    if (next) next();
}

}  // namespace Module
