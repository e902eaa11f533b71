#pragma once
// The commerce world with a player id, the account row and the prop entities built (the two
// currencies among them), plus an independent OpenSSL reading of the saved amounts and a way to
// reopen the player database.
#include <openssl/evp.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CommerceWorld.h"
#include "engine/prefs/Prefs.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/data/GameInfo.h"
#include "framework/data/PlayerInfo.h"
#include "framework/ui/CommonPopup.h"
#include "game/commerce/MoneyInfo.h"
#include "game/commerce/RecoverLife.h"
#include "game/level/Mission.h"
#include "game/level/PropEntity.h"
#include "game/player/WeaponManager.h"

namespace Game::Testing {

class MoneyWorld : public CommerceWorld {
public:
    void SetUp() override {
        CommerceWorld::SetUp();
        auto process = std::make_shared<Module::AsyncLoadProcess>();
        Module::PlayerInfo::Init(process);
        Module::GameInfo::Init(process);
        ASSERT_FALSE(Module::PlayerInfo::pid().empty());
        RegisterLifeServices();
        PropEntity::RegisterKinds();
        MoneyInfo::RegisterKinds();
        WeaponManager::RegisterKinds();
        PropEntity::Build();
        WeaponManager::Build();
        changes.clear();
        subscription = MoneyInfo::onMoneyChanged().Subscribe([this](Game::MoneyType type, int32_t change) { changes.emplace_back(type, change); });
    }

    void TearDown() override {
        subscription.Reset();
        if (Module::CommonPopup::isPopup) Module::CommonPopup::Close();
        Module::CommonPopup::Reset();
        MoneyInfo::Reset();
        WeaponManager::Reset();
        Mission::Reset();
        PropEntity::Reset();
        Module::PlayerInfo::Reset();
        engine::Prefs::Reset();
        CommerceWorld::TearDown();
    }

    static MoneyInfo& Cash() { return *MoneyInfo::GetMoneyEntity(MoneyType::Cash); }
    static MoneyInfo& Gems() { return *MoneyInfo::GetMoneyEntity(MoneyType::Gemstone); }
    static std::shared_ptr<Module::PlayerSaveData> Account() {
        return Module::DataMgr::Instance().GetSqlService<Module::PlayerSaveData>().tableList().front();
    }

    // Stores amounts in the account row and builds the entities again, as a new process would.
    static void Start(int32_t cash, int32_t gems) {
        auto row = Account();
        row->cash = Module::EncryptionHelper::AesEncrypt(std::to_string(cash), Module::PlayerInfo::pid());
        row->gemstone = Module::EncryptionHelper::AesEncrypt(std::to_string(gems), Module::PlayerInfo::pid());
        Module::DataMgr::Instance().GetSqlService<Module::PlayerSaveData>().Update(std::vector{row});
        PropEntity::Build();
    }

    // The account row as the database holds it after a reopen.
    static Module::PlayerSaveData Reopened() {
        Module::DataMgr::Instance().Dispose();
        Module::SqlData::Reset();
        Module::DataMgr::Instance().Init(std::make_shared<Module::AsyncLoadProcess>());
        return *Account();
    }

    // AES-256-ECB with PKCS7 under the pid's bytes, from Base64, by OpenSSL directly.
    static std::optional<std::string> Decrypt(const std::optional<std::string>& text) {
        if (!text || text->empty()) return std::nullopt;
        std::vector<unsigned char> raw(text->size());
        const int decoded = EVP_DecodeBlock(raw.data(), reinterpret_cast<const unsigned char*>(text->data()), static_cast<int>(text->size()));
        if (decoded < 0) return std::nullopt;
        size_t size = static_cast<size_t>(decoded);
        for (size_t i = text->size(); i > 0 && (*text)[i - 1] == '='; --i) --size;
        const std::string& key = Module::PlayerInfo::pid();
        if (key.size() != 32) return std::nullopt;
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        std::vector<unsigned char> out(size + 32);
        int n1 = 0, n2 = 0;
        const bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr) == 1 &&
                        EVP_DecryptUpdate(ctx, out.data(), &n1, raw.data(), static_cast<int>(size)) == 1 &&
                        EVP_DecryptFinal_ex(ctx, out.data() + n1, &n2) == 1;
        EVP_CIPHER_CTX_free(ctx);
        if (!ok) return std::nullopt;
        return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n1 + n2));
    }

    // The shared message box's content text; "" while it is hidden.
    static std::string PopupText() {
        Module::CommonPopup* box = Module::CommonPopup::Instance();
        return Module::CommonPopup::isPopup && box && box->content ? box->content->text : std::string();
    }

    std::vector<std::pair<MoneyType, int32_t>> changes;
    Module::Subscription subscription;
};

}  // namespace Game::Testing
