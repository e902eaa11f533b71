/*
 * Draws the current area's map each time the view is refreshed. The area number picks a layout
 * entry, the area's mask is blurred into one buffer reused for all areas, and the player marker,
 * progress text and doors are then set from MapCtrl. m_shown remembers the visible entry so that a
 * change of area or an exit can hide it.
 */
#include "game/screens/MapUI.h"

#include <cmath>
#include <string>

#include "engine/core/Graphics.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "framework/assets/Language.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/StringFormat.h"
#include "framework/core/Tools.h"
#include "game/level/BattleController.h"
#include "game/level/MapCtrl.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/player/Player.h"
#include "game/screens/ScreenButtons.h"

namespace Game {

// A missing creator or a creator without a prop hides the marker, just like a door that is not
// Off.
void MapUIDoor::RefeshState(const PropsCreator* prop) {
    const PropsBase* door = prop ? prop->prop() : nullptr;
    gameObject()->SetActive(door && door->ContainStation(PropsStation::Off));
}

int32_t MapUI::Percent(float share) {
    const float value = share * 100.0f;
    // Converting NaN or infinity to an integer is undefined, so such a share, for example from
    // 0/0, reads as 0. Otherwise 0.125 gives 12.5 and then 12, while 0.375 gives 37.5 and then 38.
    if (!std::isfinite(value)) return 0;
    // The default rounding mode rounds halves to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(value));
}

void MapUI::OnChildStart() {
    UIViewBase::OnChildStart();
    renderBuffer = std::make_shared<engine::RenderTexture>("MapUI", BufferWidth, BufferHeight, 0);
    WireClick(backBtn, this, &MapUI::OnBack);
}

void MapUI::Refresh(const Module::UIArgs& args) {
    UIViewBase::Refresh(args);
    MapCtrl* map = BattleController::GetCtrl<MapCtrl>();
    if (!map) return;
    const int32_t n = Module::ExtendUtil::ToInt(map->currentID);
    if (n < 0 || n >= static_cast<int32_t>(mapCofigs.size())) {
        engine::Log::Info("MapUI: area " + map->currentID + " has no map in the layout; nothing is drawn");
        return;
    }
    UIMapCofig& c = mapCofigs[static_cast<size_t>(n)];
    // Without this step the previous area's map would stay visible beneath the new one.
    if (m_shown >= 0 && m_shown != n && m_shown < static_cast<int32_t>(mapCofigs.size()))
        if (engine::Transform* old = mapCofigs[static_cast<size_t>(m_shown)].mapRoot.Get()) old->gameObject()->SetActive(false);
    m_shown = n;
    const std::shared_ptr<engine::Texture2D> mask = map->GetCurrentMap();
    engine::Graphics::Blit(mask.get(), renderBuffer.get(), blurMat.get());
    if (engine::Text* t = mapName.Get()) t->text = Module::Language::GetContent(c.mapName);
    if (engine::RawImage* image = c.maskImage.Get()) image->texture = renderBuffer;
    const engine::Vector3 scale = Module::Tools::GetScreenScale(engine::Screen::width(), engine::Screen::height());
    if (engine::Transform* root = c.mapRoot.Get()) {
        root->SetLocalScale(scale);
        root->gameObject()->SetActive(true);
    }
    if (engine::RectTransform* marker = playerPos.Get()) {
        if (engine::Transform* parent = marker->transform()->parent()) parent->SetLocalScale(scale);
        const engine::Vector2 p = map->GetPlayerPos();
        // The position is scaled by rectSize: with the default 1840 x 990, (0.5, 0.25) lands at
        // (920, 247.5).
        marker->SetAnchoredPosition({p.x * rectSize.x, p.y * rectSize.y});
        const Player* player = Player::player();
        const float heading = player ? player->transform()->eulerAngles().y : 0.0f;
        // Turning about the world's vertical axis becomes a turn about the screen's z axis with
        // the sign reversed: a heading of 90 gives -90.
        marker->transform()->SetLocalEulerAngles({0, 0, -heading});
    }
    if (engine::Text* t = progress.Get()) t->text = Module::StringFormat::Format("{0}%", Percent(map->GetMapProgress()));
    for (const engine::Ref<MapUIDoor>& ref : c.doors) {
        MapUIDoor* door = ref.Get();
        if (!door) continue;
        const auto it = map->doorDic.find(door->mapID);
        // A marker whose id is not in doorDic keeps its present state.
        if (it != map->doorDic.end()) door->RefeshState(it->second.Get());
    }
}

void MapUI::OnExit(const Module::UIArgs& args) {
    if (m_shown >= 0 && m_shown < static_cast<int32_t>(mapCofigs.size()))
        if (engine::Transform* root = mapCofigs[static_cast<size_t>(m_shown)].mapRoot.Get()) root->gameObject()->SetActive(false);
    UIViewBase::OnExit(args);
}

void MapUI::OnBack() { OnExit({}); }

void MapUI::OnDestroy() {
    // Released explicitly because a mask image may still hold the buffer, in which case dropping
    // this pointer alone would not free it.
    if (renderBuffer) renderBuffer->Release();
    renderBuffer.reset();
    UIViewBase::OnDestroy();
}

}  // namespace Game
