/*
 * Finds the cut-scene for a monster model or a difficulty and hands the loaded object to a
 * callback. Each lookup passes through WithConfig, which holds it back until the config has
 * arrived, then picks an address and gives it to Resolve. Resolve answers from the cache, joins a
 * running load or starts one, and Arrived answers those who waited. A callback may therefore run
 * before the Get call returns or much later. Story scenes stay apart: they are registered and
 * found by key, with no loading.
 */
#include "game/level/TimelineCtrl.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "framework/assets/AssetLoad.h"
#include "game/level/BattleController.h"
#include "game/level/PlayerTimeline.h"

namespace Game {
namespace {

// The address of the first row of `rows` whose monster is the model; empty when none.
template <class Row>
std::string FirstTimeline(const std::vector<Row>& rows, const std::string& model) {
    for (const Row& row : rows)
        if (row.monster == model) return row.timeline;
    return {};
}

}  // namespace

// A shared cell that points back to this object. Load callbacks hold it weakly and the destructor
// nulls it, so a late answer can tell that the controller is gone.
TimelineCtrl::TimelineCtrl() : m_self(std::make_shared<TimelineCtrl*>(this)) {}

TimelineCtrl::~TimelineCtrl() { *m_self = nullptr; }

void TimelineCtrl::BattlePrepare(EnterNodeType) { StartConfigLoad(); }

void TimelineCtrl::StartConfigLoad() {
    // Both BattlePrepare and an early lookup come here; the flag lets only the first start the
    // load.
    if (m_configStarted) return;
    m_configStarted = true;
    const std::weak_ptr<TimelineCtrl*> self = m_self;
    Module::AssetLoad::PreloadAsset<PlayerTimelineConfig>(configPath, [self](const Module::AssetHandle<PlayerTimelineConfig>& handle) {
        const auto alive = self.lock();
        TimelineCtrl* ctrl = alive ? *alive : nullptr;
        if (!ctrl) return;
        ctrl->timelineConfig = handle.Result();
        // Set even when the result is null, so lookups are still answered; their tests of
        // timelineConfig then lead to a null timeline.
        ctrl->m_configDone = true;
        // Moved into a local list, which stays valid if a lookup destroys the controller.
        std::vector<std::function<void()>> waiting = std::exchange(ctrl->m_waitingConfig, {});
        for (const std::function<void()>& lookup : waiting) {
            // The lookups capture the raw controller, so none may run once a previous one has
            // destroyed it.
            if (!*alive) return;
            lookup();
        }
    });
}

void TimelineCtrl::WithConfig(std::function<void()> lookup) {
    if (m_configDone) {
        lookup();
        return;
    }
    m_waitingConfig.push_back(std::move(lookup));
    StartConfigLoad();
}

void TimelineCtrl::GetAssTimeline(const std::string& monsterModel, bool energyAbsorb, bool isKill, Callback callback) {
    // The callback is moved out when the lookup runs, so a lookup can be run only once.
    WithConfig([this, monsterModel, energyAbsorb, isKill, callback = std::move(callback)]() mutable {
        std::string address;
        if (timelineConfig) {
            for (const AssMonsterConfig& row : timelineConfig->assMonsterConfigs) {
                if (row.monster != monsterModel) continue;
                // isKill is weighed first: without a kill, noKillTimeline is taken even when
                // energyAbsorb is true. With a kill, energyAbsorb chooses killAndAbsorb over
                // killTimeline.
                address = !isKill ? row.noKillTimeline : energyAbsorb ? row.killAndAbsorb : row.killTimeline;
                // The first row of the model decides, even if the address it gives is empty.
                break;
            }
        }
        Resolve(address, std::move(callback));
    });
}

void TimelineCtrl::GetExcuteTimeline(const std::string& monsterModel, Callback callback) {
    WithConfig([this, monsterModel, callback = std::move(callback)]() mutable {
        // A missing config and an unlisted model both give an empty address, which Resolve answers
        // with null. The getout, death and monster-show lookups work the same way on their own
        // tables.
        Resolve(timelineConfig ? FirstTimeline(timelineConfig->excuteMonsterConfigs, monsterModel) : "", std::move(callback));
    });
}

void TimelineCtrl::GetGetoutTimeline(const std::string& monsterModel, Callback callback) {
    WithConfig([this, monsterModel, callback = std::move(callback)]() mutable {
        Resolve(timelineConfig ? FirstTimeline(timelineConfig->getoutConfigs, monsterModel) : "", std::move(callback));
    });
}

void TimelineCtrl::GetDeathTimeline(const std::string& monsterModel, Callback callback) {
    WithConfig([this, monsterModel, callback = std::move(callback)]() mutable {
        Resolve(timelineConfig ? FirstTimeline(timelineConfig->deathConfigs, monsterModel) : "", std::move(callback));
    });
}

void TimelineCtrl::GetMonsterShowTimeline(const std::string& monsterModel, Callback callback) {
    WithConfig([this, monsterModel, callback = std::move(callback)]() mutable {
        Resolve(timelineConfig ? FirstTimeline(timelineConfig->monsterShowConfigs, monsterModel) : "", std::move(callback));
    });
}

void TimelineCtrl::GetEndTimeline(GameDifficulte difficulte, Callback callback) {
    WithConfig([this, difficulte, callback = std::move(callback)]() mutable {
        std::string address;
        if (timelineConfig) {
            // As with the models, the first row of the difficulty wins, and no row means a null
            // answer.
            for (const EndAnimConfig& row : timelineConfig->endAnimConfig) {
                if (row.difficulte != difficulte) continue;
                address = row.timeline;
                break;
            }
        }
        Resolve(address, std::move(callback));
    });
}

void TimelineCtrl::Resolve(const std::string& address, Callback callback) {
    if (address.empty()) {
        if (callback) callback(nullptr);
        return;
    }
    if (const auto cached = timelineDic.find(address); cached != timelineDic.end()) {
        if (Module::TimelineController* timeline = cached->second.Get()) {
            if (callback) callback(timeline);
            return;
        }
        timelineDic.erase(cached);  // gone with its root: load it again
    }
    // Two requests for one address during a load share it, so a single object is made and both get
    // it.
    if (const auto loading = m_loading.find(address); loading != m_loading.end()) {
        loading->second.push_back(std::move(callback));
        return;
    }
    // Entered before the load starts; if the load answered at once, Arrived would otherwise find
    // nobody waiting.
    m_loading[address].push_back(std::move(callback));
    const std::weak_ptr<TimelineCtrl*> self = m_self;
    // Outside a battle there is no root to put the object under, and null is passed.
    engine::Transform* root = BattleController::HasInstance() ? BattleController::Instance().timelineRoot() : nullptr;
    Module::AssetLoad::LoadGameObject<Module::TimelineController>(
        address, root, std::function<void(Module::TimelineController*)>([self, address](Module::TimelineController* timeline) {
            const auto alive = self.lock();
            if (TimelineCtrl* ctrl = alive ? *alive : nullptr) ctrl->Arrived(address, timeline);
        }));
}

void TimelineCtrl::Arrived(const std::string& address, Module::TimelineController* timeline) {
    // A failed load is not cached, so a later request tries again; those waiting now receive null.
    if (timeline) {
        // Hidden before any callback sees it, so showing it is up to the receiver.
        timeline->gameObject()->SetActive(false);
        if (auto* player = dynamic_cast<PlayerTimeline*>(timeline)) player->address = address;
        timelineDic[address] = engine::Ref<Module::TimelineController>(timeline);
    }
    const auto found = m_loading.find(address);
    if (found == m_loading.end()) return;
    // The waiters are taken out and the entry erased before any callback runs. A callback that
    // asks for the same address again then meets the cache, or after a failure starts a new load,
    // instead of joining a finished one.
    std::vector<Callback> waiting = std::move(found->second);
    m_loading.erase(found);
    // Held as a reference and read anew for each waiter, so a callback that destroys the object
    // does not leave the next one a dangling pointer.
    const engine::Ref<Module::TimelineController> answer(timeline);
    const std::weak_ptr<TimelineCtrl*> self = m_self;
    for (const Callback& callback : waiting) {
        if (callback) callback(answer.Get());
        // A callback may have destroyed the controller; the remaining waiters are then dropped.
        const auto alive = self.lock();
        if (!alive || !*alive) return;
    }
}

bool TimelineCtrl::AddStoryTimeline(const std::string& key, Module::TimelineController* timeline) {
    const auto found = storyTimeLine.find(key);
    // A key is taken only while its object lives. A leftover entry whose object is gone is
    // overwritten, while a live one is kept and false returned.
    if (found != storyTimeLine.end() && found->second) return false;
    storyTimeLine[key] = engine::Ref<Module::TimelineController>(timeline);
    return true;
}

void TimelineCtrl::RemoveStoryTimeline(const std::string& key) {
    if (const auto found = storyTimeLine.find(key); found != storyTimeLine.end()) storyTimeLine.erase(found);
}

Module::TimelineController* TimelineCtrl::GetStoryTimeline(const std::string& key) const {
    const auto found = storyTimeLine.find(key);
    // Null both for an unknown key and for an entry whose object is gone.
    return found == storyTimeLine.end() ? nullptr : found->second.Get();
}

}  // namespace Game
