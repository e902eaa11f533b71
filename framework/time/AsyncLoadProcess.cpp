/*
 * Counts completed start-up steps and reports them as a fraction of the maximum: 25 completions of
 * 100 give 0.25.
 */
#include "framework/time/AsyncLoadProcess.h"

#include <algorithm>

namespace Module {

void AsyncLoadProcess::SetComplete() {
    m_IsDone = true;
    process1 = std::clamp(process1 + 1, 0, maxProcess);
}

float AsyncLoadProcess::Process() const {
    return std::clamp(static_cast<float>(process1) / static_cast<float>(maxProcess), 0.0f, 1.0f);
}

}  // namespace Module
