#include "game/monsters/MonsterCreator.h"

#include <algorithm>

#include "framework/core/EnumNames.h"
#include "game/monsters/Monster.h"

namespace Game {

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
    auto& list = creatList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void MonsterCreator::OnEnterBattle(EnterNodeType type) { (void)type; }

void MonsterCreator::OnNodeEnter(NodeBase* node, MonsterCallback callback) {
    (void)node;
    if (callback) callback(GetMonster());
}

void MonsterCreator::LoadModel(MonsterCallback callback) {
    if (callback) callback(nullptr);
}

void MonsterCreator::TrySendEvent(SendEventCondition condition, const std::vector<std::string>& args) {
    (void)condition;
    (void)args;
}

void MonsterCreator::ReceiveEvent() {}

void MonsterCreator::Save() {}

void MonsterCreator::RunLogical(const std::string& logical, Module::IEventCallback* sender, Module::RunLogicalFlag flag,
                                const std::string& senderArg, const std::vector<std::string>& args) {
    (void)logical;
    (void)sender;
    (void)flag;
    (void)senderArg;
    (void)args;
}

bool MonsterCreator::TryPredicate(const std::string& predicate, const std::vector<std::string>& sendArg,
                                  const std::vector<std::string>& predicateArgs) {
    (void)sendArg;
    (void)predicateArgs;
    return predicate == "None";
}

std::string MonsterCreator::GetWriteDate() { return {}; }

bool MonsterCreator::progressIsComplete() const { return true; }

engine::Vector3 MonsterCreator::GetTipsPos() const { return Behaviour::transform()->position(); }

std::vector<IProgressOption*> MonsterCreator::ProgressSpawners() { return {}; }

void MonsterCreator::Restore(MonsterCallback callback) {
    if (callback) callback(GetMonster());
}

}  // namespace Game
