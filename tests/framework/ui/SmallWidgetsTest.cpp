// Notification dots, fonts and labels, the native text field, pinch scaling, and the widgets'
// registrations.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetWorld.h"
#include "engine/core/Log.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDriver.h"
#include "framework/assets/Language.h"
#include "framework/ui/Label.h"
#include "framework/ui/PhoneInputField.h"
#include "framework/ui/RedPoint.h"
#include "framework/ui/ToggleTree.h"
#include "framework/ui/TouchScale.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIScrollBase.h"
#include "framework/ui/UIToggleGroup.h"
#include "framework/ui/WidgetComponents.h"

namespace Module {
namespace {

using engine::UIDriver;
using Testing::WidgetWorld;

// A source of the dot whose state and notification can be worked separately: Set does both, while
// writing the flag directly leaves the dot uninformed.
class Task : public IRedPoint {
public:
    bool on = false;
    Delegate<> changed;
    bool redPointIsOn() const override { return on; }
    // Returns the delegate itself, not a copy, so the handlers a dot adds land in the same object
    // whose Count() the tests read.
    Delegate<>& onSwitchRedPointStation() override { return changed; }
    void Set(bool value) {
        // The state has to change before the call, since the dot asks the source for it while the
        // notification is running.
        on = value;
        changed.Invoke();
    }
};

class RedPointTest : public WidgetWorld {
public:
    void SetUp() override {
        WidgetWorld::SetUp();
        for (int i = 0; i < 3; ++i) tasks.push_back(std::make_shared<Task>());
        dotObject = Box("Dot", {0, 0}, {20, 20})->gameObject();
    }
    // Passes the fixture's tasks on as a list of the interface type, in their order. The fixture
    // keeps its own shares, so the sources outlive a destroyed dot.
    RedPoint::Targets All() const { return {tasks.begin(), tasks.end()}; }
    bool Shown() const { return dotObject->activeSelf(); }

    std::vector<std::shared_ptr<Task>> tasks;
    engine::SceneObject* dotObject = nullptr;
};

// The dot shows while at least one source is on. A notification carries no value: the dot asks its
// sources again, which is why switching task 1 off leaves it shown for task 2.
TEST_F(RedPointTest, ADotFollowsItsSourcesNotifications) {
    auto* dot = dotObject->AddComponent<RedPoint>();
    dot->SetTarget(All());
    EXPECT_FALSE(Shown());
    tasks[1]->Set(true);
    // The dot hides by switching off its own object, yet it can come back, because the handler
    // hangs on the source's delegate and needs no frame update of the hidden object.
    EXPECT_TRUE(Shown());
    tasks[2]->Set(true);
    tasks[1]->Set(false);
    EXPECT_TRUE(Shown());  // task 2 is still on
    tasks[2]->Set(false);
    EXPECT_FALSE(Shown());
    // The source changes without telling: seen only at the next notification.
    tasks[0]->on = true;
    EXPECT_FALSE(Shown());
    tasks[0]->changed.Invoke();
    EXPECT_TRUE(Shown());
}

TEST_F(RedPointTest, BoundBeforeItsObjectIsCreatedTheLastAssignmentWinsAtTheFirstEnable) {
    // On an inactive object the component's creation step is put off, so SetTarget can only store
    // the list. A second call replaces the stored one without having bound it.
    dotObject->SetActive(false);
    auto* dot = dotObject->AddComponent<RedPoint>();
    EXPECT_FALSE(dot->isInit);
    auto other = std::make_shared<Task>();
    dot->SetTarget(RedPoint::Targets{other});
    dot->SetTarget(All());
    tasks[0]->Set(true);  // not bound yet
    // Activation runs the creation step, which binds the stored list and reads the sources. Task 0
    // was switched on before there was a handler, so its state is picked up here and not from a
    // notification.
    dotObject->SetActive(true);
    EXPECT_TRUE(dot->isInit);
    EXPECT_TRUE(Shown());
    // The replaced source was never subscribed to, and the final one has exactly one handler.
    EXPECT_EQ(other->changed.Count(), 0u);
    EXPECT_EQ(tasks[0]->changed.Count(), 1u);
}

// SetTarget tells three arguments apart: nullopt keeps the present binding, an empty list unbinds,
// and a filled list replaces the old sources with the new ones.
TEST_F(RedPointTest, RebindingUnbindingAndKeepingTheBinding) {
    auto* dot = dotObject->AddComponent<RedPoint>();
    auto a = std::make_shared<Task>(), b = std::make_shared<Task>();
    dot->SetTarget(RedPoint::Targets{a});
    a->Set(true);
    EXPECT_TRUE(Shown());
    dot->SetTarget(std::nullopt);  // no list at all: the binding stays
    EXPECT_EQ(a->changed.Count(), 1u);
    EXPECT_TRUE(Shown());
    // The old handler is removed and the dot refreshed at once. The new source is off, so the dot
    // hides although the previous one is still on.
    dot->SetTarget(RedPoint::Targets{b});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(a->changed.Count(), 0u);
    a->Set(true);  // A no longer refreshes the dot
    EXPECT_FALSE(Shown());
    b->Set(true);
    EXPECT_TRUE(Shown());
    dot->SetTarget(RedPoint::Targets{});  // an empty list unbinds and hides
    EXPECT_FALSE(Shown());
    EXPECT_EQ(b->changed.Count(), 0u);
}

// A true predicate shows the dot with all sources off, and even with an empty list, which hides a
// dot that has no predicate. isActive outranks both.
TEST_F(RedPointTest, ThePredicateShowsTheDotUnlessTheDotIsInactive) {
    auto* dot = dotObject->AddComponent<RedPoint>();
    dot->SetPredicate([] { return true; });
    dot->SetTarget(All());
    EXPECT_TRUE(Shown());
    dot->SetTarget(RedPoint::Targets{});
    EXPECT_TRUE(Shown());
    // Writing the field has no effect by itself; the dot changes at the following Refresh.
    dot->isActive = false;
    dot->Refresh();
    EXPECT_FALSE(Shown());
}

TEST_F(RedPointTest, DestructionLeavesNoHandlerOnTheSources) {
    auto* dot = dotObject->AddComponent<RedPoint>();
    dot->SetTarget(All());
    // One handler for each source, so that the zeros after the destruction prove a removal and not
    // a binding that never took place.
    for (const auto& t : tasks) EXPECT_EQ(t->changed.Count(), 1u);
    engine::DestroyImmediate(dotObject);
    for (const auto& t : tasks) EXPECT_EQ(t->changed.Count(), 0u);
    EXPECT_FALSE(dot->isActive);
    tasks[0]->Set(true);  // nobody listens
}

class LabelTest : public WidgetWorld {
public:
    void SetUp() override {
        WidgetWorld::SetUp();
        zh = std::make_shared<engine::Font>("Assets/Bundles/Font/Zh.font", engine::NamedProperties());
        en = std::make_shared<engine::Font>("Assets/Bundles/Font/En.font", engine::NamedProperties());
        // English is listed twice on purpose: the lookup has to take the first entry, so English
        // labels get the English font and not the later one.
        config->font = {{Language::Chinese, zh}, {Language::English, en}, {Language::English, zh}};
        auto process = std::make_shared<AsyncLoadProcess>();
        Language::Init(process);
        // Language::Init finishes through the load process, which needs a frame. The assertion
        // stops a test here if the table is not ready, before any label is made.
        Frames(1);
        ASSERT_TRUE(process->IsDone());
    }
    // A label whose key is set before its creation.
    Label* MakeLabel(const std::string& name, const std::string& key, LabelFlag flag) {
        engine::RectTransform* rt = Box(name, {0, 0});
        // While the object is inactive, adding the label does not render it. Key and flag can then
        // be filled in as a stored tree would have them, and SetActive(true) renders once with
        // both. Text goes on before Label, which uses it.
        rt->gameObject()->SetActive(false);
        rt->gameObject()->AddComponent<engine::Text>();
        auto* label = rt->gameObject()->AddComponent<Label>();
        label->Key = key;
        label->flag = flag;
        rt->gameObject()->SetActive(true);
        return label;
    }
    std::shared_ptr<engine::Font> zh, en;
};

// Entry 1096 reads "Start Game" in English, and the flag turns it to capitals. An enabled label
// redraws within ChangeLanguage, so no frame is run before the checks; the flag makes no
// difference to the Chinese text.
TEST_F(LabelTest, ALabelFollowsALanguageChangeWithTheNewFontAndCase) {
    Label* title = MakeLabel("Title", "1096", LabelFlag::AllUper);
    EXPECT_EQ(title->text->text, "START GAME");
    EXPECT_EQ(title->text->font, en);  // the first entry of the language
    EXPECT_TRUE(title->text->alignByGeometry);
    EXPECT_EQ(title->textLanguage, Language::English);

    Label* tip = MakeLabel("Tip", "1002", LabelFlag::None);
    tip->gameObject()->SetActive(false);
    Language::ChangeLanguage(Language::Chinese);
    EXPECT_EQ(title->text->text, "开始游戏");
    EXPECT_EQ(title->text->font, zh);
    // Disabled during the change: the old text until it is enabled again.
    EXPECT_EQ(tip->text->text, "Continue");
    // Enabling makes up for the missed change: text and font are both brought to the current
    // language.
    tip->gameObject()->SetActive(true);
    EXPECT_EQ(tip->text->text, "继续");
    EXPECT_EQ(tip->text->font, zh);

    // SetKey redraws straight away with the new key and flag, in the language chosen last.
    title->SetKey("1002", LabelFlag::None);
    EXPECT_EQ(title->text->text, "继续");
}

TEST_F(LabelTest, PlaceholdersAndAMissingFontTable) {
    // An empty key gives the bare placeholder. An unknown key has its ID appended, so the missing
    // entry can be told from the screen.
    EXPECT_EQ(MakeLabel("Empty", "", LabelFlag::None)->text->text, "文本缺失");
    EXPECT_EQ(MakeLabel("Missing", "9999", LabelFlag::None)->text->text, "文本缺失 ID:9999");
    // No entry for the language: the font stays.
    config->font = {{Language::Chinese, zh}};
    Label* plain = MakeLabel("Plain", "1096", LabelFlag::AllLower);
    EXPECT_EQ(plain->text->font, nullptr);
    EXPECT_EQ(plain->text->text, "start game");
    // No configuration at all: fonts untouched, the text still rendered, the language not noted.
    world->Find("GamePlay")->GetComponent<Testing::ConfigHolder>()->held = nullptr;
    Config::Reset();
    Label* bare = MakeLabel("Bare", "1096", LabelFlag::None);
    EXPECT_EQ(bare->text->text, "Start Game");
    EXPECT_EQ(bare->text->font, nullptr);
    EXPECT_EQ(bare->textLanguage, 0);
}

class PhoneInputFieldTest : public WidgetWorld {
public:
    void SetUp() override {
        WidgetWorld::SetUp();
        engine::RectTransform* rt = Box("Phone", {0, 0}, {400, 80});
        field = rt->gameObject()->AddComponent<PhoneInputField>();
        engine::RectTransform* textRect = engine::RectTransform::Create(*world, "Text", rt);
        field->textComponent = textRect->gameObject()->AddComponent<engine::Text>();
        // Filled in before the listener is added and without notification, so the recorded values
        // hold nothing but what is typed later.
        field->SetTextWithoutNotify("139");
        field->onValueChanged.AddListener([this](const std::string& v) { values.push_back(v); });
    }
    // Picks the OpenInput calls out of the recorded native calls and returns their first argument,
    // the text handed over for editing. at(0) throws if a call came without arguments, which fails
    // the test.
    std::vector<std::string> OpenInputCalls() const {
        std::vector<std::string> out;
        for (const auto& c : engine::NativeSide::Calls())
            if (c.method == "OpenInput") out.push_back(c.args.at(0));
        return out;
    }
    PhoneInputField* field = nullptr;
    std::vector<std::string> values;
};

TEST_F(PhoneInputFieldTest, ThePressOpensTheNativeInputAndTheTypedTextBecomesTheValue) {
    // Queued before the tap, as the answer to the coming OpenInput. Each string is the whole text
    // so far, not a single key, so a message replaces the value: "139" becomes "1", then "13",
    // then "138".
    engine::NativeSide::Answers().typing.push_back({"1", "13", "138"});
    // Capturing starts before the tap, so the check at the end covers the opening as well as the
    // messages. The number typed must not turn up in any log entry.
    engine::LogCapture log;
    ASSERT_TRUE(UIDriver::Tap("UIRoot/Canvas/Screen/Phone"));
    EXPECT_EQ(OpenInputCalls(), std::vector<std::string>{"139"});
    EXPECT_FALSE(field->isFocused());  // the toolkit's editing does not start
    Frames(1);                         // the native side's messages
    EXPECT_EQ(values, (std::vector<std::string>{"1", "13", "138"}));
    EXPECT_EQ(field->text(), "138");
    EXPECT_EQ(field->textComponent->text, "138");
    for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("138"), std::string::npos) << e.text;
}

TEST_F(PhoneInputFieldTest, ANonInteractableFieldOpensNothing) {
    field->SetInteractable(false);
    // The tap itself still succeeds; what the field holds back is the call to the native side.
    ASSERT_TRUE(UIDriver::Tap("UIRoot/Canvas/Screen/Phone"));
    EXPECT_TRUE(OpenInputCalls().empty());
}

class TouchScaleTest : public WidgetWorld {
public:
    void SetUp() override {
        WidgetWorld::SetUp();
        picture = Box("Picture", {0, 0}, {800, 600});
        // The image and the starting scale must be in place before the component is created: the
        // scale of 1.5 found then is the one ResetScale returns to.
        picture->gameObject()->SetActive(false);
        scale = picture->gameObject()->AddComponent<TouchScale>();
        scale->image = picture;
        picture->transform()->SetLocalScale({1.5f, 1.5f, 1});
        picture->gameObject()->SetActive(true);
    }
    float X() const { return picture->transform()->localScale().x; }
    engine::RectTransform* picture = nullptr;
    TouchScale* scale = nullptr;
};

// The scale changes by distance change * speed / 100 and is then held within the bounds. At the
// default speed 200 more pixels add 0.2, so 1.5 becomes 1.7. At speed 0.5, 40 pixels add the same
// amount.
TEST_F(TouchScaleTest, PinchingScalesByTheChangeInDistanceWithinTheBounds) {
    scale->minScale = 1;
    UIDriver::Press({700, 540}, 0);
    Frames(1);
    UIDriver::Press({900, 540}, 1);
    Frames(1);
    EXPECT_TRUE(scale->isTwoTouch());
    // The frame in which the second finger lands just notes the distance, here 200 pixels, and
    // leaves the scale alone.
    EXPECT_FLOAT_EQ(X(), 1.5f);
    UIDriver::Move({1100, 540}, 1);  // 200 pixels apart more: + 0.2
    Frames(1);
    EXPECT_NEAR(X(), 1.7f, 1e-5);
    EXPECT_NEAR(picture->transform()->localScale().y, 1.7f, 1e-5);
    EXPECT_FLOAT_EQ(picture->transform()->localScale().z, 1.0f);
    scale->speed = 0.5f;
    // The fingers go from 400 to 10 pixels apart: 390 * 0.5 / 100 = 1.95, and 1.7 - 1.95 would be
    // negative without the lower bound.
    UIDriver::Move({710, 540}, 1);  // 390 pixels closer, - 1.95: stops at minScale
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    // Lifting the second finger ends the pinch; a new one starts from its own distance.
    UIDriver::Release({710, 540}, 1);
    Frames(1);
    EXPECT_FALSE(scale->isTwoTouch());
    Frames(1);
    // The new distance is 600 pixels. Measured against the 10 of the ended pinch it would add 590
    // * 0.5 / 100 = 2.95 at once.
    UIDriver::Press({1300, 540}, 1);
    Frames(1);
    EXPECT_TRUE(scale->isTwoTouch());
    EXPECT_FLOAT_EQ(X(), 1.0f);  // no jump
    UIDriver::Move({1340, 540}, 1);
    Frames(1);
    EXPECT_NEAR(X(), 1.2f, 1e-5);
    scale->ResetScale();
    EXPECT_FLOAT_EQ(X(), 1.5f);
}

TEST_F(WidgetWorld, StoredTreesNameTheWidgetsAndTheirFields) {
    // The tree names its components by string, so the types have to be registered before it is
    // instantiated.
    RegisterWidgetComponents();
    // References are paths relative to the object that holds them. "Buy" points to "Fire", which
    // comes later in the list, so they can be resolved only once the objects exist. The numeric
    // fields are enum values: flag 3 combines two button flags, and _station 1 is On.
    engine::Assets::RegisterText("Assets/Bundles/UI/Panel.prefab", R"({"name": "Panel", "children": [
        {"name": "Buy", "components": [{"type": "UIBtnBase", "fields": {
            "config": {"flag": 3, "audio": "coin", "analysticsKey": 4, "channel": 16, "logical": 2},
            "rejectBtn": [{"ref": "../Fire"}], "isDetective": true, "transition": 1}}]},
        {"name": "Fire", "components": [{"type": "UIBtnBase"}]},
        {"name": "Root", "components": [{"type": "ToggleTree", "fields": {"_station": 1}}]},
        {"name": "Tab", "components": [{"type": "ToggleTree", "fields": {"_parent": {"ref": "../Root"}}}]},
        {"name": "Stick", "components": [{"type": "UIScrollBase", "fields": {"isMutiTouch": true, "Sensity": 0.5}}]},
        {"name": "Pinch", "components": [{"type": "TouchScale", "fields": {"minScale": 0.5, "maxScale": 2, "speed": 0.2}}]},
        {"name": "Group", "components": [{"type": "UIToggleGroup", "fields": {"startSetDefault": false, "allowSwitchOff": true}}]},
        {"name": "Title", "components": [{"type": "Label", "fields": {"Key": "1096", "flag": 1}}, {"type": "RedPoint"}]}]})");
    engine::LogCapture log;
    engine::SceneObject* panel = engine::Assets::Instantiate("Assets/Bundles/UI/Panel.prefab", screen->transform());
    ASSERT_NE(panel, nullptr);
    // The message is evaluated on failure only, so front() is not called on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    auto* buy = panel->transform()->Find("Buy")->GetComponent<UIBtnBase>();
    EXPECT_EQ(buy->config().flag, UIButtonFlag::NoAudio | UIButtonFlag::Analystics);
    EXPECT_EQ(buy->config().audio, "coin");
    EXPECT_EQ(buy->config().analysticsKey, 4);
    EXPECT_EQ(buy->config().channel, ChannelType::TapTap);
    EXPECT_FALSE(buy->interactable());  // gated: another channel, made uninteractive
    ASSERT_EQ(buy->rejectBtn.size(), 1u);
    EXPECT_EQ(buy->rejectBtn[0].Get(), panel->transform()->Find("Fire")->GetComponent<UIBtnBase>());
    EXPECT_TRUE(buy->isDetective);
    auto* tab = panel->transform()->Find("Tab")->GetComponent<ToggleTree>();
    EXPECT_EQ(tab->parent(), panel->transform()->Find("Root")->GetComponent<ToggleTree>());
    EXPECT_EQ(tab->parent()->station(), ToggleTreeStation::On);
    EXPECT_TRUE(panel->transform()->Find("Stick")->GetComponent<UIScrollBase>()->isMutiTouch);
    EXPECT_FLOAT_EQ(panel->transform()->Find("Pinch")->GetComponent<TouchScale>()->maxScale, 2.0f);
    EXPECT_TRUE(panel->transform()->Find("Group")->GetComponent<UIToggleGroup>()->allowSwitchOff);
    EXPECT_EQ(panel->transform()->Find("Title")->GetComponent<Label>()->flag, LabelFlag::AllUper);

    // A second capture, so that the errors of the faulty tree are told apart from those of the
    // good one.
    engine::LogCapture bad;
    // 7 is not an accepted value for "logical". It has to be reported as an error and not taken
    // over silently.
    engine::Assets::RegisterText("Assets/Bundles/UI/Bad.prefab",
                                 R"({"name": "Bad", "components": [{"type": "UIBtnBase", "fields": {"config": {"logical": 7}}}]})");
    engine::Assets::Instantiate("Assets/Bundles/UI/Bad.prefab", screen->transform());
    EXPECT_FALSE(bad.Errors().empty());
}

}  // namespace
}  // namespace Module
