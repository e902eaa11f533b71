/*
 * Builds on the monsters' world so that tests can load a real corpse prefab, hit it and read what
 * follows. Setting up registers the component types first, since a prefab's components are made
 * from them, then fills the monster, buff and audio tables and opens a save file. A test then
 * usually makes a corpse, picks one of its parts, builds a damage value and looks at the playing
 * animation, the held sounds or the narration lines. The tables, the save file and the channel are
 * shared by the program, so tearing down matters as much as setting up.
 */
#pragma once
// The monsters' world with the shipped melee corpse: its parts, limbs and reaction and death
// animations. Row 27001 gathers 100 paralysis points, has no stealth kill by default and drops
// nothing; the buff table holds "Paralysis" (3 s). Every narration line is kept in `lines`.
#include <filesystem>
#include <string>
#include <vector>

#include "MonsterWorld.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Paths.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "framework/actor/AgentAudio.h"
#include "framework/actor/AgentSensor.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/EffectBase.h"
#include "framework/audio/Audio.h"
#include "framework/core/Channel.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/tables/AudioData.h"
#include "game/monsters/MonsterComponents.h"
#include "game/monsters/MonsterNarration.h"
#include "game/monsters/MonsterPart.h"

namespace Game::Testing {

// A derived fixture that overrides SetUp has to call this one before it uses row or buffs, which
// are null until then.
class CorpseWorld : public MonsterWorld {
public:
    void SetUp() override {
        MonsterWorld::SetUp();
        engine::TaskRegistry::Reset();
        engine::RegisterBehaviourComponents();
        engine::RegisterAnimationComponents();
        engine::RegisterNavigationComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterAudioComponents();
        engine::RegisterRenderComponents();
        Module::Audio::RegisterComponents();
        Module::AgentAudio::RegisterComponents();
        Module::AgentSensor::RegisterComponents();
        Module::AnimatorCtrl::RegisterComponents();
        Module::EffectBase::RegisterComponents();
        RegisterMonsterComponents();
        // Shares the table's own entry, so the changes below, and later ones by a test, are made
        // in the table. The table must hold at least one row.
        row = table->tableList().front();
        row->counter = 100;
        row->assKill = 0;
        row->dropId = 0;  // drops need the game's data: the level tests cover them
        auto connection = Module::SqlConnection::Open(folder.path() / "buff.db",
                                                      Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, "test");
        buffs = &Module::SqlData::InitSqlData<Module::BuffData>(
            "buff.db", Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, connection);
        auto paralysis = std::make_shared<Module::BuffData>();
        paralysis->ID = 25001;
        paralysis->name = "Paralysis";
        paralysis->totalTime = 3;
        // Added to the loaded list only; nothing is inserted into the database file.
        buffs->tableList().push_back(paralysis);
        auto sounds = Module::SqlConnection::Open(folder.path() / "audio.db",
                                                  Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, "test");
        auto& audio = Module::SqlData::InitSqlData<Module::AudioData>(
            "audio.db", Module::SqlOpenFlag::ReadWrite | Module::SqlOpenFlag::Create, sounds);
        // Each name gets a path built from it, for example Audio/head_boom.clip.
        for (const char* name : {"head_boom", "enemy_electric"}) {
            auto sound = std::make_shared<Module::AudioData>();
            sound->name = name;
            sound->path = std::string("Audio/") + name + ".clip";
            audio.tableList().push_back(sound);
        }
        // The level save file, in a folder of the test's own.
        engine::Paths::SetPersistentData(folder.path() / "persistent");
        std::filesystem::create_directories(folder.path() / "persistent");
        Module::LocalSaveFile::InitLocalFile(Module::LocalSave::savePath);
        narration = MonsterNarration::onLine().Subscribe([this](std::string_view line) { lines.emplace_back(line); });
    }

    void TearDown() override {
        // The handler appends to lines, so it ends before the fixture does.
        narration = {};
        Module::LocalSaveFile::Reset();
        // Puts the shared channel back for the tests that follow.
        Module::Channel::SetChannel(Module::ChannelType::googlePlay);
        MonsterWorld::TearDown();
    }

    // The shipped corpse at `at`, created (no spawner) and born.
    MeleeCorpse* Corpse(engine::Vector3 at = {10, 0, 5}) {
        // Gives null when the prefab does not load or carries no MeleeCorpse, so callers can
        // assert on it.
        engine::SceneObject* o = engine::Assets::Instantiate("Assets/Bundles/Monster/MeleeCorpse/MeleeCorpse.prefab", nullptr);
        auto* m = o ? o->GetComponent<MeleeCorpse>() : nullptr;
        if (!m) return nullptr;
        // Placed before it is created and born, so that both happen at the requested spot.
        o->transform()->SetPosition(at);
        m->OnCreat();
        m->Born();
        return m;
    }

    // Mid, the default, stands for any side: the first part of type P is returned wherever it
    // sits. Left or Right must match exactly, and null means there is no such part.
    template <class P>
    static P* Part(AttackMonster& m, MonsterDir dir = MonsterDir::Mid) {
        for (const auto& ref : m.monsterParts)
            if (auto* p = dynamic_cast<P*>(ref.Get()); p && (dir == MonsterDir::Mid || p->partDir == dir)) return p;
        return nullptr;
    }

    // Fills in the type and two amounts only; the other fields keep their defaults. Hit(10, 5) is
    // a rifle hit of 10 health and 5 paralysis.
    static Module::Damage Hit(float hp, float paralysis = 0, Module::WeaponType type = Module::WeaponType::Rifle) {
        Module::Damage d;
        d.type = type;
        d.hpDamage.damage = hp;
        d.paralysisDamage.damage = paralysis;
        return d;
    }

    // The state playing on `layer` of the monster's animator ("" when none).
    static std::string Playing(Monster& m, int32_t layer) {
        const auto* anim = m.animatorCtrl();
        return anim ? anim->GetPlayingName(layer) : std::string();
    }

    // Whether a sound of that name was asked for and is still held.
    static bool Sounded(const std::string& name) {
        // Empty entries and sounds without info are passed over.
        for (const auto& play : Module::AudioPlay::allPlay())
            if (play && play->info() && play->info()->name == name) return true;
        return false;
    }

    std::shared_ptr<Module::MonsterData> row;
    Module::SqlService<Module::BuffData>* buffs = nullptr;
    std::vector<std::string> lines;
    Module::Subscription narration;
};

}  // namespace Game::Testing
