#pragma once
// The text ciphers: AES-ECB with PKCS7 padding carried as Base64 text, MD5 as hex text, and the
// repeating-key XOR of the scrambled text files.
//
// Keys are the bytes of the key text (16, 24 or 32 bytes select AES-128, -192 or -256). Every
// failure (empty input, a key of another length, bad Base64, bad padding, a result that is not
// UTF-8 text) gives an empty optional; nothing here throws, and no key is ever logged.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

class EncryptionHelper {
public:
    // Base64 (standard alphabet, '=' padding, no line breaks) of the AES cipher of `str`.
    static std::optional<std::string> AesEncrypt(std::string_view str, std::string_view key);
    // The UTF-8 text that AesEncrypt turned into `str`.
    static std::optional<std::string> AesDecrypt(std::string_view str, std::string_view key);
    // MD5 of the UTF-8 bytes of `text` as 32 lower-case hex digits.
    static std::string MD5Encrypt(std::string_view text);
    // Unit i of the result = str[i] ^ key[i mod key length] over UTF-16 units. The result may hold
    // NUL units and lone surrogates: keep it as a counted string. Empty `str`: none; empty key:
    // `str` unchanged.
    static std::optional<std::u16string> Xor(std::u16string_view str, std::u16string_view key);
    // The same on UTF-8 texts; lone surrogates travel as their own three-byte sequences, so
    // Xor(Xor(t, k), k) == t for every text t.
    static std::optional<std::string> Xor(std::string_view str, std::string_view key);

    // AES-ECB with PKCS7 over raw bytes (empty input allowed: one block of padding); none on a
    // key of another length, a ciphertext that is not whole blocks, or bad padding.
    static std::optional<std::vector<uint8_t>> AesEncryptBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> key);
    static std::optional<std::vector<uint8_t>> AesDecryptBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> key);

    static std::string Base64Encode(std::span<const uint8_t> bytes);
    // Strict: the standard alphabet, length a multiple of 4, '=' only at the end; else none.
    static std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);
};

}  // namespace Module
