/*
 * Encrypts text or bytes with AES-ECB and reverses it, with Base64, MD5 and repeating-key XOR
 * helpers alongside. Encrypting text runs the cipher and then Base64; decrypting undoes the
 * Base64, checks the block length, runs the cipher and checks that the result is UTF-8. The text
 * and byte forms meet in one routine that drives OpenSSL's EVP interface. No state is kept between
 * calls, and a failing step passes an empty optional up to the caller.
 */
#include "framework/core/EncryptionHelper.h"

#include <openssl/evp.h>

#include <memory>

#include "framework/core/Tools.h"
#include "framework/core/Utf8.h"

namespace Module {
namespace {

// The key length alone selects the cipher; null for another length makes RunCipher give up before
// it touches OpenSSL.
const EVP_CIPHER* CipherFor(size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: return nullptr;
    }
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<std::vector<uint8_t>> RunCipher(bool encrypt, std::span<const uint8_t> input, std::span<const uint8_t> key) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // EVP counts lengths in int, so the input plus its spare room must stay below INT32_MAX.
    if (cipher == nullptr || input.size() > static_cast<size_t>(INT32_MAX) - 32) return std::nullopt;
    // The smart pointer frees the context on every return below, failures included.
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1) return std::nullopt;
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    // PKCS7 adds 1 to 16 bytes, which the spare 32 cover: 16 input bytes encrypt to 32, and the
    // buffer holds 48.
    std::vector<uint8_t> out(input.size() + 32);
    int len1 = 0, len2 = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len1, input.data(), static_cast<int>(input.size())) != 1) return std::nullopt;
    // Final writes behind the len1 bytes of Update. When decrypting, the last block is held back
    // until here, so bad padding fails at this point and the output so far is dropped.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + len1, &len2) != 1) return std::nullopt;
    // Cuts the spare room off: 5 bytes encrypt with len1 = 0 and len2 = 16, so the 37-byte buffer
    // shrinks to 16.
    out.resize(static_cast<size_t>(len1 + len2));
    return out;
}

std::span<const uint8_t> BytesOf(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

// A character's position is its six-bit value; SextetOf must stay the exact inverse.
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 outside the alphabet, '=' included, so Base64Decode refuses a misplaced '='.
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string EncryptionHelper::Base64Encode(std::span<const uint8_t> bytes) {
    // Sized once and filled through a pointer: save files run to hundreds of kilobytes.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    // The text is already full of '='. Only data digits are overwritten, so what the tail leaves
    // untouched is the padding.
    char* o = out.data();
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        *o++ = Alphabet[v >> 18];
        *o++ = Alphabet[(v >> 12) & 63];
        *o++ = Alphabet[(v >> 6) & 63];
        *o++ = Alphabet[v & 63];
    }
    // One byte is left: its 8 bits fill two digits, the second ending in four zero bits. "M"
    // (0x4D) gives "TQ==".
    if (i + 1 == bytes.size()) {
        const uint32_t v = uint32_t{bytes[i]} << 16;
        *o++ = Alphabet[v >> 18];
        *o++ = Alphabet[(v >> 12) & 63];
    } else if (i + 2 == bytes.size()) {
        const uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        *o++ = Alphabet[v >> 18];
        *o++ = Alphabet[(v >> 12) & 63];
        *o++ = Alphabet[(v >> 6) & 63];
    }
    return out;
}

std::optional<std::vector<uint8_t>> EncryptionHelper::Base64Decode(std::string_view text) {
    // Empty text passes and decodes to an empty vector, not to an empty optional.
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int s[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + static_cast<size_t>(k)];
            // Padding counts only in the last two places of the last group; elsewhere '=' reaches
            // SextetOf and fails.
            if (c == '=' && last && k >= 2) {
                s[k] = 0;
                ++pad;
                continue;
            }
            // A digit after padding is refused, as in "QQ=A".
            if (pad > 0) return std::nullopt;
            s[k] = SextetOf(c);
            if (s[k] < 0) return std::nullopt;
        }
        const uint32_t v = (static_cast<uint32_t>(s[0]) << 18) | (static_cast<uint32_t>(s[1]) << 12) | (static_cast<uint32_t>(s[2]) << 6) |
                           static_cast<uint32_t>(s[3]);
        out.push_back(static_cast<uint8_t>(v >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(v >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(v));
        // Non-canonical padding bits (e.g. "QR==") are refused, so each text decodes one way only.
        if ((pad == 2 && (s[1] & 0xF) != 0) || (pad == 1 && (s[2] & 0x3) != 0)) return std::nullopt;
    }
    return out;
}

std::optional<std::string> EncryptionHelper::AesEncrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    const auto bytes = RunCipher(true, BytesOf(str), BytesOf(key));
    if (!bytes) return std::nullopt;
    return Base64Encode(*bytes);
}

std::optional<std::string> EncryptionHelper::AesDecrypt(std::string_view str, std::string_view key) {
    if (str.empty()) return std::nullopt;
    const auto cipher = Base64Decode(str);
    // Padded ciphertext has at least one 16-byte block, so empty or partial blocks are turned away
    // early.
    if (!cipher || cipher->empty() || cipher->size() % 16 != 0) return std::nullopt;
    const auto plain = RunCipher(false, *cipher, BytesOf(key));
    if (!plain) return std::nullopt;
    std::string text(plain->begin(), plain->end());
    // A wrong key can by chance leave bytes that look like valid padding; this check rejects those
    // that are not UTF-8.
    if (!Utf8::IsValid(text)) return std::nullopt;
    return text;
}

std::optional<std::vector<uint8_t>> EncryptionHelper::AesEncryptBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> key) {
    return RunCipher(true, bytes, key);
}

std::optional<std::vector<uint8_t>> EncryptionHelper::AesDecryptBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> key) {
    if (bytes.empty() || bytes.size() % 16 != 0) return std::nullopt;
    return RunCipher(false, bytes, key);
}

std::string EncryptionHelper::MD5Encrypt(std::string_view text) {
    return Tools::GetFileMD5(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::optional<std::u16string> EncryptionHelper::Xor(std::u16string_view str, std::u16string_view key) {
    if (str.empty()) return std::nullopt;
    std::u16string out(str);
    if (key.empty()) return out;
    // The key repeats: with three key units, unit 4 uses key[1]. The same call with the same key
    // restores the text.
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ key[i % key.size()]);
    return out;
}

std::optional<std::string> EncryptionHelper::Xor(std::string_view str, std::string_view key) {
    // Goes through UTF-16 because the key index counts units; working on UTF-8 bytes would give
    // another result for non-ASCII text.
    const auto units = Xor(Utf8::ToUtf16(str), Utf8::ToUtf16(key));
    if (!units) return std::nullopt;
    return Utf8::FromUtf16(*units);
}

}  // namespace Module
