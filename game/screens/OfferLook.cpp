/*
 * Sets an offer tile's buy area from the type behind the bag: a Currency counts as paid, anything
 * else, null included, as an advertisement.
 */
#include "game/screens/OfferLook.h"

#include <cmath>
#include <memory>

#include "engine/core/Transform.h"
#include "framework/core/StringFormat.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "game/commerce/Currency.h"

namespace Game {

// A sale of 0.3 leaves 1 - 0.3 = 0.7, printed as 70 percent without decimals, with the tail on the
// next line.
std::string SaleText(float sale, std::string_view tail) { return Module::StringFormat::Format("{0:P0}", 1.0f - sale) + "\n" + std::string(tail); }

void ShowOfferLook(IapBag& bag, engine::Text* off, engine::Text* costCount, engine::SceneObject* adsButton, engine::SceneObject* buyButton,
                   std::string_view saleTail) {
    // The badge is reached through its text, so without off its visibility is left alone.
    engine::Transform* badgeRoot = off ? off->transform()->parent() : nullptr;
    engine::SceneObject* badge = badgeRoot ? badgeRoot->gameObject() : nullptr;
    auto paid = std::dynamic_pointer_cast<Currency>(bag.iap());
    if (adsButton) adsButton->SetActive(!paid);
    if (buyButton) buyButton->SetActive(paid != nullptr);
    if (!paid) {
        if (badge) badge->SetActive(false);
        return;
    }
    if (costCount) costCount->text = paid->price();
    const auto row = paid->GetData<Module::IapData>();
    // Without a table row the sale counts as 0 and the badge hides. A sale of 0.0005 is under the
    // 0.001 limit and hides it too, while 0.3 shows it.
    const float sale = row ? row->sale : 0.0f;
    const bool onSale = std::fabs(sale) > SaleEpsilon;
    if (badge) badge->SetActive(onSale);
    if (onSale && off) off->text = SaleText(sale, saleTail);
}

}  // namespace Game
