/*
 * Turns the bytes of a skill file into a loaded asset in two steps, text to JSON and JSON to
 * skill; a failure in either yields null.
 */
#include "framework/actor/SkillAsset.h"

#include "framework/actor/SkillRegistry.h"

namespace Module {

std::shared_ptr<SkillAsset> SkillAsset::Read(std::string address, std::string_view bytes, std::string& error) {
    engine::Json json;
    if (!engine::ParseJsonText(bytes, json, error)) return nullptr;
    std::shared_ptr<Skill> skill = SkillRegistry::Read(json, address, error);
    if (!skill) return nullptr;
    return std::make_shared<SkillAsset>(std::move(address), std::move(skill));
}

}  // namespace Module
