#pragma once
// Groups of level objects (by object id) of which one member is chosen at random; every group
// is emptied when a level run exits (ChangeBattleScene).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Module {

class Group {
public:
    // A level object's id; 0 is none.
    using Member = uint64_t;

    explicit Group(std::string key) : key_(std::move(key)) {}

    // Adds `tar` to the first registered group with an equal key, or to a new registered group.
    static std::shared_ptr<Group> GetGroup(const std::string& key, Member tar);
    // Disposes every group, then empties the registry.
    static void ChangeBattleScene();

    void AddTar(Member tar);
    // The chosen member: chosen at the first call (RandomHelper::Random), kept afterwards; 0
    // when the group has no members.
    Member Random();
    void SetSetTar(Member tar) { randomObject_ = tar; }
    // Forgets the choice and the members.
    void Dispose();

    const std::string& key() const { return key_; }
    const std::vector<Member>& members() const { return group_; }
    Member randomObject() const { return randomObject_; }

private:
    static std::vector<std::shared_ptr<Group>>& groupList();

    std::string key_;
    std::vector<Member> group_;
    Member randomObject_ = 0;
};

}  // namespace Module
