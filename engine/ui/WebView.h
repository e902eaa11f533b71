#pragma once
// WebView: the in-app web page of a headless device. It records what a screen asks of it (zoom,
// frame, the address loaded, the toolbar, shown) instead of drawing a page; Close() ends it as
// the user's close button would, calling the close handler once. It has no script bridge: a page
// cannot call back into the game. Every open view is listed (newest last) so tests and the
// runner can find and close it.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {

class WebView {
public:
    WebView();
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    bool zoomEnabled = false;
    Rect frame;
    // The address of the last Load (empty before one).
    std::string url;
    bool toolbarShown = false;
    bool toolbarOnTop = false;
    bool shown = false;
    bool closed = false;

    void SetZoomEnabled(bool enabled) { zoomEnabled = enabled; }
    void SetFrame(Rect value) { frame = value; }
    void Load(const std::string& address) { url = address; }
    void ShowToolBar(bool onTop, bool animated) {
        (void)animated;
        toolbarShown = true;
        toolbarOnTop = onTop;
    }
    void Show(bool fade, bool slide) {
        (void)fade;
        (void)slide;
        shown = true;
    }
    // Called once when the user closes the page, after it is hidden; the owner may release the
    // view from inside it.
    std::function<void()> onClosed;
    // The user's close: hides the page and leaves the list, then onClosed. Later calls do nothing.
    void Close();

    // The views not yet closed, oldest first.
    static const std::vector<WebView*>& openViews();
};

}  // namespace engine
