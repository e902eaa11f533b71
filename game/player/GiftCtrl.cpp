#include "game/player/GiftCtrl.h"

namespace Game {
namespace {

GiftCtrl*& Slot() {
    static GiftCtrl* current = nullptr;
    return current;
}

}  // namespace

GiftCtrl::GiftCtrl() { Slot() = this; }

GiftCtrl::~GiftCtrl() {
    if (Slot() == this) Slot() = nullptr;
}

GiftCtrl* GiftCtrl::Current() { return Slot(); }

}  // namespace Game
