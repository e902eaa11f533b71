#pragma once
// The pick-up kinds: props that go into the bag (or pay a currency) when the player takes them.
// InteractiveToBag shows the pick-up view ("BagInteractiveUI") every time or only for the first of
// its entity in a run (PropsCtrl::resPopup), otherwise takes the item at once. Taking it grants the
// entity `count` times with the spawner's id and match keys. MoneyBase adds the coin sound,
// Treasure (a relic) pays a currency and follows the view with the relic window ("RelicInfo").
// The plain kinds below differ only in their row, model and match keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/actor/IRewardObject.h"
#include "framework/actor/ITextObject.h"
#include "framework/ui/IModelObject.h"
#include "game/level/IBag.h"
#include "game/level/PropsBase.h"

namespace Game {

class MoneyInfo;

class InteractiveToBag : public PropsBase, public IBag, public virtual Module::ITextObject, public Module::IModelObject {
public:
    // --- IBag ---
    PutToBagStyle buttonStyle() const override { return PutToBagStyle::PutToBag; }
    // The view's button: retires the prop, grants the item, "GameUI" again, saves the run.
    void OnButtonPutToBag() override;
    Module::ITextObject* text() override { return this; }
    Module::IModelObject* model() override { return this; }

    // The view opens for every prop of this kind (else only for the entity's first in a run).
    virtual bool OpenShow3DEveryTime() const { return true; }
    // The entity's text of `kind`.
    std::string GetText(std::string_view kind) override;
    // --- IModelObject: the entity's ---
    std::string modelName() const override;
    void GetModel(ModelCallback callback) override;

    bool OnInteractive() override;
    void OnMatchSuccess(const std::vector<Module::IMatch*>& members) override { (void)members; }

protected:
    // Grants the entity count() times with the spawner's id and match keys (flag 0).
    void GrantItem();
    // Opens the pick-up view with this prop.
    void OpenView();
    // Whether this interaction shows the view (records the entity as shown for once-only kinds).
    bool ShowView();
    // Shows the view, or retires the prop and grants the item at once.
    void Take(bool show);
};

class PowerStone : public InteractiveToBag {
public:
    bool OpenShow3DEveryTime() const override { return false; }
};

class MoneyBase : public InteractiveToBag {
public:
    static constexpr const char* CoinSound = "jianqian";
    Module::InterActiveStyle interactiveStyle() const override;
    bool OpenShow3DEveryTime() const override { return false; }
    bool OnInteractive() override;
    void OnButtonPutToBag() override;
};

class Cash : public MoneyBase {};
class Gemstone : public MoneyBase {};

// A relic: pays a currency; its view is followed by the relic window.
class Treasure : public MoneyBase, public Module::IRewardObject {
public:
    int32_t stationCode_ = 0;  // the field `stationCode`

    bool OpenShow3DEveryTime() const override { return true; }
    // The spawner's count when it is 2 or more, else the entity's amount for the difficulty.
    int32_t count() const override;
    // The currency the relic pays (1 cash, 2 gemstones, anything else cash); null without one.
    MoneyInfo* moneyInfo() const;
    // "BagDes": the relic's bag text; any other kind: the currency's text with count() as {0}.
    std::string GetText(std::string_view kind) override;
    void OnButtonPutToBag() override;

    // --- IRewardObject ---
    int32_t stationCode() override { return stationCode_; }
    // Pays rewardCount of the currency without sound, then "BagInteractiveUI" closes, "RelicInfo"
    // opens with the relic and "GameUI" returns once that sequence completes.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    void GetIcon(std::string_view kind, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
};

// Kinds that differ only by their row, model and match keys.
class Blood : public InteractiveToBag {};
class PharaohHeart : public InteractiveToBag {};
class Rope : public InteractiveToBag {};
class RoundSlate : public InteractiveToBag {};
class SquareSlate : public InteractiveToBag {};
class PullRod : public InteractiveToBag {};
class LeftPullRod : public InteractiveToBag {};
class RightPullRod : public InteractiveToBag {};

// The relics.
class Bracelet : public Treasure {};
class Chalcedony : public Treasure {};
class Crown : public Treasure {};
class Dagger : public Treasure {};
class Earrings : public Treasure {};
class GarnetStone : public Treasure {};
class GoldenBell : public Treasure {};
class GreenGoldStone : public Treasure {};
class IsisAndNefertisBras : public Treasure {};
class MalachiteStone : public Treasure {};
class PenHolder : public Treasure {};
class ScarabBust : public Treasure {};
class SunNecklace : public Treasure {};
class TurquoiseStone : public Treasure {};
class renZhe : public Treasure {};

// Objects only looked at: the view (with watchStyle OpenWatch) and back to the HUD; nothing granted.
enum class WatchStyle : int32_t { OpenWatch = 0, InterShowTips = 1 };

class OnlyWatchProps : public PropsBase, public IBag, public virtual Module::ITextObject, public Module::IModelObject {
public:
    WatchStyle watchStyle = WatchStyle::OpenWatch;

    PutToBagStyle buttonStyle() const override { return PutToBagStyle::BackToHud; }
    void OnButtonPutToBag() override;
    Module::ITextObject* text() override { return this; }
    Module::IModelObject* model() override { return this; }
    std::string GetText(std::string_view kind) override;
    std::string modelName() const override;
    void GetModel(ModelCallback callback) override;

    Module::InterActiveStyle interactiveStyle() const override;
    bool OnInteractive() override;
};

class EgyptianSlate : public OnlyWatchProps {};
class HorusEyeSlate : public OnlyWatchProps {};
class Papyrus : public OnlyWatchProps {};
class SolarShipModel : public OnlyWatchProps {};
class Toothbrush : public OnlyWatchProps {};
class xunFeng : public OnlyWatchProps {};

}  // namespace Game
