#pragma once
// Log forms of texts that must not reach the log in full: what the player typed, payment
// replies (tokens, signatures, order ids). Only their size is written.
#include <string>
#include <string_view>

namespace Module::SDK {

// "[N bytes]".
std::string RedactedText(std::string_view text);
// "[F fields, N bytes]" for a '|'-separated reply.
std::string RedactedReply(std::string_view text);

}  // namespace Module::SDK
