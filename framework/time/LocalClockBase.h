#pragma once
// What the two persistent clocks share: the text uid (also their ID), the preference key, the
// save at every new whole second and the deletion of the record at completion.
#include <cstdint>
#include <string>

#include "framework/time/Clock.h"

namespace Module {

class LocalClockBase : public Clock {
public:
    const std::string& localUid() const { return m_uid; }
    const std::string& localKey() const { return m_key; }
    // Writes the elapsed time under localKey.
    virtual void Save() = 0;

    // Save at each new second while not past the target (and autoSave).
    void LocalSecond(int32_t second);
    // Deletes the record when present.
    void LocalComplete();
    // Attaches LocalSecond and LocalComplete (again at each call).
    void AttachHandlers();

    bool autoSave = true;

protected:
    LocalClockBase(std::string uid, std::string keyPrefix, float time);

private:
    std::string m_uid;
    std::string m_key;
};

}  // namespace Module
