/*
 * Binds the collection window's layout fields to its members and teaches the field reader to parse
 * one tab. Registration binds toggleConfigs as a vector, whose elements are what the ToggleConfig
 * reader handles.
 */
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/UIFrameworkComponents.h"
#include "game/screens/CollectionUI.h"

namespace engine {

// One tab of the collection window: its toggle, kind (a number), page and dot.
template <>
struct FieldReader<Game::CollectionUI::ToggleConfig> {
    // Absent keys keep the defaults already in out, while a key that is present but unreadable
    // fails the whole tab. Fields read before the failure stay written.
    static bool Read(const Json& v, const FieldContext& c, Game::CollectionUI::ToggleConfig& out) {
        if (!v.is_object()) return false;
        const auto has = [&v](const char* key) { return v.contains(key); };
        if (has("toggle") && !FieldReader<Ref<Toggle>>::Read(v["toggle"], c, out.toggle)) return false;
        if (has("viewGroup") && !FieldReader<Ref<Game::CollectionPlane>>::Read(v["viewGroup"], c, out.viewGroup)) return false;
        if (has("redPoint") && !FieldReader<Ref<Module::RedPoint>>::Read(v["redPoint"], c, out.redPoint)) return false;
        // Without a type the tab keeps Relic, the struct's default.
        if (!has("type")) return true;
        if (!v["type"].is_number_integer()) return false;
        // Any integer is accepted and cast without a range check. CollectionUI.cpp chooses pages
        // by tab position, not by this value.
        out.type = static_cast<Game::CollectionType>(v["type"].get<int32_t>());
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
