/*
 * Checks the AES, Base64, MD5 and XOR helpers with fixed answers, round trips and input that must
 * be refused. AES, Base64 decoding and XOR report a refusal through an empty result, while the
 * file digest throws. The AES tests share one 32-byte key, and the cipher text of "hello" under it
 * serves as the good input that the failure test then spoils.
 */
#include "framework/core/EncryptionHelper.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "framework/core/Tools.h"

namespace Module {
namespace {

// The key's characters are its bytes: 32 here give AES-256, while the 24 and 16 letter keys below
// select AES-192 and AES-128.
const std::string Key256 = "0123456789abcdef0123456789abcdef";

TEST(EncryptionHelper, AesKnownAnswers) {
    // Reference values from the openssl command line (enc -aes-N-ecb, PKCS7, base64 -A).
    EXPECT_EQ(EncryptionHelper::AesEncrypt("hello", Key256), "pZwJZBLuy3mDACEQT4YTBw==");
    EXPECT_EQ(EncryptionHelper::AesEncrypt("hello", "abcdefghijklmnopqrstuvwx"), "daGg/npNQROBjfRcEArepg==");
    // The text is 20 UTF-8 bytes (five characters of three bytes plus " tomb"), so PKCS7 pads it
    // to 32 bytes and Base64 makes 44 characters of them.
    EXPECT_EQ(EncryptionHelper::AesEncrypt("你好，世界 tomb", "abcdefghijklmnop"), "9bE2cEwPPLE4l87h7UTqBTQ6jLsmg5TcXjfxpBaT/5g=");
    EXPECT_EQ(EncryptionHelper::AesDecrypt("9bE2cEwPPLE4l87h7UTqBTQ6jLsmg5TcXjfxpBaT/5g=", "abcdefghijklmnop"), "你好，世界 tomb");
}

TEST(EncryptionHelper, AesRoundTrips) {
    // The 16-byte text gains a whole block of padding. The 1000-byte one pads to 1008 bytes, or
    // 1344 Base64 characters, long enough to show up line wrapping.
    const std::string texts[] = {"a", "exactly16bytes!!", "[{\"group\":\"g\",\"key\":\"17001k\",\"value\":\"1|2|3\"}]", "背包^武器_1|2", std::string(1000, 'x')};
    for (const auto& key : {std::string("abcdefghijklmnop"), std::string("abcdefghijklmnopqrstuvwx"), Key256})
        for (const auto& t : texts) {
            const auto cipher = EncryptionHelper::AesEncrypt(t, key);
            ASSERT_TRUE(cipher);
            EXPECT_EQ(cipher->find('\n'), std::string::npos);
            EXPECT_EQ(EncryptionHelper::AesDecrypt(*cipher, key), t);
        }
}

TEST(EncryptionHelper, AesFailuresAreVisibleAndNeverGarbage) {
    // Empty text is refused in both directions, although Base64 below accepts it.
    EXPECT_FALSE(EncryptionHelper::AesEncrypt("", Key256));
    EXPECT_FALSE(EncryptionHelper::AesDecrypt("", Key256));
    EXPECT_FALSE(EncryptionHelper::AesEncrypt("hello", "short key"));
    EXPECT_FALSE(EncryptionHelper::AesDecrypt("pZwJZBLuy3mDACEQT4YTBw==", "short key"));
    EXPECT_FALSE(EncryptionHelper::AesDecrypt("not base64!", Key256));
    EXPECT_FALSE(EncryptionHelper::AesDecrypt("pZwJZBLuy3mDACEQT4YTBw", Key256));  // missing padding
    EXPECT_FALSE(EncryptionHelper::AesDecrypt("aGVsbG8=", Key256));                 // not whole blocks
    int refused = 0;
    // Each letter replaces the leading '0' of the key, which gives 26 wrong keys. A wrong key is
    // noticed only through bad padding, and random bytes look like valid padding about once in 256
    // tries, so up to two unrefused results are allowed as long as they differ from "hello".
    for (char c = 'a'; c <= 'z'; ++c) {
        std::string wrong = Key256;
        wrong[0] = c;
        if (wrong == Key256) continue;
        const auto plain = EncryptionHelper::AesDecrypt("pZwJZBLuy3mDACEQT4YTBw==", wrong);
        if (!plain) ++refused;
        else EXPECT_NE(*plain, "hello");
    }
    EXPECT_GE(refused, 24);
}

TEST(EncryptionHelper, Base64) {
    // Lengths 0 to 6 cover each padding case: one spare byte ends in "==", two in "=", none
    // without padding.
    const std::pair<std::string, std::string> cases[] = {{"", ""},         {"f", "Zg=="},     {"fo", "Zm8="},        {"foo", "Zm9v"},
                                                         {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : cases) {
        const std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(EncryptionHelper::Base64Encode(bytes), text);
        EXPECT_EQ(EncryptionHelper::Base64Decode(text), bytes);
    }
    // The bits split into 62, 63 and 60, which reach the two symbols '+' and '/' of the standard
    // alphabet.
    const uint8_t high[] = {0xfb, 0xff};
    EXPECT_EQ(EncryptionHelper::Base64Encode(high), "+/8=");
    // Decoding is strict. In "Zh==" the 'h' is 33, whose low four bits are not used by the single
    // output byte and must be zero; "-_8=" uses the URL alphabet.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v\n", "Zh==", "Zm=v", "-_8="}) EXPECT_FALSE(EncryptionHelper::Base64Decode(bad)) << bad;
}

TEST(EncryptionHelper, Md5IsThirtyTwoLowerCaseHexDigits) {
    // This digest contains the bytes 00, 04 and 09, so it also shows that leading zeros are kept.
    EXPECT_EQ(EncryptionHelper::MD5Encrypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(EncryptionHelper::MD5Encrypt("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(EncryptionHelper::MD5Encrypt("你好"), "7eca689f0d3389d9dea66ae112e5cfd7");
}

TEST(EncryptionHelper, FileMd5) {
    const auto dir = std::filesystem::temp_directory_path() / ("md5test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        // The temporary stream closes at the end of the statement, so the bytes are written out
        // before the digest reads them.
        std::ofstream(dir / "f.bin", std::ios::binary) << "你好";
    }
    // Same digest as the string above, since both hash the same six UTF-8 bytes.
    EXPECT_EQ(Tools::GetFileMD5(dir / "f.bin"), "7eca689f0d3389d9dea66ae112e5cfd7");
    EXPECT_THROW(Tools::GetFileMD5(dir / "missing"), std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST(EncryptionHelper, XorOverUtf16Units) {
    // The clef lies outside the basic plane and takes two UTF-16 units.
    const std::string texts[] = {"hello", "文本缺失 ID:", "背包|武器^𝄞 emoji", "key"};
    for (const auto& key : {std::string("k"), std::string("密钥key"), std::string("文本缺失")})
        for (const auto& t : texts) {
            const auto scrambled = EncryptionHelper::Xor(t, key);
            ASSERT_TRUE(scrambled);
            EXPECT_EQ(EncryptionHelper::Xor(*scrambled, key), t) << t;
        }
    // A text XOR itself is all NUL units, kept as a counted string.
    const auto zeros = EncryptionHelper::Xor(std::string("abc"), std::string("abc"));
    EXPECT_EQ(*zeros, std::string(3, '\0'));
    // The one-unit key repeats over the text: 0x61 ^ 1 is '`' and 0x62 ^ 1 is 'c'.
    EXPECT_EQ(EncryptionHelper::Xor(u"ab", u"\x0001"), u"`c");
    // An empty key leaves the text as it is, while an empty text gives no result.
    EXPECT_EQ(EncryptionHelper::Xor(std::string("abc"), std::string()), "abc");
    EXPECT_FALSE(EncryptionHelper::Xor(std::string(), std::string("k")));
    // Units that turn into lone surrogates survive the UTF-8 round trip.
    const std::u16string lone = *EncryptionHelper::Xor(u"\u4e2d", u"\u9600");
    // 0x4E2D ^ 0x9600 = 0xD82D, a high surrogate with no partner.
    EXPECT_EQ(lone[0], 0xD82D);
    EXPECT_EQ(EncryptionHelper::Xor(*EncryptionHelper::Xor(std::string("中"), std::string("隀")), std::string("隀")), "中");
}

}  // namespace
}  // namespace Module
