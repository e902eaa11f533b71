/*
 * Reads the configuration from its JSON form and serves one cached copy to the program.
 * globleConfig fills the cache from the scene on first success, applies the channel override and
 * passes the channel on to Channel. Read builds a fresh Config and never touches that cache.
 */
#include "framework/assets/Config.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace {

std::shared_ptr<Config>& Cached() {
    static std::shared_ptr<Config> config;
    return config;
}

// Held apart from the cached configuration, so Config::Reset leaves it in place.
std::optional<ChannelType>& ChannelOverride() {
    static std::optional<ChannelType> channel;
    return channel;
}

constexpr std::pair<std::string_view, ChannelType> kChannelNames[] = {
    {"googlePlay", ChannelType::googlePlay}, {"AppStore", ChannelType::AppStore}, {"AppStoreCN", ChannelType::AppStoreCN},
    {"_4399", ChannelType::_4399},           {"TapTap", ChannelType::TapTap},     {"TikTok", ChannelType::TikTok},
    {"Vivo", ChannelType::Vivo},             {"Oppo", ChannelType::Oppo},         {"_7723", ChannelType::_7723},
    {"haoyoukuaibao", ChannelType::haoyoukuaibao},
};

// An integer is cast straight to the enum, while text must match a name in the table exactly,
// including case. On false, `out` keeps its old value.
bool ReadChannel(const engine::Json& v, ChannelType& out) {
    if (v.is_number_integer()) {
        out = static_cast<ChannelType>(v.get<int32_t>());
        return true;
    }
    if (!v.is_string()) return false;
    for (const auto& [name, type] : kChannelNames)
        if (name == v.get<std::string>()) {
            out = type;
            return true;
        }
    return false;
}

}  // namespace

std::shared_ptr<Config> Config::globleConfig() {
    auto& cached = Cached();
    if (cached) return cached;
    engine::World* world = engine::World::Current();
    engine::SceneObject* holder = world ? world->Find("GamePlay") : nullptr;
    const IConfig* source = holder ? holder->GetComponent<IConfig>() : nullptr;
    // Nothing is cached on this way out, so a call made before the scene has its holder does no
    // harm and a later call looks again.
    if (!source) return nullptr;
    cached = source->config();
    // The override is written before SetChannel so that Channel receives the replaced value. It is
    // read only while the cache is being filled: an override set later takes effect after Reset.
    if (cached && ChannelOverride()) cached->channel = *ChannelOverride();
    if (cached) Channel::SetChannel(cached->channel);
    return cached;
}

void Config::Reset() { Cached().reset(); }

void Config::OverrideChannel(std::optional<ChannelType> channel) { ChannelOverride() = channel; }

std::optional<ChannelType> Config::ChannelByName(std::string_view name) {
    for (const auto& [member, type] : kChannelNames)
        if (member == name) return type;
    return std::nullopt;
}

const std::vector<FontInfo>& FontInfo::info() {
    // Static because the function returns a reference, which must outlive the call. The other
    // branch refers into the cached configuration, so the list should not be held across Reset.
    static const std::vector<FontInfo> none;
    auto config = Config::globleConfig();
    return config ? config->font : none;
}

std::shared_ptr<Config> Config::Read(std::string address, std::string_view bytes, std::string& error) {
    engine::Json file;
    if (!engine::ParseJsonText(bytes, file, error)) return nullptr;
    if (!file.is_object()) {
        error = "the configuration is a JSON object";
        return nullptr;
    }
    auto config = std::make_shared<Config>(std::move(address));
    // A missing channel keeps the default googlePlay; one that is present but unreadable fails the
    // whole read.
    if (file.contains("channel") && !ReadChannel(file["channel"], config->channel)) {
        error = "\"channel\" is a channel name or number";
        return nullptr;
    }
    config->commonButtonAudio = file.value("commonButtonAudio", std::string());
    config->ButtonAnalyticsType = file.value("ButtonAnalyticsType", 0);
    // A missing key yields an empty array, so the loop is skipped and the list stays empty.
    for (const engine::Json& kind : file.value("analystic", engine::Json::array())) {
        // Kinds are accepted by name only; a number or an unknown name ends the read with the
        // error below.
        const auto type = kind.is_string() ? EnumFromName<E_AnalyticsType>(kind.get<std::string>()) : std::nullopt;
        if (!type) {
            error = "\"analystic\" holds GameAnalytics, FireBase or Adjust";
            return nullptr;
        }
        config->analystic.push_back(*type);
    }
    for (const engine::Json& entry : file.value("font", engine::Json::array())) {
        // A missing key reads as JSON null and fails the type test, so absent and mistyped fields
        // share one error.
        if (!entry.is_object() || !entry.value("lan", engine::Json()).is_number_integer() ||
            !entry.value("font", engine::Json()).is_string()) {
            error = "a font entry is {\"lan\": number, \"font\": path}";
            return nullptr;
        }
        auto font = engine::Assets::Load<engine::Font>(AssetLoad::GetAssetsPath(entry["font"].get<std::string>()));
        // A malformed entry fails the read, but a font that can't be loaded only drops its own
        // entry.
        if (!font) continue;
        config->font.push_back({entry["lan"].get<int32_t>(), std::move(font)});
    }
    return config;
}

}  // namespace Module
