#pragma once
// Compression: gzip texts carried as Base64, and the zlib streams of the TCP frame payloads.
// Failures reach the caller as exceptions: std::invalid_argument for a text that is not Base64,
// std::runtime_error for a stream that does not inflate or would inflate past its cap.
// Stateless; any thread.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

class CompressTools {
public:
    // Base64 of the gzip stream (RFC 1952, default level) of the text's UTF-8 bytes. The
    // encoding name changes nothing: texts are always UTF-8.
    static std::string CompressString(std::string_view str, std::string_view encoding = "utf-8");
    // The text of the Base64-encoded gzip stream (members one after another are joined;
    // malformed UTF-8 reads as U+FFFD).
    static std::string DecompressString(std::string_view str, std::string_view encoding = "utf-8");

    // A zlib stream (RFC 1950) of the bytes at the given level (1 fastest .. 9 smallest).
    static std::vector<uint8_t> ZlibCompress(std::span<const uint8_t> bytes, int32_t level);
    // The bytes of a zlib stream; more than maxBytes of output is refused (compression bombs).
    static std::vector<uint8_t> ZlibDecompress(std::span<const uint8_t> stream, size_t maxBytes);
};

}  // namespace Module
