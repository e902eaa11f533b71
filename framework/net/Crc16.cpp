/*
 * Runs the buffer through two lookup tables; `hi` holds the register's low byte, which is why the
 * result comes out byte-swapped.
 */
#include "framework/net/Crc16.h"

namespace Module {

uint16_t Crc16::CalculateCrc16(std::span<const uint8_t> buffer) {
    uint8_t hi = 0xFF;
    uint8_t lo = 0xFF;
    for (const uint8_t b : buffer) {
        const uint8_t i = static_cast<uint8_t>(hi ^ b);
        hi = static_cast<uint8_t>(lo ^ _auchCRCHi[i]);
        lo = _auchCRCLo[i];
    }
    return static_cast<uint16_t>(hi << 8 | lo);
}

}  // namespace Module
