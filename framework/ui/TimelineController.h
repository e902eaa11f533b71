#pragma once
// The base of the cut-scene controllers: a timeline player (engine::PlayableDirector) with its
// output bindings by stream name, a completion callback, and the back key blocked while a
// cut-scene plays. The level's cut-scenes derive from it; so does the menu scene's timeline.
//
// - At start it hides the player's object when startHide is set and the player is not prepared,
//   and listens to the player's completion (its `stopped` event), which runs OnComplete.
// - Play (base): collects the timeline's outputs into bindingDict once and blocks the back key.
// - OnComplete: lets the back key through again, runs onFinishEvent once (it is cleared first)
//   and hides the player's object.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"

namespace Module {

class TimelineController : public engine::Behaviour {
public:
    using Args = std::vector<std::any>;
    // Blocks (true) or lets through (false) the window manager's back key; the window system
    // sets it. Empty: nothing is blocked.
    using BackKeyBlock = std::function<void(bool blocked)>;

    int32_t type = 2;
    engine::Ref<engine::PlayableDirector> playable;
    engine::Ref<engine::Transform> playerPoint;
    bool startHide = true;
    std::function<void()> onFinishEvent;
    std::map<std::string, engine::PlayableBinding, std::less<>> bindingDict;
    bool isInit = false;
    std::string key;

    virtual bool canPlay() const { return true; }
    virtual void Play(engine::SceneObject* player, engine::SceneObject* enemy, std::function<void()> callBack,
                      const Args& args);
    virtual void OnComplete();

    static void SetBackKeyBlock(BackKeyBlock block);

protected:
    void Start() override;
    void OnDestroy() override;
    static void BlockBackKey(bool blocked);

private:
    engine::UIEvent<engine::PlayableDirector&>::Key stoppedKey_ = 0;
    engine::Ref<engine::PlayableDirector> listened_;
};

}  // namespace Module
