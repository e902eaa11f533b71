/*
 * Turns the JSON text of a controller into an AnimatorController and finds its states and
 * parameters by name. AnimatorController::Read parses the text and runs one
 * AnimatorControllerReader over it, which fills the new controller's lists directly; a fault at
 * any depth is thrown and becomes a null result with an error text. Names are resolved to indices
 * as they are met, so parameters must be read before layers, and a layer's state names before the
 * contents of its states. Unknown behaviour types and fields are logged and skipped, and the rest
 * still loads.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/core/Log.h"

namespace engine {

// The match is exact, case included, and the index is the state's place in the file's list.
// Transitions, the default state and Animator::Ask all refer to states by this index, so the list
// must not be reordered once it is read.
int32_t AnimatorControllerLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int32_t>(i);
    return -1;
}

// The index also addresses Animator's values_, which is laid out in the same order. While a file
// is being read, this finds the parameters read so far and no later ones.
int32_t AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

// Reads the file form of AnimatorController.h; a fault throws ReadError naming where it is.
class AnimatorControllerReader {
public:
    // A type of its own, so that Read can catch the reader's reports by name while unrelated
    // exceptions, such as running out of memory, pass through.
    struct ReadError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    AnimatorControllerReader(AnimatorController& out, std::string_view address) : out_(out), address_(address) {}

    void ReadDocument(const Json& doc) {
        Expect(doc.is_object(), "", "a controller is a JSON object");
        OnlyKeys(doc, {"parameters", "layers"}, "");
        // The parameters may be left out, in which case a state or condition that names one fails
        // in ParameterOf. The layers are required.
        if (doc.contains("parameters"))
            for (const Json& p : List(doc, "parameters", "")) ReadParameter(p);
        const Json& layers = List(doc, "layers", "");
        Expect(!layers.empty(), "", "a controller needs at least one layer");
        for (const Json& l : layers) ReadLayer(l);
    }

private:
    // Marked noreturn because it always throws: a branch that ends here, like the last one in
    // ReadCondition, cannot run on with a half-filled result. An empty place leaves out the
    // prefix.
    [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
        throw ReadError(where.empty() ? what : where + ": " + what);
    }
    // Both texts are built before the call even when the check holds, so the expressions that
    // build them must be valid in either case.
    static void Expect(bool ok, const std::string& where, const std::string& what) {
        if (!ok) Fail(where, what);
    }
    // A misspelt key stops the read instead of being ignored: "transition" for "transitions" would
    // otherwise silently lose them. Callers make sure first that the value is an object.
    static void OnlyKeys(const Json& object, std::initializer_list<std::string_view> keys, const std::string& where) {
        for (const auto& item : object.items())
            if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
                Fail(where, "unknown key \"" + item.key() + "\"");
    }
    // A missing key fails like one of the wrong kind, so callers test contains() first where a
    // list is optional. The result refers into the document and lives as long as it does.
    static const Json& List(const Json& object, const char* key, const std::string& where) {
        Expect(object.contains(key) && object.at(key).is_array(), where, std::string(key) + " must be a list");
        return object.at(key);
    }
    // The required flag concerns a missing key. A text that is present but empty passes, which is
    // why ReadEvents checks the function name once more.
    static std::string Text(const Json& object, const char* key, const std::string& where, bool required,
                            std::string fallback = {}) {
        if (!object.contains(key)) {
            Expect(!required, where, std::string(key) + " is required");
            return fallback;
        }
        Expect(object.at(key).is_string(), where, std::string(key) + " must be a text");
        return object.at(key).get<std::string>();
    }
    // The fallback is returned as it is, without being held against the minimum. The finite check
    // and the minimum are applied to the double, before it is narrowed to float.
    static float Number(const Json& object, const char* key, const std::string& where, float fallback, float min) {
        if (!object.contains(key)) return fallback;
        const Json& v = object.at(key);
        Expect(v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= min, where,
               std::string(key) + (min == 0 ? " must be a number of at least 0" : " must be a number"));
        return v.get<float>();
    }
    // Numbers are not taken for flags: 0 and 1 are refused.
    static bool Flag(const Json& object, const char* key, const std::string& where, bool fallback) {
        if (!object.contains(key)) return fallback;
        Expect(object.at(key).is_boolean(), where, std::string(key) + " must be true or false");
        return object.at(key).get<bool>();
    }
    // Stands for "no minimum" in calls to Number. It lies just inside the range of a float, and
    // since it is not 0 it also selects the shorter error text.
    static constexpr float kAny = -3.0e38f;

    void ReadParameter(const Json& p) {
        Expect(p.is_object(), "parameters", "each parameter is an object");
        OnlyKeys(p, {"name", "type", "default"}, "parameters");
        AnimatorControllerParameter param;
        param.name = Text(p, "name", "parameters", true);
        const std::string where = "parameter '" + param.name + "'";
        // FindParameter returns the first match, so a second parameter of the same name could
        // never be reached.
        Expect(out_.FindParameter(param.name) < 0, where, "named twice");
        param.nameHash = Animator::StringToHash(param.name);
        const std::string type = Text(p, "type", where, true);
        if (type == "float") {
            param.type = AnimatorControllerParameterType::Float;
            param.defaultFloat = Number(p, "default", where, 0, kAny);
        } else if (type == "int") {
            param.type = AnimatorControllerParameterType::Int;
            if (p.contains("default")) {
                // A number written with a fraction part is no integer to the JSON library, so 2 is
                // accepted and 2.0 is refused.
                Expect(p.at("default").is_number_integer(), where, "default must be a whole number");
                param.defaultInt = p.at("default").get<int32_t>();
            }
        } else if (type == "bool" || type == "trigger") {
            param.type = type == "bool" ? AnimatorControllerParameterType::Bool : AnimatorControllerParameterType::Trigger;
            // A trigger may default to true as well; it then starts out set and waits for a
            // transition to use it up.
            param.defaultBool = Flag(p, "default", where, false);
        } else {
            Fail(where, "unknown type \"" + type + "\" (float, int, bool, trigger)");
        }
        // Added after the checks, so the test for a name used twice does not find the parameter
        // itself.
        out_.parameters_.push_back(std::move(param));
    }

    // Resolves a parameter's name to its index and checks its type against the kinds the caller
    // can use. A wrong type is thus caught on loading, and code that later reads by index, such as
    // FloatAt, need not test it.
    int32_t ParameterOf(const Json& object, const char* key, const std::string& where,
                        std::initializer_list<AnimatorControllerParameterType> kinds) {
        const std::string name = Text(object, key, where, true);
        const int32_t index = out_.FindParameter(name);
        Expect(index >= 0, where, "no parameter '" + name + "'");
        const auto type = out_.parameters_[static_cast<size_t>(index)].type;
        Expect(std::find(kinds.begin(), kinds.end(), type) != kinds.end(), where, "parameter '" + name + "' is of the wrong type");
        return index;
    }

    void ReadLayer(const Json& l) {
        Expect(l.is_object(), "layers", "each layer is an object");
        OnlyKeys(l, {"name", "weight", "defaultState", "anyState", "states"}, "layers");
        AnimatorControllerLayer layer;
        layer.name = Text(l, "name", "layers", true);
        const std::string where = "layer '" + layer.name + "'";
        // A layer joins the list at the end of this function, so an empty list means that this is
        // the first one.
        const bool base = out_.layers_.empty();
        // The base layer's weight is fixed at 1, and its "weight" key is allowed but not read. For
        // the others a missing weight gives 0, and 1.5 is cut to 1.
        layer.defaultWeight = base ? 1.0f : std::min(Number(l, "weight", where, 0, 0), 1.0f);
        const Json& states = List(l, "states", where);
        Expect(!states.empty(), where, "a layer needs at least one state");
        // Names first, so that transitions may name states declared after them.
        for (const Json& s : states) {
            Expect(s.is_object(), where, "each state is an object");
            AnimatorState state;
            state.name = Text(s, "name", where, true);
            // Transitions name their destination, and FindState would find the first of two equal
            // names and hide the second.
            Expect(layer.FindState(state.name) < 0, where, "state '" + state.name + "' named twice");
            state.nameHash = Animator::StringToHash(state.name);
            layer.states.push_back(std::move(state));
        }
        // The list of states has its full size by now. ReadState receives a reference to an
        // element of it, which adding another state could leave dangling.
        for (size_t i = 0; i < states.size(); ++i) ReadState(states[i], layer, layer.states[i], where);
        // The fallback is evaluated even when the key is present; front() is valid because an
        // empty list was refused above. Without the key, the first state in the file is the
        // default.
        const std::string defaultState = Text(l, "defaultState", where, false, layer.states.front().name);
        layer.defaultState = layer.FindState(defaultState);
        Expect(layer.defaultState >= 0, where, "no default state '" + defaultState + "'");
        if (l.contains("anyState"))
            for (const Json& t : List(l, "anyState", where))
                layer.anyStateTransitions.push_back(ReadTransition(t, layer, where + ": any state", true));
        out_.layers_.push_back(std::move(layer));
    }

    void ReadState(const Json& s, const AnimatorControllerLayer& layer, AnimatorState& state, const std::string& layerWhere) {
        const std::string where = layerWhere + ": state '" + state.name + "'";
        OnlyKeys(s, {"name", "clip", "blendTree", "speed", "speedParameter", "events", "behaviours", "transitions"}, where);
        // Negative speeds are accepted here, and a missing one means 1.
        state.speed = Number(s, "speed", where, 1, kAny);
        if (s.contains("speedParameter"))
            state.speedParameter = ParameterOf(s, "speedParameter", where, {AnimatorControllerParameterType::Float});
        Expect(!(s.contains("clip") && s.contains("blendTree")), where, "a state has a clip or a blend tree, not both");
        if (s.contains("blendTree")) {
            Expect(!s.contains("events"), where, "a blend tree's events are marked on its children");
            ReadBlendTree(s.at("blendTree"), state, where);
        } else {
            AnimatorMotion motion;
            // A state without a clip is read as if it had an empty one. State "Idle" then gets a
            // clip "Idle" of 0 seconds that does not loop, and the read fails if a clip "Idle" of
            // another length came before.
            motion.clip = ReadClip(s.contains("clip") ? s.at("clip") : Json::object(), state.name, where);
            // The clip has to be read first, because each event's time is checked against its
            // length.
            if (s.contains("events")) motion.events = ReadEvents(List(s, "events", where), motion.clip, where);
            state.motions.push_back(std::move(motion));
        }
        if (s.contains("behaviours"))
            for (const Json& b : List(s, "behaviours", where)) ReadBehaviour(b, state, where);
        if (s.contains("transitions"))
            for (const Json& t : List(s, "transitions", where)) state.transitions.push_back(ReadTransition(t, layer, where, false));
        // Condenses the transitions into two facts kept on the state: the smallest exit time among
        // them, and whether one has no exit time and so depends on its conditions alone.
        // Transitions added later would not be counted.
        for (const AnimatorStateTransition& t : state.transitions) {
            if (t.hasExitTime) state.earliestExitTime = std::min(state.earliestExitTime, t.exitTime);
            else state.anyWithoutExitTime = true;
        }
    }

    void ReadBlendTree(const Json& tree, AnimatorState& state, const std::string& stateWhere) {
        const std::string where = stateWhere + ": blend tree";
        Expect(tree.is_object(), where, "a blend tree is an object");
        OnlyKeys(tree, {"parameter", "children"}, where);
        state.blendParameter = ParameterOf(tree, "parameter", where, {AnimatorControllerParameterType::Float});
        const Json& children = List(tree, "children", where);
        Expect(!children.empty(), where, "a blend tree needs at least one child");
        for (const Json& c : children) {
            Expect(c.is_object(), where, "each child is an object");
            OnlyKeys(c, {"threshold", "clip", "events"}, where);
            Expect(c.contains("clip"), where, "each child needs a clip");
            AnimatorMotion motion;
            // A child without a threshold sits at 0.
            motion.threshold = Number(c, "threshold", where, 0, kAny);
            // The empty name makes "name" required in ReadClip: several children share one state,
            // so its name could not tell their clips apart.
            motion.clip = ReadClip(c.at("clip"), {}, where);
            if (c.contains("events")) motion.events = ReadEvents(List(c, "events", where), motion.clip, where);
            state.motions.push_back(std::move(motion));
        }
        // Children may stand in the file in any order: thresholds 1, 0, 0.5 become 0, 0.5, 1. The
        // sort is stable, so children with equal thresholds keep the file's order.
        std::stable_sort(state.motions.begin(), state.motions.end(),
                         [](const AnimatorMotion& a, const AnimatorMotion& b) { return a.threshold < b.threshold; });
    }

    // The clip's index in the list; a clip seen before must agree with its first appearance.
    int32_t ReadClip(const Json& c, const std::string& stateName, const std::string& where) {
        Expect(c.is_object(), where, "a clip is an object");
        OnlyKeys(c, {"name", "length", "loop"}, where);
        AnimationClip clip;
        // The name is required exactly when the caller passes no state name to fall back on.
        clip.name = Text(c, "name", where, stateName.empty(), stateName);
        clip.length = Number(c, "length", where, 0, 0);
        clip.loop = Flag(c, "loop", where, false);
        for (size_t i = 0; i < out_.clips_.size(); ++i) {
            const AnimationClip& seen = out_.clips_[i];
            if (seen.name != clip.name) continue;
            // Clips are shared by name, so two states that both use "Walk" get the same index. The
            // lengths can be compared exactly, as the same number in the file gives the same
            // float. Each use has to repeat the length and looping, since a left-out length counts
            // as 0.
            Expect(seen.length == clip.length && seen.loop == clip.loop, where,
                   "clip '" + clip.name + "' is given another length or looping than where it first appears");
            return static_cast<int32_t>(i);
        }
        out_.clips_.push_back(std::move(clip));
        return static_cast<int32_t>(out_.clips_.size() - 1);
    }

    std::vector<AnimationEvent> ReadEvents(const Json& list, int32_t clip, const std::string& where) {
        const float length = out_.clips_[static_cast<size_t>(clip)].length;
        std::vector<AnimationEvent> events;
        for (const Json& e : list) {
            Expect(e.is_object(), where, "each event is an object");
            OnlyKeys(e, {"time", "function", "string", "int", "float"}, where);
            AnimationEvent event;
            event.time = Number(e, "time", where, 0, 0);
            // The end itself is allowed: on a clip of 1.5 seconds an event at 1.5 passes and one
            // at 1.6 fails. A clip of length 0 takes events at 0 alone.
            Expect(event.time <= length, where, "an event at " + std::to_string(event.time) + " s lies beyond the clip");
            event.functionName = Text(e, "function", where, true);
            Expect(!event.functionName.empty(), where, "an event needs a function name");
            event.stringParameter = Text(e, "string", where, false);
            if (e.contains("int")) {
                Expect(e.at("int").is_number_integer(), where, "int must be a whole number");
                event.intParameter = e.at("int").get<int32_t>();
            }
            event.floatParameter = Number(e, "float", where, 0, kAny);
            events.push_back(std::move(event));
        }
        // Events are kept in time order whatever the file's order, so 0.8, 0.2 becomes 0.2, 0.8.
        // Being stable, the sort leaves events marked at the same time in the order they were
        // written.
        std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        return events;
    }

    void ReadBehaviour(const Json& b, AnimatorState& state, const std::string& where) {
        Expect(b.is_object(), where, "each behaviour is an object");
        OnlyKeys(b, {"type", "fields"}, where);
        const std::string type = Text(b, "type", where, true);
        const StateMachineBehaviourTypeInfo* info = StateMachineBehaviourRegistry::Find(type);
        // An unknown type is logged and not thrown, so the state merely goes without this
        // behaviour and the controller still loads.
        if (!info) {
            Log::Error(std::string(address_) + ": " + where + ": unknown behaviour type '" + type + "'");
            return;
        }
        std::unique_ptr<StateMachineBehaviour> instance = info->create();
        if (b.contains("fields")) {
            const Json& fields = b.at("fields");
            Expect(fields.is_object(), where, "a behaviour's fields are an object");
            for (const auto& item : fields.items()) {
                const std::string field = where + ": behaviour '" + type + "': field '" + item.key() + "'";
                const StateMachineBehaviourTypeInfo::Setter* setter = info->FindField(item.key());
                // Skips this field and goes on with the next; the behaviour is still added, with
                // the field as create() left it.
                if (!setter) {
                    Log::Error(std::string(address_) + ": " + field + ": unknown field");
                    continue;
                }
                const FieldContext context(nullptr, nullptr, address_, type, item.key());
                // A refused value is logged with its text, and the behaviour's remaining fields
                // are still read.
                if (!(*setter)(*instance, item.value(), context))
                    Log::Error(std::string(address_) + ": " + field + ": value of the wrong kind: " + item.value().dump());
            }
        }
        // The filled instance is stored as a const prototype and does not run itself:
        // Animator::SetController makes a copy for each animator through the clone function stored
        // beside it.
        state.behaviours.push_back({type, std::shared_ptr<const StateMachineBehaviour>(std::move(instance)), info->clone});
    }

    AnimatorStateTransition ReadTransition(const Json& t, const AnimatorControllerLayer& layer, const std::string& owner,
                                           bool anyState) {
        const std::string where = owner + ": transition";
        Expect(t.is_object(), where, "each transition is an object");
        OnlyKeys(t, {"to", "conditions", "exitTime", "duration", "fixedDuration", "offset"}, where);
        AnimatorStateTransition transition;
        const std::string to = Text(t, "to", where, true);
        // Destinations are looked up within the same layer, so a transition cannot lead to another
        // one. All the layer's names are known by now, including those of states declared further
        // down.
        transition.destination = layer.FindState(to);
        Expect(transition.destination >= 0, where, "no state '" + to + "' in the layer");
        const std::string tw = where + " to '" + to + "'";
        if (t.contains("conditions"))
            for (const Json& c : List(t, "conditions", tw)) transition.conditions.push_back(ReadCondition(c, tw));
        // The presence of the key decides, not its value: an exit time of 0 is still an exit time,
        // whereas a missing one leaves the conditions alone to decide.
        transition.hasExitTime = t.contains("exitTime");
        transition.exitTime = Number(t, "exitTime", tw, 0, 0);
        Expect(!(anyState && transition.hasExitTime), tw, "an any-state transition takes no exit time");
        // With neither of the two, nothing would say when the transition is to start.
        Expect(transition.hasExitTime || !transition.conditions.empty(), tw, "a transition needs conditions or an exit time");
        // A missing duration gives 0, which makes the transition an instant switch.
        transition.duration = Number(t, "duration", tw, 0, 0);
        transition.hasFixedDuration = Flag(t, "fixedDuration", tw, false);
        transition.offset = Number(t, "offset", tw, 0, 0);
        return transition;
    }

    AnimatorCondition ReadCondition(const Json& c, const std::string& where) {
        Expect(c.is_object(), where, "each condition is an object");
        OnlyKeys(c, {"parameter", "mode", "threshold"}, where);
        using Type = AnimatorControllerParameterType;
        AnimatorCondition condition;
        const std::string mode = Text(c, "mode", where, true);
        if (mode == "if" || mode == "ifNot") {
            condition.mode = mode == "if" ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
            condition.parameter = ParameterOf(c, "parameter", where, {Type::Bool, Type::Trigger});
            // Refused rather than ignored, since a threshold here suggests that another mode was
            // meant.
            Expect(!c.contains("threshold"), where, "an if condition takes no threshold");
            return condition;
        }
        if (mode == "greater" || mode == "less") {
            condition.mode = mode == "greater" ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
            condition.parameter = ParameterOf(c, "parameter", where, {Type::Float, Type::Int});
        } else if (mode == "equals" || mode == "notEqual") {
            condition.mode = mode == "equals" ? AnimatorConditionMode::Equals : AnimatorConditionMode::NotEqual;
            // Equality is offered for ints alone; a float parameter has to use greater or less.
            condition.parameter = ParameterOf(c, "parameter", where, {Type::Int});
        } else {
            Fail(where, "unknown mode \"" + mode + "\" (if, ifNot, greater, less, equals, notEqual)");
        }
        // Tested separately because Number would quietly put 0 in place of a missing threshold.
        Expect(c.contains("threshold"), where, "a " + mode + " condition needs a threshold");
        condition.threshold = Number(c, "threshold", where, 0, kAny);
        return condition;
    }

    // The reader owns neither the controller nor the address text; both must outlive it. Read
    // keeps to this by holding the controller while the reader exists as a temporary within one
    // statement.
    AnimatorController& out_;
    std::string_view address_;
};

std::shared_ptr<AnimatorController> AnimatorController::Read(std::string address, std::string_view bytes, std::string& error) {
    Json doc;
    if (!ParseJsonText(bytes, doc, error)) return nullptr;
    auto controller = std::make_shared<AnimatorController>(std::move(address));
    try {
        // The address is taken back from the controller, because the parameter was moved from when
        // the controller was made.
        AnimatorControllerReader(*controller, controller->address()).ReadDocument(doc);
    } catch (const AnimatorControllerReader::ReadError& e) {
        // Returning null also drops the last reference to the partly filled controller, so a
        // caller never sees one that was read halfway.
        error = e.what();
        return nullptr;
    } catch (const Json::exception& e) {
        error = e.what();  // a number out of range for its field
        return nullptr;
    }
    return controller;
}

}  // namespace engine
