/*
 * Keeps a clock's elapsed time running while the app is closed. Save stores the time together with
 * the moment of saving, and the constructor adds the time that has passed since then. The handlers
 * then save on onSecond and delete the record on completion.
 */
#include "framework/core/LocalServerClock.h"

#include <algorithm>

#include "framework/core/ExtendUtil.h"
#include "framework/core/StringFormat.h"
#include "framework/core/TimeHelper.h"
#include "framework/data/LocalFileMgr.h"

namespace Module {

LocalServerClock::LocalServerClock(std::string uid, float time)
    : Clock(time), m_uid(std::move(uid)), m_key("LocalServerClock_" + m_uid) {
    ID(ObjectKey::FromText(m_uid));
    const std::optional<std::string> record = LocalFileMgr::GetString(m_key);
    // The record is cut at its first '_', as written by Save. A missing record or one without '_'
    // leaves the clock with the time given to the constructor.
    const size_t split = record ? record->find('_') : std::string::npos;
    if (split != std::string::npos) {
        const std::string_view text(*record);
        const float stored = ExtendUtil::ToFloat(text.substr(0, split));
        const DateTime saved = ExtendUtil::ToDateTime(text.substr(split + 1));
        // A clock set back since the save counts no time rather than taking time off.
        const double away = std::max(0.0, (TimeHelper::now() - saved).TotalSeconds());
        // With 12.5 stored and the save 60 seconds ago, the clock resumes at 72.5. The sum is made
        // in double and narrowed once.
        SetCurrentTime(static_cast<float>(static_cast<double>(stored) + away));
        SetTargetTime(Unlimited);
    }
    // Subscribed after the restore, so setting the time above cannot reach these two handlers.
    onSecond.Add(Bind(this, &LocalServerClock::LocalSecond));
    onComplete.Add(Bind(this, &LocalServerClock::LocalComplete));
}

void LocalServerClock::Save() {
    LocalFileMgr::SetString(m_key, StringFormat::Format("{0}_{1}", currentTime(), TimeHelper::now().ToString()));
}

void LocalServerClock::LocalSecond(int32_t) {
    // A tick past the target must not write the record again after LocalComplete has removed it.
    if (autoSave && !(currentTime() > targetTime())) Save();
}

void LocalServerClock::LocalComplete() { LocalFileMgr::RemoveKey(m_key); }

}  // namespace Module
