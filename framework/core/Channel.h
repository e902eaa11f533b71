#pragma once
// The distribution channel of the build and the per-widget channel masks. The channel selects
// the analytics rule folder and switches channel-specific screens, buttons and purchase paths.
#include <array>
#include <cstdint>
#include <string>

#include "framework/core/EnumNames.h"

namespace Module {

// Bit flags of the distribution channels. A build has exactly one; a widget's mask may hold
// several, -1 meaning every channel.
enum class ChannelType : int32_t {
    googlePlay = 1,
    AppStore = 2,
    AppStoreCN = 4,
    _4399 = 8,
    TapTap = 16,
    TikTok = 32,
    Vivo = 64,
    Oppo = 128,
    _7723 = 256,
    haoyoukuaibao = 512,
};

constexpr auto EnumMembers(ChannelType) {
    using M = EnumMember<ChannelType>;
    return std::array{M{ChannelType::googlePlay, "googlePlay"}, M{ChannelType::AppStore, "AppStore"},
                      M{ChannelType::AppStoreCN, "AppStoreCN"}, M{ChannelType::_4399, "_4399"},
                      M{ChannelType::TapTap, "TapTap"},         M{ChannelType::TikTok, "TikTok"},
                      M{ChannelType::Vivo, "Vivo"},             M{ChannelType::Oppo, "Oppo"},
                      M{ChannelType::_7723, "_7723"},           M{ChannelType::haoyoukuaibao, "haoyoukuaibao"}};
}

// The mask that matches every channel.
inline constexpr ChannelType AllChannels = static_cast<ChannelType>(-1);

constexpr ChannelType operator|(ChannelType a, ChannelType b) {
    return static_cast<ChannelType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr ChannelType operator&(ChannelType a, ChannelType b) {
    return static_cast<ChannelType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

class Channel {
public:
    // The build's channel, as the configuration asset gives it (googlePlay until it is set).
    static ChannelType channel() { return current; }
    // Set by whoever reads the configuration asset (its "channel" field) at start-up.
    static void SetChannel(ChannelType type) { current = type; }

    // True unless the build's channel is googlePlay or AppStore.
    static bool isChina() { return current != ChannelType::googlePlay && current != ChannelType::AppStore; }
    // True when the build's channel is AppStore or AppStoreCN.
    static bool isIOS() { return current == ChannelType::AppStore || current == ChannelType::AppStoreCN; }

    // True when the mask shares a bit with the build's channel; -1 matches every channel.
    static bool HasChannel(ChannelType type) { return (type & current) != ChannelType{}; }

    // The channel's member name ("Vivo", "_4399"), as the rule folders are named.
    static std::string Name(ChannelType type) { return EnumToString(type); }

private:
    static inline ChannelType current = ChannelType::googlePlay;
};

}  // namespace Module
