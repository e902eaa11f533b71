/*
 * Wires the buttons of two windows and empties the rank list at each open.
 */
#include "game/screens/RankUI.h"

#include "game/screens/ScreenButtons.h"

namespace Game {

void RankUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(back, this, &RankUI::OnBack);
}

void RankUI::OnOpenStart() {
    UIViewBase::OnOpenStart();
    for (const engine::Ref<RankItem>& row : cache)
        if (RankItem* r = row.Get()) r->ReturnToPool();
    // The rows are back in their pool by now; forgetting them keeps the next open from returning
    // them twice.
    cache.clear();
}

void RankUI::OnBack() { OnExit({}); }

void RankInputUI::OnChildStart() {
    UIViewBase::OnChildStart();
    WireClick(ok, this, &RankInputUI::OnOk);
}

}  // namespace Game
