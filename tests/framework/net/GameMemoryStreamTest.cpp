/*
 * Checks the byte layout and edge behaviour of GameMemoryStream by writing values, comparing the
 * raw bytes and reading them back. One position serves both reading and writing, so a test that
 * reads what it wrote either wraps the bytes in a second stream or calls SetPosition first. A
 * default-constructed stream grows as it is written, while one made from a byte vector starts at
 * position 0 and keeps its length. Typed reads past the end yield zeros, whereas a negative
 * position, growth of a fixed stream and an overlong text throw.
 */
#include "framework/net/GameMemoryStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Module {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(GameMemoryStream, WritersAreLittleEndian) {
    GameMemoryStream s;
    s.WriteShort(-2);
    s.WriteUshort(0x1234);
    s.WriteInt(-1);
    s.WriteUint(0x01020304);
    s.WriteLong(0x0102030405060708);
    s.WriteUlong(0xF0E0D0C0B0A09080);
    s.WriteFloat(1.0f);
    s.WriteDouble(-2.0);
    s.WriteBool(true);
    s.WriteBool(false);
    s.WriteUTF8String("你");
    // Each value is laid out low byte first: -2 as a short is 0xFFFE, hence FE FF, and 1.0f is
    // 0x3F800000, hence 00 00 80 3F. The text is a two-byte count followed by its UTF-8 bytes; the
    // count is 3 because it counts bytes, not characters.
    const Bytes expected = {0xFE, 0xFF, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x08, 0x07, 0x06, 0x05, 0x04,
                            0x03, 0x02, 0x01, 0x80, 0x90, 0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0xF0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x01, 0x00, 0x03, 0x00, 0xE4, 0xBD, 0xA0};
    EXPECT_EQ(s.ToArray(), expected);
    EXPECT_EQ(s.Position(), static_cast<int64_t>(expected.size()));
}

TEST(GameMemoryStream, ReadersGiveBackWhatWasWritten) {
    GameMemoryStream s;
    s.WriteShort(std::numeric_limits<int16_t>::min());
    s.WriteUshort(65535);
    s.WriteInt(std::numeric_limits<int32_t>::min());
    s.WriteUint(4000000000u);
    s.WriteLong(std::numeric_limits<int64_t>::min());
    s.WriteUlong(std::numeric_limits<uint64_t>::max());
    s.WriteFloat(-0.1f);
    s.WriteDouble(3.141592653589793);
    s.WriteBool(true);
    s.WriteUTF8String("墓室 tomb");
    s.WriteUTF8String("");
    // After the writes s stands at its end, so the bytes go into a new stream that starts at
    // position 0.
    GameMemoryStream r(s.ToArray());
    EXPECT_EQ(r.ReadShort(), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(r.ReadUshort(), 65535);
    EXPECT_EQ(r.ReadInt(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(r.ReadUint(), 4000000000u);
    EXPECT_EQ(r.ReadLong(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(r.ReadUlong(), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(r.ReadFloat(), -0.1f);
    EXPECT_EQ(r.ReadDouble(), 3.141592653589793);
    EXPECT_TRUE(r.ReadBool());
    EXPECT_EQ(r.ReadUTF8String(), "墓室 tomb");
    EXPECT_EQ(r.ReadUTF8String(), "");
    // Equality here means every reader consumed exactly what its writer produced, including the
    // two count bytes of the empty text.
    EXPECT_EQ(r.Position(), r.Length());
}

TEST(GameMemoryStream, OneValueConstructors) {
    EXPECT_EQ(GameMemoryStream(int16_t{1}).ToArray(), (Bytes{1, 0}));
    EXPECT_EQ(GameMemoryStream(uint16_t{0x0201}).ToArray(), (Bytes{1, 2}));
    EXPECT_EQ(GameMemoryStream(int32_t{-2}).ToArray(), (Bytes{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(GameMemoryStream(uint32_t{1}).ToArray(), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(GameMemoryStream(int64_t{1}).ToArray().size(), 8u);
    EXPECT_EQ(GameMemoryStream(uint64_t{1}).ToArray().size(), 8u);
    EXPECT_EQ(GameMemoryStream(2.0f).ToArray(), (Bytes{0, 0, 0, 0x40}));
    EXPECT_EQ(GameMemoryStream(1.0).ToArray(), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(GameMemoryStream(true).ToArray(), (Bytes{1}));
    // A character pointer converts to bool more readily than to a string class, so this also shows
    // that a literal is taken as text and not as the single byte of `true`.
    EXPECT_EQ(GameMemoryStream("ab").ToArray(), (Bytes{2, 0, 'a', 'b'}));
    EXPECT_EQ(GameMemoryStream(std::string_view("")).ToArray(), (Bytes{0, 0}));
    GameMemoryStream s(int32_t{7});
    // The value constructor leaves the position behind its bytes, so the next write appends: 4 + 1
    // = 5.
    EXPECT_EQ(s.Position(), 4);
    s.WriteByte(9);
    EXPECT_EQ(s.Length(), 5);
}

TEST(GameMemoryStream, ReadingPastTheEndGivesZero) {
    GameMemoryStream s(Bytes{0x01, 0x02, 0x03});
    // The missing fourth byte counts as 0, giving 0x00030201, and the position stops at the end,
    // 3, rather than moving on by 4.
    EXPECT_EQ(s.ReadInt(), 0x030201);
    EXPECT_EQ(s.Position(), 3);
    EXPECT_EQ(s.ReadUshort(), 0);
    EXPECT_EQ(s.ReadLong(), 0);
    EXPECT_EQ(s.ReadDouble(), 0.0);
    EXPECT_FALSE(s.ReadBool());
    // ReadByte alone reports the end with -1, which a stored byte (0 to 255) cannot be mistaken
    // for.
    EXPECT_EQ(s.ReadByte(), -1);
    EXPECT_EQ(s.ReadUTF8String(), "");
    // A count larger than what is left: the missing bytes read as NUL.
    GameMemoryStream t(Bytes{4, 0, 'o', 'k'});
    EXPECT_EQ(t.ReadUTF8String(), std::string("ok\0\0", 4));
}

TEST(GameMemoryStream, ReadBoolIsTrueOnlyForOne) {
    GameMemoryStream s(Bytes{9, 1, 2, 0, 1});
    s.SetPosition(1);
    EXPECT_TRUE(s.ReadBool());
    EXPECT_FALSE(s.ReadBool());  // 2
    EXPECT_FALSE(s.ReadBool());  // 0
    EXPECT_TRUE(s.ReadBool());
}

TEST(GameMemoryStream, StringLimitAndMalformedText) {
    GameMemoryStream s;
    // 65535 is the largest count two bytes can hold, so the prefix is FF FF and the total is 2 +
    // 65535 = 65537.
    s.WriteUTF8String(std::string(65535, 'x'));
    EXPECT_EQ(s.Length(), 65537);
    EXPECT_EQ(s.Data()[0], 0xFF);
    EXPECT_EQ(s.Data()[1], 0xFF);
    try {
        s.WriteUTF8String(std::string(65536, 'x'));
        FAIL() << "a text of 65536 bytes was written";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "字符串超出范围");
    }
    EXPECT_EQ(s.Length(), 65537);  // nothing written
    GameMemoryStream bad(Bytes{3, 0, 'a', 0xFF, 'b'});
    // 0xFF cannot occur in UTF-8 and is read as U+FFFD, the bytes EF BF BD. The literal is split
    // so that the b is not taken as another hex digit of the escape.
    EXPECT_EQ(bad.ReadUTF8String(), "a\xEF\xBF\xBD" "b");
}

TEST(GameMemoryStream, RawOperations) {
    GameMemoryStream s;
    s.Write(Bytes{1, 2, 3, 4});
    s.SetPosition(1);
    uint8_t two[2];
    // Reading from position 1 takes the bytes 2 and 3 and leaves the position at 3, so the next
    // ReadByte gives 4.
    EXPECT_EQ(s.Read(two), 2u);
    EXPECT_EQ(two[0], 2);
    EXPECT_EQ(s.ReadByte(), 4);
    s.SetPosition(6);
    s.WriteByte(7);  // the gap is filled with zeros
    EXPECT_EQ(s.ToArray(), (Bytes{1, 2, 3, 4, 0, 0, 7}));
    s.SetLength(2);
    // Shortening the stream pulls the position back from 7 to the new end.
    EXPECT_EQ(s.Position(), 2);
    EXPECT_EQ(s.ToArray(), (Bytes{1, 2}));
    EXPECT_THROW(s.SetPosition(-1), std::out_of_range);
}

TEST(GameMemoryStream, AStreamOverBytesDoesNotGrow) {
    GameMemoryStream s(Bytes{1, 2});
    EXPECT_FALSE(s.CanExpand());
    // Overwriting inside the existing length is allowed; it leaves the position at the end, where
    // one more byte would need growth.
    s.WriteUshort(0x0403);
    EXPECT_EQ(s.ToArray(), (Bytes{3, 4}));
    EXPECT_THROW(s.WriteByte(5), std::length_error);
    EXPECT_THROW(s.SetLength(3), std::length_error);
}

}  // namespace
}  // namespace Module
