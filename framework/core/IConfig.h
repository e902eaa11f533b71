#pragma once
// The configuration interface of the entry component: where the app's configuration asset is
// read. The asset type itself comes with the asset layer; here it is only named.
namespace Module {

class Config;

class IConfig {
public:
    virtual ~IConfig() = default;
    // The configuration asset set in the scene, or null.
    virtual Config* config() const = 0;
};

}  // namespace Module
