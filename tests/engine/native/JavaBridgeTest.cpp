/*
 * Checks the bridge through which engine code calls Java objects by class, field and method name.
 * A test object is registered under a class name as the static field "Instance"; the tests look it
 * up through JavaClass, call it through JavaObject and compare the typed answer. Whatever cannot
 * be answered has to arrive as a JavaException. The registrations are shared static state of
 * JavaRuntime, so each test registers in SetUp and resets in TearDown.
 */
#include "engine/native/JavaBridge.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Stands in for a Java object: each known method answers with a different kind of value, and an
// unknown one throws.
class Echo final : public IJavaObject {
public:
    const std::string& ClassName() const override { return name; }
    JavaValue Invoke(std::string_view method, const std::vector<std::string>& args) override {
        // Stored before the method is looked at, so the arguments are kept even for a call that
        // throws.
        lastArgs = args;
        if (method == "Flag") return true;
        if (method == "Count") return int32_t{7};
        if (method == "Text") return std::string("seven");
        // An empty value, the answer of a method that returns nothing.
        if (method == "Nothing") return {};
        throw JavaException("no method " + std::string(method));
    }
    std::string name = "test.Echo";
    std::vector<std::string> lastArgs;
};

class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { JavaRuntime::RegisterClass("test.Echo", {{"Instance", JavaObject(echo)}}); }
    void TearDown() override { JavaRuntime::Reset(); }
    // Shared with the registered JavaObject, so the test can read lastArgs after a call made
    // through the bridge.
    std::shared_ptr<Echo> echo = std::make_shared<Echo>();
};

TEST_F(JavaBridgeTest, AClassGivesItsStaticObjectAndCallsAnswerEachKind) {
    const JavaObject jo = JavaClass("test.Echo").GetStatic("Instance");
    ASSERT_TRUE(jo);
    EXPECT_EQ(jo.ClassName(), "test.Echo");
    EXPECT_TRUE(jo.Call<bool>("Flag"));
    EXPECT_EQ(jo.Call<int32_t>("Count"), 7);
    EXPECT_EQ(jo.Call<std::string>("Text"), "seven");
    jo.Call("Nothing", {"a", "b"});
    EXPECT_EQ(echo->lastArgs, (std::vector<std::string>{"a", "b"}));
}

TEST_F(JavaBridgeTest, UnknownNamesAndWrongUseReachTheCaller) {
    EXPECT_THROW(JavaClass("test.Missing"), JavaException);
    EXPECT_THROW(JavaClass("test.Echo").GetStatic("Other"), JavaException);
    const JavaObject jo = JavaClass("test.Echo").GetStatic("Instance");
    EXPECT_THROW(jo.Call("NoSuchMethod"), JavaException);
    // Kinds are not converted: the int 7 is refused as a bool rather than read as true.
    EXPECT_THROW(jo.Call<bool>("Count"), JavaException);
    EXPECT_THROW(jo.Call<int32_t>("Text"), JavaException);
    EXPECT_THROW(jo.Call<std::string>("Nothing"), JavaException);
    // A default JavaObject refers to nothing, and calling it throws instead of crashing.
    EXPECT_THROW(JavaObject().Call("Flag"), JavaException);
}

TEST_F(JavaBridgeTest, TheHostActivityIsLookedUpAfreshAtEachCall) {
    // The fixture registers only test.Echo, so there is no activity yet.
    EXPECT_THROW(JavaRuntime::CurrentActivity(), JavaException);
    auto first = std::make_shared<Echo>();
    first->name = "first";
    JavaRuntime::RegisterClass(std::string(JavaRuntime::PlayerClass),
                               {{std::string(JavaRuntime::CurrentActivityField), JavaObject(first)}});
    EXPECT_EQ(JavaRuntime::CurrentActivity().ClassName(), "first");
    auto second = std::make_shared<Echo>();
    second->name = "second";
    // Registering the same class name again replaces its fields, and the next CurrentActivity call
    // must see the new object.
    JavaRuntime::RegisterClass(std::string(JavaRuntime::PlayerClass),
                               {{std::string(JavaRuntime::CurrentActivityField), JavaObject(second)}});
    EXPECT_EQ(JavaRuntime::CurrentActivity().ClassName(), "second");
}

TEST_F(JavaBridgeTest, AClassHandleKeepsItsObjectsWhenTheRuntimeForgetsThem) {
    const JavaClass jc("test.Echo");
    // The handle was made before the reset, so it must work from what it holds and not look the
    // name up again.
    JavaRuntime::Reset();
    EXPECT_FALSE(JavaRuntime::HasClass("test.Echo"));
    EXPECT_TRUE(jc.GetStatic("Instance").Call<bool>("Flag"));
}

}  // namespace
}  // namespace engine
