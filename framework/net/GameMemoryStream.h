#pragma once
// An in-memory byte stream with little-endian typed writers and readers at the current position.
//
// Created empty it grows as it is written; created over a byte array it is fixed to that array's
// length (writing past it throws std::length_error). A reader that finds fewer bytes than it
// needs reads the missing ones as 0 and leaves the position at the end, so reading outside
// bytes never fails. Texts are a u16 byte count followed by the UTF-8 bytes. One thread at a time.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Module {

class GameMemoryStream {
public:
    // Texts of this many UTF-8 bytes or more cannot be written (the count is 16 bits).
    static constexpr size_t MaxStringBytes = 65535;

    // An empty, growable stream.
    GameMemoryStream() = default;
    // A stream over the bytes (for reading), fixed to their length; position 0.
    explicit GameMemoryStream(std::vector<uint8_t> buffer);
    explicit GameMemoryStream(std::span<const uint8_t> buffer);
    // An empty stream with one value written first (position after it).
    explicit GameMemoryStream(int16_t value);
    explicit GameMemoryStream(uint16_t value);
    explicit GameMemoryStream(int32_t value);
    explicit GameMemoryStream(uint32_t value);
    explicit GameMemoryStream(int64_t value);
    explicit GameMemoryStream(uint64_t value);
    explicit GameMemoryStream(float value);
    explicit GameMemoryStream(double value);
    explicit GameMemoryStream(bool value);
    explicit GameMemoryStream(std::string_view value);
    explicit GameMemoryStream(const char* value) : GameMemoryStream(std::string_view(value)) {}

    // Raw stream operations.
    int64_t Position() const { return static_cast<int64_t>(position_); }
    // A position past the end is allowed; the next write fills the gap with zeros.
    void SetPosition(int64_t position);
    int64_t Length() const { return static_cast<int64_t>(bytes_.size()); }
    // Cuts or zero-extends the content; the position stays (clamped to the new length).
    void SetLength(int64_t length);
    bool CanExpand() const { return expandable_; }
    // Copies up to out.size() bytes from the position; returns how many were copied.
    size_t Read(std::span<uint8_t> out);
    // The next byte, or -1 at the end.
    int32_t ReadByte();
    void Write(std::span<const uint8_t> bytes);
    void WriteByte(uint8_t value);
    // The whole content, whatever the position.
    std::vector<uint8_t> ToArray() const { return bytes_; }
    std::span<const uint8_t> Data() const { return bytes_; }

    void WriteShort(int16_t value);
    void WriteUshort(uint16_t value);
    void WriteInt(int32_t value);
    void WriteUint(uint32_t value);
    void WriteLong(int64_t value);
    void WriteUlong(uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    // 1 for true, 0 for false.
    void WriteBool(bool value);
    // u16 byte count, then the bytes. A text of MaxStringBytes + 1 bytes or more writes nothing
    // and throws std::invalid_argument("字符串超出范围").
    void WriteUTF8String(std::string_view str);

    int16_t ReadShort();
    uint16_t ReadUshort();
    int32_t ReadInt();
    uint32_t ReadUint();
    int64_t ReadLong();
    uint64_t ReadUlong();
    float ReadFloat();
    double ReadDouble();
    // True only for the byte 1.
    bool ReadBool();
    // The counted text; missing bytes read as NUL, malformed UTF-8 as U+FFFD.
    std::string ReadUTF8String();

private:
    template <class U>
    void WriteLittle(U value);
    template <class U>
    U ReadLittle();

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
    bool expandable_ = true;
};

}  // namespace Module
