/*
 * Fills a pooled row, switching medals and number on or off at each call because the row may still
 * show its previous place.
 */
#include "game/screens/RankItem.h"

#include "framework/assets/Language.h"
#include "framework/core/ExtendUtil.h"

namespace Game {

void RankItem::SetItem(int32_t place, const std::string& playerName, int32_t seconds) {
    rankIndex = place;
    // place is 0-based: 2 lights the third medal and hides the number, while 3 turns the medals
    // off and prints 4.
    const bool medal = place < 3;
    if (engine::Text* number = rank2.Get()) {
        number->gameObject()->SetActive(!medal);
        if (!medal) number->text = std::to_string(place + 1);
    }
    for (size_t j = 0; j < rank.size(); ++j)
        if (engine::SceneObject* m = rank[j].Get()) m->SetActive(medal && static_cast<int32_t>(j) == place);
    if (engine::Text* t = name.Get()) t->text = playerName;
    if (engine::Text* t = time.Get()) t->text = Module::ExtendUtil::ToTimeShow(seconds, Module::Language::GetContent(TimeKey));
}

}  // namespace Game
