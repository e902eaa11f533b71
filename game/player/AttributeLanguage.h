#pragma once
// The names of weapon attributes: which language key names an attribute for which weapon kinds.
//
// File form ("Config/AttributeLanguage.asset"):
//   {"configs": [{"attName": "gunAtt", "weaponType": ["HandGun", "Rifle"], "key": "5501"}, ...]}
// `weaponType` is a list of WeaponType member names, or the flags as one number.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/actor/WeaponType.h"

namespace Game {

// One name entry: the attribute, the kinds it is for, the language key.
struct AttributeLangueConfig {
    std::string attName;
    Module::WeaponType weaponType = static_cast<Module::WeaponType>(0);
    std::string key;
};

class AttributeLanguage final : public engine::Asset {
public:
    static constexpr const char* Path = "Config/AttributeLanguage.asset";

    explicit AttributeLanguage(std::string address = {}) : Asset(std::move(address)) {}

    std::vector<AttributeLangueConfig> configs;  // in file order

    // The key of the last entry naming attName whose kinds hold every flag of w; empty when none.
    std::string GetAttKey(std::string_view attName, Module::WeaponType w) const;

    // Reads the file form; an entry of the wrong shape is an error.
    static std::shared_ptr<AttributeLanguage> Read(std::string address, std::string_view bytes, std::string& error);
};

}  // namespace Game
