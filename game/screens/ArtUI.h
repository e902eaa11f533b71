#pragma once
// ArtUI: the gallery: a panel of artwork items, each viewed large with its caption, and the name
// list that scrolls once (to `endPos` over `speed` s, linear, after 0.5 s; the tween is keyed by
// the window's name). Back closes one level at a time: the artwork panel, then the name list
// (reset to `startPos`), then the window.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class ArtUIItem final : public engine::Behaviour {
public:
    engine::Ref<Module::UIBtnBase> btn;
    std::shared_ptr<engine::Sprite> bigSprite;
    std::string nameID;  // language key of the caption
};

class ArtUI final : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "ArtUI";
    static constexpr float NameListDelay = 0.5f;

    engine::Ref<Module::UIBtnBase> backBtn;
    engine::Ref<Module::UIBtnBase> artBtn;
    engine::Ref<Module::UIBtnBase> artBackBtn;
    engine::Ref<engine::SceneObject> artPanel;
    engine::Ref<engine::SceneObject> itemsGroup;
    engine::Ref<engine::SceneObject> itemView;
    engine::Ref<engine::Image> viewImage;
    engine::Ref<engine::Text> viewText;
    std::vector<engine::Ref<ArtUIItem>> items;
    engine::Ref<Module::UIBtnBase> productionBtn;
    engine::Ref<engine::SceneObject> nameList;
    engine::Ref<engine::RectTransform> namesRoot;
    engine::Vector2 startPos;
    engine::Vector2 endPos;
    float speed = 5;
    std::optional<engine::Tween> nameListTweener;

    void OnChildStart() override;
    void OnExit(const Module::UIArgs& args) override;
    void OnClickBackBtn();
    void OpenArtPanel();
    void CloseArtPanel();
    void ViewItem(int32_t index);
    void CloseViewItem();
    void OpenNameList();
    void CloseNameList();
    void NameListComplete();

protected:
    void OnDestroy() override;
};

}  // namespace Game
