#pragma once
// A font: an identity object with named properties ("family", "size").
// File form: {"properties": {"family": "Noto Sans SC"}}.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Font final : public Asset {
public:
    Font(std::string address, NamedProperties properties) : Asset(std::move(address)), properties_(std::move(properties)) {}

    const NamedProperties& properties() const { return properties_; }

    static std::shared_ptr<Font> Read(std::string address, std::string_view bytes, std::string& error);

private:
    NamedProperties properties_;
};

}  // namespace engine
