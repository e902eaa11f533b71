/*
 * Runs a monster spawner through its life. Entering battle from a save sets a restore stage; the
 * next node entry uses that stage up, and later entries compare the node's id with the load and
 * unload ids. Each path that brings in a model ends in LoadModel, whose result arrives in a
 * callback, so the code holds references that it checks again instead of bare pointers. The
 * monster reference and initStation are the shared state: commands and predicates act on the
 * monster, and the save entry is made from both and read back by Restore.
 */
#include "game/monsters/MonsterCreator.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameDebug.h"
#include "framework/core/TextNumbers.h"
#include "framework/data/LocalSave.h"
#include "game/level/BattleController.h"
#include "game/level/CommonTools.h"
#include "game/level/TaskNode.h"
#include "game/level/TimelineCtrl.h"
#include "game/monsters/AttackMonster.h"
#include "game/monsters/MonsterNarration.h"
#include "game/monsters/MonsterPart.h"

namespace Game {
namespace {

using I = Module::InitStation;

// Changes the letters A to Z only, whatever the locale, and leaves other bytes as they are. Taking
// each byte as unsigned char keeps bytes above 127 from turning negative.
std::string Lower(const std::string& text) {
    std::string out = text;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return out;
}

// "<initStation>_<model state>", both numbers in range; none otherwise.
std::optional<std::pair<int32_t, int32_t>> ParseEntry(const std::string& text) {
    // Splits at the first underscore: "3_2" gives {3, 2}, while "3" has no separator and gives
    // nothing.
    const size_t cut = text.find('_');
    if (cut == std::string::npos) return std::nullopt;
    const auto first = Module::TextNumbers::ParseInteger<int32_t>(std::string_view(text).substr(0, cut));
    const auto second = Module::TextNumbers::ParseInteger<int32_t>(std::string_view(text).substr(cut + 1));
    // The limits keep the later cast to InitStation and the choice by model state within known
    // values, so "5_0" and "1_3" are refused. A new station or model state has to widen them, or
    // its entries are treated as unreadable.
    if (!first || !second || *first < 0 || *first > 4 || *second < 0 || *second > 2) return std::nullopt;
    return std::pair{*first, *second};
}

// Shown and born.
void ShowAndBear(Monster* monster) {
    // Null is expected here: the timeline's callback passes a reference that may have lost its
    // monster in the meantime.
    if (!monster) return;
    monster->gameObject()->SetActive(true);
    monster->Born();
}

}  // namespace

// A static inside the function is created on first use, so the list exists whenever the first
// spawner wakes. It holds plain pointers, which stay valid because Awake adds and OnDestroy
// removes each spawner.
std::vector<MonsterCreator*>& MonsterCreator::creatList() {
    static std::vector<MonsterCreator*> list;
    return list;
}

Monster* MonsterCreator::GetMonster() const { return monster.Get(); }

std::string MonsterCreator::ModelPath() const {
    const std::string name(Module::EnumToString(modeName));
    return "Monster/" + name + "/" + name + ".prefab";
}

void MonsterCreator::Awake() { creatList().push_back(this); }

void MonsterCreator::OnDestroy() {
    // The receivers are disposed of while the spawner still exists, since they were built with a
    // pointer to it.
    for (const auto& r : receivers) r->Dispose();
    auto& list = creatList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void MonsterCreator::OnEnterBattle(EnterNodeType type) {
    // With another kind of entry the stage is left alone, and at its default of None OnNodeEnter
    // decides by node id.
    if (type != EnterNodeType::FromSave) return;
    if (const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure())
        saveStation = procedure->GetSaveStation(unloadNodeID, loadNodeID, loadNodeID);
}

// ---- node entry ----

void MonsterCreator::OnNodeEnter(NodeBase* node, MonsterCallback callback) {
    // The stage is taken and cleared before anything else, so one restore serves one node entry.
    // If it stayed set, each later node would restore again and the load and unload ids would
    // never be compared.
    const SaveStation stage = saveStation;
    saveStation = SaveStation::None;
    switch (stage) {
        case SaveStation::Load:
        case SaveStation::Init: Restore(std::move(callback)); return;
        // The monster's time is over or has not come, so the node gets its answer without a model
        // being loaded.
        case SaveStation::Unload:
        case SaveStation::UnActive: callback(nullptr); return;
        case SaveStation::None: break;
    }
    const auto* task = dynamic_cast<const TaskNode*>(node);
    // A node that is not a task node gets the lowest int32 value, which ordinary ids do not match,
    // so it falls through to the last line and just reports the present monster.
    const int32_t nodeId = task ? task->id : std::numeric_limits<int32_t>::min();
    // Tested before the load id, so a spawner whose two ids are equal unloads at that node.
    if (nodeId == unloadNodeID) {
        if (monster) RunLogical("Destroy", nullptr, Module::RunLogicalFlag::WithPerformance, {}, {});
        // The reference is cleared here because the "Destroy" command leaves it alone.
        monster.Reset();
        callback(nullptr);
        return;
    }
    if (nodeId == loadNodeID) {
        // A monster that is already there is reported as it is, without a second load or a second
        // birth.
        if (Monster* present = GetMonster()) {
            engine::Log::Info("Monster is exited");
            callback(present);
            return;
        }
        // The spawner may be gone by the time the model arrives, so the callback keeps a reference
        // that it can test and not `this`.
        const engine::Ref<MonsterCreator> self(this);
        LoadModel([self, callback](Monster* loaded) {
            MonsterCreator* c = self.Get();
            if (c && loaded) {
                // A hidden monster is not born yet; the "Show" command does both later.
                if (c->loadHide) {
                    loaded->gameObject()->SetActive(false);
                } else {
                    loaded->Born();
                }
            }
            // Outside the test above, so that the node also gets its answer when the load failed.
            callback(loaded);
        });
        return;
    }
    // At other nodes nothing changes, and the node hears of the present monster or null.
    callback(GetMonster());
}

void MonsterCreator::LoadModel(MonsterCallback callback) {
    if (Monster* present = GetMonster()) {
        callback(present);
        return;
    }
    const engine::Ref<MonsterCreator> self(this);
    Module::AssetLoad::Instantiate(ModelPath(), transform(), [self, callback](const Module::InstanceHandle& handle) {
        MonsterCreator* c = self.Get();
        engine::SceneObject* object = handle.IsValid() && handle.Result() ? handle.Result().Get() : nullptr;
        // Without its spawner the fresh instance would belong to nobody, so it is destroyed before
        // null is reported.
        if (!c) {
            if (object) Module::AssetLoad::Destroy(object);
            callback(nullptr);
            return;
        }
        Monster* loaded = object ? object->GetComponent<Monster>() : nullptr;
        // A failed load and a prefab without a Monster component end the same way; in the second
        // case the useless instance has to be removed too.
        if (!loaded) {
            Module::GameDebug::LogErrorFormat("MonsterCreator {0}: \"{1}\" gave no monster", c->id, c->ModelPath());
            if (object) Module::AssetLoad::Destroy(object);
            callback(nullptr);
            return;
        }
        // Set before OnCreat and the callback, so that GetMonster already answers with the new
        // monster while they run.
        c->monster = loaded;
        loaded->OnCreat(c);
        callback(loaded);
    });
}

void MonsterCreator::Restore(MonsterCallback callback) {
    const std::optional<std::string> text = Module::LocalSave::Read(*this);
    const auto entry = text ? ParseEntry(*text) : std::nullopt;
    const engine::Ref<MonsterCreator> self(this);
    // A missing or malformed entry is not fatal: the spawner acts as at its load node and keeps
    // its present initStation.
    if (!entry) {
        engine::Log::Info(Module::StringFormat::Format("MonsterCreator {0}: no readable save entry, loaded as at its load node", id));
        LoadModel([self, callback](Monster* loaded) {
            MonsterCreator* c = self.Get();
            if (c && loaded) {
                if (c->loadHide) {
                    loaded->gameObject()->SetActive(false);
                } else {
                    loaded->Born();
                }
            }
            callback(loaded);
        });
        return;
    }
    const auto [first, state] = *entry;
    // Stored before the load starts, because the callbacks below hand it on to the monster.
    initStation = static_cast<I>(first);
    const I saved = initStation;
    // Nothing is loaded if the spawner was inactive, or if a creating or normal one had no monster
    // when it was saved (an entry ending in "_0"). A dead one with state 0 does not stop here and
    // goes on to the last load.
    if (saved == I::UnActive || ((saved == I::OnlyCreat || saved == I::Normal) && state == 0)) {
        callback(GetMonster());
        return;
    }
    if (saved == I::OnlyCreat || saved == I::Normal) {
        // The state is copied under its own name because, before C++20, a structured binding
        // cannot be captured directly.
        LoadModel([self, callback, state = state](Monster* loaded) {
            MonsterCreator* c = self.Get();
            if (c && loaded) {
                // The monster gets its saved station before Born, so that Born can already see it.
                // State 1 then stays hidden and state 2 is born.
                loaded->initStation(c->initStation);
                if (state == 1) {
                    loaded->gameObject()->SetActive(false);
                } else {
                    loaded->Born();
                }
            }
            callback(loaded);
        });
        return;
    }
    // PreDead or Dead: loaded only to be removed or hidden.
    LoadModel([self, callback, saved](Monster* loaded) {
        // The report goes out first, while the monster still exists; after the removal below there
        // would be nothing left to pass. The spawner is looked up only afterwards, as the callback
        // may have changed things.
        callback(loaded);
        MonsterCreator* c = self.Get();
        if (!c || !loaded) return;
        // A monster that vanishes on death is destroyed and forgotten; one that leaves its body is
        // kept, hidden, with the saved station.
        if (loaded->deadDestroy) {
            Module::AssetLoad::Destroy(loaded->gameObject());
            c->monster.Reset();
        } else {
            loaded->initStation(c->initStation);
            loaded->gameObject()->SetActive(false);
        }
        // The entry keeps the death: a later save must not bring the monster back.
        c->initStation = saved;
    });
}

// ---- commands and events ----

void MonsterCreator::RunLogical(const std::string& logical, Module::IEventCallback* sender, Module::RunLogicalFlag flag,
                                const std::string& senderArg, const std::vector<std::string>& args) {
    (void)sender;
    (void)flag;
    (void)senderArg;
    // Without a monster each command is dropped, the common ones below included.
    Monster* m = GetMonster();
    if (!m) return;
    // Commands shared between level objects come first; one that is handled there does not reach
    // the names below.
    if (CommonTools::Commonlogical(logical, args)) return;
    auto* fighter = dynamic_cast<AttackMonster*>(m);
    if (logical == "Reset") {
        m->ResetToBorn();
    } else if (logical == "Dead") {
        if (!fighter) return;
        // The station is cleared before the hit lands. The death then runs through OnHurt like
        // other damage and not through a separate path.
        fighter->SwitchStation(MonsterStation::None);
        MonsterPart* part = nullptr;
        for (const auto& ref : fighter->monsterParts) {
            // Takes the first part that still exists, skipping empty references.
            if ((part = ref.Get())) break;
        }
        if (!part) Module::GameDebug::LogErrorFormat("MonsterCreator {0}: \"Dead\" on a monster without parts", id);
        Module::Damage damage;
        damage.hpDamage.damage = 2147483648.0f;
        fighter->OnHurt(part, damage);
    } else if (logical == "SwitchBt") {
        if (args.empty()) return;
        // "Chase" does two things for a fighter: it calls Chase and then switches the behaviour as
        // well. Other names only switch.
        if (args[0] == "Chase" && fighter) fighter->Chase();
        if (Module::BehaviorCtrl* bt = m->behaviorCtrl()) bt->SwitchBehavior(args[0], {});
    } else if (logical == "Destroy") {
        // The line is written first because it needs the monster's name.
        MonsterNarration::Line("monster {0}: removed", m->logName());
        Module::AssetLoad::Destroy(m->gameObject());
    } else if (logical == "Show") {
        // The timeline is delivered through a callback, so both the monster and the spawner are
        // held as references and tested again there.
        const engine::Ref<Monster> shown(m);
        const engine::Ref<MonsterCreator> self(this);
        auto* timelines = BattleController::GetCtrl<TimelineCtrl>();
        // Without a timeline controller the monster still appears, only without the staging; the
        // same holds below when no timeline is found for the model.
        if (!timelines) {
            ShowAndBear(m);
            return;
        }
        timelines->GetMonsterShowTimeline(Module::EnumToString(modeName), [self, shown](Module::TimelineController* timeline) {
            MonsterCreator* c = self.Get();
            Monster* target = shown.Get();
            if (!c || !target) return;
            if (!timeline) {
                ShowAndBear(target);
                return;
            }
            // The timeline is moved to the spawner's place and turned its way before it plays. The
            // birth is left to the function given to Play.
            timeline->transform()->SetPosition(c->transform()->position());
            timeline->transform()->SetRotation(c->transform()->rotation());
            timeline->Play(nullptr, target, [shown] { ShowAndBear(shown.Get()); }, {});
        });
    }
}

void MonsterCreator::TrySendEvent(SendEventCondition condition, const std::vector<std::string>& args) {
    // Senders store their predicate as text, so the condition is compared by its member name.
    const std::string name = Module::EnumToString(condition);
    // Over a copy: a receiver's logic may rebuild this spawner's senders.
    const std::vector<Module::EventSender> list = senders;
    for (Module::EventSender item : list)
        if (item.predicate == name) item.TrySendEvent(args);
}

void MonsterCreator::ReceiveEvent() {
    if (m_eventsBuilt) return;
    // Set before the building starts, so a call that comes back in meanwhile does not build twice.
    // Later changes to the editor lists have no effect.
    m_eventsBuilt = true;
    senders = CommonTools::CreatSender(eventSenders, this);
    receivers = CommonTools::CreatReceiver(eventRecivers, this);
}

bool MonsterCreator::TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                                  const std::vector<std::string>& predicateArgs) {
    if (predicate == "None") return true;
    if (predicate == "AddStation" || predicate == "RemoveStation") {
        // Differing counts fail at once, which also keeps the index below inside both lists.
        // {"Fire", "Ice"} matches {"fire", "ICE"} but not {"Ice", "Fire"}.
        if (sendArg.size() != predicateArgs.size()) return false;
        for (size_t i = 0; i < sendArg.size(); ++i)
            if (Lower(sendArg[i]) != Lower(predicateArgs[i])) return false;
        return true;
    }
    if (predicate == "Dead") {
        const Monster* m = GetMonster();
        // The monster has to be there and not alive; once its object is gone the answer is false.
        return m && !m->isAlive();
    }
    return false;
}

// ---- saving ----

void MonsterCreator::Save() { Module::LocalSave::Write(*this); }

std::string MonsterCreator::GetWriteDate() {
    // State 1 follows the loadHide setting and not whether the object is visible now. With
    // initStation 2, a monster and loadHide off, the entry is "2_2", which ParseEntry reads back
    // as {2, 2}.
    const int32_t state = !GetMonster() ? 0 : loadHide ? 1 : 2;
    return std::to_string(static_cast<int32_t>(initStation)) + "_" + std::to_string(state);
}

// ---- objectives ----

bool MonsterCreator::progressIsComplete() const {
    const BattleProcedure* procedure = BattleController::HasInstance() ? BattleController::Instance().ctrlProcedure() : nullptr;
    const TaskNode* running = procedure ? procedure->currentNode : nullptr;
    const Monster* m = GetMonster();
    // Outside the load node, or without a monster, the spawner counts as complete and so holds
    // nothing up.
    if (!running || running->id != loadNodeID || !m) return true;
    return !m->isProgressComplete();
}

engine::Vector3 MonsterCreator::GetTipsPos() const {
    const Monster* m = GetMonster();
    // The cast of a null monster gives null, so this is skipped without its own test. The position
    // falls back from the fighter's excPoint to the monster itself and then to the spawner.
    if (const auto* fighter = dynamic_cast<const AttackMonster*>(m))
        if (engine::Transform* point = fighter->excPoint.Get()) return point->position();
    if (m) return m->transform()->position();
    return transform()->position();
}

std::vector<IProgressOption*> MonsterCreator::ProgressSpawners() {
    std::vector<IProgressOption*> list;
    for (MonsterCreator* creator : creatList())
        if (creator->progress.index != -1) list.push_back(creator);
    return list;
}

}  // namespace Game
