#pragma once
// PropBox: the supply box. The boxes of one spawner group keep one survivor, drawn at random
// among the spawners that still exist; the others run "ForceDestroy". Opening shows the supply-box
// popup ("SupplyBox") and lifts the lid to openPoint.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/commerce/MoneyType.h"
#include "game/level/PropsBase.h"

namespace Game {

class PropBox : public PropsBase {
public:
    static constexpr const char* OpenSound = "baozang_open";
    engine::Ref<engine::Transform> top;        // the lid
    engine::Ref<engine::Transform> openPoint;  // where the lid goes
    MoneyType type = MoneyType::Cash;          // read by the supply-box popup

    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    bool canInteractive() const override;
    bool showBiling() const override { return canInteractive(); }
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Handle; }
    bool OnInteractive() override;
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;

private:
    void OpenLid();
};

}  // namespace Game
