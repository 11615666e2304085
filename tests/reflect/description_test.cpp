/*
 * Exercises type descriptions through a small sample struct: calling methods by name with loosely
 * typed values, writing and reading JSON, and raising events. `Jar` registers its fields and
 * methods in `Describe`, and both the calls and the JSON conversion work from that registration.
 * Its defaults differ from zero where a test must tell a kept default from a cleared field. The
 * last test stands apart and covers listeners that destroy things during a raise.
 */
#include "engine/io/json.h"
#include "support/engine_test.h"

namespace vantro {
namespace {

// The gap between 0 and 5 matters: 4 fits the underlying type but names no enumerator, and the
// call test expects it to be refused.
enum class Flavor { Plain, Mint = 5 };

// An enum cannot have a static member function, so its description is a free function, while `Jar`
// carries its own.
void Describe(Description<Flavor>& type) {
    type.Name("Flavor").Enumerators({{"Plain", Flavor::Plain}, {"Mint", Flavor::Mint}});
}

struct Jar {
    std::optional<std::string> label;
    float weight = 0.1f;
    Flavor flavor = Flavor::Plain;
    Bytes seal;
    Vector2 size{1, 2};
    std::shared_ptr<Color32> lid;
    std::vector<int> marks;

    static void Describe(Description<Jar>& type) {
        type.Name("Jar");
        // The order of these registrations is the order of the keys in the JSON text.
        type.Field("label", &Jar::label);
        type.Field("weight", &Jar::weight);
        type.Field("flavor", &Jar::flavor);
        type.Field("seal", &Jar::seal);
        type.Field("size", &Jar::size);
        type.Field("lid", &Jar::lid);
        type.Field("marks", &Jar::marks);
        type.StaticMethod("Pick", [](int) { return "integer"; });
        type.StaticMethod("Pick", [](float) { return "number"; });
        // The default fills the last parameter, so a call with "yes" alone returns "yes!".
        type.StaticMethod("Pick", [](const std::string& a, const std::string& b) { return a + b; }).Defaults("!");
        type.Method("Fill", [](Jar& self, Flavor flavor, GameObject&) { self.flavor = flavor; });
    }
};

class DescriptionTest : public EngineTest {
protected:
    // The result, or else the error.
    template <class... Args>
    static std::string Outcome(const char* method, Args... args) {
        std::string result;
        // `result` stays empty if the call throws and `error` is empty if it does not, so joining
        // them yields whichever one exists.
        const std::string error =
            ErrorOf([&] { result = TypeOf<Jar>().Find(method)->Call(Values{ToValue(args)...}).Text(); });
        return result + error;
    }
};

TEST_F(DescriptionTest, ACallTakesTheBestOverloadOrSaysWhatIsWrong) {
    // A whole number goes to the integer overload, 2.5 to the float one. 1e30 is whole too but too
    // large for an int, so it also falls to the float overload.
    EXPECT_EQ(Outcome("Pick", 2.0), "integer");
    EXPECT_EQ(Outcome("Pick", 2.5), "number");
    EXPECT_EQ(Outcome("Pick", 1e30), "number");
    EXPECT_EQ(Outcome("Pick", "yes"), "yes!");
    EXPECT_EQ(Outcome("Pick", true, 1), "Jar.Pick does not take (a boolean, a number)");

    GameObject& object = GameObject::New("Spoon");
    const Value spoon = ToValue(object);
    EXPECT_EQ(Outcome("Fill", Jar(), 5, spoon), "");
    // Argument numbers leave out the instance: the flavor is argument 1 although it is the second
    // value passed.
    EXPECT_EQ(Outcome("Fill", Jar(), 4, spoon), "Jar.Fill: argument 1 must be Flavor, not 4");
    EXPECT_EQ(Outcome("Fill", Vector2(), 5, spoon), "Jar.Fill: the instance must be Jar, not VantroEngine.Vector2");
    EXPECT_THAT(Outcome("Fill", Jar(), 5), HasSubstr("argument 2 must be VantroEngine.GameObject, not nil"));
    DestroyImmediate(&object);
    // `spoon` still refers to the object destroyed on the line above, and the call must report
    // that instead of using it.
    EXPECT_THAT(Outcome("Fill", Jar(), 5, spoon), HasSubstr("not a destroyed object"));
}

TEST_F(DescriptionTest, JsonKeepsOrderAndDefaultsAndLeavesNothingNull) {
    // The unset label and the null lid are written as an empty text and a zero colour, not as
    // null.
    EXPECT_EQ(ToJsonText(Jar()), R"({"label":"","weight":0.1,"flavor":0,"seal":[],"size":{"x":1.0,"y":2.0},)"
                                 R"("lid":{"r":0,"g":0,"b":0,"a":0},"marks":[]})");

    // A key that is absent or null leaves the default: size becomes (1, 7) and weight stays 0.1.
    // The unknown key "new" is ignored, and the label and lid are filled in though the text has
    // neither.
    const auto jar =
        FromJsonText<Jar>(R"({"flavor": 5, "seal": [0, 255], "size": {"y": 7}, "weight": null, "new": 1})");
    EXPECT_EQ(jar.flavor, Flavor::Mint);
    EXPECT_THAT(jar.seal, ElementsAre(0, 255));
    EXPECT_EQ(jar.size, Vector2(1, 7));
    EXPECT_EQ(jar.weight, 0.1f);
    EXPECT_TRUE(jar.lid && jar.label);
}

TEST_F(DescriptionTest, BadJsonIsAnErrorThatNamesTheKey) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "Invalid JSON"},
        {"[]", "expected Jar"},
        {R"({"size": {"x": "wide"}})", "size: x: expected number"},
        {R"({"seal": [256]})", "seal: expected integer, found 256"},
        {R"({"marks": [1e300]})", "marks: expected integer"},
        {std::string(100000, '['), "nested too deeply"},
    };
    // Nested mistakes carry their path, as in "size: x:". The 100000 open brackets must end in an
    // ordinary error and not exhaust the stack.
    for (const auto& [text, message] : cases)
        EXPECT_THAT(ErrorOf([&] { FromJsonText<Jar>(text); }), HasSubstr(message));
}

TEST_F(DescriptionTest, AnEventMayBeChangedWhileItIsRaised) {
    // Held by pointer so that a listener can destroy the event in the middle of its own raise.
    auto event = std::make_unique<Event<int>>();
    std::vector<int> heard;
    GameObject& owner = GameObject::New("Owner");
    event->Add([&](int) { DestroyImmediate(&owner); });
    event->Add(owner, [&](int) { heard.push_back(-1); });
    // By now the first listener has destroyed `owner`, which silences the second, so -1 is not
    // heard. This one destroys the event itself, yet the listener after it must still receive 7.
    event->Add([&](int) { event.reset(); });
    event->Add([&](int value) { heard.push_back(value); });
    event->Raise(7);
    EXPECT_THAT(heard, ElementsAre(7));
}

}  // namespace
}  // namespace vantro
