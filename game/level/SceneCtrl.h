#pragma once
// SceneCtrl: the first battle system of a run. At every task node it applies the node's fog and
// music and contributes the loading chain's scene steps; level events load and unload scenes by
// name through the shared commands "LoadScene" and "UnloadScene" while it exists. It keeps the
// additive scenes loaded now, in load order, and saves that list, so a saved run reloads exactly
// those scenes.
//
// A refused request (loading a scene already loaded, unloading one that is not) is logged and
// still counts as done, as does unloading a scene the scene layer does not know: a chain step
// never waits for a scene that will not come.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/BattleSystem.h"
#include "game/level/NodeSetting.h"

namespace Game {

class TaskNode;

class SceneCtrl final : public BattleSystem {
public:
    // Ends a chain step by its tag (the run controller's NextFinishAction).
    using Report = std::function<void(const std::string& tag)>;
    using Callback = std::function<void()>;

    // The save entry (mission-prefixed) and group of the loaded scenes.
    static constexpr const char* saveKey = "SceneLoad";
    static constexpr const char* SaveGroup = "currentScene";
    // The run's loading screen, closed by the LoadComplete step.
    static constexpr const char* LoadingStyle = "uiLoading";
    static constexpr const char* LoadingKey = "EnterBattle";

    // report: how the steps end (empty: through the running run controller). Installs the shared
    // scene commands; its destruction removes them unless a later SceneCtrl has installed its own.
    explicit SceneCtrl(Report report = nullptr);
    ~SceneCtrl() override;
    SceneCtrl(const SceneCtrl&) = delete;
    SceneCtrl& operator=(const SceneCtrl&) = delete;

    // Creates the step that closes the loading screen ("uiLoading", "EnterBattle") and reports
    // "LoadComplete".
    void StartBattle(EnterNodeType type) override;
    // A task node's fog and music; its scene steps ("loadScene", "unloadScene") by entry type.
    void OnNodeEnter(NodeBase* node, EnterNodeType type) override;
    // Writes "SceneLoad" (mission-prefixed, group "currentScene"): currScene joined with '_'.
    void Save() override;
    std::shared_ptr<Module::RunTimeAction>* StepField(std::string_view field) override;

    // Streams a node's list: a setting is loaded (unloaded) when type is SkipNode or it has
    // runtimeLoad, and counts at once otherwise; callback when every setting has counted.
    void LoadScenes(EnterNodeType type, const std::vector<SceneSetting>& settings, Callback callback);
    void UnLoadScenes(EnterNodeType type, const std::vector<SceneSetting>& settings, Callback callback);
    // Streams scenes by name; callback (when given) when every name has counted.
    void LoadScenes(const std::vector<std::string>& names, Callback callback);
    void UnLoadScenes(const std::vector<std::string>& names, Callback callback);
    // One scene, added to (taken from) currScene and loaded additively (unloaded); callback when
    // done. A refused request is logged and calls back at once.
    void LoadScene(const std::string& name, Callback callback);
    void UnLoadScene(const std::string& name, Callback callback);

    // The additive scenes loaded now, in load order.
    const std::vector<std::string>& currScene() const { return m_currScene; }

    // The pending chain steps (null while none is pending).
    std::shared_ptr<Module::RunTimeAction> loadScene;
    std::shared_ptr<Module::RunTimeAction> unloadScene;
    std::shared_ptr<Module::RunTimeAction> LoadComplete;

private:
    // The system whose scene commands are installed; null when none.
    static SceneCtrl*& Installed();
    // Switches the scene fog and plays the node's music.
    static void ApplySetting(const NodeSetting& setting);
    // A step that runs `stream` and, when it calls back, clears `field` and reports `tag`.
    std::shared_ptr<Module::RunTimeAction> MakeStep(std::shared_ptr<Module::RunTimeAction> SceneCtrl::*field, std::string tag,
                                                    std::function<void(Callback)> stream);
    void Send(const std::string& tag) const;

    Report m_report;
    std::vector<std::string> m_currScene;
    // Read by callbacks that may arrive after this system is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Game
