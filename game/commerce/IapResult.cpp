/*
 * Answers questions about the reward by forwarding them to the bag, and copes with having no bag.
 */
#include "game/commerce/IapResult.h"

#include <utility>

#include "game/commerce/IapBag.h"

namespace Game {

IapResult::IapResult(std::shared_ptr<IapBag> bag) : reward(std::move(bag)), m_key(Module::ObjectKey::NewToken()) {}

// Counts content entries, not their amounts.
int32_t IapResult::rewardCount() const { return reward ? static_cast<int32_t>(reward->content().size()) : 0; }

void IapResult::GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    // Without a bag the callback is dropped and never runs.
    if (reward) reward->GetIcon(type, std::move(callback));
}

std::string IapResult::GetText(std::string_view type) { return reward ? reward->GetText(type) : std::string(); }

}  // namespace Game
