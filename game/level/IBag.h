#pragma once
// IBag: an item the pick-up view ("BagInteractiveUI") shows. The view shows its model and its
// "BagDes" text, offers one button by buttonStyle and calls OnButtonPutToBag when the player takes
// it (the button or the back key). What is shown also implements the text contract and
// IModelObject; the view reaches them through text() and model().
//
// The window argument is an IBag*: a prop passes itself (the view never outlives the level), a drop
// a std::shared_ptr<IBag> that keeps it alive while shown. FromArg reads either form.
#include <any>
#include <cstdint>
#include <memory>

namespace Module {
class IModelObject;
class ITextObject;
}  // namespace Module

namespace Game {

enum class PutToBagStyle : int32_t {
    PutToBag = 0,   // take the item into the bag
    BackToHud = 1,  // only look at it, then return to the HUD
};

class IBag {
public:
    virtual ~IBag() = default;
    virtual PutToBagStyle buttonStyle() const = 0;
    // The player took the item (button or back key).
    virtual void OnButtonPutToBag() = 0;
    // The item's texts ("BagDes", "Title", ...) and model for the view; null when it has none.
    virtual Module::ITextObject* text() = 0;
    virtual Module::IModelObject* model() = 0;

    // The IBag of a window argument (IBag* or std::shared_ptr<IBag>); null for anything else.
    static IBag* FromArg(const std::any& arg) {
        if (const auto* raw = std::any_cast<IBag*>(&arg)) return *raw;
        if (const auto* shared = std::any_cast<std::shared_ptr<IBag>>(&arg)) return shared->get();
        return nullptr;
    }
};

}  // namespace Game
