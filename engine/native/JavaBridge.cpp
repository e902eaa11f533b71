/*
 * Looks up Java classes by name in one process-wide table and forwards method calls to the objects
 * stored there. Classes must be registered before a JavaClass is made or the current activity is
 * asked for. A call goes through Invoke, which rejects null objects, and the typed Call versions
 * then check the kind of the answer.
 */
#include "engine/native/JavaBridge.h"

#include <utility>

namespace engine {
namespace {

std::map<std::string, JavaRuntime::Statics, std::less<>>& Classes() {
    // Built on first use, so registering from another static initialiser does not depend on
    // initialisation order.
    static std::map<std::string, JavaRuntime::Statics, std::less<>> classes;
    return classes;
}

JavaRuntime::Statics* FindClass(std::string_view name) {
    auto& classes = Classes();
    const auto it = classes.find(name);
    // Points into the map: it stays valid while other classes are added, but not after Reset.
    return it == classes.end() ? nullptr : &it->second;
}

}  // namespace

std::string JavaObject::ClassName() const { return target_ ? target_->ClassName() : std::string(); }

JavaValue JavaObject::Invoke(std::string_view method, const std::vector<std::string>& args) const {
    if (!target_) throw JavaException("Java call '" + std::string(method) + "' on a null object");
    // The target stays alive for the call even if the call replaces its registration.
    const std::shared_ptr<IJavaObject> target = target_;
    return target->Invoke(method, args);
}

void JavaObject::WrongAnswer(std::string_view method, std::string_view wanted) const {
    throw JavaException(ClassName() + "." + std::string(method) + " does not answer " + std::string(wanted));
}

void JavaObject::Call(std::string_view method, const std::vector<std::string>& args) const { (void)Invoke(method, args); }

template <>
bool JavaObject::Call<bool>(std::string_view method, const std::vector<std::string>& args) const {
    const JavaValue v = Invoke(method, args);
    // Kinds are not converted: an int 1 is a wrong answer here, not true.
    if (const bool* b = std::get_if<bool>(&v)) return *b;
    WrongAnswer(method, "a bool");
}

template <>
int32_t JavaObject::Call<int32_t>(std::string_view method, const std::vector<std::string>& args) const {
    const JavaValue v = Invoke(method, args);
    if (const int32_t* i = std::get_if<int32_t>(&v)) return *i;
    WrongAnswer(method, "an int");
}

template <>
std::string JavaObject::Call<std::string>(std::string_view method, const std::vector<std::string>& args) const {
    // Not const, so that the text can be moved out instead of copied.
    JavaValue v = Invoke(method, args);
    if (std::string* s = std::get_if<std::string>(&v)) return std::move(*s);
    WrongAnswer(method, "a text");
}

// name_ is declared before statics_ and is therefore ready for the lookup. The fields are copied,
// so this handle keeps its objects after the class is replaced or Reset runs.
JavaClass::JavaClass(std::string name) : name_(std::move(name)), statics_(JavaRuntime::StaticsOf(name_)) {}

JavaObject JavaClass::GetStatic(std::string_view field) const {
    const auto it = statics_.find(field);
    if (it == statics_.end()) throw JavaException("Java class " + name_ + " has no static field '" + std::string(field) + "'");
    return it->second;
}

// A replaced class loses its former fields altogether; the two sets are not merged.
void JavaRuntime::RegisterClass(std::string name, Statics statics) { Classes()[std::move(name)] = std::move(statics); }

bool JavaRuntime::HasClass(std::string_view name) { return FindClass(name) != nullptr; }

const JavaRuntime::Statics& JavaRuntime::StaticsOf(std::string_view name) {
    if (const Statics* statics = FindClass(name)) return *statics;
    throw JavaException("no Java class '" + std::string(name) + "'");
}

// Throws JavaException when the player class or its activity field is not registered.
JavaObject JavaRuntime::CurrentActivity() { return JavaClass(std::string(PlayerClass)).GetStatic(CurrentActivityField); }

void JavaRuntime::Reset() { Classes().clear(); }

}  // namespace engine
