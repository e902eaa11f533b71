// The written "SaveData" decoded with OpenSSL alone (not with the project's cipher helper), so the
// file format is checked independently of the code that writes it.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "framework/data/SaveTestFolder.h"

namespace Module::Testing {
namespace {

std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EXPECT_EQ(EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr), 1);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += Hex[digest[i] >> 4];
        out += Hex[digest[i] & 15];
    }
    return out;
}

std::vector<unsigned char> Base64Decode(const std::string& text) {
    std::vector<unsigned char> out(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    EXPECT_GE(n, 0);
    size_t length = static_cast<size_t>(std::max(n, 0));
    for (size_t i = text.size(); i > 0 && text[i - 1] == '='; --i) --length;  // EVP_DecodeBlock keeps the padding bytes
    out.resize(length);
    return out;
}

std::string Aes256EcbDecrypt(const std::vector<unsigned char>& cipher, const std::string& key) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::vector<unsigned char> plain(cipher.size() + 16);
    int n1 = 0, n2 = 0;
    EXPECT_EQ(EVP_DecryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr), 1);
    EXPECT_EQ(EVP_DecryptUpdate(ctx, plain.data(), &n1, cipher.data(), static_cast<int>(cipher.size())), 1);
    EXPECT_EQ(EVP_DecryptFinal_ex(ctx, plain.data() + n1, &n2), 1) << "PKCS7 padding";
    EVP_CIPHER_CTX_free(ctx);
    return std::string(plain.begin(), plain.begin() + n1 + n2);
}

class SaveFileFormatTest : public SaveTestFolder {};

TEST_F(SaveFileFormatTest, TheFileIsBase64OfAes256EcbOverTheCompactJsonListOfEntries) {
    engine::Device::Set({.uniqueId = "device-42", .packageId = "com.example.tomb"});
    Start();  // the first start: the first-start row holds the clock's time
    TestMissionId() = 17001;
    LocalSave::Write("Player", "hp|100", "Player");
    LocalSave::Write("Note", "引号\"和\\斜杠\n", "Text");
    LocalSaveFile::SetString(LocalSave::savePath, {"Run", "Mission", "17001"});
    Frame();

    std::ifstream in(SaveFile(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.size() % 4, 0u);
    EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos)
        << "Base64 only: no byte-order mark, no line breaks";

    // The key, from its definition: MD5 of (player id + suffix), the player id MD5 of (device
    // hash + first-start time), the device hash MD5 of (device id + package id + salt).
    const std::string deviceHash = Md5Hex("device-42com.example.tomb907564");
    const std::string pid = Md5Hex(deviceHash + "2024-03-01 10:00:00");
    const std::string key = Md5Hex(pid + "qorvantek");
    ASSERT_EQ(key.size(), 32u);
    const std::string json = Aes256EcbDecrypt(Base64Decode(text), key);

    EXPECT_EQ(json,
              R"([{"group":"Player","key":"17001Player","value":"hp|100"},)"
              R"({"group":"Text","key":"17001Note","value":"引号\"和\\斜杠\n"},)"
              R"({"group":"Run","key":"Mission","value":"17001"}])");
    const auto doc = nlohmann::ordered_json::parse(json);
    ASSERT_TRUE(doc.is_array());
    for (const auto& entry : doc) {
        std::vector<std::string> members;
        for (const auto& [name, value] : entry.items()) {
            members.push_back(name);
            EXPECT_TRUE(value.is_string());
        }
        EXPECT_EQ(members, (std::vector<std::string>{"group", "key", "value"}));
    }
    EXPECT_EQ(doc[1]["value"], "引号\"和\\斜杠\n");
}

}  // namespace
}  // namespace Module::Testing
