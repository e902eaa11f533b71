/*
 * Guards a bag's reward flow with a running flag kept in shared state, which the answer can still
 * reach after the OfferAttempt itself is gone.
 */
#include "game/screens/OfferAttempt.h"

#include "game/commerce/IapResult.h"

namespace Game {

// The flag alone is not enough: once the bag has died or its iap holds no result, the attempt
// counts as closed, so a missing answer does not block the button.
bool OfferAttempt::open() const {
    if (!m_state->running) return false;
    const std::shared_ptr<RewardBag> bag = m_state->bag.lock();
    return bag && bag->iap()->result();
}

bool OfferAttempt::Run(const std::shared_ptr<RewardBag>& bag, Done done) {
    if (!bag || open()) return false;
    const std::shared_ptr<State> state = m_state;
    state->running = true;
    state->bag = bag;
    bag->GetReward(
        [state, done = std::move(done)](const IapResultPtr& result) {
            state->running = false;
            if (done) done(result && result->result == IapResultMessage::Success);
        },
        IapRewardFlag{});
    // No result here means the request was dropped or already answered, so Run returns false.
    if (!bag->iap()->result()) state->running = false;
    return state->running;
}

}  // namespace Game
