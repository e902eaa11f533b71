#pragma once
// The platform's Java bridge, as the framework's native bridges use it: a class handle made from
// a fully qualified class name, one of its static fields read as an object, and methods called on
// an object by name with text arguments, answering nothing, a bool, an int or a text.
//
// What stands behind the classes is registered in JavaRuntime; the headless build registers the
// scripted native side (NativeSide.h). An unknown class, field or method, a call on a null
// object and an answer of another kind than asked are JavaException, and reach the caller.
// Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An answer of a Java method: nothing, a bool, an int or a text.
using JavaValue = std::variant<std::monostate, bool, int32_t, std::string>;

// What stands behind one Java object.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;
    // The fully qualified name of the object's class.
    virtual const std::string& ClassName() const = 0;
    // Runs the method; throws JavaException when the object has no such method.
    virtual JavaValue Invoke(std::string_view method, const std::vector<std::string>& args) = 0;
};

// A reference to a Java object; default-constructed it is null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<IJavaObject> target) : target_(std::move(target)) {}

    explicit operator bool() const { return static_cast<bool>(target_); }
    // The class name; empty for a null object.
    std::string ClassName() const;

    // Calls a method and ignores its answer.
    void Call(std::string_view method, const std::vector<std::string>& args = {}) const;
    // Calls a method answering R (bool, int32_t or std::string).
    template <class R>
    R Call(std::string_view method, const std::vector<std::string>& args = {}) const;

private:
    JavaValue Invoke(std::string_view method, const std::vector<std::string>& args) const;
    [[noreturn]] void WrongAnswer(std::string_view method, std::string_view wanted) const;

    std::shared_ptr<IJavaObject> target_;
};

// A handle of a Java class, made by its fully qualified name.
class JavaClass {
public:
    // Throws JavaException when the platform has no class of that name.
    explicit JavaClass(std::string name);

    const std::string& name() const { return name_; }
    // The static field as an object; throws JavaException when the class has no such field.
    JavaObject GetStatic(std::string_view field) const;

private:
    std::string name_;
    std::map<std::string, JavaObject, std::less<>> statics_;
};

// The classes the platform offers.
class JavaRuntime {
public:
    using Statics = std::map<std::string, JavaObject, std::less<>>;

    // The class of the engine's player, whose static "currentActivity" is the host activity.
    static constexpr std::string_view PlayerClass = "engine.player.EnginePlayer";
    static constexpr std::string_view CurrentActivityField = "currentActivity";

    // Registers (or replaces) a class with its static fields.
    static void RegisterClass(std::string name, Statics statics);
    static bool HasClass(std::string_view name);
    // The static fields of a registered class; throws JavaException for an unknown class.
    static const Statics& StaticsOf(std::string_view name);
    // The activity that hosts the game, looked up afresh through the player class at each call.
    static JavaObject CurrentActivity();
    // Forgets every class.
    static void Reset();
};

template <>
bool JavaObject::Call<bool>(std::string_view method, const std::vector<std::string>& args) const;
template <>
int32_t JavaObject::Call<int32_t>(std::string_view method, const std::vector<std::string>& args) const;
template <>
std::string JavaObject::Call<std::string>(std::string_view method, const std::vector<std::string>& args) const;

}  // namespace engine
