// The frame codec of NetWorkSocket without a connection: building, cutting and opening frames.
#include <gtest/gtest.h>

#include <stdexcept>

#include "FrameServer.h"
#include "framework/core/ContentSettings.h"
#include "framework/net/CompressTools.h"
#include "framework/net/Crc16.h"
#include "framework/net/GameEncryption.h"
#include "framework/net/GameMemoryStream.h"
#include "framework/net/NetWorkSocket.h"

namespace Module {
namespace {

using test::Bytes;

// Frames are sealed with the content's key text.
class NetWorkFrame : public ::testing::Test {
protected:
    void SetUp() override { ContentSettings::SetFile(TOMB_SOURCE_DIR "/content/settings.json"); }
    // What these static calls reset would otherwise outlive the fixture and reach the next test.
    void TearDown() override {
        GameEncryption::ResetAesKey();
        ContentSettings::Reset();
    }
};

// Repeatable pseudo-random bytes from a xorshift generator, for payloads that must not compress.
// The state must not start at zero, since xorshift maps zero to itself; the seeds used here, 1 to
// 3, avoid that.
Bytes Pattern(size_t n, uint32_t seed) {
    Bytes out(n);
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : out) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    return out;
}

TEST_F(NetWorkFrame, AFivebytePayloadGivesATwentyOneByteFrame) {
    const Bytes payload = {1, 2, 3, 4, 5};
    const Bytes frame = NetWorkSocket::MakeSendData(payload);
    // Length field, flag, checksum, then one cipher block: five bytes are padded to 16.
    ASSERT_EQ(frame.size(), 2u + 1 + 2 + 16);
    // The length field is little-endian and does not count its own two bytes: 21 - 2 = 19.
    EXPECT_EQ(frame[0] | frame[1] << 8, 19);
    EXPECT_EQ(frame[2], 0);
    const std::span<const uint8_t> cipher(frame.data() + 5, 16);
    // The checksum covers the ciphertext, not the payload, so it can be checked before decrypting.
    EXPECT_EQ(frame[3] | frame[4] << 8, Crc16::CalculateCrc16(cipher));
    EXPECT_EQ(GameEncryption::AESDecryptionByte(cipher), payload);
}

TEST_F(NetWorkFrame, PayloadsAbove200BytesAreCompressed) {
    const struct {
        size_t size;
        uint8_t flag;
    } cases[] = {{0, 0}, {200, 0}, {201, 1}, {5000, 1}};
    for (const auto& c : cases) {
        const Bytes payload(c.size, 'z');
        const Bytes frame = NetWorkSocket::MakeSendData(payload);
        EXPECT_EQ(frame[2], c.flag) << c.size;
        const auto payloads = test::ReadClientFrames(frame);
        ASSERT_EQ(payloads.size(), 1u);
        EXPECT_EQ(payloads[0], payload);
        if (c.flag == 1) {
            // Five bytes of length, flag and checksum stand before the ciphertext; decrypting it
            // gives the zlib stream, not yet inflated.
            const Bytes z = GameEncryption::AESDecryptionByte(std::span(frame).subspan(5));
            EXPECT_EQ(z[0], 0x78);
            EXPECT_EQ(z[1], 0x01);  // zlib level 1
        }
    }
}

TEST_F(NetWorkFrame, APayloadTooLargeForTheLengthFieldIsRefused) {
    // Incompressible bytes: the ciphertext grows with the payload.
    EXPECT_THROW(NetWorkSocket::MakeSendData(Pattern(70000, 1)), std::length_error);
    // Close below the limit the frame is built, its length field telling the truth.
    const Bytes fits = NetWorkSocket::MakeSendData(Pattern(65400, 1));
    // The largest value the 16-bit field holds is 65535, and it must cover the flag, the checksum
    // and the padding as well as the data.
    EXPECT_EQ(fits[0] | fits[1] << 8, static_cast<int>(fits.size() - 2));
    EXPECT_GT(fits.size(), 65400u);
    // 65600 is past 65535 before anything is added, so compression that gains nothing cannot save
    // it.
    EXPECT_THROW(NetWorkSocket::MakeSendData(Pattern(65600, 1)), std::length_error);
    // Compressible payloads far above the limit still fit once compressed.
    EXPECT_NO_THROW(NetWorkSocket::MakeSendData(Bytes(200000, 'a')));
}

// Cuts three frames in two at each position, both ends included, so that one of the two writes is
// empty at the first and last cut. Bodies from both calls gather in the same vector, which
// SpitePackage adds to and does not clear.
TEST_F(NetWorkFrame, CutterHandlesFramesSplitAtEveryByteBoundary) {
    Bytes wire;
    const Bytes payloads[] = {Bytes{1, 2, 3}, Pattern(40, 2), Bytes{}};
    for (size_t i = 0; i < std::size(payloads); ++i) {
        const Bytes f = test::ServerFrame(static_cast<uint16_t>(i), payloads[i]);
        wire.insert(wire.end(), f.begin(), f.end());
    }
    for (size_t cut = 0; cut <= wire.size(); ++cut) {
        GameMemoryStream stream;
        std::vector<Bytes> bodies;
        stream.Write(std::span(wire).first(cut));
        NetWorkSocket::SpitePackage(stream, bodies);
        const size_t firstRound = bodies.size();
        stream.Write(std::span(wire).subspan(cut));
        NetWorkSocket::SpitePackage(stream, bodies);
        ASSERT_EQ(bodies.size(), 3u) << "cut at " << cut;
        EXPECT_EQ(stream.Length(), 0) << cut;
        for (size_t i = 0; i < 3; ++i) {
            // A server frame has a 16-bit number between the length and the flag, which client
            // frames lack. The cutter leaves it at the front of the body, so the rest is opened
            // from offset 2.
            EXPECT_EQ(bodies[i][0] | bodies[i][1] << 8, static_cast<int>(i));
            EXPECT_EQ(NetWorkSocket::MakeReceiveData(std::span(bodies[i]).subspan(2)), payloads[i]) << cut;
        }
        EXPECT_LE(firstRound, 3u);
    }
}

TEST_F(NetWorkFrame, ALoneLengthByteWaitsForTheNext) {
    GameMemoryStream stream;
    std::vector<Bytes> bodies;
    stream.WriteByte(3);
    NetWorkSocket::SpitePackage(stream, bodies);
    EXPECT_TRUE(bodies.empty());
    EXPECT_EQ(stream.Length(), 1);
    // The length is now 3, from the bytes 3 and 0, but only two body bytes are there, so nothing
    // may be cut yet.
    stream.Write(Bytes{0, 9, 9});
    NetWorkSocket::SpitePackage(stream, bodies);
    EXPECT_TRUE(bodies.empty());
    stream.WriteByte(9);
    stream.Write(Bytes{1, 0});  // the start of the next frame stays
    NetWorkSocket::SpitePackage(stream, bodies);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], (Bytes{9, 9, 9}));
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 0}));
    // The position stands behind the two leftover bytes, so the next write appends to them instead
    // of overwriting them.
    EXPECT_EQ(stream.Position(), 2);
}

TEST_F(NetWorkFrame, OpeningAFrame) {
    const Bytes payload = Pattern(300, 3);
    const Bytes plainBody = test::ServerFrame(1, payload);
    const Bytes zipBody = test::ServerFrame(1, payload, true);
    // Offset 4 skips the length and the frame's number; flag, checksum and ciphertext remain.
    EXPECT_EQ(NetWorkSocket::MakeReceiveData(std::span(plainBody).subspan(4)), payload);
    EXPECT_EQ(NetWorkSocket::MakeReceiveData(std::span(zipBody).subspan(4)), payload);
    // A flag other than 1 means "not compressed".
    Bytes flagTwo = plainBody;
    flagTwo[4] = 2;
    EXPECT_EQ(NetWorkSocket::MakeReceiveData(std::span(flagTwo).subspan(4)), payload);
}

TEST_F(NetWorkFrame, FramesThatDoNotOpenAreErrors) {
    const Bytes good = test::ServerFrame(1, Bytes{1, 2, 3});
    Bytes badCrc = good;
    // Byte 5 is the first of the checksum, after length (0, 1), number (2, 3) and flag (4).
    badCrc[5] ^= 0x01;
    EXPECT_THROW(NetWorkSocket::MakeReceiveData(std::span(badCrc).subspan(4)), std::runtime_error);
    // Two bytes cannot hold the flag and the checksum, which take three.
    const Bytes tooShort = {0, 0};
    EXPECT_THROW(NetWorkSocket::MakeReceiveData(tooShort), std::runtime_error);
    // Not whole cipher blocks, but with a matching checksum.
    const Bytes odd = {7, 7, 7};
    const uint16_t crc = Crc16::CalculateCrc16(odd);
    const Bytes oddRest = {0, static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), 7, 7, 7};
    EXPECT_THROW(NetWorkSocket::MakeReceiveData(oddRest), std::runtime_error);
    // Flag 1 on a payload that is not a zlib stream.
    Bytes notZlib = good;
    // The checksum does not cover the flag, so it still matches and the failure comes from
    // inflating.
    notZlib[4] = 1;
    EXPECT_THROW(NetWorkSocket::MakeReceiveData(std::span(notZlib).subspan(4)), std::runtime_error);
}

TEST_F(NetWorkFrame, AnInflatedPayloadIsCapped) {
    // Zeros compress to a small fraction of their size, so a short frame can open into a very
    // large payload. The two sizes differ by one byte to show that the cap itself is still
    // allowed.
    const Bytes atCap(NetWorkSocket::MaxInflatedPayload, 0);
    const Bytes overCap(NetWorkSocket::MaxInflatedPayload + 1, 0);
    const Bytes a = test::ServerFrame(1, atCap, true);
    const Bytes b = test::ServerFrame(1, overCap, true);
    EXPECT_EQ(NetWorkSocket::MakeReceiveData(std::span(a).subspan(4)).size(), atCap.size());
    EXPECT_THROW(NetWorkSocket::MakeReceiveData(std::span(b).subspan(4)), std::runtime_error);
}

}  // namespace
}  // namespace Module
