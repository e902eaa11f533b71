/*
 * Binds stored JSON values to the renderers and the particle system: plain members go through
 * Field, values that need checks or conversion through Setter. A setter reads into locals and
 * assigns them only once everything has been read, so a refused value (false) leaves the component
 * as it was. RegisterRenderer adds the bindings shared by the renderer kinds, and ReadObject with
 * Key reads the particle modules.
 */
#include "engine/render/RenderComponents.h"

#include <string>

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Material.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VideoPlayer.h"

namespace engine {
namespace {

// Each filled slot points at the asset's material but shares ownership of the asset, so holding
// the slot keeps the asset alive. One unreadable item refuses the whole array, while an item that
// reads without giving an asset becomes a null slot, which keeps later materials at their indexes.
bool ReadMaterials(Renderer& r, const Json& value, const FieldContext& context) {
    if (!value.is_array()) return false;
    std::vector<std::shared_ptr<Material>> out;
    for (const Json& item : value) {
        std::shared_ptr<MaterialAsset> asset;
        if (!ReadAssetField(asset, item, context, "material")) return false;
        // The material holds its asset: loads of the address while it is in use share it.
        out.push_back(asset ? std::shared_ptr<Material>(asset, asset->material().get()) : nullptr);
    }
    r.sharedMaterials = std::move(out);
    return true;
}

// The object replaces the whole box: a key left out does not keep the present center or size. An
// unknown key or an unreadable vector refuses it all.
bool ReadBounds(Renderer& r, const Json& value, const FieldContext& context) {
    if (!value.is_object()) return false;
    Vector3 center, size;
    for (const auto& item : value.items()) {
        Vector3* slot = item.key() == "center" ? &center : item.key() == "size" ? &size : nullptr;
        if (!slot || !FieldReader<Vector3>::Read(item.value(), context, *slot)) return false;
    }
    r.localBounds = Bounds(center, size);
    return true;
}

// Returns the typed registration, so the caller can chain the fields of its own kind after the
// shared ones.
template <class T>
ComponentType<T> RegisterRenderer(std::string name) {
    return ComponentRegistry::Register<T>(std::move(name))
        .Setter("materials", [](T& r, const Json& v, const FieldContext& c) { return ReadMaterials(r, v, c); })
        .Setter("localBounds", [](T& r, const Json& v, const FieldContext& c) { return ReadBounds(r, v, c); });
}

// Reads the keys of an object into named slots; an unknown key or a value of the wrong kind is false.
template <class... Slots>
bool ReadObject(const Json& value, const FieldContext& context, Slots... slots) {
    // Slots are written as their keys are met, so a refusal halfway leaves earlier slots changed;
    // callers therefore pass members of a copy. A key missing from the object leaves its slot at
    // the value it had.
    if (!value.is_object()) return false;
    for (const auto& item : value.items()) {
        bool known = false, ok = true;
        // The slot's pointer type picks the reader. For the key "loop", the "duration" slot does
        // not match, the "loop" slot reads a bool, and the slots after it return at once because
        // known is set.
        auto tryOne = [&](auto slot) {
            if (known || item.key() != slot.first) return;
            known = true;
            ok = FieldReader<std::remove_pointer_t<decltype(slot.second)>>::Read(item.value(), context, *slot.second);
        };
        (tryOne(slots), ...);
        if (!known || !ok) return false;
    }
    return true;
}

// Holds a pointer to the member, so the member must outlive the ReadObject call.
template <class M>
std::pair<const char*, M*> Key(const char* name, M& member) {
    return {name, &member};
}

// The number 2 gives the range 2 to 2, and [1, 3] gives 1 to 3. The order of the ends is not
// checked here, as ParticleSystem::Restart sorts them.
bool ReadDelay(MinMaxCurve& out, const Json& value) {
    if (value.is_number()) {
        out = MinMaxCurve(value.get<float>());
        return true;
    }
    if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
        out = MinMaxCurve(value[0].get<float>(), value[1].get<float>());
        return true;
    }
    return false;
}

// The module is read into a copy: a value that does not fit leaves the system's unchanged.
bool ReadMain(ParticleSystem& p, const Json& value, const FieldContext& context) {
    if (!value.is_object()) return false;
    ParticleSystem::MainModule m = p.main;
    // startDelay has two stored forms, so it is read apart and then taken out of a copy of the
    // object; left in, ReadObject would refuse it as an unknown key.
    Json rest = value;
    if (const auto delay = value.find("startDelay"); delay != value.end()) {
        if (!ReadDelay(m.startDelay, *delay)) return false;
        rest.erase("startDelay");
    }
    if (!ReadObject(rest, context, Key("duration", m.duration), Key("loop", m.loop),
                    Key("startLifetime", m.startLifetime), Key("simulationSpeed", m.simulationSpeed),
                    Key("useUnscaledTime", m.useUnscaledTime), Key("playOnAwake", m.playOnAwake),
                    Key("maxParticles", m.maxParticles)))
        return false;
    p.main = m;
    return true;
}

bool ReadEmission(ParticleSystem& p, const Json& value, const FieldContext& context) {
    ParticleSystem::EmissionModule e = p.emission;
    if (!ReadObject(value, context, Key("enabled", e.enabled), Key("rateOverTime", e.rateOverTime))) return false;
    p.emission = e;
    return true;
}

}  // namespace

// The strings are the names that stored data is matched against: a C++ member can be renamed
// freely, but changing its string cuts it off from data already stored.
void RegisterRenderComponents() {
    ComponentRegistry::Register<VideoPlayer>("VideoPlayer").Field("url", &VideoPlayer::url);
    RegisterRenderer<MeshRenderer>("MeshRenderer").Field("probeAnchor", &MeshRenderer::probeAnchor);
    RegisterRenderer<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    RegisterRenderer<LineRenderer>("LineRenderer")
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Setter("positions", [](LineRenderer& l, const Json& v, const FieldContext& c) {
            // The array replaces the whole list, so the point count follows from its length.
            std::vector<Vector3> points;
            if (!FieldReader<std::vector<Vector3>>::Read(v, c, points)) return false;
            l.SetPositions(std::move(points));
            return true;
        });
    RegisterRenderer<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth);
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
        .Setter("main", &ReadMain)
        .Setter("emission", &ReadEmission);
    ComponentRegistry::Register<OcclusionPortal>("OcclusionPortal").Field("open", &OcclusionPortal::open);
}

}  // namespace engine
