/*
 * Turns clip names into loaded clips and keeps the list of live handles. Lookup finds or makes the
 * record of a name, and LoadClip fills the clip into that record, so later requests skip the table
 * search and the load. Requests that arrive while a clip is loading wait in a list under its name
 * and are answered together.
 */
#include "framework/audio/AudioPlayService.h"

#include <algorithm>

#include "engine/audio/AudioClipAsset.h"
#include "engine/core/Log.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/GameDebug.h"
#include "framework/data/SqlData.h"
#include "framework/data/tables/AudioData.h"

namespace Module {

AudioPlayService& AudioPlayService::Get() {
    static AudioPlayService state;
    return state;
}

void AudioPlayService::Report(std::string_view text) const {
    if (isLog) GameDebug::LogError(text);
}

std::shared_ptr<AudioInfo> AudioPlayService::Lookup(std::string_view name) {
    if (auto it = audioPath.find(name); it != audioPath.end()) return it->second;
    if (unknownNames.contains(name)) {
        Report("无法找到音频文件: " + std::string(name));
        return nullptr;
    }
    SqlService<AudioData>* table = nullptr;
    // Only a search of a present table marks a name as unknown. Without the table the miss is not
    // remembered, and the next request searches again.
    if (SqlData::TryGetValue(table)) {
        const auto& rows = table->tableList();
        auto row = std::find_if(rows.begin(), rows.end(), [name](const auto& r) { return r && r->name == name; });
        if (row != rows.end()) {
            auto info = std::make_shared<AudioInfo>(std::string(name), (*row)->path);
            audioPath.emplace(std::string(name), info);
            return info;
        }
        // The table is loaded once at start-up: a name it lacks stays unknown.
        unknownNames.emplace(name);
    }
    Report("无法找到音频文件: " + std::string(name));
    return nullptr;
}

void AudioPlayService::LoadClip(const std::shared_ptr<AudioInfo>& info, ClipCallback callback) {
    if (info->clip) {
        callback(info->clip);
        return;
    }
    auto& waiting = loading[info->name];
    waiting.push_back(std::move(callback));
    // The first waiter starts the load and has to be queued before it, so that it is found even if
    // the answer comes at once.
    if (waiting.size() > 1) return;  // its load is under way
    const std::string name = info->name;
    const std::string path = info->path;
    // The record is held weakly: if it is gone when the load ends, the waiters still get the clip.
    AssetLoad::PreloadAsset<engine::AudioClipAsset>(path, [name, path, weak = std::weak_ptr<AudioInfo>(info)](
                                                                  const AssetHandle<engine::AudioClipAsset>& handle) {
        AudioPlayService& s = Get();
        std::shared_ptr<engine::AudioClip> clip;
        if (handle.Succeeded() && handle.Result()) clip = handle.Result()->clip();
        auto record = weak.lock();
        if (record && clip) record->clip = clip;
        // The clip is held by its record; the load's handle is done with.
        AssetLoad::Release(path);
        // The list leaves the map before the calls, so a waiter that asks for the same name again
        // opens a new list instead of growing the one being walked.
        auto node = s.loading.extract(name);
        if (node.empty()) return;
        for (auto& waiter : node.mapped()) {
            engine::Guarded("AudioPlay clip arrival", [&] { waiter(clip); });
        }
    });
}

// Matches by address and does nothing for a handle not in the list. The erased entry may be the
// last owner, so a caller that goes on using the handle needs its own pointer.
void AudioPlayService::Unregister(const AudioPlay* play) {
    auto it = std::find_if(allPlay.begin(), allPlay.end(), [play](const AudioPlayPtr& p) { return p.get() == play; });
    if (it != allPlay.end()) allPlay.erase(it);
}

void AudioPlayService::Forget(const Audio* audio) {
    const engine::ObjectId id = audio->Id();
    // Walking from the end keeps the indices still to visit valid after an erase.
    for (size_t i = allPlay.size(); i-- > 0;) {
        if (allPlay[i]->audioSource.Id() == id) allPlay.erase(allPlay.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

}  // namespace Module
