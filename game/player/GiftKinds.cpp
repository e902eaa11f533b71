// The talent kinds by id: the class of every buff and skill talent of the game.
#include <memory>
#include <utility>

#include "game/player/GiftBuffs.h"
#include "game/player/GiftCtrl.h"
#include "game/player/GiftSkill.h"

namespace Game {
namespace {

// T must derive from Gift and be constructible from a row and a save row. The maker captures
// nothing and builds a new object on each call.
template <class T>
void Kind(GiftName name) {
    GiftCtrl::RegisterKind(name, [](std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save) {
        return std::make_shared<T>(std::move(data), std::move(save));
    });
}

}  // namespace

// Has to run before GiftCtrl::OnRestart; a buff or skill row without a maker is logged and left
// out of the run.
void GiftCtrl::RegisterKinds() {
    using N = GiftName;
    // PlainBuff serves three ids, whose talents differ only in their rows.
    Kind<PlainBuff>(N::QuickTransfer);
    Kind<PlainBuff>(N::FistPounce);
    Kind<EnergAbsorb>(N::EnergAbsorb);
    Kind<PlainBuff>(N::Shuttle);
    Kind<SniperGift>(N::SniperGift);
    Kind<AttackConverted>(N::AttackConverted);
    Kind<SoulAbsoty>(N::SoulAbsoty);
    Kind<Breakthrough>(N::Breakthrough);
    Kind<FistCharge>(N::FistCharge);
    Kind<DeathBefall>(N::DeathBefall);
    Kind<RocketBoxing>(N::RocketBoxing);
    Kind<QuickRecover>(N::QuickRecover);
    Kind<LightningPulse>(N::LightningPulse);
    Kind<TimeControl>(N::TimeControl);
    Kind<Stealth>(N::Stealth);
}

}  // namespace Game
