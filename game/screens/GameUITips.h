#pragma once
// GameUITips: the HUD's short messages. A warning per kind (out of ammunition, not enough
// energy) stays for its time in real seconds and fades out, and starts over when raised again;
// pick-up toasts ("+count" with the item's icon) queue and show one after another; a floating
// word announced by the level shows with a sound. Toasts and words run on real time; hiding the
// HUD cuts the current toast short and the queue resumes from its first entry once shown again.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/Delegate.h"
#include "framework/time/Clock.h"

namespace Game {

enum class TextTipType : int32_t { Bullet = 0, Energy = 1 };

class GameUITips : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.5f;
    static constexpr const char* WordSound = "shengji_cg";

    struct TextTip {
        TextTipType type = TextTipType::Bullet;
        engine::Ref<engine::Text> text;
        float showTime = 1;
        std::shared_ptr<Module::Clock> clock;
        engine::Tween tweener;
    };
    struct PropInfo {
        std::shared_ptr<engine::Sprite> sp;
        float count = 0;
    };

    std::vector<TextTip> textTips;
    engine::Ref<engine::Image> propIcon;
    engine::Ref<engine::Text> propText;
    engine::Ref<engine::SceneObject> propTip;
    float porpTipTime = 1;
    std::deque<PropInfo> propInfos;
    engine::Ref<engine::Text> piaozi;
    engine::Ref<engine::SceneObject> piaoziObj;
    float pzTime = 1;

    void ShowTextTip(TextTipType type);
    void GetProp(std::shared_ptr<engine::Sprite> sprite, float count);
    void PiaoZi(const std::string& key);
    // The toast's text for a count: "+" and the count's default text ("+1", "+2.5").
    static std::string ToastText(float count);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTipRestart(TextTip& tip);
    void OnTipComplete(TextTip& tip);
    void StartToasts();
    static engine::Routine ShowToasts(engine::Ref<GameUITips> self);
    static engine::Routine HideWordAfter(engine::Ref<GameUITips> self, float seconds);

    bool m_toastRunning = false;
    std::vector<Module::Subscription> m_subscriptions;
};

}  // namespace Game
