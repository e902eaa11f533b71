/*
 * Keeps a registry of stores by key and tells members about each other as they join. GetMatch
 * finds or creates the entry, TryAddToStore announces and appends a member, and RemoveMatch drops
 * the entry once its store is empty. Callbacks run in the middle of an addition and may change the
 * store or the registry, so the code works on copies there.
 */
#include "framework/core/Match.h"

#include <algorithm>

namespace Module {

std::map<std::string, std::shared_ptr<Match>>& Match::matchDic() {
    static std::map<std::string, std::shared_ptr<Match>> registry;
    return registry;
}

std::shared_ptr<Match> Match::GetMatch(const std::string& key) { return GetMatch(key, std::string()); }

std::shared_ptr<Match> Match::GetMatch(const std::string& key, const std::string& tag) {
    auto& dic = matchDic();
    auto it = dic.find(key);
    if (it == dic.end()) it = dic.emplace(key, std::make_shared<Match>(key, tag)).first;
    return it->second;
}

void Match::CleaMatch(const std::string& key) { matchDic().erase(key); }

void Match::ClearTag(const std::string& tag) {
    // The copy allows erasing from the registry inside the loop, and its shared pointers keep the
    // entries alive until the loop ends.
    const auto copy = matchDic();
    for (const auto& [key, match] : copy) {
        if (match->tag_ != tag) continue;
        match->ClearStore();
        matchDic().erase(key);
    }
}

void Match::ClearAll() {
    const auto copy = matchDic();
    for (const auto& [key, match] : copy) match->ClearStore();
    matchDic().clear();
}

void Match::TryAddToStore(IMatch* target) {
    if (!matchStore_) {
        matchStore_.emplace(1, target);
        return;
    }
    // Notified over the members as they stood when the call began.
    const std::vector<IMatch*> present = *matchStore_;
    // Noted before the callbacks, because a member may call RemoveMatch from its callback and so
    // unregister this entry. Only an entry that was registered at the start is put back at the
    // end.
    const auto registered = matchDic().find(matchKey_);
    const bool wasRegistered = registered != matchDic().end() && registered->second.get() == this;
    for (IMatch* member : present) member->OnMatchSuccess({target});
    target->OnMatchSuccess(present);
    if (!matchStore_) matchStore_.emplace();
    matchStore_->push_back(target);
    // try_emplace leaves the key alone if a callback has registered another entry under it.
    // shared_from_this needs this object to be owned by a shared_ptr, as GetMatch makes it.
    if (wasRegistered) matchDic().try_emplace(matchKey_, shared_from_this());
}

bool Match::CanMatch(const std::vector<IMatch*>& matchs) const {
    if (matchs.empty()) return true;
    if (!matchStore_) return false;
    return std::all_of(matchs.begin(), matchs.end(),
                       [&](IMatch* m) { return std::find(matchStore_->begin(), matchStore_->end(), m) != matchStore_->end(); });
}

void Match::RemoveMatch(IMatch* match) {
    if (!matchStore_) return;
    std::erase(*matchStore_, match);
    if (!matchStore_->empty()) return;
    auto& dic = matchDic();
    // The pointer is compared so that a newer entry under the same key is not dropped. The
    // registry may hold the last reference, so nothing may touch this object after the erase.
    if (auto it = dic.find(matchKey_); it != dic.end() && it->second.get() == this) dic.erase(it);
}

void Match::ClearStore() {
    // The store stays present but empty, so the next member to join takes the notifying path and
    // is told with an empty list.
    if (matchStore_) matchStore_->clear();
}

}  // namespace Module
