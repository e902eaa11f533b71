/*
 * Implements the numeric, hash and text helpers, each a static function without shared state. Time
 * splitting goes through a saturating truncation, digit extraction through the power-of-ten
 * helper, and both MD5 overloads end in the same digest and hex steps. Failures of the hash
 * functions are thrown, while the numeric helpers answer odd input with a fallback value.
 */
#include "framework/core/Tools.h"

#include <openssl/evp.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "framework/core/TextDigits.h"
#include "framework/core/Utf8.h"

namespace Module {
namespace {

// Truncation toward zero that saturates instead of overflowing.
int32_t Trunc(float v) {
    // NaN must be caught first: it fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(v)) return 0;
    // As a float this constant rounds up to 2^31, the first value that does not fit.
    if (v >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

template <class W>
float Percent(int32_t index, std::span<const W> weight) {
    if (weight.empty() || index < 0 || static_cast<size_t>(index) >= weight.size()) return 0.0f;
    float sum = 0;
    // Summing in float keeps large integer weights from overflowing. Weights {1, 3} with index 1
    // give 3 / 4 = 0.75.
    for (W w : weight) sum += static_cast<float>(w);
    return sum == 0 ? 0.0f : static_cast<float>(weight[static_cast<size_t>(index)]) / sum;
}

}  // namespace

// For example, 90061 s gives 1 day, a rest of 3661 s, then 1 hour, 1 minute and 1 second. A
// negative time reaches the last branch, so -90 sets only s, to -90.
void Tools::Float2Time(float t, int32_t& d, int32_t& h, int32_t& m, int32_t& s) {
    d = h = m = s = 0;
    if (t >= 86400.0f) {
        d = Trunc(t / 86400.0f);
        const float rest = std::fmod(t, 86400.0f);
        h = Trunc(rest / 3600.0f);
        m = Trunc(std::fmod(rest, 3600.0f) / 60.0f);
        s = Trunc(std::fmod(std::fmod(rest, 3600.0f), 60.0f));
    } else if (t >= 3600.0f) {
        h = Trunc(t / 3600.0f);
        m = Trunc(std::fmod(t, 3600.0f) / 60.0f);
        s = Trunc(std::fmod(std::fmod(t, 3600.0f), 60.0f));
    } else if (t >= 60.0f) {
        m = Trunc(t / 60.0f);
        s = Trunc(std::fmod(t, 60.0f));
    } else {
        s = Trunc(t);
    }
}

void Tools::Float2Time(float t, int32_t& h, int32_t& m, int32_t& s) {
    int32_t d = 0;
    Float2Time(t, d, h, m, s);
}

int64_t Tools::Pow(int32_t count) {
    // 10^18 is the largest power of ten an int64 holds; beyond it the value saturates.
    if (count <= 0) return 1;
    if (count > 18) return std::numeric_limits<int64_t>::max();
    int64_t v = 1;
    for (int32_t i = 0; i < count; ++i) v *= 10;
    return v;
}

// With id 12345, pos 5 and offset 2, 12345 / 1000 = 12 and 12 % 100 = 12. Pow never returns less
// than 1, so neither divisor can be zero.
int32_t Tools::SpiteID(int32_t id, int32_t pos, int32_t offset) {
    return static_cast<int32_t>(static_cast<int64_t>(id) / Pow(pos - offset) % Pow(offset));
}

int32_t Tools::Get2Power(int32_t index) { return index >= 0 && index <= 30 ? int32_t{1} << index : 0; }

float Tools::GetPercent(int32_t index, std::span<const float> weight) { return Percent(index, weight); }
float Tools::GetPercent(int32_t index, std::span<const int32_t> weight) { return Percent(index, weight); }

std::string Tools::ToHash(std::span<const uint8_t> data) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (uint8_t b : data) {
        out += hex[b >> 4];
        out += hex[b & 0xF];
    }
    return out;
}

std::string Tools::GetFileMD5(std::span<const uint8_t> buffer) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // The digest length comes back in size, 16 bytes for MD5, so the hex text has 32 digits.
    if (EVP_Digest(buffer.data(), buffer.size(), digest, &size, EVP_md5(), nullptr) != 1) throw std::runtime_error("MD5 failed");
    return ToHash(std::span<const uint8_t>(digest, size));
}

std::string Tools::GetFileMD5(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open file: " + path.string());
    // The extra parentheses around the first iterator stop this line from being parsed as a
    // function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read file: " + path.string());
    return GetFileMD5(std::span<const uint8_t>(bytes));
}

bool Tools::HasChinese(std::string_view str) {
    for (char32_t cp : Utf8::Decode(str))
        if (cp >= 0x4E00 && cp <= 0x9FA5) return true;
    return false;
}

bool Tools::IsNumber(std::string_view str) {
    // Needed because all_of is true for an empty text. The scan below uses the untrimmed text, so
    // " 12" and "-1" are not numbers.
    if (TrimWhite(str).empty()) return false;
    return std::all_of(str.begin(), str.end(), IsAsciiDigit);
}

}  // namespace Module
