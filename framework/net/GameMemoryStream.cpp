/*
 * Keeps a byte vector and one position shared by reading and writing. The typed writers turn their
 * value into an unsigned integer of the same width and pass through WriteLittle to Write, the one
 * place where the content grows. The typed readers go the other way through ReadLittle and Read,
 * apart from ReadBool, which takes a single byte. Fields carry no type or tag, so a reader must
 * ask for them in the order and widths they were written.
 */
#include "framework/net/GameMemoryStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "framework/core/Utf8.h"

namespace Module {

// Takes over the caller's vector; the span form below copies, so the caller's bytes need not
// outlive the stream.
GameMemoryStream::GameMemoryStream(std::vector<uint8_t> buffer) : bytes_(std::move(buffer)), expandable_(false) {}
GameMemoryStream::GameMemoryStream(std::span<const uint8_t> buffer) : bytes_(buffer.begin(), buffer.end()), expandable_(false) {}
// This and the following value constructors start from the member defaults, so the stream stays
// growable after the first value.
GameMemoryStream::GameMemoryStream(int16_t value) { WriteShort(value); }
GameMemoryStream::GameMemoryStream(uint16_t value) { WriteUshort(value); }
GameMemoryStream::GameMemoryStream(int32_t value) { WriteInt(value); }
GameMemoryStream::GameMemoryStream(uint32_t value) { WriteUint(value); }
GameMemoryStream::GameMemoryStream(int64_t value) { WriteLong(value); }
GameMemoryStream::GameMemoryStream(uint64_t value) { WriteUlong(value); }
GameMemoryStream::GameMemoryStream(float value) { WriteFloat(value); }
GameMemoryStream::GameMemoryStream(double value) { WriteDouble(value); }
GameMemoryStream::GameMemoryStream(bool value) { WriteBool(value); }
GameMemoryStream::GameMemoryStream(std::string_view value) { WriteUTF8String(value); }

void GameMemoryStream::SetPosition(int64_t position) {
    if (position < 0) throw std::out_of_range("stream position must not be negative");
    position_ = static_cast<size_t>(position);
}

// A fixed stream may shrink but is then held to the smaller size: cut from 10 bytes to 4, it
// refuses 5.
void GameMemoryStream::SetLength(int64_t length) {
    if (length < 0) throw std::out_of_range("stream length must not be negative");
    const auto n = static_cast<size_t>(length);
    if (!expandable_ && n > bytes_.size()) throw std::length_error("memory stream is not expandable");
    bytes_.resize(n);
    position_ = std::min(position_, n);
}

size_t GameMemoryStream::Read(std::span<uint8_t> out) {
    // The position may lie past the end, where the subtraction below would wrap around.
    if (position_ >= bytes_.size()) return 0;
    const size_t n = std::min(out.size(), bytes_.size() - position_);
    std::memcpy(out.data(), bytes_.data() + position_, n);
    position_ += n;
    return n;
}

// Returns int32_t so that -1 stays distinct from the byte 0xFF, which reads as 255.
int32_t GameMemoryStream::ReadByte() {
    if (position_ >= bytes_.size()) return -1;
    return bytes_[position_++];
}

void GameMemoryStream::Write(std::span<const uint8_t> bytes) {
    // An empty write does nothing even past the end: no gap is filled and a fixed stream does not
    // throw.
    if (bytes.empty()) return;
    // Compares by subtraction so that the sum on the next line cannot overflow.
    if (bytes.size() > bytes_.max_size() - position_) throw std::length_error("memory stream too long");
    const size_t end = position_ + bytes.size();
    if (end > bytes_.size()) {
        if (!expandable_) throw std::length_error("memory stream is not expandable");
        // resize zeroes the new bytes, which fills any gap: with length 2 and position 5, writing
        // one byte gives length 6 with bytes 2 to 4 zero.
        bytes_.resize(end);
    }
    std::memcpy(bytes_.data() + position_, bytes.data(), bytes.size());
    position_ = end;
}

void GameMemoryStream::WriteByte(uint8_t value) { Write(std::span<const uint8_t>(&value, 1)); }

// Shifts instead of copying memory, so the byte order does not depend on the machine: uint16_t
// 0x1234 is written as 34 12. U must be unsigned, which is why the signed and floating writers
// convert first.
template <class U>
void GameMemoryStream::WriteLittle(U value) {
    uint8_t raw[sizeof(U)];
    for (size_t i = 0; i < sizeof(U); ++i) raw[i] = static_cast<uint8_t>(value >> (8 * i));
    Write(raw);
}

template <class U>
U GameMemoryStream::ReadLittle() {
    // Zeroed first, because Read may fill only part of it: with the single byte 34 left, a
    // uint16_t reads as 0x0034.
    uint8_t raw[sizeof(U)] = {};
    Read(raw);
    U value = 0;
    for (size_t i = 0; i < sizeof(U); ++i) value = static_cast<U>(value | static_cast<U>(U{raw[i]} << (8 * i)));
    return value;
}

void GameMemoryStream::WriteShort(int16_t value) { WriteLittle(static_cast<uint16_t>(value)); }
void GameMemoryStream::WriteUshort(uint16_t value) { WriteLittle(value); }
void GameMemoryStream::WriteInt(int32_t value) { WriteLittle(static_cast<uint32_t>(value)); }
void GameMemoryStream::WriteUint(uint32_t value) { WriteLittle(value); }
void GameMemoryStream::WriteLong(int64_t value) { WriteLittle(static_cast<uint64_t>(value)); }
void GameMemoryStream::WriteUlong(uint64_t value) { WriteLittle(value); }
// bit_cast keeps the exact bit pattern, so NaN payloads and negative zero reach the bytes
// unchanged.
void GameMemoryStream::WriteFloat(float value) { WriteLittle(std::bit_cast<uint32_t>(value)); }
void GameMemoryStream::WriteDouble(double value) { WriteLittle(std::bit_cast<uint64_t>(value)); }
void GameMemoryStream::WriteBool(bool value) { WriteByte(value ? 1 : 0); }

void GameMemoryStream::WriteUTF8String(std::string_view str) {
    // Exactly 65535 bytes still pass; from 65536 on the count would wrap in its 16 bits. Checked
    // before the count is written, so a refused text leaves the stream as it was.
    if (str.size() > MaxStringBytes) throw std::invalid_argument("字符串超出范围");
    WriteUshort(static_cast<uint16_t>(str.size()));
    Write(std::span(reinterpret_cast<const uint8_t*>(str.data()), str.size()));
}

int16_t GameMemoryStream::ReadShort() { return static_cast<int16_t>(ReadLittle<uint16_t>()); }
uint16_t GameMemoryStream::ReadUshort() { return ReadLittle<uint16_t>(); }
int32_t GameMemoryStream::ReadInt() { return static_cast<int32_t>(ReadLittle<uint32_t>()); }
uint32_t GameMemoryStream::ReadUint() { return ReadLittle<uint32_t>(); }
int64_t GameMemoryStream::ReadLong() { return static_cast<int64_t>(ReadLittle<uint64_t>()); }
uint64_t GameMemoryStream::ReadUlong() { return ReadLittle<uint64_t>(); }
float GameMemoryStream::ReadFloat() { return std::bit_cast<float>(ReadLittle<uint32_t>()); }
double GameMemoryStream::ReadDouble() { return std::bit_cast<double>(ReadLittle<uint64_t>()); }
bool GameMemoryStream::ReadBool() { return ReadByte() == 1; }

std::string GameMemoryStream::ReadUTF8String() {
    const uint16_t count = ReadUshort();
    // Filled with NUL up front: a count of 5 with 2 bytes left gives those 2 bytes and three NULs.
    std::string text(count, '\0');
    Read(std::span(reinterpret_cast<uint8_t*>(text.data()), text.size()));
    return Utf8::Sanitize(text);
}

}  // namespace Module
