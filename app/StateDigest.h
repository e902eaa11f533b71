#pragma once
// The world digest: the state of a running game as canonical text, one line per fact, in four
// sections (Clock, Objects, Game, Stored), each hashed with 64-bit FNV-1a and all of them
// together. Two runs that play the same input from the same seed and clock give the same text.
// Left out on purpose: addresses and object ids, the bytes of encrypted files, the data folder's
// path, real-time figures and log text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace tomb {

// 64-bit FNV-1a (a fingerprint for comparing runs, no security role).
uint64_t Fnv1a64(std::string_view text);
// Sixteen lower-case hex digits.
std::string Hex16(uint64_t value);

struct DigestSection {
    std::string name;
    std::string text;  // "<fact>\n" lines
    uint64_t hash = 0;
};

struct StateDigest {
    std::vector<DigestSection> sections;  // Clock, Objects, Game, Stored
    uint64_t hash = 0;                    // of every section's text in order, each under its name
    // Every section as "[<name> <hash>]" followed by its lines.
    std::string Text() const;
};

// The digest of `world` and the game's services as they stand.
StateDigest TakeStateDigest(const engine::World& world);

// The sections' writers, each the text of one section.
std::string ClockFacts();
std::string ObjectFacts(const engine::World& world);
std::string GameFacts();
std::string StoredFacts();

// The canonical forms the sections write.
namespace digest {
std::string Number(float value);   // shortest text that reads back the same float
std::string Number(double value);
}  // namespace digest

}  // namespace tomb
