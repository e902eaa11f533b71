#pragma once
// A skill asset file: one stored skill object ({"class": ..., "fields": {...}}, SkillRegistry)
// as a loaded asset, so level records can name skills by address. The skill it holds is the
// asset the skill controller clones; its kind must be registered before the file loads.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "framework/actor/Skill.h"

namespace Module {

class SkillAsset final : public engine::Asset {
public:
    SkillAsset(std::string address, std::shared_ptr<Skill> skill) : engine::Asset(std::move(address)), skill(std::move(skill)) {}

    static std::shared_ptr<SkillAsset> Read(std::string address, std::string_view bytes, std::string& error);

    const std::shared_ptr<Skill> skill;
};

}  // namespace Module
