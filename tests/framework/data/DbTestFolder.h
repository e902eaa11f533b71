#pragma once
// A fresh temporary folder with a persistent and a packaged data folder for database tests; the
// content settings come from the repository's content. Everything static is reset afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "TempFolder.h"
#include "engine/core/Paths.h"
#include "framework/core/ContentSettings.h"
#include "framework/data/DataMgr.h"
#include "framework/data/SqlData.h"

namespace Module::Testing {

class DbTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = folder.emplace("tombdb").path();
        engine::Paths::SetPersistentData(root / "persistent");
        engine::Paths::SetPackagedData(root / "packaged");
        std::filesystem::create_directories(root / "persistent");
        std::filesystem::create_directories(root / "packaged" / SqlData::DbFolder);
        ContentSettings::SetFile(std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "settings.json");
    }

    void TearDown() override {
        DataMgr::Instance().Dispose();
        SqlData::Reset();
        ContentSettings::Reset();
        unsetenv(ContentSettings::EnvironmentName("SqlPassword").c_str());
        folder.reset();
    }

    // The passphrase of the content settings.
    static std::string Passphrase() { return ContentSettings::GetText("SqlPassword").value_or(""); }

    // The databases the build packaged.
    static std::filesystem::path BuiltPackage(std::string_view dbName) {
        return std::filesystem::path(TOMB_BINARY_DIR) / "packaged" / SqlData::DbFolder / dbName;
    }

    // Copies the built databases into this test's packaged folder.
    void PackageBuiltDatabases() const {
        for (auto name : {SqlData::ConfigDbName, SqlData::PlayerDbName}) {
            std::filesystem::copy_file(BuiltPackage(name), SqlData::PackagedPath(name),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // A new encrypted database file in this folder, opened read-write.
    std::shared_ptr<SqlConnection> NewDatabase(const std::string& name) const {
        return SqlConnection::Open(root / name, SqlOpenFlag::ReadWrite | SqlOpenFlag::Create, Passphrase());
    }

    std::optional<tomb::testing::TempFolder> folder;
    std::filesystem::path root;
};

}  // namespace Module::Testing
