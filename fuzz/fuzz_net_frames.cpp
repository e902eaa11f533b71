// Fuzzes what the TCP client does with outside bytes: the incoming frame cutter fed in chunks,
// the opening of every body it cuts (checksum, AES, zlib with its cap), and GameMemoryStream's
// readers driven by the input itself.
//
// Input: byte 0 picks the chunk size (low 6 bits) and whether bodies get a correct checksum
// (bit 7, so mutated ciphertexts still reach the cipher); the rest is the received byte stream.
// The frames' key is set before the first input, and fuzz_net_frames_seeds writes real frames
// under it (plain and compressed), so the decipher and inflate paths are reached from the start.
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <span>
#include <vector>

#include "FrameKey.h"
#include "framework/net/Crc16.h"
#include "framework/net/GameMemoryStream.h"
#include "framework/net/NetWorkSocket.h"

namespace {

using Module::GameMemoryStream;
using Module::NetWorkSocket;

void CutAndOpen(std::span<const uint8_t> wire, size_t chunk, bool fixChecksum) {
    GameMemoryStream stream;
    std::vector<std::vector<uint8_t>> bodies;
    for (size_t offset = 0; offset < wire.size(); offset += chunk) {
        stream.Write(wire.subspan(offset, std::min(chunk, wire.size() - offset)));
        NetWorkSocket::SpitePackage(stream, bodies);
    }
    // Every byte is either in a body (with its length field) or still waiting in the stream.
    size_t accounted = static_cast<size_t>(stream.Length());
    for (const auto& body : bodies) accounted += body.size() + 2;
    if (accounted != wire.size() || stream.Position() != stream.Length()) std::abort();

    for (auto& body : bodies) {
        if (body.size() < 5) continue;
        if (fixChecksum) {
            const uint16_t crc = Module::Crc16::CalculateCrc16(std::span(body).subspan(5));
            body[3] = static_cast<uint8_t>(crc);
            body[4] = static_cast<uint8_t>(crc >> 8);
        }
        try {
            const auto payload = NetWorkSocket::MakeReceiveData(std::span(body).subspan(2));
            if (payload.size() > NetWorkSocket::MaxInflatedPayload) std::abort();
        } catch (const std::exception&) {
            // A frame that does not open is dropped.
        }
    }
}

void ReadTyped(std::span<const uint8_t> bytes) {
    GameMemoryStream s(bytes);
    while (s.Position() < s.Length()) {
        switch (s.ReadByte() % 12) {
            case 0: (void)s.ReadShort(); break;
            case 1: (void)s.ReadUshort(); break;
            case 2: (void)s.ReadInt(); break;
            case 3: (void)s.ReadUint(); break;
            case 4: (void)s.ReadLong(); break;
            case 5: (void)s.ReadUlong(); break;
            case 6: (void)s.ReadFloat(); break;
            case 7: (void)s.ReadDouble(); break;
            case 8: (void)s.ReadBool(); break;
            case 9: (void)s.ReadUTF8String(); break;
            case 10: s.SetPosition(s.Position() + (s.ReadByte() & 7)); break;  // ReadByte is -1 at the end
            default: {
                uint8_t raw[7];
                (void)s.Read(raw);
                break;
            }
        }
        if (s.Position() > s.Length() + 8) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetFrameKey();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    CutAndOpen(rest, (data[0] & 0x3F) + 1u, (data[0] & 0x80) != 0);
    ReadTyped(rest);
    return 0;
}
