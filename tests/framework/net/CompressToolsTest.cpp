/*
 * Checks the two forms of compression: gzip text carried as Base64, and zlib byte streams with a
 * cap on the unpacked size. Texts first go through our own pair of calls, then damaged input shows
 * which exception each stage throws. The GzipCommand tests trade files with the system's gzip,
 * because a round trip alone would also pass for a private format.
 */
#include "framework/net/CompressTools.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/core/EncryptionHelper.h"

namespace Module {
namespace {

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Gives each test a temporary folder and removes it with its contents afterwards. The process id
// in the name keeps test processes that run at the same time apart. The tests need a shell with
// gzip on its path.
class GzipCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("compresstools_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string ReadFile(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void WriteFile(const std::filesystem::path& path, std::string_view bytes) const {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a shell command reads it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Runs a fixed shell command in the temporary folder; true on exit status 0.
    bool Run(const std::string& command) const {
        const std::string line = "cd '" + dir.string() + "' && " + command;
        return std::system(line.c_str()) == 0;
    }

    std::filesystem::path dir;
};

// Mixes multi-byte UTF-8 with a run of 2000 equal letters, so one text exercises both the encoding
// and the compression ratio.
const std::string Sample = "墓室 tomb text, repeated: " + std::string(2000, 'a') + " 你好，世界";

TEST(CompressTools, GzipTextsRoundTrip) {
    for (const std::string& text : {std::string(), std::string("a"), std::string("背包^武器_1|2"), Sample}) {
        const std::string packed = CompressTools::CompressString(text, "utf-8");
        const auto gz = EncryptionHelper::Base64Decode(packed);
        ASSERT_TRUE(gz);
        // A gzip member has at least a 10-byte header and an 8-byte trailer, even for the empty
        // text. The two bytes checked next are the gzip magic number.
        ASSERT_GE(gz->size(), 18u);
        EXPECT_EQ((*gz)[0], 0x1f);
        EXPECT_EQ((*gz)[1], 0x8b);
        // The encoding name has no effect on unpacking; even an unknown one gives the text back.
        EXPECT_EQ(CompressTools::DecompressString(packed, "ignored"), text);
    }
    EXPECT_LT(CompressTools::CompressString(Sample).size(), Sample.size() / 4);
}

TEST(CompressTools, DecompressFailuresReachTheCaller) {
    // Bad Base64 is an invalid_argument. Once the Base64 is good, anything wrong with the gzip
    // data is a runtime_error.
    EXPECT_THROW(CompressTools::DecompressString("not base64!"), std::invalid_argument);
    EXPECT_THROW(CompressTools::DecompressString(EncryptionHelper::Base64Encode(Bytes("plain bytes, not gzip"))), std::runtime_error);
    auto gz = *EncryptionHelper::Base64Decode(CompressTools::CompressString(Sample));
    // Half of the stream loses the trailer and part of the data. That must throw, not return the
    // text unpacked so far.
    gz.resize(gz.size() / 2);
    EXPECT_THROW(CompressTools::DecompressString(EncryptionHelper::Base64Encode(gz)), std::runtime_error);
}

TEST_F(GzipCommand, OurGzipIsReadByTheSystemGzip) {
    const auto gz = *EncryptionHelper::Base64Decode(CompressTools::CompressString(Sample));
    WriteFile(dir / "ours.gz", std::string(gz.begin(), gz.end()));
    ASSERT_TRUE(Run("gzip -dc ours.gz > ours.txt"));
    EXPECT_EQ(ReadFile(dir / "ours.txt"), Sample);
}

TEST_F(GzipCommand, TheSystemGzipIsReadByOurs) {
    WriteFile(dir / "theirs.txt", Sample);
    // The two members use different levels, so the reader cannot depend on one compressor setting.
    ASSERT_TRUE(Run("gzip -9 -c theirs.txt > theirs.gz && gzip -1 -c theirs.txt >> theirs.gz"));
    const std::string gz = ReadFile(dir / "theirs.gz");
    const std::string packed = EncryptionHelper::Base64Encode(std::span(reinterpret_cast<const uint8_t*>(gz.data()), gz.size()));
    // Two members one after another, as `gzip -c a >> b` makes them, read as one text.
    EXPECT_EQ(CompressTools::DecompressString(packed), Sample + Sample);
}

TEST(CompressTools, ZlibStreamsAndTheirCap) {
    const std::vector<uint8_t> plain(5000, 7);
    const auto z = CompressTools::ZlibCompress(plain, 1);
    ASSERT_GE(z.size(), 2u);
    EXPECT_EQ(z[0], 0x78);  // RFC 1950 header, deflate with a 32 KiB window
    EXPECT_EQ(z[1], 0x01);  // level 1
    // The cap is inclusive: 5000 bytes fit a cap of 5000, while 4999 throws instead of cutting the
    // output short.
    EXPECT_EQ(CompressTools::ZlibDecompress(z, 5000), plain);
    EXPECT_THROW(CompressTools::ZlibDecompress(z, 4999), std::runtime_error);
    EXPECT_THROW(CompressTools::ZlibDecompress(Bytes("xx"), 100), std::runtime_error);
    auto trailing = z;
    // One byte after the end of the stream is refused, so leftover data cannot go unnoticed.
    trailing.push_back(0);
    EXPECT_THROW(CompressTools::ZlibDecompress(trailing, 5000), std::runtime_error);
    // Empty input still makes a valid stream, which unpacks even under a cap of 0.
    EXPECT_EQ(CompressTools::ZlibDecompress(CompressTools::ZlibCompress({}, 1), 0), std::vector<uint8_t>{});
}

}  // namespace
}  // namespace Module
