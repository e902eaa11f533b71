/*
 * Keeps downloaded images on disk as pairs of files, the image and the address it came from, both
 * named by a hash of the address. Store writes the pair under temporary names and renames the
 * address into place last, and Holds accepts a pair only when the stored address matches. Store
 * does not create the folder, so EnsureFolder has to come first.
 */
#include "framework/net/ImageCache.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Paths.h"
#include "framework/core/GameDebug.h"

namespace Module {
namespace fs = std::filesystem;

namespace {

bool WriteFile(const fs::path& path, std::span<const char> bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Tested after close(), which flushes the buffer, so a failed open and a late write error both
    // give false.
    return static_cast<bool>(out);
}

}  // namespace

fs::path ImageCache::Folder() { return engine::Paths::PersistentData() / "ImageCache" / ""; }

void ImageCache::EnsureFolder() {
    std::error_code ec;
    fs::create_directories(Folder(), ec);
    if (ec) GameDebug::LogError("ImageCache: cannot create " + Folder().string() + ": " + ec.message());
}

int32_t ImageCache::Hash(std::string_view url) {
    uint32_t h = 2166136261u;
    for (unsigned char c : url) {
        h ^= c;
        h *= 16777619u;
    }
    // An empty address keeps the start value 2166136261, which reads as -2128831035 here.
    return static_cast<int32_t>(h);
}

fs::path ImageCache::FilePath(std::string_view url) { return Folder() / std::to_string(Hash(url)); }

fs::path ImageCache::AddressPath(std::string_view url) { return Folder() / (std::to_string(Hash(url)) + ".url"); }

bool ImageCache::Holds(std::string_view url) {
    std::error_code ec;
    if (!fs::is_regular_file(FilePath(url), ec)) return false;
    std::ifstream in(AddressPath(url), std::ios::binary);
    if (!in) return false;
    std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !in.bad() && stored == url;
}

bool ImageCache::Store(std::string_view url, std::span<const uint8_t> png) {
    const fs::path file = FilePath(url);
    const fs::path address = AddressPath(url);
    fs::path fileTmp = file;
    fileTmp += ".tmp";
    fs::path addressTmp = address;
    addressTmp += ".tmp";
    std::error_code ec;
    // The old address goes first, so that no moment pairs an address with another's image.
    bool ok = WriteFile(fileTmp, {reinterpret_cast<const char*>(png.data()), png.size()}) && WriteFile(addressTmp, {url.data(), url.size()});
    if (ok) {
        // Removing a file that does not exist sets no error, so the first store of an address
        // passes this step.
        fs::remove(address, ec);
        ok = !ec;
    }
    if (ok) {
        fs::rename(fileTmp, file, ec);
        ok = !ec;
    }
    if (ok) {
        fs::rename(addressTmp, address, ec);
        ok = !ec;
    }
    if (!ok) {
        // ec is still clear when WriteFile failed, so a reason is added only for a failed remove
        // or rename.
        GameDebug::LogError("ImageCache: cannot write " + file.string() + (ec ? ": " + ec.message() : std::string()));
        fs::remove(fileTmp, ec);
        fs::remove(addressTmp, ec);
    }
    return ok;
}

}  // namespace Module
