// Marking one entry of a 1,000-entry save file changed and writing the file (LocalSave::Write,
// then the per-frame tick), against the raw cost of compact JSON + AES-256-ECB + Base64 of the
// same entries done directly with nlohmann-json and OpenSSL in the same run (the whole list
// encoded, as a writer without per-entry texts does it). The file write itself (temporary file,
// fsync, rename, fsync of the folder) is measured alone as well.
// Run from the build tree: the packaged databases sit in <bin>/../packaged, the content settings
// are found by walking up from the program to the repository's content folder.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchFolders.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Paths.h"
#include "framework/core/ContentSettings.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/data/DataMgr.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/PlayerInfo.h"

namespace {

namespace fs = std::filesystem;
using namespace Module;

constexpr int EntryCount = 1000;

struct Fixture {
    fs::path folder;
    std::string key;
};

using BenchFolders::ProgramFolder;

std::string KeyOf(int i) { return "Monster_" + std::to_string(i); }
std::string ValueOf(int i, int generation) {
    return std::to_string(i * 7 % 500) + ".25|" + std::to_string(i % 90) + ".5|0|" + std::to_string(100 - i % 100) +
           "|Patrol|" + std::to_string(generation);
}

Fixture& Data() {
    static Fixture f = [] {
        Fixture made;
        BenchFolders::UseRepositorySettings();
        made.folder = BenchFolders::MakeTemporaryFolder("tombsave");
        engine::Paths::SetPersistentData(made.folder);
        engine::Paths::SetPackagedData(ProgramFolder().parent_path() / "packaged");
        auto process = std::make_shared<AsyncLoadProcess>();
        DataMgr::Instance().Init(process);
        PlayerInfo::Init(process);
        LocalSave::Init(process);
        if (PlayerInfo::pid().empty()) std::abort();
        made.key = EncryptionHelper::MD5Encrypt(PlayerInfo::pid() + ContentSettings::GetText(ContentSettings::SaveKeySuffix).value_or(""));
        for (int i = 0; i < EntryCount; ++i) LocalSave::Write(KeyOf(i), ValueOf(i, 0), "Monsters");
        LocalSaveFile::Update();
        return made;
    }();
    return f;
}

const std::vector<LocalSaveInfo>& Entries() { return LocalSaveFile::Find(LocalSave::savePath)->info(); }

void BM_MarkOneAndWrite(benchmark::State& state) {
    Data();
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        LocalSave::Write(KeyOf(generation % EntryCount), ValueOf(generation % EntryCount, generation), "Monsters");
        LocalSaveFile::Update();
    }
    if (LocalSaveFile::Find(LocalSave::savePath)->isChanged()) state.SkipWithError("the save file was not written");
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_MarkOneAndWrite)->Unit(benchmark::kMicrosecond);

// The same bytes: compact JSON of the entries, AES-256-ECB with PKCS7, Base64, without the
// registry, the key derivation or the file.
void BM_RawJsonAesBase64(benchmark::State& state) {
    const std::string& key = Data().key;
    for (auto _ : state) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const LocalSaveInfo& e : Entries()) {
            nlohmann::ordered_json item = nlohmann::ordered_json::object();
            item.emplace("group", e.group);
            item.emplace("key", e.key);
            item.emplace("value", e.value);
            list.push_back(std::move(item));
        }
        const std::string json = list.dump();
        std::vector<unsigned char> cipher(json.size() + 16);
        int n1 = 0, n2 = 0;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_EncryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr);
        EVP_EncryptUpdate(ctx, cipher.data(), &n1, reinterpret_cast<const unsigned char*>(json.data()), static_cast<int>(json.size()));
        EVP_EncryptFinal_ex(ctx, cipher.data() + n1, &n2);
        EVP_CIPHER_CTX_free(ctx);
        std::string text(static_cast<size_t>(n1 + n2 + 2) / 3 * 4 + 1, '\0');
        const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), cipher.data(), n1 + n2);
        text.resize(static_cast<size_t>(length));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_RawJsonAesBase64)->Unit(benchmark::kMicrosecond);

// The disk part alone: the atomic replacement of a file of the save's size.
void BM_AtomicFileWrite(benchmark::State& state) {
    Data();
    const std::string text(static_cast<size_t>(fs::file_size(Data().folder / LocalSave::savePath)), 'A');
    const fs::path file = Data().folder / "Plain";
    for (auto _ : state) {
        if (!engine::AtomicFile::Write(file, text)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_AtomicFileWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DataMgr::Instance().Dispose();
    std::error_code ignored;
    fs::remove_all(Data().folder, ignored);
    return 0;
}
