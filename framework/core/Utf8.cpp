/*
 * Converts between UTF-8 bytes, code points and UTF-16 units, keeping no state. UTF-8 is read one
 * sequence at a time by Next, which also tells the caller how many bytes to advance, and is
 * written by Append. Decode and IsValid refuse surrogates; ToUtf16 accepts them, so the three
 * bytes FromUtf16 writes for a lone surrogate come back as the same unit.
 */
#include "framework/core/Utf8.h"

namespace Module {
namespace {

// Reads one sequence at s[i]; surrogates are accepted when `allowSurrogates`. Returns false for
// a malformed sequence (then `len` is 1).
bool Next(std::string_view s, size_t i, char32_t& cp, size_t& len, bool allowSurrogates) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // Set before any check, so each failing return moves the caller on by one byte and the bytes
    // after it are judged afresh: a text ending in E2 82 decodes to two U+FFFD.
    len = 1;
    if (b0 < 0x80) { cp = b0; return true; }
    size_t need;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) need = 1, cp = b0 & 0x1F, min = 0x80;
    else if ((b0 & 0xF0) == 0xE0) need = 2, cp = b0 & 0x0F, min = 0x800;
    else if ((b0 & 0xF8) == 0xF0) need = 3, cp = b0 & 0x07, min = 0x10000;
    else return false;
    for (size_t k = 1; k <= need; ++k) {
        if (i + k >= s.size()) return false;
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return false;
        cp = (cp << 6) | (b & 0x3F);
    }
    // The length must be the shortest that fits: C0 80 gives 0, below the two-byte minimum 0x80,
    // and is refused. F4 90 80 80 gives 0x110000, past the last code point.
    if (cp < min || cp > 0x10FFFF) return false;
    if (!allowSurrogates && cp >= 0xD800 && cp <= 0xDFFF) return false;
    len = need + 1;
    return true;
}

}  // namespace

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t len;
        out.push_back(Next(text, i, cp, len, false) ? cp : U'\uFFFD');
        i += len;
    }
    return out;
}

bool Utf8::IsValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t len;
        if (!Next(text, i, cp, len, false)) return false;
        i += len;
    }
    return true;
}

std::string Utf8::Sanitize(std::string_view bytes) {
    if (IsValid(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 8);
    for (char32_t cp : Decode(bytes)) Append(out, cp);
    return out;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp;
        size_t len;
        if (!Next(text, i, cp, len, true)) cp = 0xFFFD;
        // Beyond 16 bits a pair is needed: U+1F600 less 0x10000 is 0xF600, whose upper ten bits
        // 0x3D give D83D and lower ten bits 0x200 give DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
        i += len;
    }
    return out;
}

std::string Utf8::FromUtf16(std::u16string_view units) {
    std::string out;
    // An upper bound: a single unit takes at most three bytes, and a pair takes four for its two
    // units.
    out.reserve(units.size() * 3);
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        // Only a high surrogate directly followed by a low one is joined; the bounds test comes
        // before units[i + 1] is read. Any other surrogate goes to Append alone.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            Append(out, u);
        }
    }
    return out;
}

}  // namespace Module
