#pragma once
// The contract of the component that holds the app's configuration asset (the entry component
// on the "GamePlay" object).
#include <memory>

namespace Module {

class Config;

class IConfig {
public:
    virtual ~IConfig() = default;
    // The configuration asset set in the scene, or null.
    virtual std::shared_ptr<Config> config() const = 0;
};

}  // namespace Module
