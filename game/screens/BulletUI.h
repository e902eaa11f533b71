#pragma once
// BulletUI: the in-level ammunition shop ("BulletUI"). At first load it lists one pooled tile per
// common value of `dataIDs` (each naming an advertisement row; a value or row that is missing is
// logged and skipped). Each opening fades the list in over 0.5 s of real time, one frame after
// every tile has been filled; each close puts it back to transparent.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/core/ObjectKey.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/commerce/RewardBag.h"

namespace Game {

class BulletUIItem;

class BulletUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "BulletUI";
    // The tile's asset.
    static constexpr const char* TilePath = "UI/BulletUI/ShopItem.prefab";
    static constexpr float FadeSeconds = 0.5f;

    std::vector<int32_t> dataIDs;
    engine::Ref<engine::ScrollRect> itemRoot;
    engine::Ref<Module::UIBtnBase> backBtn;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool initComplete = false;

    void OnChildStart() override;
    void OnOpenStart() override;
    void OnCloseComplete() override;
    void OnBack();
    // One more tile at the end of the list.
    void SetItem(std::shared_ptr<RewardBag> resultBag);

protected:
    void OnDestroy() override;

private:
    void AddTile(std::shared_ptr<RewardBag> bag, std::function<void(BulletUIItem*)> filled);
    Module::ObjectKey waitOwner() const { return Module::ObjectKey(gameObject()); }
};

}  // namespace Game
