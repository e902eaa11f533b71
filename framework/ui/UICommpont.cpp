#include "framework/ui/UICommpont.h"

#include <algorithm>

namespace Module {
namespace {

struct FreezeState {
    std::vector<FreezeKey> list;
    IFreezeMask* mask = nullptr;
};

FreezeState& S() {
    static FreezeState state;
    return state;
}

void HideMask() {
    if (IFreezeMask* mask = S().mask) {
        mask->SetMaskActive(false);
        mask->HideMask();
    }
}

}  // namespace

bool UICommpont::isFreezed() { return !S().list.empty(); }

void UICommpont::FreezeUI(const FreezeKey& key, bool mask) {
    S().list.push_back(key);
    if (IFreezeMask* m = S().mask) {
        m->SetMaskActive(true);
        if (mask) m->ShowMask();
    }
}

void UICommpont::UnFreezeUI(const FreezeKey& key) {
    auto& list = S().list;
    auto it = std::find(list.begin(), list.end(), key);
    if (it == list.end()) return;
    list.erase(it);
    if (list.empty()) HideMask();
}

void UICommpont::UnFreezeUIAll() {
    HideMask();
    S().list.clear();
}

void UICommpont::ClearList() { S().list.clear(); }

const std::vector<FreezeKey>& UICommpont::GetFreezeList() { return S().list; }

void UICommpont::SetMask(IFreezeMask* mask) { S().mask = mask; }

void UICommpont::Reset() { S() = FreezeState{}; }

}  // namespace Module
