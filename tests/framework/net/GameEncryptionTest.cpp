/*
 * Pins the ciphers, digests and HMACs of GameEncryption to fixed answers, because round trips
 * alone would not notice a changed key rule, padding or output format. The AES calls take their
 * key from the content settings, so the fixture points those at the shipped file before each test.
 * The failure tests also fix the exception type: invalid_argument for an empty or unparsable
 * argument, runtime_error when the cipher or a file read fails.
 */
#include "framework/net/GameEncryption.h"

#include <gtest/gtest.h>

#include "framework/core/ContentSettings.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Module {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> out;
    // Takes two digits at a time; a single digit left at the end is dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

class GameEncryptionTest : public ::testing::Test {
protected:
    void SetUp() override { ContentSettings::SetFile(TOMB_SOURCE_DIR "/content/settings.json"); }
    void TearDown() override {
        // The key set by SetAesKey is shared by the whole process, so without this it would leak
        // into the next test.
        GameEncryption::ResetAesKey();
        ContentSettings::Reset();
    }
};

TEST_F(GameEncryptionTest, AesKeyIsPaddedWithZeroOrCutTo32Characters) {
    const std::string shipped = GameEncryption::AesKey();
    // With 31 characters the shipped key needs exactly one character of padding, which the last
    // check of this block shows to be the digit '0' and not a zero byte.
    ASSERT_EQ(shipped.size(), 31u);
    auto key = GameEncryption::GetAesKey(shipped);
    ASSERT_EQ(key.size(), 32u);
    EXPECT_EQ(std::string(key.begin(), key.begin() + 31), shipped);
    EXPECT_EQ(key[31], '0');

    const std::string forty = "0123456789abcdefghijABCDEFGHIJ0123456789";
    key = GameEncryption::GetAesKey(forty);
    // A key that is too long is cut at the end: characters 33 to 40 have no effect on the cipher.
    EXPECT_EQ(std::string(key.begin(), key.end()), forty.substr(0, 32));
    EXPECT_EQ(GameEncryption::GetAesKey("k"), Bytes("k0000000000000000000000000000000"));
    // Characters, not bytes, are counted: a non-ASCII key gives more than 32 bytes, which AES refuses.
    EXPECT_EQ(GameEncryption::GetAesKey("密").size(), 3u + 31u);
}

TEST_F(GameEncryptionTest, AnEmptyKeyIsAnArgumentError) {
    EXPECT_THROW(GameEncryption::GetAesKey(""), std::invalid_argument);
    EXPECT_THROW(GameEncryption::SetAesKey(""), std::invalid_argument);
    // The refused empty key has not replaced the current one.
    EXPECT_EQ(GameEncryption::AesKey().size(), 31u);
}

TEST_F(GameEncryptionTest, AesKnownAnswersUnderTheShippedKey) {
    // Reference values from `openssl enc -aes-256-ecb` with the padded shipped key.
    EXPECT_EQ(GameEncryption::AESEncryptionString("hello"), "GPFQevsuo1xrSxLgPcrEWA==");
    EXPECT_EQ(GameEncryption::AESEncryptionString("你好，世界"), "+ERqJjcjo84MLSvVbZ3aHA==");
    // Even empty input gives one block, made up of padding alone.
    EXPECT_EQ(GameEncryption::AESEncryptionByte({}), FromHex("a52b26dc3d1d2b4db8daae28234dbc24"));
    // Sixteen bytes fill a block, so a whole block of padding follows. In ECB equal blocks encrypt
    // alike, which is why the second half here equals the result for empty input above.
    EXPECT_EQ(GameEncryption::AESEncryptionByte(Bytes("0123456789abcdef")),
              FromHex("6b6b43b6a031175d8e6594b29e2f075fa52b26dc3d1d2b4db8daae28234dbc24"));
    EXPECT_EQ(GameEncryption::AESDecryptionString("+ERqJjcjo84MLSvVbZ3aHA=="), "你好，世界");
}

TEST_F(GameEncryptionTest, AesRoundTripsAndBlockSizes) {
    for (const size_t n : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{1000}}) {
        const std::vector<uint8_t> plain(n, 0xA5);
        const auto cipher = GameEncryption::AESEncryptionByte(plain);
        // Padding adds 1 to 16 bytes: 15 bytes become 16, 16 and 17 become 32, and 1000 become
        // 1008.
        EXPECT_EQ(cipher.size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(GameEncryption::AESDecryptionByte(cipher), plain) << n;
    }
    for (const std::string& text : {std::string(), std::string("a"), std::string("背包^武器_1|2"), std::string(300, 'x')})
        EXPECT_EQ(GameEncryption::AESDecryptionString(GameEncryption::AESEncryptionString(text)), text);
}

TEST_F(GameEncryptionTest, AesFailuresReachTheCaller) {
    EXPECT_THROW(GameEncryption::AESDecryptionByte(Bytes("not whole blocks")), std::runtime_error);  // 16 bytes, bad padding
    EXPECT_THROW(GameEncryption::AESDecryptionByte(Bytes("seven b")), std::runtime_error);
    // Empty ciphertext is an error and not empty text, since encrypting nothing already gives 16
    // bytes.
    EXPECT_THROW(GameEncryption::AESDecryptionByte({}), std::runtime_error);
    EXPECT_THROW(GameEncryption::AESDecryptionString("not base64!"), std::invalid_argument);
    // Two characters of three bytes each and 30 zeros make 36 bytes. SetAesKey accepts the text;
    // the wrong size shows only when the cipher is used.
    GameEncryption::SetAesKey("密钥");
    EXPECT_THROW(GameEncryption::AESEncryptionByte(Bytes("x")), std::runtime_error);
}

TEST_F(GameEncryptionTest, TheKeySettingChangesTheCipher) {
    const auto shipped = GameEncryption::AESEncryptionString("hello");
    // A new key takes effect with the next call, and both directions use it. ResetAesKey then goes
    // back to the key from the settings, so the first ciphertext must appear again.
    GameEncryption::SetAesKey("another key text");
    EXPECT_NE(GameEncryption::AESEncryptionString("hello"), shipped);
    EXPECT_EQ(GameEncryption::AESDecryptionString(GameEncryption::AESEncryptionString("hello")), "hello");
    GameEncryption::ResetAesKey();
    EXPECT_EQ(GameEncryption::AESEncryptionString("hello"), shipped);
}

TEST_F(GameEncryptionTest, DigestKnownAnswers) {
    // 0x00 and 0x0f show that leading zeros are kept, which a plain number format would drop. The
    // digits are lower-case.
    const uint8_t bytes[] = {0x00, 0x0f, 0xab, 0xff};
    EXPECT_EQ(GameEncryption::BsToStr(bytes), "000fabff");
    EXPECT_EQ(GameEncryption::GetMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(GameEncryption::GetMD5(Bytes("你好")), "7eca689f0d3389d9dea66ae112e5cfd7");
    EXPECT_EQ(GameEncryption::GetSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // Text is hashed as its UTF-8 bytes, so non-ASCII input has one fixed answer too.
    EXPECT_EQ(GameEncryption::GetSHA1("你好"), "440ee0853ad1e99f962b63e459ef992d7c211722");
    EXPECT_EQ(GameEncryption::GetSHA256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(GameEncryption::GetSHA256("你好"), "670d9743542cae3ea7ebe36af56bd53648b0a1126162e78d81a32934a711302e");
}

TEST_F(GameEncryptionTest, HmacKnownAnswers) {
    // RFC 2202 and RFC 4231 test case 2.
    EXPECT_EQ(GameEncryption::GetHMACMD5("what do ya want for nothing?", "Jefe"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(GameEncryption::GetHMACSHA1("what do ya want for nothing?", "Jefe"), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    // Unlike the other two HMACs, this one comes as upper-case pairs joined by dashes. Code that
    // compares the text depends on that form.
    EXPECT_EQ(GameEncryption::GetHMACSHA256("what do ya want for nothing?", "Jefe"),
              "5B-DC-C1-46-BF-60-75-4E-6A-04-24-26-08-95-75-C7-5A-00-3F-08-9D-27-39-83-9D-EC-58-B9-64-EC-38-43");
    EXPECT_EQ(GameEncryption::GetHMACMD5("数据", "密钥"), "c91749639cc9d6806e7adc593c3c7fec");
    const std::string sha256 = GameEncryption::GetHMACSHA256("", "");
    // 32 bytes give 64 digits and 31 dashes between them. An empty key and an empty text are both
    // accepted.
    EXPECT_EQ(sha256.size(), 32u * 2 + 31);
    EXPECT_EQ(std::count(sha256.begin(), sha256.end(), '-'), 31);
}

TEST_F(GameEncryptionTest, FileMd5ReadsTheWholeFileAndFailsVisibly) {
    const auto dir = std::filesystem::temp_directory_path() / ("gameenc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before it is hashed.
    std::ofstream(dir / "f.bin", std::ios::binary) << "你好";
    EXPECT_EQ(GameEncryption::GetFileMD5(dir / "f.bin"), "7eca689f0d3389d9dea66ae112e5cfd7");
    // A missing file throws; it must not pass for an empty one and return the MD5 of no data.
    EXPECT_THROW(GameEncryption::GetFileMD5(dir / "missing.bin"), std::runtime_error);
    std::filesystem::remove_all(dir);
}

TEST_F(GameEncryptionTest, DesKnownAnswersThroughTheLegacyProvider) {
    // Reference values from `openssl enc -des-cbc -provider legacy`.
    const std::string key = "MTIzNDU2Nzg=";  // "12345678"
    // The result is upper-case hex. Five bytes are padded to one block of 8, hence 16 digits.
    EXPECT_EQ(GameEncryption::DESEncrypt("hello", key), "B31A98651AB0ABE4");
    EXPECT_EQ(GameEncryption::DESDecrypt("B31A98651AB0ABE4", key), "hello");
    // The third argument is the CBC initialisation vector, in Base64 like the key; the calls
    // without it use a default. The text has 15 bytes in UTF-8 and fills two blocks.
    EXPECT_EQ(GameEncryption::DESEncrypt("你好 DES text", key, "YWJjZGVmZ2g="), "4836FABD8C6CFBE5E323143CDEB0C52F");
    // Decryption also reads lower-case hex.
    EXPECT_EQ(GameEncryption::DESDecrypt("4836fabd8c6cfbe5e323143cdeb0c52f", key, "YWJjZGVmZ2g="), "你好 DES text");
    // A last single digit is ignored.
    EXPECT_EQ(GameEncryption::DESDecrypt("B31A98651AB0ABE47", key), "hello");
    // "exactly8" fills a block, so it covers the case where a whole block of padding is added; the
    // empty text covers a block of padding alone.
    for (const std::string& text : {std::string(), std::string("x"), std::string("exactly8"), std::string(100, 'q')})
        EXPECT_EQ(GameEncryption::DESDecrypt(GameEncryption::DESEncrypt(text, key), key), text);
}

TEST_F(GameEncryptionTest, DesFailuresReachTheCaller) {
    EXPECT_THROW(GameEncryption::DESEncrypt("x", "not base64"), std::invalid_argument);
    // Good Base64 is not enough: the key must decode to the 8 bytes of a DES key.
    EXPECT_THROW(GameEncryption::DESEncrypt("x", "MTIzNA=="), std::invalid_argument);  // 4 bytes
    EXPECT_THROW(GameEncryption::DESDecrypt("ZZ", "MTIzNDU2Nzg="), std::invalid_argument);
    // Only the last digit differs from the good ciphertext, which scrambles the single block and
    // with it the padding. Padding is no integrity check: another altered value could by chance
    // end in valid padding and decrypt to garbage without an exception.
    EXPECT_THROW(GameEncryption::DESDecrypt("B31A98651AB0ABE5", "MTIzNDU2Nzg="), std::runtime_error);  // bad padding
}

}  // namespace
}  // namespace Module
