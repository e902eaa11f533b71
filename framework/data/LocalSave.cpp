/*
 * Passes save requests to the LocalSaveFile that Init registers, without which reads give none and
 * writes are dropped; changes stay in memory until the per-frame LocalSaveFile::Update writes
 * them.
 */
#include "framework/data/LocalSave.h"

#include <filesystem>

#include "framework/core/LevelRunHook.h"
#include "framework/data/LocalSaveFile.h"

namespace Module {

AsyncLoadProcessPtr LocalSave::Init(AsyncLoadProcessPtr process) {
    LocalSaveFile::InitLocalFile(savePath);
    return process;
}

bool LocalSave::hasSave() {
    const LocalSaveFile* file = LocalSaveFile::Find(savePath);
    // Entries set but not yet written give false while no file is on disk. A file kept on disk
    // unread gives false too, as long as no entry has been set.
    if (file == nullptr || file->info().empty()) return false;
    std::error_code error;
    return std::filesystem::exists(file->filePath(), error);
}

std::string LocalSave::PrefixedKey(std::string_view key) {
    std::string stored = std::to_string(LevelRunHook::missionId());
    stored += key;
    return stored;
}

std::optional<std::string> LocalSave::Read(std::string_view key) { return LocalSaveFile::GetString(savePath, PrefixedKey(key)); }

std::optional<std::vector<std::string>> LocalSave::ReadGroup(std::string_view group) {
    return LocalSaveFile::GetGroup(savePath, group);
}

void LocalSave::Write(std::string_view key, std::string writeData, std::string_view group) {
    LocalSaveFile::SetString(savePath, LocalSaveInfo{std::string(group), PrefixedKey(key), std::move(writeData)});
}

void LocalSave::Delete(std::string_view key) { LocalSaveFile::DeleteKey(savePath, PrefixedKey(key)); }

// Removes the group's entries of every mission, since the stored group carries no mission id.
void LocalSave::DeleteGroup(std::string_view group) { LocalSaveFile::DeleteGroup(savePath, group); }

void LocalSave::DeleteFile() { LocalSaveFile::DeleteFile(savePath); }

}  // namespace Module
