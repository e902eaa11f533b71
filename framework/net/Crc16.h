#pragma once
// The 16-bit checksum of the TCP frames: the table-driven MODBUS CRC (reflected polynomial
// 0xA001, start 0xFFFF, no final XOR) returned with its two bytes exchanged, so "123456789"
// gives 0x374B and no bytes give 0xFFFF. Stateless; any thread.
#include <array>
#include <cstdint>
#include <span>

namespace Module {

namespace detail {
// Entry i of the reflected CRC table split into its low byte (the "high" table of the published
// MODBUS code) or its high byte (the "low" table).
constexpr std::array<uint8_t, 256> Crc16Table(bool highTable) {
    std::array<uint8_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? (crc >> 1) ^ 0xA001u : crc >> 1;
        table[i] = static_cast<uint8_t>(highTable ? crc & 0xFF : crc >> 8);
    }
    return table;
}
}  // namespace detail

class Crc16 {
public:
    static uint16_t CalculateCrc16(std::span<const uint8_t> buffer);

    static constexpr std::array<uint8_t, 256> _auchCRCHi = detail::Crc16Table(true);
    static constexpr std::array<uint8_t, 256> _auchCRCLo = detail::Crc16Table(false);
};

}  // namespace Module
