/*
 * Registers the level's props, doors, traps and puzzle parts with the engine's component registry,
 * each under a name and with the members that stored data may fill. The small templates at the top
 * layer the shared fields, so a registration line spells out only what is particular to its type.
 * The strings are the keys that data is matched by, odd spellings included, so renaming a class or
 * member in C++ must leave them as they are. RegisterPropKindsComponents is the single entry and
 * runs the groups one after another.
 */
#include "game/level/PropKindsComponents.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "game/level/DoorKinds.h"
#include "game/level/InteractiveToBag.h"
#include "game/level/NormalTrigger.h"
#include "game/level/OpenBagMatch.h"
#include "game/level/PropBox.h"
#include "game/level/Puzzles.h"
#include "game/level/Shield.h"
#include "game/level/Teapot.h"
#include "game/level/Traps.h"
#include "game/player/WeaponPickups.h"

namespace Game {
namespace {

// A prop kind with the fields every prop stores.
template <class T>
engine::ComponentType<T> Kind(const char* name) {
    // T must have tipsPoint and progressPoint, or this doesn't compile. Components that aren't
    // props therefore call ComponentRegistry::Register directly. The handle is returned so that
    // callers can chain further fields onto the same registration.
    auto type = engine::ComponentRegistry::Register<T>(name);
    type.Field("tipsPoint", &T::tipsPoint).Field("progressPoint", &T::progressPoint);
    return type;
}

// For kinds that store nothing beyond the two common fields. Types and names are two parallel
// lists matched by position, so a new kind goes at the same place in both.
template <class... T>
struct Plain {
    template <size_t N>
    static void Register(const char* const (&names)[N]) {
        // N is deduced from the braced list, so 14 types with 13 names fail to compile. Two names
        // in swapped places still pass, and each type would then be registered under the other's
        // name.
        static_assert(N == sizeof...(T));
        // The comma fold runs left to right, which is what makes i++ pair the lists: for
        // Plain<Cash, Gemstone> with {"Cash", "Gemstone"}, Cash takes index 0 and Gemstone index
        // 1.
        size_t i = 0;
        (Kind<T>(names[i++]), ...);
    }
};

// A door kind with Door's fields.
template <class T>
engine::ComponentType<T> DoorKind(const char* name) {
    // Builds on Kind, so a door has the common prop fields as well. Returning the handle lets a
    // door append its own, as SquareStoneDoor does with key.
    auto type = Kind<T>(name);
    type.Field("go", &T::go)
        .Field("openDoorTime", &T::openDoorTime)
        .Field("closeDoorTime", &T::closeDoorTime)
        .Field("navObstacle", &T::navObstacle)
        .Field("audio", &T::audio)
        .Field("receiveCodeOpenCount", &T::receiveCodeOpenCount)
        .Field("openAudio", &T::openAudio)
        .Field("pushTrigger", &T::pushTrigger)
        .Field("pushDistance", &T::pushDistance);
    return type;
}

// For levers, which share the same moving parts and timing. It returns nothing, so a lever with a
// field of its own can't be extended at the call and needs its own chain.
template <class T>
void Lever(const char* name) {
    Kind<T>(name)
        .Field("gan", &T::gan)
        .Field("rotateGan", &T::rotateGan)
        .Field("tweenTime", &T::tweenTime)
        .Field("rotateTarget", &T::rotateTarget);
}

// For the plate kinds, which differ in class and name but store the same two extra fields.
template <class T>
void Plate(const char* name) {
    Kind<T>(name).Field("graphic", &T::graphic).Field("tweenTime", &T::tweenTime);
}

// For props that also store a watchStyle; listed in Plain, they would compile but the style
// couldn't be set from data.
template <class T>
void Watch(const char* name) {
    Kind<T>(name).Field("watchStyle", &T::watchStyle);
}

void RegisterPickups() {
    // Base classes such as MoneyBase are listed beside the kinds, since a registration covers one
    // exact type under one name.
    Plain<InteractiveToBag, PowerStone, MoneyBase, Cash, Gemstone, Treasure, Blood, PharaohHeart, Rope, RoundSlate, SquareSlate,
          PullRod, LeftPullRod, RightPullRod>::Register({"InteractiveToBag", "PowerStone", "MoneyBase", "Cash", "Gemstone",
                                                         "Treasure", "Blood", "PharaohHeart", "Rope", "RoundSlate",
                                                         "SquareSlate", "PullRod", "LeftPullRod", "RightPullRod"});
    Plain<Bracelet, Chalcedony, Crown, Dagger, Earrings, GarnetStone, GoldenBell, GreenGoldStone, IsisAndNefertisBras,
          MalachiteStone, PenHolder, ScarabBust, SunNecklace, TurquoiseStone, renZhe>::
        Register({"Bracelet", "Chalcedony", "Crown", "Dagger", "Earrings", "GarnetStone", "GoldenBell", "GreenGoldStone",
                  "IsisAndNefertisBras", "MalachiteStone", "PenHolder", "ScarabBust", "SunNecklace", "TurquoiseStone", "renZhe"});
    Watch<OnlyWatchProps>("OnlyWatchProps");
    Watch<EgyptianSlate>("EgyptianSlate");
    Watch<HorusEyeSlate>("HorusEyeSlate");
    Watch<Papyrus>("Papyrus");
    Watch<SolarShipModel>("SolarShipModel");
    Watch<Toothbrush>("Toothbrush");
    Watch<xunFeng>("xunFeng");
    Watch<SciGloveInstruction>("SciGloveInstruction");
    // Ammunition and weapons are registered as level pickups here, with no stored fields for their
    // fighting values.
    Plain<BulletBase, PistrolBullet, ShotGunBullet, Mp5Bullet, Arrow, FireBottleBullet, WeaponBase, Pistol, MP5, ShotGun, Bow,
          FireBottle, SciGlove>::Register({"BulletBase", "PistrolBullet", "ShotGunBullet", "Mp5Bullet", "Arrow",
                                           "FireBottleBullet", "WeaponBase", "Pistol", "MP5", "ShotGun", "Bow", "FireBottle",
                                           "SciGlove"});
}

void RegisterLockedAndTriggers() {
    Kind<OnlyInteractive>("OnlyInteractive");
    // OpenBagMatch has just the common fields; settings a subclass stores are added on its own
    // line, as for BloodPool.
    Kind<OpenBagMatch>("OpenBagMatch");
    Kind<BloodPool>("BloodPool").Field("full", &BloodPool::full).Field("empty", &BloodPool::empty);
    // Each lever class needs its own line: registering PullRodBase gives LeftPullRodBase neither a
    // name nor fields.
    Lever<PullRodBase>("PullRodBase");
    Lever<PharaohPullRod>("PharaohPullRod");
    Lever<LeftPullRodBase>("LeftPullRodBase");
    Lever<RightPullRodBase>("RightPullRodBase");
    Plate<SunMoonStarCat>("SunMoonStarCat");
    Plate<SunOffice>("SunOffice");
    Plate<MoonOffice>("MoonOffice");
    Plate<StarOffice>("StarOffice");
    Plate<CatOffice>("CatOffice");
    // Both references matter to the box, as OpenLid does nothing unless top and openPoint are set.
    // PropBox::type isn't registered, so it can't be set through this list and starts as Cash.
    Kind<PropBox>("PropBox").Field("top", &PropBox::top).Field("openPoint", &PropBox::openPoint);
    Kind<NormalTrigger>("NormalTrigger").Field("collider", &NormalTrigger::collider);
    // Registered directly and without fields, so it has no tipsPoint or progressPoint to fill.
    engine::ComponentRegistry::Register<PlayerDeadTrigger>("PlayerDeadTrigger");
}

void RegisterDoors() {
    DoorKind<Door>("Door");
    DoorKind<StoneDoor>("StoneDoor");
    DoorKind<xingXingMen>("xingXingMen");
    DoorKind<maoMen>("maoMen");
    DoorKind<DeathStoneDoor>("DeathStoneDoor");
    // The key field is repeated for each door that has one instead of sitting in DoorKind, because
    // the template would then demand a key member of every door.
    DoorKind<SquareStoneDoor>("SquareStoneDoor").Field("key", &SquareStoneDoor::key);
    DoorKind<CircleStoneDoor>("CircleStoneDoor").Field("key", &CircleStoneDoor::key);
    DoorKind<BloodStoneDoor>("BloodStoneDoor").Field("key", &BloodStoneDoor::key);
    DoorKind<FractureDoor>("FractureDoor")
        .Field("slice", &FractureDoor::slice)
        .Field("force", &FractureDoor::force)
        .Field("radius", &FractureDoor::radius);
    DoorKind<LightDoor>("LightDoor").Field("timeLine", &LightDoor::timeLine);
    DoorKind<PharaohDoor>("PharaohDoor");
    DoorKind<SunMoonDoor>("SunMoonDoor").Field("glow", &SunMoonDoor::glow);
    DoorKind<TimeDoor>("TimeDoor").Field("range", &TimeDoor::range).Field("jianhuanxishu", &TimeDoor::jianhuanxishu);
    // Uses Kind, not DoorKind, so the shared door fields such as openDoorTime aren't available to
    // it; it stores its own tweenTime and a door reference.
    Kind<HddenDoor>("HddenDoor").Field("tweenTime", &HddenDoor::tweenTime).Field("door", &HddenDoor::door);
    // The stones and the trigger below are helper components, not props: they skip Kind, and each
    // stores a door reference that ties it to its door.
    engine::ComponentRegistry::Register<LightDoorStone>("LightDoorStone")
        .Field("door", &LightDoorStone::door)
        .Field("playable", &LightDoorStone::playable)
        .Field("audio", &LightDoorStone::audio);
    engine::ComponentRegistry::Register<FractureDoorStone>("FractureDoorStone").Field("door", &FractureDoorStone::door);
    engine::ComponentRegistry::Register<TimeDoorTrigger>("TimeDoorTrigger").Field("door", &TimeDoorTrigger::door);
}

// One arm of the pharaoh statue: {"arm": object, "index": n, "target": n}.
bool ReadArm(PharaohInfo& arm, const engine::Json& v, const engine::FieldContext& c) {
    // Anything but an object is refused before the arm is touched.
    if (!v.is_object()) return false;
    // A missing "arm" is accepted and leaves the reference as it was, while one that is present
    // but unreadable fails the read before index and target are written.
    if (auto it = v.find("arm"); it != v.end() && !engine::FieldReader<engine::Ref<engine::Transform>>::Read(*it, c, arm.arm))
        return false;
    // A missing number becomes 0, also overwriting a default set in the class: {"index": 2} gives
    // index 2 and target 0.
    arm.index = v.value("index", 0);
    arm.target = v.value("target", 0);
    return true;
}

void RegisterTrapsAndPuzzles() {
    Kind<FireTrap>("FireTrap")
        .Field("damageDelay", &FireTrap::damageDelay)
        .Field("damageInterval", &FireTrap::damageInterval)
        .Field("dici", &FireTrap::dici)
        .Field("audio", &FireTrap::audio);
    // Dici is a part with its own collider and parent, registered on its own and without the
    // common prop fields.
    engine::ComponentRegistry::Register<Dici>("Dici").Field("collider", &Dici::collider).Field("parent", &Dici::parent);
    Kind<PendulumTrap>("PendulumTrap")
        .Field("hammer", &PendulumTrap::hammer)
        .Field("range", &PendulumTrap::range)
        .Field("tweenTime", &PendulumTrap::tweenTime)
        .Field("hurtPlayer", &PendulumTrap::hurtPlayer)
        .Field("audio", &PendulumTrap::audio);
    // Has its own force settings, apart from the trap's hurtPlayer field above.
    engine::ComponentRegistry::Register<HamerHurtPlayer>("HamerHurtPlayer")
        .Field("addForce", &HamerHurtPlayer::addForce)
        .Field("force", &HamerHurtPlayer::force);
    Kind<SooldierBody>("SooldierBody")
        .Field("hasGun", &SooldierBody::hasGun)
        .Field("showBlood", &SooldierBody::showBlood)
        .Field("gun", &SooldierBody::gun)
        .Field("blood", &SooldierBody::blood);
    // Traps without settings of their own; one that gains a stored field has to move out of this
    // list to a Kind line.
    Plain<TrapBase, Trap, FlashLight, RollingStone, Jeep, Mummy, MonsterTrap, RoadBlock>::Register(
        {"TrapBase", "Trap", "FlashLight", "RollingStone", "Jeep", "Mummy", "MonsterTrap", "RoadBlock"});
    // The arms are small structs, so each goes through a Setter that hands the JSON to ReadArm and
    // passes its success or failure back to the registry. The remaining members are read as
    // ordinary fields.
    Kind<PharaohStatue>("PharaohStatue")
        .Setter("leftArm", [](PharaohStatue& s, const engine::Json& v, const engine::FieldContext& c) {
            return ReadArm(s.leftArm, v, c);
        })
        .Setter("rightArm", [](PharaohStatue& s, const engine::Json& v, const engine::FieldContext& c) {
            return ReadArm(s.rightArm, v, c);
        })
        .Field("cellMove", &PharaohStatue::cellMove)
        .Field("tweenTime", &PharaohStatue::tweenTime)
        .Field("audio", &PharaohStatue::audio);
    Kind<AnubisStatue>("AnubisStatue")
        .Field("rotateObj", &AnubisStatue::rotateObj)
        .Field("rotateAngle", &AnubisStatue::rotateAngle)
        .Field("rotateTime", &AnubisStatue::rotateTime)
        .Field("targetRotateIndex", &AnubisStatue::targetRotateIndex)
        .Field("receiveEventRemoveUnlock", &AnubisStatue::receiveEventRemoveUnlock)
        .Field("audio", &AnubisStatue::audio);
    // The teapot lists its slices, and TeapotSlice below stores a reference back to the teapot, so
    // both directions have to be filled in the data.
    Kind<Teapot>("Teapot").Field("slice", &Teapot::slice).Field("force", &Teapot::force).Field("forcePoint", &Teapot::forcePoint);
    engine::ComponentRegistry::Register<TeapotSlice>("TeapotSlice")
        .Field("teapot", &TeapotSlice::teapot)
        .Field("collider", &TeapotSlice::collider);
    Kind<StoneGround>("StoneGround")
        .Field("animator", &StoneGround::animator)
        .Field("collider", &StoneGround::collider)
        .Field("audio", &StoneGround::audio);
    // Shield and BilingBiling are registered without Kind, so the data can set only the fields
    // named here.
    engine::ComponentRegistry::Register<Shield>("Shield").Field("suipian", &Shield::suipian);
    engine::ComponentRegistry::Register<BilingBiling>("BilingBiling")
        .Field("field", &BilingBiling::field)
        .Field("renderTar", &BilingBiling::renderTar)
        .Field("minValue", &BilingBiling::minValue)
        .Field("maxValue", &BilingBiling::maxValue)
        .Field("biliTime", &BilingBiling::biliTime);
}

}  // namespace

// The groups don't use each other's results, so their order carries no meaning. A new kind has to
// be added to one of them to be registered by this call.
void RegisterPropKindsComponents() {
    RegisterPickups();
    RegisterLockedAndTriggers();
    RegisterDoors();
    RegisterTrapsAndPuzzles();
}

}  // namespace Game
