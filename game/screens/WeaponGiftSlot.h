#pragma once
// The HUD's weapon and talent quick-select panel: shown over the paused level while the player
// chooses, closed by the HUD. It fades in once every slot it refreshed has reported.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ToggleGroup.h"

namespace Game {

class GameUI;
class GameUIGiftSlot;
class GameUIWeaponSlot;
class Gift;

class WeaponGiftSlot : public engine::Behaviour {
public:
    static constexpr const char* ChangeSound = "qieHuanWuQi";
    static constexpr float FadeSeconds = 0.3f;

    engine::Ref<GameUI> gameUI;
    std::vector<engine::Ref<GameUIWeaponSlot>> weaponSlots;
    engine::Ref<engine::ToggleGroup> giftGroup;
    std::vector<engine::Ref<GameUIGiftSlot>> giftSlots;
    bool refreshing = false;
    std::vector<std::shared_ptr<Gift>> gifts;
    bool giftsTaken = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void Show();
    void Close();
    void Refresh();
    void OnSelectWeapon(size_t index);
    void OnSelectGift(size_t index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween m_fade;
};

}  // namespace Game
