#include "framework/core/Group.h"

#include <algorithm>

#include "framework/core/RandomHelper.h"

namespace Module {

std::vector<std::shared_ptr<Group>>& Group::groupList() {
    static std::vector<std::shared_ptr<Group>> registry;
    return registry;
}

std::shared_ptr<Group> Group::GetGroup(const std::string& key, Member tar) {
    auto& list = groupList();
    for (const auto& g : list)
        if (g->key_ == key) {
            g->AddTar(tar);
            return g;
        }
    auto g = std::make_shared<Group>(key);
    g->AddTar(tar);
    list.push_back(g);
    return g;
}

void Group::ChangeBattleScene() {
    auto& list = groupList();
    for (const auto& g : list) g->Dispose();
    list.clear();
}

void Group::AddTar(Member tar) {
    if (std::find(group_.begin(), group_.end(), tar) == group_.end()) group_.push_back(tar);
}

Group::Member Group::Random() {
    if (randomObject_ == 0) randomObject_ = RandomHelper::Random(group_);
    return randomObject_;
}

void Group::Dispose() {
    randomObject_ = 0;
    group_.clear();
}

}  // namespace Module
