#pragma once
// The on-disk image cache of the HTTP client: "<persistent data>/ImageCache/<hash>", one PNG
// file per image address, named by the decimal text of the address's 32-bit hash (it can start
// with "-"). Beside each image, "<hash>.url" holds the full address it was downloaded from, and
// a lookup only answers for the file whose stored address is the one asked for: two addresses
// with the same hash never return each other's image (they replace each other instead).
// Files are never removed by the client.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Module {

class ImageCache {
public:
    // "<persistent data>/ImageCache/".
    static std::filesystem::path Folder();
    // Creates the folder when it does not exist (failures are logged).
    static void EnsureFolder();
    // FNV-1a over the address's bytes, read as a signed 32-bit number: stable across runs.
    static int32_t Hash(std::string_view url);
    // The image file of an address, and the file beside it that holds the address.
    static std::filesystem::path FilePath(std::string_view url);
    static std::filesystem::path AddressPath(std::string_view url);
    // True when the cache holds the image of exactly this address.
    static bool Holds(std::string_view url);
    // Writes the PNG bytes as the image of the address, replacing what the file held. A crash
    // part-way leaves either no entry or a complete one. False (logged) when writing failed.
    static bool Store(std::string_view url, std::span<const uint8_t> png);
};

}  // namespace Module
