/*
 * Moves the gallery between its panels by switching scene objects on and off; no separate state is
 * kept, so OnExit reads the open level from which object is active. The name list adds a tween,
 * held in nameListTweener while it runs. Both the end of the scroll and an early close go through
 * CloseNameList, which hides the list and rewinds it for the next opening.
 */
#include "game/screens/ArtUI.h"

#include "engine/tween/Tweens.h"
#include "framework/assets/Language.h"
#include "game/screens/ScreenButtons.h"

namespace Game {
namespace {

// A missing object counts as not shown, so OnExit passes on to the next level.
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); }

void SetShown(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (engine::SceneObject* s = o.Get()) s->SetActive(shown);
}

}  // namespace

void ArtUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(backBtn, this, &ArtUI::OnClickBackBtn);
    WireClick(artBtn, this, &ArtUI::OpenArtPanel);
    WireClick(artBackBtn, this, &ArtUI::CloseArtPanel);
    WireClick(productionBtn, this, &ArtUI::OpenNameList);
    const engine::Ref<ArtUI> self(this);
    for (size_t i = 0; i < items.size(); ++i) {
        ArtUIItem* item = items[i].Get();
        Module::UIBtnBase* b = item ? item->btn.Get() : nullptr;
        if (!b) continue;
        // The listener keeps the slot's index, so empty slots skipped above don't shift the
        // others: with slot 1 empty, slot 2 still opens item 2.
        b->AddListener([self, i] {
            if (ArtUI* view = self.Get()) view->ViewItem(static_cast<int32_t>(i));
        });
    }
}

// The order matters: the first open level is closed and the return keeps the window itself open.
void ArtUI::OnExit(const Module::UIArgs& args) {
    if (Shown(artPanel)) {
        SetShown(artPanel, false);
        return;
    }
    if (Shown(nameList)) {
        CloseNameList();
        return;
    }
    UIViewBase::OnExit(args);
}

void ArtUI::OnClickBackBtn() { OnExit({}); }

void ArtUI::OpenArtPanel() {
    // Back to the list view, since the panel may have been closed while an item was viewed large.
    SetShown(itemsGroup, true);
    SetShown(itemView, false);
    SetShown(artPanel, true);
}

void ArtUI::CloseArtPanel() { SetShown(artPanel, false); }

void ArtUI::ViewItem(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(items.size())) return;
    const ArtUIItem* item = items[static_cast<size_t>(index)].Get();
    if (!item) return;
    if (engine::Image* image = viewImage.Get()) image->sprite = item->bigSprite;
    if (engine::Text* text = viewText.Get()) text->text = Module::Language::GetContent(item->nameID);
    SetShown(itemsGroup, false);
    SetShown(itemView, true);
}

void ArtUI::CloseViewItem() {
    SetShown(itemsGroup, true);
    SetShown(itemView, false);
}

void ArtUI::OpenNameList() {
    SetShown(nameList, true);
    engine::RectTransform* names = namesRoot.Get();
    if (!names) return;
    const engine::Ref<ArtUI> self(this);
    const engine::Ref<engine::RectTransform> root(names);
    // The target is endPos and the start is read from the names' current position, so the rewind
    // in CloseNameList is what makes a later scroll run the full way.
    nameListTweener = engine::Tweens::To<engine::Vector2>(
                          [root] { return root ? root->anchoredPosition() : engine::Vector2(); },
                          [root](engine::Vector2 p) {
                              if (engine::RectTransform* r = root.Get()) r->SetAnchoredPosition(p);
                          },
                          endPos, speed)
                          .SetEase(engine::Ease::Linear)
                          .SetDelay(NameListDelay)
                          .SetId(winName)
                          .SetTarget(names)
                          .OnComplete([self] {
                              if (ArtUI* view = self.Get()) view->NameListComplete();
                          });
}

void ArtUI::CloseNameList() {
    SetShown(nameList, false);
    if (engine::RectTransform* names = namesRoot.Get()) names->SetAnchoredPosition(startPos);
    if (nameListTweener) {
        // The member is emptied before the kill, so a nested call to CloseNameList would find no
        // tween to kill again.
        engine::Tween tween = *nameListTweener;
        nameListTweener.reset();
        tween.Kill();
    }
}

void ArtUI::NameListComplete() {
    // The tween is already ending, so it is forgotten first and CloseNameList only hides and
    // rewinds.
    nameListTweener.reset();
    CloseNameList();
}

void ArtUI::OnDestroy() {
    // Matches the id given in OpenNameList, so a scroll still running ends with the window.
    engine::Tweens::KillById(winName);
    UIViewBase::OnDestroy();
}

}  // namespace Game
