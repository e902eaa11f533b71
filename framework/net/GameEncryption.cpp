/*
 * Turns texts and byte buffers into ciphertexts, digests and back, using OpenSSL directly for DES,
 * SHA and HMAC and the project helpers for AES, MD5 and Base64. The AES calls fetch the key text
 * under a lock, stretch or cut it to key bytes and pass these to EncryptionHelper. The DES calls
 * decode their key texts and run one shared routine in either direction. Two things are
 * process-wide: the key setting, which can change, and the DES cipher, which is built on first use
 * and then only read.
 */
#include "framework/net/GameEncryption.h"

#include "framework/core/ContentSettings.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "framework/core/EncryptionHelper.h"
#include "framework/core/Tools.h"
#include "framework/core/Utf8.h"

namespace Module {
namespace {

// The content setting that holds the AES key text of the TCP frames.
constexpr std::string_view AesKeySetting = "NetAesKey";

// Counted in UTF-16 units, not bytes. 32 ASCII characters give the 32 bytes of an AES-256 key,
// while 31 of them and one "é" give 33.
constexpr size_t AesKeyChars = 32;

// The key text with the mutex that guards it; AesKey, SetAesKey and ResetAesKey hold the lock
// around each access to `text`.
struct KeySetting {
    std::mutex lock;
    std::optional<std::string> text;  // none: read the content setting at the next use
};

// A function-local static is built on first use, so a call made during static initialisation
// elsewhere still finds it ready.
KeySetting& Setting() {
    static KeySetting setting;
    return setting;
}

// A view, not a copy: the text must outlive the returned span.
std::span<const uint8_t> BytesOf(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

std::string TextOf(std::span<const uint8_t> bytes) {
    return Utf8::Sanitize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// AesKey returns a copy taken under the lock, so the derivation and the cipher run unlocked and a
// concurrent SetAesKey affects only later calls.
std::vector<uint8_t> CurrentAesKey() { return GameEncryption::GetAesKey(GameEncryption::AesKey()); }

// One-shot digest as hex. OpenSSL reports the real length in `size`, and only that part of the
// buffer is used: SHA-1 fills 20 bytes, giving 40 digits.
std::string Digest(const EVP_MD* md, std::span<const uint8_t> data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(data.data(), data.size(), out, &size, md, nullptr) != 1) throw std::runtime_error("digest failed");
    return Tools::ToHash(std::span<const uint8_t>(out, size));
}

// Returns raw bytes because the callers format them differently: plain hex for MD5 and SHA-1,
// dashed upper-case for SHA-256.
std::vector<uint8_t> Hmac(const EVP_MD* md, std::string_view str, std::string_view key) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (HMAC(md, key.data(), static_cast<int>(key.size()), BytesOf(str).data(), str.size(), out, &size) == nullptr)
        throw std::runtime_error("HMAC failed");
    return {out, out + size};
}

// DES lives only in OpenSSL's legacy provider, loaded into a library context of its own so that
// the rest of the process keeps the default provider set. Created once, kept for the process.
struct DesCipher {
    // Must stay alive as long as the cipher fetched from it; neither is freed.
    OSSL_LIB_CTX* context = nullptr;
    EVP_CIPHER* cipher = nullptr;
};

// The static initialiser runs once even when threads race for it. A failed step leaves `cipher`
// null, and that outcome is kept too: the provider is not tried again, and each later RunDes call
// throws.
const DesCipher& Des() {
    static const DesCipher des = [] {
        DesCipher d;
        d.context = OSSL_LIB_CTX_new();
        if (d.context == nullptr) return d;
        if (OSSL_PROVIDER_load(d.context, "legacy") == nullptr) return d;
        d.cipher = EVP_CIPHER_fetch(d.context, "DES-CBC", nullptr);
        return d;
    }();
    return des;
}

// Checks the length here because OpenSSL reads the key and the vector through bare pointers and
// would run past a shorter buffer.
std::vector<uint8_t> DesKeyBytes(std::string_view base64) {
    auto bytes = EncryptionHelper::Base64Decode(base64);
    if (!bytes) throw std::invalid_argument("DES key or vector is not a Base64 text");
    if (bytes->size() != 8) throw std::invalid_argument("DES key or vector is not 8 bytes");
    return std::move(*bytes);
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Both directions of DES-CBC. OpenSSL pads by default, so encrypting 3 bytes gives 8 and
// encrypting 8 bytes gives 16; decrypting removes the padding again. The key and vector are
// checked before the provider is touched, so a bad key text is reported as such even where DES is
// unavailable.
std::vector<uint8_t> RunDes(bool encrypt, std::span<const uint8_t> input, std::string_view txtKey, std::string_view txtIV) {
    const std::vector<uint8_t> key = DesKeyBytes(txtKey);
    const std::vector<uint8_t> iv = DesKeyBytes(txtIV);
    const DesCipher& des = Des();
    if (des.cipher == nullptr) throw std::runtime_error("DES is not available: the OpenSSL legacy provider could not be loaded");
    // The EVP calls count in int, so the length plus the 16 spare bytes must fit one.
    if (input.size() > static_cast<size_t>(INT32_MAX) - 16) throw std::invalid_argument("DES input too long");
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), des.cipher, key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1)
        throw std::runtime_error("DES cipher could not be set up");
    // Room for the padding block: at most 8 bytes are added, and the resize below cuts the rest.
    std::vector<uint8_t> out(input.size() + 16);
    int len1 = 0, len2 = 0;
    // Update writes len1 bytes and Final appends the last block after them. When decrypting, bad
    // padding or a partial block shows up only in Final.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &len1, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + len1, &len2) != 1)
        throw std::runtime_error("DES: bad data or padding");
    out.resize(static_cast<size_t>(len1 + len2));
    return out;
}

// The value of one hex digit in either case, or -1 for any other character.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The separator goes between bytes, not after the last: {0xAB, 0x01} with "-" gives "AB-01", and
// no bytes give an empty text.
std::string UpperHex(std::span<const uint8_t> bytes, std::string_view separator) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * (2 + separator.size()));
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += separator;
        out += hex[bytes[i] >> 4];
        out += hex[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace

std::string GameEncryption::AesKey() {
    KeySetting& s = Setting();
    std::lock_guard guard(s.lock);
    // The content setting is read on first use and then kept, so a later change to it is seen only
    // after ResetAesKey.
    if (!s.text) s.text = ContentSettings::GetText(AesKeySetting);
    if (!s.text || s.text->empty()) throw std::invalid_argument("key: 获取无效");
    return *s.text;
}

void GameEncryption::SetAesKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("key: 获取无效");
    KeySetting& s = Setting();
    std::lock_guard guard(s.lock);
    s.text = key;
}

void GameEncryption::ResetAesKey() {
    KeySetting& s = Setting();
    std::lock_guard guard(s.lock);
    s.text.reset();
}

std::vector<uint8_t> GameEncryption::GetAesKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("key: 获取无效");
    std::u16string units = Utf8::ToUtf16(key);
    // Pads and cuts in one call: "abc" becomes "abc" followed by 29 '0' characters, and a 40-unit
    // text loses its last 8.
    units.resize(AesKeyChars, u'0');
    const std::string text = Utf8::FromUtf16(units);
    return {text.begin(), text.end()};
}

std::vector<uint8_t> GameEncryption::AESEncryptionByte(std::span<const uint8_t> buffer) {
    auto out = EncryptionHelper::AesEncryptBytes(buffer, CurrentAesKey());
    if (!out) throw std::runtime_error("AES encryption failed (the key text must give 32 bytes)");
    return std::move(*out);
}

std::vector<uint8_t> GameEncryption::AESDecryptionByte(std::span<const uint8_t> buffer) {
    auto out = EncryptionHelper::AesDecryptBytes(buffer, CurrentAesKey());
    if (!out) throw std::runtime_error("AES decryption failed: not whole blocks, bad padding or a wrong key");
    return std::move(*out);
}

std::string GameEncryption::AESEncryptionString(std::string_view str) {
    return EncryptionHelper::Base64Encode(AESEncryptionByte(BytesOf(str)));
}

std::string GameEncryption::AESDecryptionString(std::string_view str) {
    const auto cipher = EncryptionHelper::Base64Decode(str);
    if (!cipher) throw std::invalid_argument("AES text is not Base64");
    return TextOf(AESDecryptionByte(*cipher));
}

std::string GameEncryption::BsToStr(std::span<const uint8_t> bs) { return Tools::ToHash(bs); }

std::string GameEncryption::GetMD5(std::string_view str) { return Tools::GetFileMD5(BytesOf(str)); }

std::string GameEncryption::GetMD5(std::span<const uint8_t> bs) { return Tools::GetFileMD5(bs); }

std::string GameEncryption::GetFileMD5(const std::filesystem::path& fileName) { return Tools::GetFileMD5(fileName); }

std::string GameEncryption::GetSHA1(std::string_view str) { return Digest(EVP_sha1(), BytesOf(str)); }

std::string GameEncryption::GetSHA256(std::string_view str) { return Digest(EVP_sha256(), BytesOf(str)); }

std::string GameEncryption::GetHMACMD5(std::string_view str, std::string_view password) {
    return BsToStr(Hmac(EVP_md5(), str, password));
}

std::string GameEncryption::GetHMACSHA1(std::string_view str, std::string_view password) {
    return BsToStr(Hmac(EVP_sha1(), str, password));
}

std::string GameEncryption::GetHMACSHA256(std::string_view str, std::string_view key) {
    return UpperHex(Hmac(EVP_sha256(), str, key), "-");
}

std::string GameEncryption::DESEncrypt(std::string_view Text, std::string_view key) { return DESEncrypt(Text, key, key); }

std::string GameEncryption::DESEncrypt(std::string_view Text, std::string_view txtKey, std::string_view txtIV) {
    return UpperHex(RunDes(true, BytesOf(Text), txtKey, txtIV), "");
}

std::string GameEncryption::DESDecrypt(std::string_view Text, std::string_view key) { return DESDecrypt(Text, key, key); }

std::string GameEncryption::DESDecrypt(std::string_view Text, std::string_view txtKey, std::string_view txtIV) {
    std::vector<uint8_t> cipher;
    cipher.reserve(Text.size() / 2);
    // The bound i + 1 < size steps over whole pairs: "4F7" yields the one byte 4 * 16 + 15 = 79,
    // and the lone 7 is not looked at.
    for (size_t i = 0; i + 1 < Text.size(); i += 2) {
        const int hi = HexDigit(Text[i]);
        const int lo = HexDigit(Text[i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument("DES text is not hexadecimal");
        cipher.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return TextOf(RunDes(false, cipher, txtKey, txtIV));
}

}  // namespace Module
