/*
 * Holds the table-driven CRC against fixed answers, the ends of its two tables and a bit-by-bit
 * reference. The expected value is the CRC-16/MODBUS with its bytes exchanged: "123456789" has the
 * MODBUS value 0x4B37 and gives 0x374B here.
 */
#include "framework/net/Crc16.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace Module {
namespace {

uint16_t CrcOf(std::string_view text) { return Crc16::CalculateCrc16(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size())); }

// The plain bitwise CRC-16/MODBUS, to check the table-driven one against.
uint16_t ModbusBitwise(std::span<const uint8_t> bytes) {
    uint16_t crc = 0xFFFF;
    for (uint8_t b : bytes) {
        crc ^= b;
        // 0xA001 is the polynomial 0x8005 with its bits reversed, which is why the register shifts
        // right and tests the low bit.
        for (int i = 0; i < 8; ++i) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

TEST(Crc16, KnownAnswers) {
    EXPECT_EQ(CrcOf("123456789"), 0x374B);
    EXPECT_EQ(CrcOf(""), 0xFFFF);
}

TEST(Crc16, TablesStartAsPublished) {
    const uint8_t hi[] = {0x00, 0xC1, 0x81, 0x40, 0x01, 0xC0, 0x80, 0x41};
    const uint8_t lo[] = {0x00, 0xC0, 0xC1, 0x01, 0xC3, 0x03, 0x02, 0xC2};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(Crc16::_auchCRCHi[i], hi[i]) << i;
        EXPECT_EQ(Crc16::_auchCRCLo[i], lo[i]) << i;
    }
    EXPECT_EQ(Crc16::_auchCRCHi[255], 0x40);
    EXPECT_EQ(Crc16::_auchCRCLo[255], 0x40);
}

TEST(Crc16, IsTheModbusCrcWithItsBytesExchanged) {
    std::vector<uint8_t> bytes;
    for (int n = 0; n < 300; ++n) {
        const uint16_t modbus = ModbusBitwise(bytes);
        EXPECT_EQ(Crc16::CalculateCrc16(bytes), static_cast<uint16_t>((modbus >> 8) | (modbus << 8))) << n;
        // Added after the comparison, so lengths 0 to 299 are covered. As 37 is odd, the byte runs
        // through all 256 values before repeating.
        bytes.push_back(static_cast<uint8_t>(n * 37 + 11));
    }
}

}  // namespace
}  // namespace Module
