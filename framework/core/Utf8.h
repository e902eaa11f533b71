#pragma once
// UTF-8 <-> code points and UTF-16 units. The UTF-16 side is lossless: a lone surrogate (which
// the scrambled text files can hold) travels as its own three-byte sequence (generalised UTF-8).
#include <string>
#include <string_view>
#include <vector>

namespace Module {

class Utf8 {
public:
    // Code points of the text; a malformed sequence reads as U+FFFD.
    static std::vector<char32_t> Decode(std::string_view text);
    // True when the text is well-formed UTF-8 (no surrogates, no overlong forms).
    static bool IsValid(std::string_view text);
    // The text itself when well-formed; otherwise each malformed sequence becomes U+FFFD.
    static std::string Sanitize(std::string_view bytes);
    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view units);
    static void Append(std::string& out, char32_t codePoint);
};

}  // namespace Module
