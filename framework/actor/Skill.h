#pragma once
// The base of every skill: an ordered chain of actions released one after another, then an
// optional cool-down action. Skill kinds derive from it, fill in its hooks and push their actions
// and cool-down in OnLoadToOwner. A skill asset is a stored object of a registered kind
// (SkillRegistry); the controller releases clones of it.
//
// A complete release raises, in order: station OnRelease, OnRelesePrepare, the first action
// started, OnReleaseStart; per further action OnActionEnd, the next one started, OnActionEnter;
// at the end the release callback (still OnRelease), OnReleaseEnd(true), then station CD with
// OnCdStart (or Ready with OnCdEnd without a cool-down action). A cool-down end makes it Ready.
//
// Ends that arrive late are ignored: an action end outside OnRelease, a cool-down end outside CD
// (after ClearCD the cool-down action keeps running, and its end may come during the next
// release). A break whose running action's Break already ended the release (an animation
// reporting its break back through the controller) ends it only once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/actor/ISkill.h"
#include "framework/actor/ISkillObject.h"
#include "framework/core/Delegate.h"

namespace Module {

// An icon of a skill by type.
struct IconKey {
    std::string type;
    std::string iconKey;
};

// A text of a skill by type.
struct TextKey {
    std::string type;
    std::string textKey;
};

// Cache-line aligned: what a frame reads shares the first line with the table pointer.
class alignas(64) Skill : public virtual ISkill {
    // What a frame reads, ahead of the rest.
    ISkillAction* _running = nullptr;  // runningAction(), kept up to date with the three below
    SkillStation _station = SkillStation::Ready;
    int32_t _indexAction = 0;
    bool _isActive = false;

public:
    Skill() = default;
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;
    ~Skill() override;

    // Authored data.
    std::vector<IconKey> icon;
    std::vector<TextKey> text;

    // ISkill.
    ISkillAction* cd() const override { return _cdAction.get(); }
    void cd(std::unique_ptr<ISkillAction> action) override;
    bool isReadyRelease() const override { return isActive() && _station == SkillStation::Ready; }
    SkillStation station() const override { return _station; }
    std::string name() const override;
    bool isActive() const override { return _isActive; }
    void isActive(bool value) override;
    void UpdateCheck() override {}
    void Release(std::function<void(bool)> callback) override;
    void Pause() override {}
    void Continue() override {}
    bool Break(BreakSkillFlag flag) override;
    void OnUnload() override;
    void OnUpdate() override;

    // The cool-down's target time when the cool-down is a time action, else 0.
    float cdTime() const;
    // The action running during a release, else null.
    ISkillAction* runningAction() const { return _running; }
    // The chain.
    const std::vector<std::unique_ptr<ISkillAction>>& actions() const { return _actions; }
    // Appends an action to the chain.
    void PushAction(std::unique_ptr<ISkillAction> action);
    // The action at `index` when it is a T, else null.
    template <class T>
    T* GetAction(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= _actions.size()) return nullptr;
        return dynamic_cast<T*>(_actions[static_cast<size_t>(index)].get());
    }
    // The owner, once loaded.
    ISkillObject* owner() const { return _owner; }
    // Stores the owner; kinds push their actions and cool-down here.
    virtual void OnLoadToOwner(ISkillObject& owner) { _owner = &owner; }

    // ILogObject: the owner's (nothing without an owner).
    std::string logName() const override;
    bool isLog() const override;
    void LogFormat(std::string_view obj, std::span<const FormatArg> args) override;
    void OnDrawGizmos() override {}
    void OnGUI() override {}

    // IconObject, ITextObject.
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    std::string GetText(std::string_view type) override;

protected:
    // Hooks of the release, in the order they run; empty here.
    virtual void OnRelesePrepare() {}
    virtual void OnReleaseStart() {}
    virtual void OnActionEnter(ISkillAction*) {}
    virtual void OnActionEnd(ISkillAction*) {}
    virtual void OnReleaseEnd(bool) {}
    virtual void OnCdStart() {}
    virtual void OnCdEnd() {}
    virtual void OnActionUpdate(ISkillAction*, float) {}
    virtual void OnCdUpdate(ISkillAction*, float) {}
    virtual void OnBreak(bool) {}
    virtual void OnDispose() {}

    void station(SkillStation value);
    // The cool-down end: station Ready, OnCdEnd, log.
    void EnterReady();

private:
    friend class SkillCtrl;

    // An end of `action` (null: a break) while releasing.
    void ActionEnd(ISkillAction* action, bool complete);
    // The cool-down action's end (also ClearCD): ignored outside CD.
    void CdEnd();
    // The owner's log text, or nothing without an owner.
    template <class... A>
    void Log(std::string_view format, const A&... args) {
        if (_owner) Module::LogFormat(*_owner, format, args...);
    }

    // _running anew after a change of station, index or chain.
    void RefreshRunning();

    // The release callback, and whether the end of the release is still to be reported.
    std::function<void(bool)> _realeseEndAction;
    bool _releaseEndPending = false;
    std::unique_ptr<ISkillAction> _cdAction;
    ISkillObject* _owner = nullptr;
    std::vector<std::unique_ptr<ISkillAction>> _actions;

    // The subscriptions of the chain (two per action, in order) and of the cool-down.
    std::vector<Subscription> _actionSubscriptions;
    Subscription _cdEnd, _cdUpdate;
    // Counts releases, so a break sees that the running action's break already ended this one.
    uint64_t _releaseSerial = 0;
    // The end of a release is running (its callback may call back into the skill).
    bool _releaseEnding = false;
    mutable std::string _name;
};

}  // namespace Module
