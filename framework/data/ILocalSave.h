#pragma once
// The contract of a component whose state goes into the save file through LocalSave.
#include <string>

namespace Module {

class ILocalSave {
public:
    virtual ~ILocalSave() = default;
    // The entry's group (related entries are read and deleted together).
    virtual std::string localGroup() const = 0;
    // The owner's key of the entry (LocalSave prefixes it with the running mission id).
    virtual std::string localUid() const = 0;
    // The data to save, formatted by the owner.
    virtual std::string GetWriteDate() = 0;
};

}  // namespace Module
