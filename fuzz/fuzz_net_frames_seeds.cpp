// Writes the seed corpus of fuzz_net_frames into the folder given: real incoming frames under the
// fuzzer's key, plain and compressed, whole and in streams, each file in the fuzzer's input form
// (one control byte, then the received bytes).
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "FrameKey.h"
#include "framework/net/NetWorkSocket.h"

namespace {

using Bytes = std::vector<uint8_t>;

// An incoming frame is an outgoing one with the message number after its length field.
Bytes IncomingFrame(uint16_t number, const Bytes& payload) {
    Bytes frame = Module::NetWorkSocket::MakeSendData(payload);
    const size_t length = static_cast<size_t>(frame[0] | frame[1] << 8) + 2;
    frame[0] = static_cast<uint8_t>(length);
    frame[1] = static_cast<uint8_t>(length >> 8);
    frame.insert(frame.begin() + 2, {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8)});
    return frame;
}

Bytes Pattern(size_t size, uint8_t step) {
    Bytes out(size);
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<uint8_t>((i * step) % 23);
    return out;
}

bool Write(const std::string& folder, const std::string& name, uint8_t control, const std::vector<Bytes>& frames) {
    Bytes input{control};
    for (const Bytes& f : frames) input.insert(input.end(), f.begin(), f.end());
    std::ofstream out(folder + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_net_frames_seeds FOLDER\n");
        return 2;
    }
    fuzz::SetFrameKey();
    const std::string folder = argv[1];
    // Control byte: bit 7 fixes each body's checksum, the low 6 bits pick the chunk size - 1.
    const Bytes plain = IncomingFrame(1001, Bytes{'h', 'e', 'l', 'l', 'o'});
    const Bytes empty = IncomingFrame(0, {});
    const Bytes compressed = IncomingFrame(7, Pattern(3000, 7));
    const Bytes large = IncomingFrame(65535, Pattern(60000, 3));
    bool ok = Write(folder, "plain", 0x80 | 63, {plain});
    ok = Write(folder, "plain-bytewise", 0x00, {plain}) && ok;
    ok = Write(folder, "compressed", 0x80 | 63, {compressed}) && ok;
    ok = Write(folder, "compressed-split", 0x80 | 12, {compressed}) && ok;
    ok = Write(folder, "large-compressed", 0x80 | 63, {large}) && ok;
    ok = Write(folder, "stream", 0x80 | 31, {plain, empty, compressed, plain}) && ok;
    if (!ok) {
        std::fprintf(stderr, "fuzz_net_frames_seeds: cannot write into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
