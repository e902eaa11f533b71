/*
 * Writes a running game's state as text and hashes it, so that two runs can be compared.
 * TakeStateDigest gathers four section texts, hashes each, and then hashes them together. The
 * object section walks every loaded scene depth first, parents before children. Section order,
 * line format and number format all feed the hashes, so changing one of them makes new digests
 * differ from stored ones.
 */
#include "StateDigest.h"

#include <cstdio>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "framework/core/TextDigits.h"

namespace tomb {

uint64_t Fnv1a64(std::string_view text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would change the hash. The multiplication wraps modulo 2^64, as unsigned arithmetic
        // does.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string Hex16(uint64_t value) {
    // Sixteen digits and the closing null. The zero padding keeps the width fixed: 255 gives
    // "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

namespace digest {
// Floats have their own overload because widening to double first would spell out extra digits:
// 0.1f would read 0.10000000149011612.
std::string Number(float value) { return Module::ShortestText(value); }
std::string Number(double value) { return Module::ShortestText(value); }
}  // namespace digest

namespace {

std::string Vec(engine::Vector3 v) { return digest::Number(v.x) + " " + digest::Number(v.y) + " " + digest::Number(v.z); }

std::string Quat(engine::Quaternion q) {
    return digest::Number(q.x) + " " + digest::Number(q.y) + " " + digest::Number(q.z) + " " + digest::Number(q.w);
}

// The registered name of a component's type, else its C++ name.
std::string TypeName(const engine::Component& component) {
    if (const engine::ComponentTypeInfo* info = engine::ComponentRegistry::FindByType(typeid(component))) return info->name;
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the pointer releases it with free. If
    // demangling fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(component).name();
}

void WriteObject(const engine::SceneObject& object, const std::string& parentPath, int32_t index, std::string& out) {
    // The sibling index separates objects of the same name, as in "Level/Door[0]" and
    // "Level/Door[1]". Reordering siblings therefore changes the text as well.
    const std::string path = parentPath + "/" + object.name() + "[" + std::to_string(index) + "]";
    const engine::Transform& t = *object.transform();
    out += path + " active=" + (object.activeSelf() ? "1" : "0") + " layer=" + std::to_string(object.layer()) + " tag=" + object.tag() +
           " pos=" + Vec(t.localPosition()) + " rot=" + Quat(t.localRotation()) + " scale=" + Vec(t.localScale()) + "\n";
    for (const auto& component : object.components()) {
        // Only behaviours can be switched on or off; other components get neither word.
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(component.get());
        out += path + " + " + TypeName(*component) + (behaviour ? (behaviour->enabled() ? " on" : " off") : "") + "\n";
    }
    int32_t child = 0;
    for (const engine::SceneObject* c : object.children()) WriteObject(*c, path, child++, out);
}

void WriteScene(const engine::Scene& scene, std::string& out) {
    out += "scene " + scene.name() + "\n";
    int32_t index = 0;
    for (const engine::SceneObject* root : scene.GetRootGameObjects()) WriteObject(*root, scene.name(), index++, out);
}

}  // namespace

std::string ClockFacts() {
    std::string out;
    out += "frame " + std::to_string(engine::Time::frameCount()) + "\n";
    out += "time " + digest::Number(engine::Time::timeAsDouble()) + "\n";
    out += "unscaled " + digest::Number(engine::Time::unscaledTimeAsDouble()) + "\n";
    out += "scale " + digest::Number(engine::Time::timeScale()) + "\n";
    out += "random";
    // The generator's state is part of the facts, so runs that have drawn a different number of
    // random values differ here even if the objects still agree.
    for (const uint64_t word : engine::Random::State()) out += " " + std::to_string(word);
    out += "\n";
    return out;
}

std::string ObjectFacts(const engine::World& world) {
    std::string out;
    for (int32_t i = 0; i < world.sceneCount(); ++i)
        if (const engine::Scene* scene = world.GetSceneAt(i)) WriteScene(*scene, out);
    // The keep-alive scene is read separately from the indexed ones and always comes last.
    if (const engine::Scene* keep = world.keepAliveScene()) WriteScene(*keep, out);
    return out;
}

std::string StateDigest::Text() const {
    std::string out;
    for (const DigestSection& s : sections) out += "[" + s.name + " " + Hex16(s.hash) + "]\n" + s.text;
    return out;
}

StateDigest TakeStateDigest(const engine::World& world) {
    StateDigest digest;
    digest.sections = {{"Clock", ClockFacts()}, {"Objects", ObjectFacts(world)}, {"Game", GameFacts()}, {"Stored", StoredFacts()}};
    std::string all;
    for (DigestSection& s : digest.sections) {
        s.hash = Fnv1a64(s.text);
        // The combined hash covers names and texts but not the section hashes, while Text() puts
        // those in its headings. Hashing the output of Text() therefore does not give digest.hash.
        all += "[" + s.name + "]\n" + s.text;
    }
    digest.hash = Fnv1a64(all);
    return digest;
}

}  // namespace tomb
