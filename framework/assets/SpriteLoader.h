#pragma once
// Icons by key: the icon index "Config/Icon.txt" (XOR-scrambled JSON with the content setting
// "IconKey": [{"k": icon key, "a": atlas name}, ...]) names the atlas
// "Altas/<name>.spriteatlas" of every icon. Requests for icons of one atlas share one load;
// delivered icons are cached; atlases whose name contains "Common" or "Dynamic" stay loaded.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteAtlas.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

struct IconInfo {
    std::string k;  // icon key
    std::string a;  // atlas name
};

class SpriteLoader {
public:
    using Callback = std::function<void(std::shared_ptr<engine::Sprite>)>;
    static constexpr std::string_view commonAtlas = "Common";
    static constexpr std::string_view dynamicAltas = "Dynamic";
    static constexpr std::string_view AssetOutPutPath = "Config/Icon.txt";

    // Start-up step: clears the done flag, loads the index, marks the process complete (also
    // when the index is empty or missing, with an error in the log).
    static AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);
    // The icon of `key` to `callback`: at once when cached; null (logged "无法找到图片{0}") when the
    // index has no such key; else after its atlas arrives (null when the atlas lacks it).
    static void LoadIcon(std::string_view key, Callback callback, bool isCache = true);
    static std::string abOutPutPath();

    static const std::vector<IconInfo>& loader();
    static bool IsCached(std::string_view key);
    // Forgets the index, the cache and the waiting requests (tests).
    static void Reset();
};

}  // namespace Module
