#pragma once
// A row of the weapon upgrade screen: an attribute's name and its signed change ("+ 3", "- 2.5";
// a change of 0 reads "- 0").
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Game {

class PartDataItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> attName;
    engine::Ref<engine::Text> upgradeData;

    void Refesh(std::string_view name, float data);
    // The change as the row shows it.
    static std::string ChangeText(float data);
};

}  // namespace Game
