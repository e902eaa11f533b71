#pragma once
// The command line of the content builders: "--content DIR --out DIR".
#include <cstdio>
#include <filesystem>
#include <string>

namespace tools {

// Reads both folders; false (the usage printed on stderr) when one is missing.
inline bool ReadContentArgs(int argc, char** argv, const char* name, std::filesystem::path& content, std::filesystem::path& out) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--content") content = argv[i + 1];
        else if (option == "--out") out = argv[i + 1];
    }
    if (content.empty() || out.empty()) {
        std::fprintf(stderr, "usage: %s --content DIR --out DIR\n", name);
        return false;
    }
    return true;
}

}  // namespace tools
