#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/screens/CollectionUI.h"

namespace engine {

// One tab of the collection window: its toggle, kind (a number), page and dot.
template <>
struct FieldReader<Game::CollectionUI::ToggleConfig> {
    static bool Read(const Json& v, const FieldContext& c, Game::CollectionUI::ToggleConfig& out) {
        if (!v.is_object() || !Member(v, "toggle", c, out.toggle) || !Member(v, "viewGroup", c, out.viewGroup) ||
            !Member(v, "redPoint", c, out.redPoint))
            return false;
        const auto type = v.find("type");
        if (type == v.end()) return true;
        if (!type->is_number_integer()) return false;
        out.type = static_cast<Game::CollectionType>(type->get<int32_t>());
        return true;
    }
};

}  // namespace engine

namespace Game {

void RegisterCollectionScreenComponents() {
    Module::RegisterViewFields<CollectionUI>(CollectionUI::WindowName)
        .Field("backBtn", &CollectionUI::backBtn)
        .Field("desBtn", &CollectionUI::desBtn)
        .Field("desBackBtn", &CollectionUI::desBackBtn)
        .Field("propGroup", &CollectionUI::propGroup)
        .Field("uiShow", &CollectionUI::uiShow)
        .Field("scrollBase", &CollectionUI::scrollBase)
        .Field("propShow", &CollectionUI::propShow)
        .Field("itemsCanvas", &CollectionUI::itemsCanvas)
        .Field("desPanelObj", &CollectionUI::desPanelObj)
        .Field("propDes", &CollectionUI::propDes)
        .Field("scrollRect", &CollectionUI::scrollRect)
        .Field("toggleConfigs", &CollectionUI::toggleConfigs);
}

}  // namespace Game
