#pragma once
// Doors: props that block a passage until the level opens them. Door is a stone panel that slides
// up (local height 2.5) to open and down (0) to close; the passage's occlusion portal opens when an
// opening starts and closes when a closing ends, and its navigation obstacle is enabled while the
// door is closed or closing. The logical state is the prop flags: closed (Off), locked (Locked and
// Off), open (neither). "RemoveLock" counts receiveCodeOpenCount down; "On" must follow to open.
// The kinds differ in what opens them (DoorKinds.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/AnimationCurve.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/tween/Tween.h"
#include "framework/audio/Audio.h"
#include "framework/audio/AudioPlay.h"
#include "game/level/PropsBase.h"

namespace Game {

class Door : public PropsBase {
public:
    static constexpr float OpenHeight = 2.5F;
    static constexpr const char* LayerName = "Door";
    static constexpr const char* MoveSound = "stoneDoor_move";
    static constexpr const char* OpenEvent = "DoorOpen";

    bool _isOpen = false;                              // a movement runs
    engine::Ref<engine::SceneObject> go;               // the moving panel
    float openDoorTime = 3;
    float closeDoorTime = 3;
    engine::Ref<engine::NavMeshObstacle> navObstacle;
    engine::Ref<Module::Audio> audio;                  // the model's own when unset
    engine::AnimationCurve curve;
    int32_t receiveCodeOpenCount = 1;                  // "RemoveLock"s still needed
    engine::Tween openTween;                           // the running movement (empty when none)
    Module::AudioPlayPtr moveAudio;
    std::string openAudio = MoveSound;
    float pushTrigger = 0.5F;
    float pushDistance = 2;

    // The passage's portal, found on first use (sceneObject[0], else "Occ/" + id); null when missing.
    engine::OcclusionPortal* occlusion();

    // --- PropsBase ---
    int32_t ActiveLayer() const override;
    bool mapIsGet() const override { return !ContainStation(PropsStation::Off); }
    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    bool canInteractive() const override;
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Watch; }
    std::optional<std::string> writeData() const override;
    bool OnInteractive() override { return false; }
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;
    bool isProgressShow() const override;

    // --- the door's slots ---
    // The time scale of the running movement, set every frame.
    virtual float timeScale() const;
    // The per-frame update (the movement's time scale).
    virtual void DoorUpdate();
    virtual void Open(bool withAnimator);
    virtual void Close(bool withAnimator);
    void Open() { Open(true); }
    void Close() { Close(true); }

    // The spawner id (0 without a spawner).
    int32_t id() const;

    // Every door that exists (in creation order), for lookups and the runner.
    static std::vector<Door*>& doors();
    // Raised when a door starts opening or closing, or is locked or unlocked: (door, "open" |
    // "close" | "lock" | "unlock").
    static Module::Delegate<Door*, const char*>& onDoorChanged();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    // Moves the panel's local height to `height` over `seconds`; done runs at the end.
    void MovePanel(float height, float seconds, std::function<void()> done);
    void PlayMoveSound();
    void StopMoveSound();
    void SendOpenEvent(bool missionFlag) const;

private:
    engine::OcclusionPortal* m_occlusion = nullptr;
    bool m_occlusionLooked = false;
};

}  // namespace Game
