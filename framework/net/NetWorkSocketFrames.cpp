/*
 * Turns payloads into outgoing frames and received bytes back into payloads. Sending compresses,
 * enciphers and then checksums; receiving goes through the same steps backwards, so a damaged
 * ciphertext is refused before it is deciphered. Cutting and opening are separate: SpitePackage
 * looks at length fields alone, and the message number must be taken off a body before the rest
 * goes to MakeReceiveData.
 */
#include "framework/net/NetWorkSocket.h"

// The frame codec of NetWorkSocket, on its own: it needs no socket, and the fuzz target builds
// it (with what it calls) with coverage.
#include <stdexcept>
#include <string>

#include "framework/net/CompressTools.h"
#include "framework/net/Crc16.h"
#include "framework/net/GameEncryption.h"
#include "framework/net/GameMemoryStream.h"

namespace Module {

std::vector<uint8_t> NetWorkSocket::MakeSendData(std::span<const uint8_t> buffer) {
    const bool compressed = buffer.size() > CompressAbove;
    const std::vector<uint8_t> cipher =
        compressed ? GameEncryption::AESEncryptionByte(CompressTools::ZlibCompress(buffer, CompressLevel)) : GameEncryption::AESEncryptionByte(buffer);
    // The 3 stands for the flag byte and the two CRC bytes, which the length field also counts. At
    // most 65532 enciphered bytes pass, so the cast below cannot wrap.
    if (cipher.size() + 3 > MaxFrameLength)
        throw std::length_error("payload too large for one frame (" + std::to_string(cipher.size()) + " enciphered bytes, at most " +
                                std::to_string(MaxFrameLength - 3) + ")");
    GameMemoryStream frame;
    frame.WriteUshort(static_cast<uint16_t>(cipher.size() + 3));
    frame.WriteByte(compressed ? 1 : 0);
    frame.WriteUshort(Crc16::CalculateCrc16(cipher));
    frame.Write(cipher);
    return frame.ToArray();
}

void NetWorkSocket::SpitePackage(GameMemoryStream& stream, std::vector<std::vector<uint8_t>>& bodies) {
    const std::span<const uint8_t> data = stream.Data();
    size_t offset = 0;
    while (data.size() - offset >= 2) {
        const size_t length = static_cast<size_t>(data[offset] | data[offset + 1] << 8);
        // Bytes 05 00 announce a five-byte body; with only four bytes behind them the loop stops
        // and offset stays on this length field, to be read again on the next call.
        if (data.size() - offset - 2 < length) break;
        bodies.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(offset + 2), data.begin() + static_cast<std::ptrdiff_t>(offset + 2 + length));
        offset += 2 + length;
    }
    if (offset == 0) {
        stream.SetPosition(stream.Length());
        return;
    }
    // data is only a view, so the tail is copied out before the stream is cleared and rewritten.
    const std::vector<uint8_t> rest(data.begin() + static_cast<std::ptrdiff_t>(offset), data.end());
    stream.SetLength(0);
    stream.SetPosition(0);
    stream.Write(rest);
}

std::vector<uint8_t> NetWorkSocket::MakeReceiveData(std::span<const uint8_t> rest) {
    if (rest.size() < 3) throw std::runtime_error("incoming frame too short, dropped");
    const uint8_t flag = rest[0];
    const auto checksum = static_cast<uint16_t>(rest[1] | rest[2] << 8);
    const std::span<const uint8_t> cipher = rest.subspan(3);
    if (Crc16::CalculateCrc16(cipher) != checksum) throw std::runtime_error("incoming frame checksum mismatch, dropped");
    std::vector<uint8_t> plain = GameEncryption::AESDecryptionByte(cipher);
    if (flag == 1) plain = CompressTools::ZlibDecompress(plain, MaxInflatedPayload);
    return plain;
}

}  // namespace Module
