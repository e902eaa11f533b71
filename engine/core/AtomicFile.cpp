/*
 * Replaces files through a flushed temporary and a rename, and manages the files left beside a
 * target. Write creates the temporary in the target's own folder, so the rename stays within one
 * directory. Leftovers and MovedAside both search that folder through Siblings and tell their
 * files apart by what follows the target's name. MoveAside builds the names that MovedAside later
 * recognises, so UtcStamp and IsStamp must agree on the format.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/Paths.h"
#include "engine/core/WallClock.h"

namespace engine {
namespace {

// One write may take fewer bytes than asked: if 4 of 10 are taken, the next call starts at offset
// 4 with 6 left.
bool WriteAll(int fd, std::string_view data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            // A signal arrived before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder entry itself, so that a finished rename lasts through a power cut. This is
// best effort: a failure here is not reported to the caller.
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Returns false in every case so callers can return its result directly. The error number is a
// parameter because later calls may overwrite errno.
bool Fail(std::string* error, std::string_view what, const std::filesystem::path& path, int err) {
    if (error != nullptr) *error = std::string(what) + " " + path.string() + ": " + std::strerror(err);
    return false;
}

// "yyyyMMdd-HHmmss" of the wall clock's UTC time.
std::string UtcStamp() {
    const int64_t ticks = WallClock::UtcTicks();
    const auto seconds = static_cast<std::time_t>((ticks - WallClock::UnixEpochTicks) / WallClock::TicksPerSecond);
    std::tm utc{};
    // The fallback has the same shape as a real stamp, so IsStamp still accepts it.
    if (gmtime_r(&seconds, &utc) == nullptr) return "00000000-000000";
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                  utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

// Empty text is refused, which makes IsStamp reject a stamp that ends in a bare dash.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "yyyyMMdd-HHmmss" optionally followed by "-N".
bool IsStamp(std::string_view text) {
    // The length test comes first because the fixed offsets need 15 characters: 8 digits, a dash
    // at index 8, then 6 digits. Whatever follows must be empty or a counter such as "-2".
    if (text.size() < 15 || !AllDigits(text.substr(0, 8)) || text[8] != '-' || !AllDigits(text.substr(9, 6))) return false;
    text.remove_prefix(15);
    return text.empty() || (text[0] == '-' && AllDigits(text.substr(1)));
}

// The names in the folder of `file` that start with its name + `infix`, whose remainder
// `accept`s, in name order.
template <class Accept>
std::vector<std::filesystem::path> Siblings(const std::filesystem::path& file, std::string_view infix, Accept accept) {
    std::vector<std::filesystem::path> found;
    // A bare file name is searched for in the current folder, yet the results are built from the
    // original parent path, so they stay bare names too.
    const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    const std::string prefix = file.filename().string() + std::string(infix);
    std::error_code ec;
    // An error on opening or stepping ends the loop, and the names found so far are returned.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the prefix, so accept never sees an empty remainder.
        if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            accept(std::string_view(name).substr(prefix.size())))
            found.push_back(file.parent_path() / name);
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view data, std::string* error,
                       const BeforeRename& beforeRename) {
    std::error_code ignored;
    const auto dir = file.parent_path();
    if (!dir.empty()) Paths::CreatePrivateFolders(dir);
    // mkostemp creates the file exclusively (O_EXCL: a link at that name fails it) with mode 0600.
    std::string temporary = file.string() + std::string(TemporaryInfix) + "XXXXXX";
    // The call overwrites the six X characters in place, so temporary holds the real name from
    // here on.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return Fail(error, "cannot write", temporary, errno);
    const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
    // Saved at once, since close and remove may change errno before the message is built.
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
    // Runs only after the rename, since it is the new folder entry that has to reach the disk.
    SyncDirectory(dir);
    return true;
}

std::vector<std::filesystem::path> AtomicFile::Leftovers(const std::filesystem::path& file) {
    // The remainder must be exactly as long as the random part that Write asks for, which keeps
    // longer sibling names out.
    std::vector<std::filesystem::path> found =
        Siblings(file, TemporaryInfix, [](std::string_view rest) { return rest.size() == 6; });
    std::filesystem::path fixed = file;
    fixed += ".tmp";
    std::error_code ec;
    // The link itself is examined, not its target, so a dangling link at this name is listed too.
    if (std::filesystem::symlink_status(fixed, ec).type() != std::filesystem::file_type::not_found) {
        // Going first keeps name order, because the fixed name is a prefix of the random ones.
        found.insert(found.begin(), fixed);
    }
    return found;
}

bool AtomicFile::RemoveLeftovers(const std::filesystem::path& file) {
    bool clean = true;
    for (const std::filesystem::path& leftover : Leftovers(file)) {
        std::error_code ec;
        std::filesystem::remove(leftover, ec);
        // A file that has already gone gives no error and so still counts as removed.
        clean = clean && !ec;
    }
    return clean;
}

std::optional<std::filesystem::path> AtomicFile::MoveAside(const std::filesystem::path& file, std::string_view tag,
                                                           std::string* error) {
    // The stamp is taken once, so the tries below differ only in their counter.
    const std::string base = file.string() + "." + std::string(tag) + "-" + UtcStamp();
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        // RENAME_NOREPLACE: the rename fails instead of replacing a file already at that name.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            SyncDirectory(file.parent_path());
            return std::filesystem::path(aside);
        }
        // Only a taken name leads to another try; other errors would meet the next name as well.
        if (errno != EEXIST) {
            Fail(error, "cannot move aside", file, errno);
            return std::nullopt;
        }
    }
    // Reached when the plain name and the counters 2 to 999 are all taken.
    Fail(error, "cannot move aside", file, EEXIST);
    return std::nullopt;
}

std::vector<std::filesystem::path> AtomicFile::MovedAside(const std::filesystem::path& file, std::string_view tag) {
    // The remainder splits at its first dash: "bad-" plus a stamp gives the tag "bad". Tags count
    // only when made of lower-case letters. A temporary file also splits this way, into "tmp" and
    // six characters, but those are too short for IsStamp.
    return Siblings(file, ".", [tag](std::string_view rest) {
        const size_t dash = rest.find('-');
        if (dash == std::string_view::npos || dash == 0) return false;
        const std::string_view found = rest.substr(0, dash);
        if (!tag.empty() && found != tag) return false;
        if (!std::all_of(found.begin(), found.end(), [](char c) { return std::islower(static_cast<unsigned char>(c)); }))
            return false;
        return IsStamp(rest.substr(dash + 1));
    });
}

}  // namespace engine
