#pragma once
// MapUI: the map of the current area ("MapUI"): the walked-through part (the area's mask blurred
// into the view's 1840 x 990 buffer), the player's place and heading, the share of the area's map
// props taken, and a marker per door that is Off. One layout entry per area, by its number; an
// area number outside the entries is logged and nothing is drawn. Leaving by the button or the
// back key hides the area's map again. The buffer lives as long as the view.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Material.h"
#include "engine/core/Ref.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"
#include "game/screens/MapUIDoor.h"

namespace Game {

class MapUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "MapUI";
    static constexpr int32_t BufferWidth = 1840;
    static constexpr int32_t BufferHeight = 990;

    struct UIMapCofig {
        int32_t index = 0;
        std::string mapName;
        engine::Ref<engine::RawImage> maskImage;
        engine::Ref<engine::Transform> mapRoot;
        std::vector<engine::Ref<MapUIDoor>> doors;
    };

    engine::Ref<Module::UIBtnBase> backBtn;
    engine::Ref<engine::Text> mapName;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::RectTransform> playerPos;
    engine::Vector2 rectSize{1840, 990};
    std::shared_ptr<engine::Material> blurMat;
    std::vector<UIMapCofig> mapCofigs;
    std::shared_ptr<engine::RenderTexture> renderBuffer;

    // The "{0}%" figure of a taken share: share x 100 to the nearest whole number, halves to even.
    static int32_t Percent(float share);

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnExit(const Module::UIArgs& args) override;
    void OnBack();

protected:
    void OnDestroy() override;

private:
    // The area shown by the last refresh (-1: none).
    int32_t m_shown = -1;
};

}  // namespace Game
