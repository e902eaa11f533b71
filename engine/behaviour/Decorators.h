#pragma once
// The built-in decorators, each over exactly one child.
// - Repeater: runs its child `count` times (or for ever with repeatForever), starting it at most
//   once per tick; with endOnFailure a failing run ends it with failure. It ends with the status
//   of the child's last run.
// - Inverter: running stays running; success becomes failure and failure success.
// - ReturnSuccess / ReturnFailure: running stays running; any end becomes success / failure.
#include <cstdint>

#include "engine/behaviour/ParentTask.h"

namespace engine {

class Repeater final : public Decorator {
public:
    int32_t count = 1;
    bool repeatForever = false;
    bool endOnFailure = false;

    Repeater() : Decorator(BuiltIn{}) {}
    void OnStart() override { runs_ = 0; }
    // Completed runs of the child since the repeater started.
    int32_t runs() const { return runs_; }

private:
    TaskStatus Execute(TreeTick& tick) override;
    int32_t runs_ = 0;
    int64_t lastStartTick_ = -1;
};

// A decorator that maps its child's end: success to `onSuccess`, failure to `onFailure`.
class StatusMapper : public Decorator {
protected:
    StatusMapper(TaskStatus onSuccess, TaskStatus onFailure)
        : Decorator(BuiltIn{}), onSuccess_(onSuccess), onFailure_(onFailure) {}

private:
    TaskStatus Execute(TreeTick& tick) override;
    TaskStatus onSuccess_;
    TaskStatus onFailure_;
};

class Inverter final : public StatusMapper {
public:
    Inverter() : StatusMapper(TaskStatus::Failure, TaskStatus::Success) {}
};

class ReturnSuccess final : public StatusMapper {
public:
    ReturnSuccess() : StatusMapper(TaskStatus::Success, TaskStatus::Success) {}
};

class ReturnFailure final : public StatusMapper {
public:
    ReturnFailure() : StatusMapper(TaskStatus::Failure, TaskStatus::Failure) {}
};

}  // namespace engine
