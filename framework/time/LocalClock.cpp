/*
 * Loads the stored float into the elapsed time at construction; ReadData can then replace it, and
 * only that call hooks up the saving and deleting of the record.
 */
#include "framework/time/LocalClock.h"

#include "framework/core/ExtendUtil.h"
#include "framework/core/LocalFileMgr.h"

namespace Module {

LocalClock::LocalClock(std::string uid, float time) : LocalClockBase(std::move(uid), "LocalClock", time) {
    if (LocalFileMgr::ContainKey(localKey())) SetCurrentTime(LocalFileMgr::GetFloat(localKey()));
}

void LocalClock::ReadData(std::optional<std::string_view> data) {
    if (data) SetCurrentTime(ExtendUtil::ToFloat(*data));
    AttachHandlers();
}

void LocalClock::Save() { LocalFileMgr::SetFloat(localKey(), currentTime()); }

}  // namespace Module
