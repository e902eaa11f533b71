/*
 * Compresses and restores data with zlib in two formats: the string methods use gzip wrapped in
 * Base64, the byte methods use the plain zlib format. Both pairs share Deflate and Inflate, which
 * differ only in the window argument and, for inflating, the size limit and the handling of joined
 * streams. Failures are thrown, so no partial result is returned.
 */
#include "framework/net/CompressTools.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

#include "framework/core/EncryptionHelper.h"
#include "framework/core/Utf8.h"

namespace Module {
namespace {

constexpr int ZlibWindow = 15;
// In zlib's convention 15 is the largest window (32 KB), and adding 16 asks for a gzip header and
// trailer instead of the zlib ones.
constexpr int GzipWindow = 15 + 16;

std::vector<uint8_t> Deflate(std::span<const uint8_t> input, int level, int windowBits) {
    // avail_in is a uInt, so the cast below would cut off a longer size.
    if (input.size() > std::numeric_limits<uInt>::max()) throw std::invalid_argument("input too long to compress");
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflate could not start");
    // Sized for the worst case, so a single deflate call with Z_FINISH can complete; `out` is cut
    // to the real length afterwards.
    std::vector<uint8_t> out(deflateBound(&z, static_cast<uLong>(input.size())));
    z.next_in = const_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(input.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    // Checked only after deflateEnd, so this throw does not leak the stream.
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

// Inflates the whole input; with `members`, gzip members one after another are joined.
std::vector<uint8_t> Inflate(std::span<const uint8_t> input, int windowBits, size_t maxBytes, bool members) {
    if (input.size() > std::numeric_limits<uInt>::max()) throw std::runtime_error("compressed input too long");
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) throw std::runtime_error("inflate could not start");
    // Frees the inflate state on every way out, including the throws below. It is declared after
    // the init check because a failed init leaves nothing to end.
    struct End {
        z_stream& z;
        ~End() { inflateEnd(&z); }
    } end{z};
    z.next_in = const_cast<Bytef*>(input.data());
    z.avail_in = static_cast<uInt>(input.size());
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    for (;;) {
        z.next_out = chunk;
        z.avail_out = sizeof chunk;
        const int rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) throw std::runtime_error("compressed data is damaged");
        const size_t produced = sizeof chunk - z.avail_out;
        // Tested before appending, so `out` never grows past the limit. With maxBytes 20000 a
        // first full chunk of 16384 is kept, and a second would make 32768 and throws.
        if (out.size() + produced > maxBytes) throw std::runtime_error("inflated data exceeds its limit");
        out.insert(out.end(), chunk, chunk + produced);
        if (rc == Z_STREAM_END) {
            if (z.avail_in == 0) return out;
            if (!members) throw std::runtime_error("bytes after the end of the compressed stream");
            // The reset keeps next_in and avail_in, so the loop carries on at the header of the
            // next member.
            if (inflateReset(&z) != Z_OK) throw std::runtime_error("inflate could not restart");
        } else if (z.avail_in == 0 && produced == 0) {
            throw std::runtime_error("compressed data is truncated");
        }
    }
}

}  // namespace

std::string CompressTools::CompressString(std::string_view str, std::string_view) {
    const auto gz = Deflate(std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size()), Z_DEFAULT_COMPRESSION, GzipWindow);
    return EncryptionHelper::Base64Encode(gz);
}

std::string CompressTools::DecompressString(std::string_view str, std::string_view) {
    const auto gz = EncryptionHelper::Base64Decode(str);
    // Bad Base64 raises invalid_argument, while damaged gzip data raises runtime_error from
    // Inflate; callers that handle both must catch both.
    if (!gz) throw std::invalid_argument("compressed text is not Base64");
    const auto bytes = Inflate(*gz, GzipWindow, std::numeric_limits<size_t>::max(), true);
    return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> CompressTools::ZlibCompress(std::span<const uint8_t> bytes, int32_t level) {
    // zlib accepts levels -1 to 9; another value makes deflateInit2 fail and ends in a
    // runtime_error.
    return Deflate(bytes, level, ZlibWindow);
}

std::vector<uint8_t> CompressTools::ZlibDecompress(std::span<const uint8_t> stream, size_t maxBytes) {
    // `false` requires one stream to fill the whole input; bytes left after it throw.
    return Inflate(stream, ZlibWindow, maxBytes, false);
}

}  // namespace Module
