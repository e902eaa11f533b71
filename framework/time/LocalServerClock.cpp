/*
 * Rebuilds elapsed time from a saved pair of seconds and date, adding the wall-clock time since
 * the save, and writes that pair back at each save.
 */
#include "framework/time/LocalServerClock.h"

#include <algorithm>

#include "framework/core/ExtendUtil.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/core/StringFormat.h"
#include "framework/time/TimeHelper.h"

namespace Module {

LocalServerClock::LocalServerClock(std::string uid, float time)
    : LocalClockBase(std::move(uid), "LocalServerClock_", time) {
    const std::optional<std::string> record = LocalFileMgr::GetString(localKey());
    const size_t split = record ? record->find('_') : std::string::npos;
    // Without a record, or without an underscore in it, the clock keeps time 0 and the target it
    // was given.
    if (split != std::string::npos) {
        const std::string_view text(*record);
        const float stored = ExtendUtil::ToFloat(text.substr(0, split));
        const DateTime saved = ExtendUtil::ToDateTime(text.substr(split + 1));
        // A clock set back since the save counts no time rather than taking time off.
        const double away = std::max(0.0, (TimeHelper::now() - saved).TotalSeconds());
        // With 100 stored and a save 60 seconds ago the clock resumes at 160; the sum is made in
        // double and narrowed once.
        SetCurrentTime(static_cast<float>(static_cast<double>(stored) + away));
        SetTargetTime(Unlimited);
    }
    AttachHandlers();
}

void LocalServerClock::Save() {
    LocalFileMgr::SetString(localKey(), StringFormat::Format("{0}_{1}", currentTime(), TimeHelper::now().ToString()));
}

}  // namespace Module
