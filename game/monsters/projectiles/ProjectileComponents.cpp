/*
 * Binds the projectile classes to the component names and field keys under which authored data
 * sets them. Line and Homing register the fields shared by a family and return a typed handle, so
 * RegisterProjectileComponents can chain what a single class adds. AnubisiAttackBall and
 * GnollsRotateBall use neither helper and list their fields directly.
 */
#include "game/monsters/projectiles/ProjectileComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/monsters/projectiles/FlyingBalls.h"
#include "game/monsters/projectiles/HomingBall.h"
#include "game/monsters/projectiles/LineShot.h"

namespace Game {
namespace {

using engine::FieldContext;
using engine::Json;

// "hurtMaterial": the material's number.
bool ReadMaterial(HomingBall& b, const Json& v, const FieldContext&) {
    // A fraction such as 2.5 or a string such as "2" is refused, and _hurtMaterial keeps its
    // earlier value.
    if (!v.is_number_integer()) return false;
    b._hurtMaterial = static_cast<Hurtmaterial>(v.get<int32_t>());
    return true;
}

template <class T>
engine::ComponentType<T> Line(const char* name) {
    // The handle is typed on T rather than on LineShot, which lets CorpseArrow chain its own trail
    // afterwards.
    auto type = engine::ComponentRegistry::Register<T>(name);
    type.Field("speed", &LineShot::speed).Field("hideArrow", &LineShot::hideArrow).Field("length", &LineShot::length);
    return type;
}

template <class T>
engine::ComponentType<T> Homing(const char* name) {
    auto type = engine::ComponentRegistry::Register<T>(name);
    // hurtMaterial needs a setter because the authored number has to be converted to the enum; the
    // T& converts to the HomingBall& that ReadMaterial takes.
    type.Field("speed", &HomingBall::speed).Field("audio", &HomingBall::audio).Setter("hurtMaterial", [](T& b, const Json& v, const FieldContext& c) {
        return ReadMaterial(b, v, c);
    });
    return type;
}

}  // namespace

void RegisterProjectileComponents() {
    Line<CorpseArrow>("CorpseArrow").Field("trail", &CorpseArrow::trail);
    Line<Wave>("Wave");
    Homing<AnubisFollowBall>("AnubisFollowBall");
    Homing<GnollBall>("GnollBall").Field("lineRender", &GnollBall::lineRender);
    engine::ComponentRegistry::Register<AnubisiAttackBall>("AnubisiAttackBall")
        .Field("kuozhangSpeed", &AnubisiAttackBall::kuozhangSpeed)
        .Field("exitTime", &AnubisiAttackBall::exitTime)
        .Field("audio", &AnubisiAttackBall::audio);
    engine::ComponentRegistry::Register<GnollsRotateBall>("GnollsRotateBall")
        .Field("rotateSpeed", &GnollsRotateBall::rotateSpeed)
        .Field("kuozhangSpeed", &GnollsRotateBall::kuozhangSpeed)
        .Field("exitTime", &GnollsRotateBall::exitTime)
        .Field("lineRender", &GnollsRotateBall::lineRender)
        .Field("audio", &GnollsRotateBall::audio);
}

}  // namespace Game
