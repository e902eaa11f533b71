/*
 * Finds the atlas of an icon key in an index read at start-up, loads that atlas and passes the
 * sprite to the callback. LoadIcon answers from the cache if it can; otherwise it queues the
 * request under the atlas name, and the first one in the queue starts the load. Serve then empties
 * that queue and either keeps or releases the atlas. Init must have finished first, because with
 * an empty index an uncached key ends in a null sprite.
 */
#include "framework/assets/SpriteLoader.h"

#include <deque>

#include "engine/assets/Asset.h"
#include "engine/core/Paths.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/ContentSettings.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace {

struct Waiting {
    std::string key;
    SpriteLoader::Callback callback;
    bool isCache;
};

struct IconState {
    std::vector<IconInfo> loader;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> cache;
    std::map<std::string, std::deque<Waiting>, std::less<>> callbackCache;
    std::map<std::string, AssetHandle<engine::SpriteAtlas>, std::less<>> kept;  // atlases that stay loaded
};

IconState& S() {
    static IconState state;
    return state;
}

void ReadIndex(const std::string& scrambled) {
    const std::string key = ContentSettings::GetText("IconKey").value_or("");
    const auto text = EncryptionHelper::Xor(scrambled, key);
    const engine::Json index = text ? engine::Json::parse(*text, nullptr, false) : engine::Json();
    if (!index.is_array()) {
        GameDebug::LogError("SpriteLoader: the icon index " + std::string(SpriteLoader::AssetOutPutPath) + " cannot be read");
        return;
    }
    // Elements lacking a string "k" or "a" are skipped, and the rest are kept in order.
    for (const engine::Json& e : index)
        if (e.is_object() && e.value("k", engine::Json()).is_string() && e.value("a", engine::Json()).is_string())
            S().loader.push_back({e["k"].get<std::string>(), e["a"].get<std::string>()});
}

void Serve(const std::string& atlasName, const AssetHandle<engine::SpriteAtlas>& handle) {
    IconState& s = S();
    const std::shared_ptr<engine::SpriteAtlas> atlas = handle.Result();
    auto& queue = s.callbackCache[atlasName];
    while (!queue.empty()) {
        // Taken off the queue before its callback runs, because the callback may itself request
        // icons and change the queue.
        Waiting request = std::move(queue.front());
        queue.pop_front();
        std::shared_ptr<engine::Sprite> sprite = atlas ? atlas->GetSprite(request.key) : nullptr;
        // A sprite the atlas lacks is not cached, so a later request for it tries the atlas again.
        // The key may already be present when the same icon was queued twice.
        if (request.isCache && sprite && !s.cache.count(request.key)) s.cache.emplace(request.key, sprite);
        if (request.callback) request.callback(std::move(sprite));
    }
    // A case-sensitive substring test: "UICommon2" stays loaded, "uicommon" does not. An atlas
    // that failed to load takes the release branch whatever its name.
    const bool stays = atlasName.find(SpriteLoader::commonAtlas) != std::string::npos ||
                       atlasName.find(SpriteLoader::dynamicAltas) != std::string::npos;
    if (stays && atlas) {
        s.kept[atlasName] = handle;
    } else {
        AssetHandle<engine::SpriteAtlas> release = handle;
        AssetLoad::Release(release);
    }
}

}  // namespace

AsyncLoadProcessPtr SpriteLoader::Init(AsyncLoadProcessPtr process) {
    if (process) process->SetIsDone(false);
    AssetLoad::PreloadAsset<engine::TextAsset>(AssetOutPutPath, [process](const AssetHandle<engine::TextAsset>& handle) {
        const auto& asset = handle.Result();
        if (!asset || asset->text().empty()) {
            GameDebug::LogError("SpriteLoader: the icon index " + std::string(AssetOutPutPath) + " is empty or missing");
        } else {
            ReadIndex(asset->text());
        }
        // The index has been copied into the loader list by now, so the text asset is no longer
        // needed.
        AssetHandle<engine::TextAsset> release = handle;
        AssetLoad::Release(release);
        if (process) process->SetComplete();
    });
    return process;
}

void SpriteLoader::LoadIcon(std::string_view key, Callback callback, bool isCache) {
    IconState& s = S();
    // The cache is consulted even when isCache is false; that flag only decides whether a newly
    // loaded sprite is stored.
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        if (callback) callback(it->second);
        return;
    }
    const IconInfo* info = nullptr;
    // A linear search in index order, so the first entry wins when a key occurs twice.
    for (const IconInfo& e : s.loader)
        if (e.k == key) {
            info = &e;
            break;
        }
    if (!info) {
        GameDebug::LogErrorFormat("无法找到图片{0}", std::string(key));
        if (callback) callback(nullptr);
        return;
    }
    const std::string atlasName = info->a;
    auto& queue = s.callbackCache[atlasName];
    queue.push_back({std::string(key), std::move(callback), isCache});
    // Three requests for one atlas in a row see sizes 1, 2 and 3, so only the first starts a load
    // and Serve answers all three.
    if (queue.size() != 1) return;  // a load of that atlas is pending
    AssetLoad::PreloadAsset<engine::SpriteAtlas>(
        AssetLoad::GetFolderFilePath(atlasName + ".spriteatlas", AssetFolderType::Altas),
        [atlasName](const AssetHandle<engine::SpriteAtlas>& handle) { Serve(atlasName, handle); });
}

std::string SpriteLoader::abOutPutPath() {
    return (engine::Paths::PackagedData() / "Bundles" / std::string(AssetOutPutPath)).string();
}

const std::vector<IconInfo>& SpriteLoader::loader() { return S().loader; }

bool SpriteLoader::IsCached(std::string_view key) { return S().cache.find(key) != S().cache.end(); }

void SpriteLoader::Reset() { S() = IconState{}; }

}  // namespace Module
