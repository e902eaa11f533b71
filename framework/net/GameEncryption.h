#pragma once
// The static cipher and digest operations: AES-256-ECB (PKCS7) under the AES key setting for
// byte payloads and Base64 texts, MD5, SHA-1, SHA-256 and HMAC digests as hex texts, and DES-CBC
// with keys given as Base64 texts. Texts are UTF-8 both ways.
//
// Every failure reaches the caller as an exception (std::invalid_argument for a bad argument or
// a text that is not Base64 or hex, std::runtime_error for a cipher failure such as a bad
// ciphertext length or padding). No key is ever written to a log or an error message.
//
// Thread-safe: the AES key setting is guarded, everything else is stateless.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

class GameEncryption {
public:
    // The AES key text: the content setting "NetAesKey" unless SetAesKey replaced it. The two ends
    // of the TCP frames must use the same text. Without one: std::invalid_argument.
    static std::string AesKey();
    // Replaces the key text. An empty text is refused
    // with std::invalid_argument ("key": "获取无效") and the old key stays.
    static void SetAesKey(std::string_view key);
    // Back to the content setting (tests).
    static void ResetAesKey();

    // The AES key bytes of a key text: right-padded with '0' or cut to 32 characters (UTF-16
    // units, as the text is counted), then UTF-8. An empty text throws std::invalid_argument.
    static std::vector<uint8_t> GetAesKey(std::string_view key);

    // AES-ECB with PKCS7 under GetAesKey(AesKey()): 0 bytes give 16, 16 bytes give 32.
    static std::vector<uint8_t> AESEncryptionByte(std::span<const uint8_t> buffer);
    // The inverse; throws std::runtime_error for a length that is not whole blocks or bad padding.
    static std::vector<uint8_t> AESDecryptionByte(std::span<const uint8_t> buffer);
    // Base64 of AESEncryptionByte of the text's bytes.
    static std::string AESEncryptionString(std::string_view str);
    // The text of AESDecryptionByte of the Base64 text (malformed UTF-8 reads as U+FFFD).
    static std::string AESDecryptionString(std::string_view str);

    // Each byte as two lower-case hex digits.
    static std::string BsToStr(std::span<const uint8_t> bs);
    static std::string GetMD5(std::string_view str);
    static std::string GetMD5(std::span<const uint8_t> bs);
    // MD5 of the file's content; throws std::runtime_error when it cannot be read.
    static std::string GetFileMD5(const std::filesystem::path& fileName);
    static std::string GetSHA1(std::string_view str);
    static std::string GetSHA256(std::string_view str);
    // HMACs keyed with the bytes of the second text; MD5 and SHA-1 as lower-case hex digits.
    static std::string GetHMACMD5(std::string_view str, std::string_view password);
    static std::string GetHMACSHA1(std::string_view str, std::string_view password);
    // Upper-case hex pairs joined by '-' ("AB-01-...").
    static std::string GetHMACSHA256(std::string_view str, std::string_view key);

    // DES-CBC with PKCS7; key and vector are Base64 texts of 8 bytes each (one text serves as
    // both in the two-argument forms). The ciphertext is upper-case hex without separators.
    // DES runs only through OpenSSL's legacy provider, in a library context of its own; when
    // that provider cannot be loaded every DES call throws std::runtime_error.
    static std::string DESEncrypt(std::string_view Text, std::string_view key);
    static std::string DESEncrypt(std::string_view Text, std::string_view txtKey, std::string_view txtIV);
    // Reads hex digit pairs (a last single digit is ignored) and deciphers them.
    static std::string DESDecrypt(std::string_view Text, std::string_view key);
    static std::string DESDecrypt(std::string_view Text, std::string_view txtKey, std::string_view txtIV);
};

}  // namespace Module
