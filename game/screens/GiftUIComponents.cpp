/*
 * Ties the talent screen's JSON data to its C++ classes. The FieldReader specialisation turns one
 * JSON object into a GiftUIConfig, and the registration function binds text keys to the members of
 * the screen, its cells and its preview. The specialisation stands ahead of the registration
 * because C++ requires a template to be specialised before its first implicit use.
 */
#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/screens/GiftUI.h"
#include "game/screens/GiftUIItem.h"
#include "game/screens/GiftVideoComponent.h"
#include "game/screens/ScreenComponents.h"

namespace engine {

// One branch entry of the talent screen: its tab, branch number and cell group.
template <>
struct FieldReader<Game::GiftUI::GiftUIConfig> {
    // Every key is optional: a missing one leaves that member of `out` as it was, while a present
    // but unreadable one fails the entry. For example {"branchType": 2} succeeds and sets only
    // branchType. Members are written one by one, so a false return may follow a toggle that was
    // already stored.
    static bool Read(const Json& v, const FieldContext& c, Game::GiftUI::GiftUIConfig& out) {
        if (!v.is_object()) return false;
        const auto toggle = v.find("toggle");
        const auto group = v.find("rightGroup");
        const auto branch = v.find("branchType");
        if (toggle != v.end() && !FieldReader<Ref<Toggle>>::Read(*toggle, c, out.toggle)) return false;
        if (group != v.end() && !FieldReader<Ref<SceneObject>>::Read(*group, c, out.rightGroup)) return false;
        if (branch == v.end()) return true;
        // Data holds the enumerator's numeric value: 2 is cast directly, while "2" or 2.0 is
        // rejected because neither is a JSON integer.
        if (!branch->is_number_integer()) return false;
        out.branchType = static_cast<Game::GiftBranchType>(branch->get<int32_t>());
        return true;
    }
};

}  // namespace engine

namespace Game {

void RegisterGiftUIComponents() {
    // The view is registered under the class's own WindowName constant, so the name is not
    // repeated as a literal here.
    Module::RegisterViewFields<GiftUI>(GiftUI::WindowName)
        .Field("giftName", &GiftUI::giftName)
        .Field("giftDes", &GiftUI::giftDes)
        .Field("giftCost", &GiftUI::giftCost)
        .Field("studyBtn", &GiftUI::studyBtn)
        .Field("backBtn", &GiftUI::backBtn)
        .Field("giftPreview", &GiftUI::giftPreview)
        .Field("raderMap", &GiftUI::raderMap)
        .Field("giftUIConfigs", &GiftUI::giftUIConfigs)
        .Field("leftGroup", &GiftUI::leftGroup)
        .Field("rightGroup", &GiftUI::rightGroup);
    engine::ComponentRegistry::Register<GiteUIItem>("GiteUIItem")
        .Field("icon", &GiteUIItem::icon)
        .Field("selectEffect", &GiteUIItem::selectEffect)
        .Field("lineObj", &GiteUIItem::lineObj)
        .Field("lockIcon", &GiteUIItem::lockIcon)
        .Field("studyEffect", &GiteUIItem::studyEffect)
        .Field("unlockEffect", &GiteUIItem::unlockEffect)
        .Field("studyEffectTime", &GiteUIItem::studyEffectTime)
        .Field("unlockEffectTime", &GiteUIItem::unlockEffectTime);
    engine::ComponentRegistry::Register<GiftVideoComponent>("GiftVideoComponent")
        .Field("videoPlayer", &GiftVideoComponent::videoPlayer)
        .Field("giftPreview", &GiftVideoComponent::giftPreview)
        .Field("mask", &GiftVideoComponent::mask)
        .Field("giftImage", &GiftVideoComponent::giftImage);
}

}  // namespace Game
