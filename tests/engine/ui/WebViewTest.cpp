// The headless web view: what a screen set is kept, the user's close hides it, leaves the open
// list and calls the handler once (also when the handler releases the view), and a view destroyed
// without a close leaves the list.
#include "engine/ui/WebView.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"

namespace engine {
namespace {

TEST(WebViewTest, TheUsersCloseHidesItLeavesTheListAndCallsTheHandlerOnce) {
    auto view = std::make_unique<WebView>();
    view->SetZoomEnabled(true);
    view->SetFrame(Rect(0, 0, 100, 50));
    view->Load("https://www.example.com/page");
    view->ShowToolBar(true, false);
    view->Show(true, false);
    EXPECT_EQ(view->url, "https://www.example.com/page");
    EXPECT_TRUE(view->zoomEnabled && view->toolbarShown && view->toolbarOnTop && view->shown);
    ASSERT_EQ(WebView::openViews().size(), 1u);
    int calls = 0;
    view->onClosed = [&] {
        ++calls;
        view.reset();  // the owner lets it go from inside the handler
    };
    WebView* raw = view.get();
    raw->Close();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(view, nullptr);
    EXPECT_TRUE(WebView::openViews().empty());
}

TEST(WebViewTest, AViewDestroyedUnclosedLeavesTheListAndASecondCloseDoesNothing) {
    {
        WebView view;
        EXPECT_EQ(WebView::openViews().size(), 1u);
    }
    EXPECT_TRUE(WebView::openViews().empty());
    WebView view;
    int calls = 0;
    view.onClosed = [&calls] { ++calls; };
    view.Close();
    view.Close();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(view.closed);
    EXPECT_FALSE(view.shown);
}

TEST(ApplicationTest, OpenedAddressesAreRecordedInOrder) {
    Application::ResetOpenedURLs();
    Application::OpenURL("https://a.example/");
    Application::OpenURL("https://b.example/");
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://a.example/", "https://b.example/"}));
    Application::ResetOpenedURLs();
    EXPECT_TRUE(Application::openedURLs().empty());
}

}  // namespace
}  // namespace engine
