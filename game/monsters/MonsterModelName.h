#pragma once
// The monster models by kind name: the name is both folder and file of the model's address
// "Monster/{0}/{1}".
#include <array>
#include <cstdint>
#include <string_view>

#include "framework/core/EnumNames.h"

namespace Game {

enum class MonsterModelName : int32_t {
    MeleeCorpse = 0,
    RemoteCorpse = 1,
    MummyMonster = 2,
    Gnolls = 3,
    BossGnolls = 4,
    Anubis = 5,
    Pharaonic = 6,
    Cat = 7,
};

// Member names (the kinds' class names).
constexpr auto EnumMembers(MonsterModelName) {
    using M = Module::EnumMember<MonsterModelName>;
    return std::array{M{MonsterModelName::MeleeCorpse, "MeleeCorpse"}, M{MonsterModelName::RemoteCorpse, "RemoteCorpse"},
                      M{MonsterModelName::MummyMonster, "MummyMonster"}, M{MonsterModelName::Gnolls, "Gnolls"},
                      M{MonsterModelName::BossGnolls, "BossGnolls"},    M{MonsterModelName::Anubis, "Anubis"},
                      M{MonsterModelName::Pharaonic, "Pharaonic"},      M{MonsterModelName::Cat, "Cat"}};
}

}  // namespace Game
