// Plays a script that passes every kind of nonsense to every member of every registered class, one test to a class. A
// call may fail, with an error that names the member and the script's line; it may not crash, hang or exhaust memory,
// then or in the frames that follow. After a crash, the last line printed names the member.
#include <filesystem>

#include <unistd.h>

#include "app/registration.h"
#include "engine/assets/resources.h"
#include "engine/base/profile.h"
#include "engine/input/input.h"
#include "engine/io/folders.h"
#include "engine/scene/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/script/show.h"
#include "hostile/confinement.h"
#include "hostile/samples.h"
#include "support/lua.h"

namespace vantro {
namespace {

using testing::AnyOf;
using testing::Not;

constexpr unsigned secondsUntilHung = 60;

// No tail calls, which would leave no line to report. A native component's methods can be reached by name.
constexpr char hostileScript[] = R"(
    return function(how, class, name, ...)
        local self, value = ...
        if how == "call" or how == "method" then
            local result = (how == "call" and class or self)[name](...)
            tostring(result)
        elseif how == "send" then
            self:SendMessage(name, select(2, ...))
        elseif how == "get" then
            tostring((self or class)[name])
        elseif self then
            self[name] = value
        else
            class[name] = value
        end
    end)";

std::vector<const Type*> AllClasses() {
    const TemporaryFolder data;
    Engine engine;
    engine.Provide<Folders>(BuildPath("package"), data.Path());
    RegisterEverything();
    std::vector<const Type*> types = Service<Registry>().Types();
    std::erase_if(types, [](const Type* type) {
        return type->kind == Kind::Enum || !(type->scripted || type->IsA(TypeOf<Component>()));
    });
    return types;
}

class HostileScript : public EngineTest, public testing::WithParamInterface<const Type*> {
protected:
    static void SetUpTestSuite() { ConfineProcess(); }

    HostileScript() {
        Service<Screen>() = {16, 16};
        MirrorFolder(Service<Folders>().packaged, dataFolder / "package");
        Service<Folders>().packaged = dataFolder / "package";
        std::filesystem::current_path(Service<Folders>().temporary);
    }
    ~HostileScript() override {
        alarm(0);
        std::filesystem::current_path(std::filesystem::temp_directory_path());
    }

    // Its own, and those of bases that have no test of their own.
    std::vector<const Member*> Members() const {
        std::vector<const Member*> members;
        if (type_.scripted && !type_.constructor.overloads.empty()) members.push_back(&type_.constructor);
        for (const Type* type = &type_; type && (type == &type_ || !type->scripted); type = type->base) {
            for (const Member* member : Service<Registry>().MembersOf(*type)) {
                const bool reachedByName = member->kind == MemberKind::Method && IsComponent() && !member->isStatic;
                if (IsVisible(*member) || reachedByName) members.push_back(member);
            }
        }
        return members;
    }

    void TryMethod(const Member& method, const NativeFunction& overload) {
        const auto call = [&](size_t position, const Value& odd) {
            Values arguments = Ordinary(overload.parameters.subspan(method.isStatic ? 0 : 1));
            if (!method.isStatic) arguments.insert(arguments.begin(), Subject());
            if (position < arguments.size()) arguments[position] = odd;
            Call(method, arguments);
        };
        Trial([&] { call(overload.parameters.size(), {}); });
        for (size_t i = 0; i < overload.parameters.size(); ++i) {
            if (i > 0 || method.isStatic) ForEachExtreme(*overload.parameters[i], std::bind_front(call, i));
            if (IsVisible(method)) ForEachMisfit(*overload.parameters[i], std::bind_front(call, i));
        }
    }

    void TryProperty(const Member& property) {
        const auto self = [&](bool awake) { return property.isStatic ? Value() : Subject(awake); };
        Trial([&] { Use("get", property, {self(true)}); });
        if (!property.setter) return;
        const Shape& shape = *property.setter.parameters.back();
        ForEachMisfit(shape, [&](const Value& odd) { Use("set", property, {self(true), odd}); });

        // A component is given the value both before it wakes and while it runs.
        for (const bool awake : {true, false}) {
            if (!awake && (!IsComponent() || property.isStatic)) continue;
            ForEachExtreme(shape, [&](const Value& odd) {
                const Value instance = self(awake);
                if (awake) RunFrame();
                if (!Use("set", property, {instance, odd})) return;
                if (auto* component = dynamic_cast<Component*>(instance.AsObject())) {
                    component->GetGameObject().SetActive(true);
                }
                RunFrame();
                if (awake && !property.isStatic) UseEverythingOf(instance);
            });
        }
    }

    const Type& type_ = *GetParam();

private:
    bool IsComponent() const { return type_.IsA(TypeOf<Component>()); }
    bool IsVisible(const Member& member) const { return type_.scripted && member.scripted; }

    // A running component is put where it will be drawn; one that has yet to wake gets a bare object.
    Value Subject(bool awake = true) {
        if (!IsComponent() || !awake) return MakeInstance(type_, nullptr, awake);
        Instantiate(*RequireResource<GameObject>("Templates/SlimeStage"));
        GameObject& stage = GameObject::New("Canvas");
        for (const char* name : {"Canvas", "GraphicRaycaster"}) stage.AddComponent(Service<Registry>().Require(name));
        return MakeWorkingComponent(type_, stage.GetTransform());
    }

    // A bad value may show only when something else uses it.
    void UseEverythingOf(const Value& instance) {
        for (const Type* type = instance.InstanceType(); type && type != &TypeOf<Component>(); type = type->base) {
            for (const Member& member : type->members) {
                if (member.isStatic || !member.scripted || !type->scripted) continue;
                // A list may have an entry for each pixel, which is too slow to read after every trial.
                if (member.getter && member.ValueShape().kind != Kind::List) Use("get", member, {instance});
                if (member.kind != MemberKind::Method) continue;
                Values arguments = Ordinary(member.overloads.front().parameters.subspan(1));
                arguments.insert(arguments.begin(), instance);
                Use("method", member, arguments);
            }
        }
    }

    // Made anew for each trial, because the one before has cleared the scene.
    template <class Action>
    void ForEachExtreme(const Shape& shape, Action action) {
        for (size_t i = 0, count = Extremes(shape).size(); i < count; ++i) {
            Trial([&] {
                const Values extremes = Extremes(shape);
                if (i < extremes.size()) action(extremes[i]);
            });
        }
    }

    template <class Action>
    void ForEachMisfit(const Shape& shape, Action action) {
        const auto values = Strangers();
        const auto misfit = std::ranges::find_if(values.rbegin(), values.rend(),
                                                 [&](const Value& value) { return FitOf(shape, value) == Fit::None; });
        if (misfit != values.rend()) Trial([&] { action(*misfit), action(Value()); });
    }

    template <class Action>
    void Trial(Action action) {
        alarm(secondsUntilHung);
        action();
        RunFrame();
        RunFrame();
        ClearScene();
        TakeLog();
        for (const std::string& error : TakeUncaught()) ExpectNoExhaustion(error);
    }

    void Call(const Member& method, const Values& arguments) {
        Use(IsVisible(method) ? "call" : "send", method, arguments);
    }

    bool Use(const char* how, const Member& member, Values arguments) {
        ReviveHost();
        const bool hasInstance = member.isStatic || (!arguments.empty() && arguments.front().InstanceType());
        if (!hasInstance && how != std::string_view("call")) return false;
        arguments.insert(arguments.begin(), {Value(how), Value(&type_), Value(member.name)});
        const std::string error = ErrorOf([&] { script_->Call(arguments); });
        if (error.empty()) return true;
        SCOPED_TRACE(member.FullName() + " with " + Show(arguments.back()).substr(0, 80));
        ExpectNoExhaustion(error);
        // An error inside a callback names the callback's own line instead of the member.
        const auto fromCallback = AnyOf(HasSubstr(callbackFailure), testing::ContainsRegex("^[^:]+\\.lua:[0-9]+: "));
        EXPECT_THAT(error, AnyOf(HasSubstr(member.name), HasSubstr("SendMessage"), fromCallback));
        EXPECT_THAT(error, HasSubstr("hostile:"));
        return false;
    }

    static void ExpectNoExhaustion(const std::string& error) {
        EXPECT_THAT(error, Not(AnyOf(HasSubstr("bad_alloc"), HasSubstr("max_size"), HasSubstr("not enough memory"))));
    }

    void ReviveHost() {
        if (!LuaManager::Instance().Lua()) DestroyImmediate(&LuaManager::Instance().GetGameObject());
        if (host_ == &LuaManager::Instance()) return;
        host_ = &LuaManager::Instance();
        script_ = FromValue<Function>(host_->DoLuaString(hostileScript, "hostile").at(0));
    }

    // With a finger that keeps swiping across the middle of the screen.
    void RunFrame() {
        using enum TouchReport::Action;
        constexpr TouchReport::Action swipe[] = {Down, Move, Move, Move, Up};
        const size_t step = frames_++ % std::size(swipe);
        Service<Input>().ReportTouch({0, swipe[step], Vector2(6 + step, 8)});
        Service<Frame>().Run(frameTime);
    }

    // Also of what outlives scenes, so that each trial meets its singletons fresh.
    void ClearScene() {
        for (Transform* root : std::vector(Service<Scene>().Roots())) {
            if (!root->GetGameObject().GetComponent<LuaManager>()) DestroyImmediate(&root->GetGameObject());
        }
        ReviveHost();
    }

    Ref<LuaManager> host_;
    Function script_;
    size_t frames_ = 0;
};

TEST_P(HostileScript, CannotBreak) {
    if (!std::ranges::all_of(Members(), &Member::isStatic) && MakeInstance(type_).IsNil()) {
        fmt::print(stderr, "No instance can be made, so only the static members are tried\n");
    }
    for (const Member* member : Members()) {
        fmt::print(stderr, "{}\n", member->FullName());
        if (member->kind != MemberKind::Method) TryProperty(*member);
        if (member->kind != MemberKind::Method) continue;
        for (const NativeFunction& overload : member->overloads) TryMethod(*member, overload);
    }
}

std::string NameOfTest(const testing::TestParamInfo<const Type*>& info) {
    std::string name = info.param->name;
    std::ranges::replace(name, '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(, HostileScript, testing::ValuesIn(AllClasses()), NameOfTest);

}  // namespace
}  // namespace vantro
