#include "engine/ui/WebView.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
std::vector<WebView*>& Views() {
    static std::vector<WebView*> views;
    return views;
}
void Forget(WebView* view) {
    auto& views = Views();
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}
}  // namespace

WebView::WebView() { Views().push_back(this); }

WebView::~WebView() { Forget(this); }

void WebView::Close() {
    if (closed) return;
    closed = true;
    shown = false;
    Forget(this);
    // The handler may free this view: nothing of it is touched after the call.
    if (const std::function<void()> handler = std::move(onClosed)) handler();
}

const std::vector<WebView*>& WebView::openViews() { return Views(); }

}  // namespace engine
