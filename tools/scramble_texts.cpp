// scramble_texts: makes the scrambled text files of the configuration assets from their readable
// sources.
//   scramble_texts --content DIR --out DIR
// DIR/texts/lang.json -> OUT/Config/lang.txt (key: content setting "LanguageKey") and
// DIR/texts/Icon.json -> OUT/Config/Icon.txt (key: "IconKey"). Each source must be valid JSON
// (a localisation object, an icon array); each file is written through a temporary file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "ToolArgs.h"

#include "framework/core/ContentSettings.h"
#include "framework/core/EncryptionHelper.h"

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& text) { throw std::runtime_error(text); }

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file.string() + ": cannot be read");
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

void WriteAtomically(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) Fail(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, file);
}

void Scramble(const fs::path& source, const fs::path& target, const char* keySetting, bool wantObject) {
    const std::string text = ReadAll(source);
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || (wantObject ? !parsed.is_object() : !parsed.is_array()))
        Fail(source.string() + (wantObject ? ": needs a JSON object" : ": needs a JSON array"));
    const auto key = Module::ContentSettings::GetText(keySetting);
    if (!key || key->empty()) Fail(std::string("the content setting ") + keySetting + " is missing");
    const auto scrambled = Module::EncryptionHelper::Xor(text, *key);
    if (!scrambled) Fail(source.string() + ": nothing to scramble");
    WriteAtomically(target, *scrambled);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content, out;
    if (!tools::ReadContentArgs(argc, argv, "scramble_texts", content, out)) return 2;
    try {
        Module::ContentSettings::SetFile(content / "settings.json");
        Scramble(content / "texts" / "lang.json", out / "Config" / "lang.txt", "LanguageKey", true);
        Scramble(content / "texts" / "Icon.json", out / "Config" / "Icon.txt", "IconKey", false);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "scramble_texts: %s\n", e.what());
        return 1;
    }
    return 0;
}
