#pragma once
// Key stores through which props and bag items find the items that fit them. Entries live in
// one registry by key; members are compared by identity and must leave (RemoveMatch) before
// they are destroyed.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/IMatch.h"

namespace Module {

class Match : public std::enable_shared_from_this<Match> {
public:
    Match(std::string matchKey, std::string tag) : matchKey_(std::move(matchKey)), tag_(std::move(tag)) {}

    // The registered entry of `key`, created (with `tag`) when absent; an existing tag is kept.
    static std::shared_ptr<Match> GetMatch(const std::string& key);
    static std::shared_ptr<Match> GetMatch(const std::string& key, const std::string& tag);
    // Removes the key's entry from the registry; its store is untouched.
    static void CleaMatch(const std::string& key);
    // Empties the store of every entry tagged `tag` and removes those entries.
    static void ClearTag(const std::string& tag);
    // Empties every store, then the registry.
    static void ClearAll();

    // Tells the present members (each with [target]) and then target (with all of them), then
    // appends target; the first member creates the store and is told nothing. An entry that
    // left the registry while its members were told (its last member left) is registered again.
    void TryAddToStore(IMatch* target);
    // True when every given member is in the store (an empty list is always true).
    bool CanMatch(const std::vector<IMatch*>& matchs) const;
    // Removes every occurrence; an emptied store takes this entry out of the registry.
    void RemoveMatch(IMatch* match);
    void ClearStore();

    const std::string& matchKey() const { return matchKey_; }
    const std::string& tag() const { return tag_; }
    const std::optional<std::vector<IMatch*>>& matchStore() const { return matchStore_; }
    std::string ToString() const { return matchKey_; }

private:
    static std::map<std::string, std::shared_ptr<Match>>& matchDic();

    std::string matchKey_;
    std::string tag_;
    std::optional<std::vector<IMatch*>> matchStore_;
};

}  // namespace Module
