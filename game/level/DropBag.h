#pragma once
// DropBag: the component of a dropped bag in the level. Its look point targets it; the player
// picking it up grants the drop and destroys the bag. A savable drop's bag is listed in the run's
// DropCtrl while it lies in the level.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ui/IInteractiveTarget.h"
#include "framework/ui/LookPoint.h"

namespace Game {

class Drop;

class DropBag : public engine::Behaviour, public Module::IInteractiveTarget {
public:
    std::shared_ptr<Drop> drop;
    engine::Ref<Module::LookPoint> lookpoint;
    std::string tipsText;             // null text: no tips
    std::string interactiveTipsText;

    // Binds the drop: a savable one joins DropCtrl's list; the look point targets the bag.
    void SetDrop(std::shared_ptr<Drop> bagDrop);

    bool CanInteractive() const override { return true; }
    // Grants the drop and destroys the bag's object.
    bool Interactive() override;
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Handle; }
    std::string tips() const override { return tipsText; }
    std::string interactiveTips() const override { return interactiveTipsText; }
    engine::SceneObject* targetObject() const override { return gameObject(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Leave();
    bool m_listed = false;
};

}  // namespace Game
