#pragma once
// One talent-skill slot of the quick-select panel: bound to its skill on the first refresh.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace Game {

class Gift;
class GiftSkill;

class GameUIGiftSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> giftIcon;
    std::shared_ptr<GiftSkill> gift;

    // done runs once the slot is filled (after the icon of an owned skill arrived).
    void Refresh(const std::shared_ptr<Gift>& talent, std::function<void()> done);

protected:
    void OnDisable() override;

private:
    bool m_bound = false;
};

}  // namespace Game
