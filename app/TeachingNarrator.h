#pragma once
// The run narration of the tutorials, one line each: a lesson started, a hint shown, a lesson
// completed.
#include "framework/core/Delegate.h"

namespace tomb {

class TeachingNarrator {
public:
    TeachingNarrator();

private:
    Module::Subscription m_started;
    Module::Subscription m_hints;
    Module::Subscription m_completed;
};

}  // namespace tomb
