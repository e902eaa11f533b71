/*
 * Keeps the login counters and gives access to the player's saved identity. Init counts the game
 * start, makes sure both save tables have a first row, and then records the login, which updates
 * the counters and tells the onLogin listeners. Counters and the login time live in LocalFileMgr;
 * name, uid and token come from the first player row. The player tables must be registered before
 * Init, or the rows are not created.
 */
#include "framework/data/GameInfo.h"

#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "framework/native/AnalyticsEvent.h"

namespace Module {
namespace {

// Inserts a row with every column at its default when the registered table has none (checked
// again inside the write transaction).
template <class T>
void EnsureFirstRow() {
    SqlService<T>* service = nullptr;
    if (!SqlData::TryGetValue(service)) {
        GameDebug::LogErrorFormat("GameInfo: {0} is not registered", T::Layout().TableName());
        return;
    }
    if (service->tableList().empty()) service->InsertFirst(std::make_shared<T>());
}

// One more, saturating: a counter at its largest value stays there.
int32_t Next(int32_t count) { return count == std::numeric_limits<int32_t>::max() ? count : count + 1; }

// Null when the table is unregistered or empty; the three getters below turn that into an empty
// optional.
std::shared_ptr<PlayerSaveData> FirstPlayerRow() {
    SqlService<PlayerSaveData>* service = nullptr;
    if (!SqlData::TryGetValue(service) || service->tableList().empty()) return nullptr;
    return service->tableList().front();
}

}  // namespace

AsyncLoadProcessPtr GameInfo::Init(AsyncLoadProcessPtr process) {
    if (process != nullptr) process->SetIsDone(false);
    // Goes up once per Init, while LoginCount goes up with each RecordLogin.
    LocalFileMgr::SetInt(EnterGameCountKey, Next(enterGameCount()));
    EnsureFirstRow<PlayerSaveData>();
    EnsureFirstRow<PlayerSvaeDataAdd>();
    RecordLogin();
    if (process != nullptr) process->SetComplete();
    return process;
}

void GameInfo::RecordLogin() {
    SetLoginCount(Next(LoginCount()));
    // Has to be read before SetLoginTime overwrites it, since both the new-day test and the
    // elapsed time need the previous login.
    const DateTime last = LoginTime();
    const DateTime now = DateTime::Now();
    SetLoginTime(now);
    const bool newDay = ExtendUtil::IsNewDay(now, last);
    const TimeSpan elapsed = now - last;
    if (newDay) {
        // On a new day the streak grows if at most 24 hours have passed, and otherwise restarts at
        // 1: from 20:00 to 09:00 the next morning is 13 hours, so 4 becomes 5.
        SetContinueLoginDay(elapsed.TotalDays() <= 1.0 ? Next(ContinueLoginDay()) : 1);
        SetLoginDay(Next(LoginDay()));
        // Inside the new-day branch, so further logins on the third day do not send the event
        // again.
        if (LoginDay() == 3) AnalyticsEvent::SendEvent(AnalyticsType::ThreeDay, {}, true);
    }
    // Comes last, so listeners that read the counters see the values of this login.
    if (!onLogin().Empty()) engine::Guarded("GameInfo.onLogin", [&] { onLogin().Invoke(newDay, elapsed); });
}

int32_t GameInfo::LoginDay() { return LocalFileMgr::GetInt(LoginDayKey); }
void GameInfo::SetLoginDay(int32_t value) { LocalFileMgr::SetInt(LoginDayKey, value); }
int32_t GameInfo::ContinueLoginDay() { return LocalFileMgr::GetInt(ContinueLoginDayKey); }
void GameInfo::SetContinueLoginDay(int32_t value) { LocalFileMgr::SetInt(ContinueLoginDayKey, value); }
int32_t GameInfo::LoginCount() { return LocalFileMgr::GetInt(LoginCountKey); }
void GameInfo::SetLoginCount(int32_t value) { LocalFileMgr::SetInt(LoginCountKey, value); }
DateTime GameInfo::LoginTime() { return LocalFileMgr::GetDateTime(LoginTimeKey); }
void GameInfo::SetLoginTime(DateTime value) { LocalFileMgr::SetDateTime(LoginTimeKey, value); }
int32_t GameInfo::enterGameCount() { return LocalFileMgr::GetInt(EnterGameCountKey); }

std::optional<std::string> GameInfo::PlayerName() {
    // A missing row and a row without a name look the same to the caller.
    auto row = FirstPlayerRow();
    return row ? row->playerName : std::nullopt;
}

std::optional<std::string> GameInfo::serverUid() {
    auto row = FirstPlayerRow();
    return row ? row->playerId : std::nullopt;
}

std::optional<std::string> GameInfo::token() {
    auto row = FirstPlayerRow();
    return row ? row->token : std::nullopt;
}

Delegate<bool, TimeSpan>& GameInfo::onLogin() {
    // Created on first use, so listeners can be added before Init runs.
    static Delegate<bool, TimeSpan> event;
    return event;
}

}  // namespace Module
