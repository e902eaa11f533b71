#pragma once
// The global configuration asset (distribution channel, default click sound, analytics kinds,
// fonts per language), held by the IConfig component of the "GamePlay" object.
//
// File form ("Assets/Bundles/Config/GameConfig.asset"):
//   {"channel": "TapTap" (a ChannelType name or number), "commonButtonAudio": "click",
//    "ButtonAnalyticsType": 3, "analystic": ["GameAnalytics", "FireBase"],
//    "font": [{"lan": 6, "font": "Font/NotoSansSC.font"}, ...]}   (font paths below "Assets/Bundles/")
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "framework/assets/FontInfo.h"
#include "framework/assets/IConfig.h"
#include "framework/core/Channel.h"
#include "framework/core/EnumNames.h"

namespace Module {

enum class E_AnalyticsType : int32_t { GameAnalytics = 0, FireBase = 1, Adjust = 2 };
constexpr auto EnumMembers(E_AnalyticsType) {
    using E = E_AnalyticsType;
    return std::to_array<EnumMember<E>>({{E::GameAnalytics, "GameAnalytics"}, {E::FireBase, "FireBase"}, {E::Adjust, "Adjust"}});
}

class Config final : public engine::Asset {
public:
    explicit Config(std::string address) : Asset(std::move(address)) {}

    ChannelType channel = ChannelType::googlePlay;
    std::string commonButtonAudio;
    int32_t ButtonAnalyticsType = 0;
    std::vector<E_AnalyticsType> analystic;
    std::vector<FontInfo> font;

    // The cached configuration; when none is cached, the `config` of the IConfig component of
    // the "GamePlay" object, cached (and its channel handed to Channel). Null without one.
    static std::shared_ptr<Config> globleConfig();
    // Forgets the cached configuration (the channel override stays).
    static void Reset();
    // A channel that replaces the configuration's when it is read (the runner's --channel);
    // none: the configuration's own.
    static void OverrideChannel(std::optional<ChannelType> channel);
    // The channel of a member name ("googlePlay", "TapTap", ...); none for another text.
    static std::optional<ChannelType> ChannelByName(std::string_view name);

    // Reads the file form; fonts load at once (a missing font is logged and left out).
    static std::shared_ptr<Config> Read(std::string address, std::string_view bytes, std::string& error);
};

}  // namespace Module
