#pragma once
// The per-widget settings record: sound, analytics key and the channels the widget works on.
#include <cstdint>
#include <string>

#include "framework/core/Channel.h"

namespace Module {

enum class UIButtonFlag : int32_t { NoAudio = 1, Analystics = 2 };
enum class NoChannelLogical : int32_t { None = 0, Hide = 1, Uninteractive = 2 };

constexpr UIButtonFlag operator|(UIButtonFlag a, UIButtonFlag b) {
    return static_cast<UIButtonFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(UIButtonFlag set, UIButtonFlag bit) { return (static_cast<int32_t>(set) & static_cast<int32_t>(bit)) != 0; }

struct ButtonConfig {
    UIButtonFlag flag{};
    // Clip name of this widget's sound.
    std::string audio;
    int32_t analysticsKey = 0;
    // The channels on which the widget works; -1 (AllChannels) every channel.
    ChannelType channel = AllChannels;
    // What the widget does on other channels.
    NoChannelLogical logical = NoChannelLogical::None;

    // The widget works on the build's channel.
    bool OnChannel() const { return Channel::HasChannel(channel); }
};

}  // namespace Module
