/*
 * Turns a node's scene lists, a saved list or a level command into additive loads and unloads,
 * which all end in LoadScene and UnLoadScene, where m_currScene is kept. Entering a node only
 * builds steps; scenes start to stream when a step is run. Countdown joins the separate scene
 * callbacks into one, which clears the step's field and then reports its tag. Save writes
 * m_currScene as one string, and an entry of type FromSave splits it again. Streaming callbacks
 * check m_alive first, because a load can outlast this object.
 */
#include "game/level/SceneCtrl.h"

#include <algorithm>

#include "engine/render/RenderSettings.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameDebug.h"
#include "game/level/ChainReport.h"
#include "framework/data/LocalSave.h"
#include "framework/shell/GameScene.h"
#include "framework/ui/Loading.h"
#include "game/level/CommonTools.h"
#include "game/level/TaskNode.h"

namespace Game {
namespace {

// The callable that counts one part; `done` runs when `parts` have counted (at once for none).
std::function<void()> Countdown(size_t parts, SceneCtrl::Callback done) {
    // With no parts nobody would ever call the counter, so done runs here, before the caller even
    // receives the callable.
    if (parts == 0) {
        if (done) done();
        return [] {};
    }
    // Shared because std::function copies the callable for each scene, and all copies must lower
    // one count. With 3 parts the calls take it to 2, 1 and 0, and the third runs done; a further
    // call finds 0 and returns.
    auto left = std::make_shared<size_t>(parts);
    return [left, done = std::move(done)] {
        if (*left == 0 || --*left != 0) return;
        if (done) done();
    };
}

std::vector<std::string> SplitNames(const std::string& joined) {
    std::vector<std::string> names;
    size_t from = 0;
    while (from <= joined.size()) {
        // The last name has no separator after it: find gives npos, min turns that into the size,
        // and from becomes size + 1, which ends the loop. "A_B" gives A and B; an empty string
        // gives no names.
        const size_t at = std::min(joined.find('_', from), joined.size());
        if (at > from) names.push_back(joined.substr(from, at - from));
        from = at + 1;
    }
    return names;
}

}  // namespace

// The newest system takes over the slot and the shared commands, even from one that still exists.
// Commands pass no callback, so nothing is reported when their scenes finish.
SceneCtrl::SceneCtrl(Report report) : m_report(report ? std::move(report) : Report(&ReportChainStep)) {
    Installed() = this;
    CommonTools::SetSceneCall([this](CommonTools::SceneCommand command, const std::string& scene) {
        if (command == CommonTools::SceneCommand::Load) {
            LoadScenes(std::vector<std::string>{scene}, nullptr);
        } else {
            UnLoadScenes(std::vector<std::string>{scene}, nullptr);
        }
    });
}

SceneCtrl::~SceneCtrl() {
    if (Installed() != this) return;  // a later run's system has taken the commands over
    Installed() = nullptr;
    CommonTools::SetSceneCall(nullptr);
}

SceneCtrl*& SceneCtrl::Installed() {
    static SceneCtrl* installed = nullptr;
    return installed;
}

void SceneCtrl::Send(const std::string& tag) const { m_report(tag); }

// The stream receives a callback that finishes the step, either while the step is still running,
// as with an empty list, or later, when the last scene has counted.
std::shared_ptr<Module::RunTimeAction> SceneCtrl::MakeStep(std::shared_ptr<Module::RunTimeAction> SceneCtrl::*field,
                                                           std::string tag, std::function<void(Callback)> stream) {
    return std::make_shared<Module::RunTimeAction>([this, field, tag = std::move(tag), stream = std::move(stream),
                                                    alive = std::weak_ptr<bool>(m_alive)] {
        const auto running = this->*field;  // the step outlives its own clearing
        stream([this, field, tag, alive] {
            // Must come before any use of this, which no longer points to an object once the
            // system is destroyed.
            if (alive.expired()) return;
            (this->*field).reset();
            // Sent after the field is cleared, so a step stored in response to the tag is not
            // wiped.
            Send(tag);
        });
    });
}

void SceneCtrl::StartBattle(EnterNodeType) {
    LoadComplete = std::make_shared<Module::RunTimeAction>([this] {
        const auto running = LoadComplete;  // the step outlives its own clearing
        Module::Loading::Close(LoadingStyle, LoadingKey);
        LoadComplete.reset();
        Send("LoadComplete");
    });
}

void SceneCtrl::ApplySetting(const NodeSetting& setting) {
    const fogSetting& source = setting.frog;
    engine::RenderSettings::Fog& fog = engine::RenderSettings::fog();
    fog.enabled = source.fog;
    fog.color = source.fogColor;
    // Converts by number, so both enums must give a mode the same value.
    fog.mode = static_cast<engine::FogMode>(source.fogMode);
    if (source.fogMode == FogMode::Linear) {
        fog.startDistance = source.Start;
        fog.endDistance = source.End;
    } else {
        fog.density = source.density;
    }
    if (!setting.bgm.empty()) Module::AudioPlay::PlayBackGroundMusic(setting.bgm);
}

void SceneCtrl::OnNodeEnter(NodeBase* node, EnterNodeType type) {
    auto* task = dynamic_cast<TaskNode*>(node);
    if (task) ApplySetting(task->nodeSetting);
    // A resumed run restores the saved list and ignores the node's own scene lists. Without a
    // saved entry the list is empty and the step finishes as soon as it is run.
    if (type == EnterNodeType::FromSave) {
        const auto saved = Module::LocalSave::Read(saveKey);
        std::vector<std::string> names = saved ? SplitNames(*saved) : std::vector<std::string>{};
        loadScene = MakeStep(&SceneCtrl::loadScene, "loadScene",
                             [this, names = std::move(names)](Callback done) { LoadScenes(names, std::move(done)); });
        return;
    }
    if (!task) return;
    const NodeSetting& setting = task->nodeSetting;
    if (!setting.loadScene.empty()) {
        loadScene = MakeStep(&SceneCtrl::loadScene, "loadScene", [this, type, list = setting.loadScene](Callback done) {
            LoadScenes(type, list, std::move(done));
        });
    }
    if (!setting.unloadScene.empty()) {
        unloadScene = MakeStep(&SceneCtrl::unloadScene, "unloadScene", [this, type, list = setting.unloadScene](Callback done) {
            UnLoadScenes(type, list, std::move(done));
        });
    }
}

void SceneCtrl::Save() {
    std::string joined;
    for (const std::string& name : m_currScene) {
        if (!joined.empty()) joined += '_';
        joined += name;
    }
    Module::LocalSave::Write(saveKey, std::move(joined), SaveGroup);
}

// Returns the address of the field rather than the step, so a non-null result may still hold no
// step; null means the name is unknown.
std::shared_ptr<Module::RunTimeAction>* SceneCtrl::StepField(std::string_view field) {
    if (field == "loadScene") return &loadScene;
    if (field == "unloadScene") return &unloadScene;
    if (field == "LoadComplete") return &LoadComplete;
    return nullptr;
}

// The count starts at the full list size, so skipped settings must count too. With two settings,
// one of them runtimeLoad, and a type other than SkipNode, one part counts at once and the other
// when its scene is loaded.
void SceneCtrl::LoadScenes(EnterNodeType type, const std::vector<SceneSetting>& settings, Callback callback) {
    const auto part = Countdown(settings.size(), std::move(callback));
    for (const SceneSetting& setting : settings) {
        const std::string name(Module::EnumToString(setting.sceneName));
        const bool streamed = type == EnterNodeType::SkipNode || setting.runtimeLoad;
        // A scene already in the list is counted quietly here; handing it to LoadScene would log
        // an error.
        if (streamed && std::find(m_currScene.begin(), m_currScene.end(), name) == m_currScene.end()) {
            LoadScene(name, part);
        } else {
            part();
        }
    }
}

void SceneCtrl::UnLoadScenes(EnterNodeType type, const std::vector<SceneSetting>& settings, Callback callback) {
    const auto part = Countdown(settings.size(), std::move(callback));
    for (const SceneSetting& setting : settings) {
        if (type == EnterNodeType::SkipNode || setting.runtimeLoad) {
            UnLoadScene(std::string(Module::EnumToString(setting.sceneName)), part);
        } else {
            part();
        }
    }
}

void SceneCtrl::LoadScenes(const std::vector<std::string>& names, Callback callback) {
    const auto part = Countdown(names.size(), std::move(callback));
    for (const std::string& name : names) LoadScene(name, part);
}

void SceneCtrl::UnLoadScenes(const std::vector<std::string>& names, Callback callback) {
    const auto part = Countdown(names.size(), std::move(callback));
    for (const std::string& name : names) UnLoadScene(name, part);
}

void SceneCtrl::LoadScene(const std::string& name, Callback callback) {
    if (std::find(m_currScene.begin(), m_currScene.end(), name) != m_currScene.end()) {
        Module::GameDebug::LogError("当前已加载" + name + "场景!!!!!!请确认是否提前加载,此后逻辑不会往下走");
        if (callback) callback();
        return;
    }
    // Listed before the load finishes, so a second request for the name is refused while the scene
    // is still streaming.
    m_currScene.push_back(name);
    Module::GameScene::LoadAdditive(name, [callback = std::move(callback), alive = std::weak_ptr<bool>(m_alive)](const engine::SceneRef&) {
        if (!alive.expired() && callback) callback();
    });
}

void SceneCtrl::UnLoadScene(const std::string& name, Callback callback) {
    const auto found = std::find(m_currScene.begin(), m_currScene.end(), name);
    if (found == m_currScene.end()) {
        Module::GameDebug::LogError("当前不包含" + name + "场景!!!!!!请确认是否已卸载此场景.后续逻辑不会走");
        if (callback) callback();
        return;
    }
    // Removed before the check below, so the list loses the name even when the scene layer does
    // not know the scene.
    m_currScene.erase(found);
    if (!Module::GameScene::Find(name)) {
        // The scene layer calls nobody back for a scene it does not know.
        if (callback) callback();
        return;
    }
    Module::GameScene::UnLoad(name, [callback = std::move(callback), alive = std::weak_ptr<bool>(m_alive)] {
        if (!alive.expired() && callback) callback();
    });
}

}  // namespace Game
