#pragma once
// One offer attempt at a time for a button that sells a bag: while the attempt it started is
// open, Run refuses and open() answers true. A request the flow drops (advertisement cooldown,
// unknown offer state) starts no attempt and leaves the button free. The answer reaches `done`
// once, whatever happened to the button meanwhile (the caller guards its own lifetime).
#include <functional>
#include <memory>

#include "game/commerce/RewardBag.h"

namespace Game {

class OfferAttempt {
public:
    using Done = std::function<void(bool success)>;

    // An attempt this started is still open.
    bool open() const;
    // Runs the bag's flow with no flags unless an attempt is open; true when one was started
    // and is still waiting for its answer.
    bool Run(const std::shared_ptr<RewardBag>& bag, Done done);

private:
    struct State {
        bool running = false;
        std::weak_ptr<RewardBag> bag;
    };
    std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace Game
