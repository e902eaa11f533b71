#pragma once
// The key of the fuzzed frames: the content's key setting, set once before any input, so that the
// fuzzer and its seed writer encipher alike and bodies with a good checksum reach the cipher and
// inflate paths. Ends the process when the setting cannot be read.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "framework/core/ContentSettings.h"
#include "framework/net/GameEncryption.h"

namespace fuzz {

inline void SetFrameKey() {
    try {
        Module::ContentSettings::SetFile(TOMB_SOURCE_DIR "/content/settings.json");
        Module::GameEncryption::SetAesKey(Module::GameEncryption::AesKey());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz: no frame key (%s)\n", e.what());
        std::exit(1);
    }
}

}  // namespace fuzz
