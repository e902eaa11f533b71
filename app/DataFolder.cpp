/*
 * Guards the data folder with an flock that lives exactly as long as the DataFolder object,
 * because the object owns the descriptor the lock was taken on. CheckStart touches no lock and can
 * run first; Lock then makes the folder, opens the lock file, takes the lock without waiting and
 * only then writes the process id. A caller that loses the race reads that id back for its error
 * message.
 */
#include "DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "engine/core/Paths.h"
#include "framework/core/ContentSettings.h"
#include "framework/data/SqlData.h"

namespace tomb {
namespace {

// The process id written in a lock file, or empty.
std::string HolderOf(int fd) {
    char text[32] = {};
    // One byte of the buffer is kept back, so at most 31 bytes are read, from offset 0 whatever
    // the descriptor's position.
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return {};
    std::string holder(text, static_cast<size_t>(n));
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' ')) holder.pop_back();
    // Text with anything but digits in it counts as no holder, so the message never shows stray
    // file content.
    return holder.find_first_not_of("0123456789") == std::string::npos ? holder : std::string();
}

}  // namespace

bool DataFolder::CheckStart(std::string* error) {
    if (!Module::ContentSettings::Check(error)) return false;
    const std::optional<std::string> password = Module::ContentSettings::GetText(Module::ContentSettings::SqlPassword);
    return password && Module::SqlData::CheckPassphrase(Module::SqlData::ConfigDbName, *password, error);
}

std::unique_ptr<DataFolder> DataFolder::Lock(const std::filesystem::path& dir, std::string* error, bool* inUse) {
    *inUse = false;
    std::string why;
    if (!engine::Paths::CreatePrivateFolders(dir, &why)) {
        *error = "cannot use the data folder '" + dir.string() + "': " + why;
        return nullptr;
    }
    const std::filesystem::path file = dir / LockFileName;
    // Never through a link planted at the lock file's name.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, engine::Paths::PrivateFileMode);
    if (fd < 0) {
        *error = "cannot use the data folder '" + dir.string() + "': cannot open " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because HolderOf and the string building below can change errno.
        const int err = errno;
        if (err == EWOULDBLOCK) {
            *inUse = true;
            const std::string holder = HolderOf(fd);
            *error = "the data folder '" + dir.string() + "' is in use by another tombgame" +
                     (holder.empty() ? std::string() : " (process " + holder + ")") + "; one runner at a time plays on a data folder";
        } else {
            *error = "cannot use the data folder '" + dir.string() + "': cannot lock " + file.string() + ": " + std::strerror(err);
        }
        ::close(fd);
        return nullptr;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    // The file is emptied only after the lock is held, not with O_TRUNC at the open, so a refused
    // runner cannot wipe the holder's id.
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        // The lock holds without the note of who holds it.
    }
    return std::unique_ptr<DataFolder>(new DataFolder(fd));
}

DataFolder::~DataFolder() { ::close(fd_); }

}  // namespace tomb
