/*
 * Builds the record key and ties saving and deleting to the clock's own callbacks, which reach
 * them once AttachHandlers has run.
 */
#include "framework/time/LocalClockBase.h"

#include "framework/core/LocalFileMgr.h"

namespace Module {

// m_uid is declared before m_key, so it is already filled when the key is joined from it.
LocalClockBase::LocalClockBase(std::string uid, std::string keyPrefix, float time)
    : Clock(time), m_uid(std::move(uid)), m_key(std::move(keyPrefix) + m_uid) {
    ID(ObjectKey::FromText(m_uid));
}

void LocalClockBase::LocalSecond(int32_t) {
    // A time equal to the target still saves.
    if (autoSave && !(currentTime() > targetTime())) Save();
}

void LocalClockBase::LocalComplete() { LocalFileMgr::RemoveKey(m_key); }

void LocalClockBase::AttachHandlers() {
    onSecond.Add(Bind(this, &LocalClockBase::LocalSecond));
    onComplete.Add(Bind(this, &LocalClockBase::LocalComplete));
}

}  // namespace Module
