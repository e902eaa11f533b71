/*
 * Keeps a clock's elapsed time in the preference store. The constructor restores it, ReadData
 * subscribes the handlers, and from then on onSecond saves the time and onComplete deletes the
 * key.
 */
#include "framework/core/LocalClock.h"

#include "framework/core/ExtendUtil.h"
#include "framework/data/LocalFileMgr.h"

namespace Module {

LocalClock::LocalClock(std::string uid, float time)
    : Clock(time), m_uid(std::move(uid)), m_key("LocalClock" + m_uid) {
    ID(ObjectKey::FromText(m_uid));
    if (LocalFileMgr::ContainKey(m_key)) SetCurrentTime(LocalFileMgr::GetFloat(m_key));
}

void LocalClock::ReadData(std::optional<std::string_view> data) {
    if (data) SetCurrentTime(ExtendUtil::ToFloat(*data));
    onSecond.Add(Bind(this, &LocalClock::LocalSecond));
    onComplete.Add(Bind(this, &LocalClock::LocalComplete));
}

void LocalClock::Save() { LocalFileMgr::SetFloat(m_key, currentTime()); }

void LocalClock::LocalSecond(int32_t) {
    // Once the time is past the target nothing is saved, so a late tick does not bring back the
    // key that LocalComplete removes.
    if (autoSave && !(currentTime() > targetTime())) Save();
}

void LocalClock::LocalComplete() { LocalFileMgr::RemoveKey(m_key); }

}  // namespace Module
