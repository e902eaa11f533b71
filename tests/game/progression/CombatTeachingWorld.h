#pragma once
// The combat lessons on a real run of the first level: taps through the event system at a
// widget's centre, the lift a step gives a widget, and the "CompleteTeach" reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/progression/TeachingRunWorld.h"
#include "engine/core/Transform.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDriver.h"
#include "framework/native/Analytics.h"
#include "framework/native/AnalyticsType.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Game::Testing {

class CombatTeachingWorld : public TeachingRunWorld {
public:
    // The object's path from its root, as the UI driver finds it.
    static std::string PathOf(const engine::Transform* t) {
        std::string path;
        for (; t; t = t->parent()) path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
        return path;
    }
    // A finger tap at the widget's centre; whatever lies on top takes it.
    void TapOn(const engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(engine::UIDriver::Tap(PathOf(widget->transform())));
        Frames(1);
    }
    void TapAtScreen(engine::Vector2 at) {
        engine::UIDriver::TapAt(at);
        Frames(1);
    }
    // Drawn above the mask on a canvas of its own.
    static bool Lifted(const engine::Component* widget) {
        const auto* canvas = widget ? widget->gameObject()->GetComponent<engine::Canvas>() : nullptr;
        return canvas && canvas->overrideSorting && canvas->sortingOrder == Teaching::LiftSortingOrder;
    }
    static bool Shown(const engine::Ref<Module::UIBtnBase>& btn) { return btn.Get() && btn->gameObject()->activeInHierarchy(); }
    static bool AnyPause() {
        const auto* keys = BattleController::HasInstance() ? BattleController::Instance().pauseList() : nullptr;
        return keys && !keys->empty();
    }
    // Reports of "CompleteTeach" go out through the native side from now on.
    static void WatchCompleteTeach() {
        std::string rules = R"({"type": 1, "info": [)";
        bool first = true;
        for (const char* name : {"WeaponFire", "WeaponChange", "StrengthTeaching", "MeleeAttack", "AssTeaching"}) {
            if (!first) rules += ",";
            first = false;
            rules += std::string(R"({"eventID": "21:)") + name + R"(", "type": 21, "MissionID": 17001, "targetID": ")" + name +
                     R"(", "maxSendCount": -1})";
        }
        rules += "]}";
        Module::Analytics::SetTextLoader([rules](const std::string&, std::function<void(std::optional<std::string>)> done) { done(rules); });
        Module::Analytics::SetBackEnds({Module::SDK::E_AnalyticsType::FireBase});
        Module::Analytics::Init(std::make_shared<Module::AsyncLoadProcess>());
        engine::NativeSide::ClearCalls();
    }
    // The "CompleteTeach" reports sent since WatchCompleteTeach, as "21:<name>".
    static std::vector<std::string> CompleteTeachReports() {
        std::vector<std::string> out;
        for (const auto& c : engine::NativeSide::Calls())
            if (c.method == "OnEvent" && c.args.at(0).rfind("21:", 0) == 0) out.push_back(c.args.at(0));
        return out;
    }
};

}  // namespace Game::Testing
