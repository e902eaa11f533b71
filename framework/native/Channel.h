#pragma once
// The distribution channel of the build and the per-widget channel masks.
#include <cstdint>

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
    // Set by whoever reads the configuration asset.
    static void SetChannel(ChannelType type) { current = type; }

    // True unless the build's channel is googlePlay or AppStore.
    static bool isChina() { return current != ChannelType::googlePlay && current != ChannelType::AppStore; }

    // True when the mask shares a bit with the build's channel; -1 matches every channel.
    static bool HasChannel(ChannelType type) { return (type & current) != ChannelType{}; }

private:
    static inline ChannelType current = ChannelType::googlePlay;
};

}  // namespace Module
