/*
 * Decides at which frames the world's state is digested, and sends each digest as a hash line to
 * the console, as text to the open dump, or both.
 */
#include "Checkpoints.h"

#include <cstdio>

#include "StateDigest.h"

namespace tomb {

bool Checkpoints::Open(std::string* error) {
    if (dumpFile_.empty()) return true;
    dump_.open(dumpFile_, std::ios::binary | std::ios::trunc);
    if (dump_) return true;
    *error = "cannot write the state file '" + dumpFile_ + "'";
    return false;
}

void Checkpoints::AfterFrame(const engine::World& world, int64_t frame) {
    // The interval must not be zero, since the frame number is divided by it.
    if (every_ && frame % *every_ == 0) Take(world, frame);
}

void Checkpoints::AfterLast(const engine::World& world, int64_t frame) {
    // With an interval of 100, a run ending at frame 250 is taken here, while one ending at 300 is
    // not taken twice.
    if ((every_ || dump_.is_open()) && lastTaken_ != frame) Take(world, frame);
}

void Checkpoints::Take(const engine::World& world, int64_t frame) {
    lastTaken_ = frame;
    const StateDigest digest = TakeStateDigest(world);
    if (every_) std::printf("state hash @%lld: %s\n", static_cast<long long>(frame), Hex16(digest.hash).c_str());
    if (dump_.is_open()) {
        dump_ << "state @" << frame << " " << Hex16(digest.hash) << "\n" << digest.Text();
        dump_.flush();
    }
}

}  // namespace tomb
