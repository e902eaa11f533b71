#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Fail(std::string* error, std::string_view what, const std::filesystem::path& path, int err) {
    if (error != nullptr) *error = std::string(what) + " " + path.string() + ": " + std::strerror(err);
    return false;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPath(const std::filesystem::path& file) {
    auto temporary = file;
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view data, std::string* error,
                       const BeforeRename& beforeRename) {
    std::error_code ignored;
    const auto dir = file.parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ignored);
    const auto temporary = TemporaryPath(file);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Fail(error, "cannot write", temporary, errno);
    const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
    const int err = errno;
    ::close(fd);
    if (!written) {
        std::filesystem::remove(temporary, ignored);
        return Fail(error, "cannot write", temporary, err);
    }
    if (beforeRename) beforeRename(temporary);
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int renameErr = errno;
        std::filesystem::remove(temporary, ignored);
        return Fail(error, "cannot replace", file, renameErr);
    }
    SyncDirectory(dir);
    return true;
}

}  // namespace engine
