/*
 * Makes script values from type and shape descriptions. Ordinary and MakeInstance call each other:
 * a shape asks for an instance, and the instance may need arguments of further shapes. The depth
 * kept in the Nesting service ends that recursion, and nil means that a value could not be made,
 * so callers try the next way or give up. Extremes starts from the same shapes, gathers candidates
 * by kind and keeps those that fit. Components are made on game objects, so making a value can
 * also add objects to the scene.
 */
#include "hostile/samples.h"

#include <cmath>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/package_layout.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/guid.h"
#include "engine/scene/game_object.h"
#include "engine/scene/instantiate.h"
#include "engine/script/script_event.h"
#include "support/lua.h"

namespace vantro {
namespace {

// As floats, 3e38 is still finite but overflows when doubled, and 1e-30 becomes 0 when squared.
constexpr double oddNumbers[] = {0, -1, 1e-30, 1e6, 3e38, -3e38, INFINITY, NAN};

// How many instances are being made; one may need another, and that one the first.
struct Nesting {
    // Poisoned borrows this limit for its own depth, so changing it also changes how deep records
    // are altered.
    static constexpr int limit = 3;
    int depth = 0;
};

// A component of a derived type counts as well; the first in the list wins, and null means there
// is none.
Component* FindIn(GameObject& root, const Type& type) {
    const std::vector<Component*> components = root.GetComponentsInChildren<Component>(true);
    const auto found = std::ranges::find_if(components, [&](Component* one) { return one->GetType().IsA(type); });
    return found == components.end() ? nullptr : *found;
}

// Remembers, for each class, the smallest built-in template that has a component of it.
class Templates {
public:
    // An empty file name is remembered too, so a type that no template has is searched for only
    // once.
    GameObject* With(const Type& type) {
        if (!files_.contains(&type)) files_[&type] = Search(type);
        return files_[&type].empty() ? nullptr : LoadResource<GameObject>(files_[&type]);
    }

private:
    static std::string Search(const Type& type) {
        // Pairs compare by size first and then by name, so {3, "a"} beats {3, "b"} and the choice
        // does not depend on the order of the files. SIZE_MAX lets any real find win.
        std::pair<size_t, std::string> best{SIZE_MAX, ""};
        for (const std::string& file : Service<Resources>().Files()) {
            // Some name objects outside themselves, and load only as part of a scene.
            Ref<GameObject> root;
            // When loading throws, root stays null and the file is passed over.
            ErrorOf([&] { root = LoadResource<GameObject>(file); });
            if (root && FindIn(*root, type)) best = std::min(best, {root->Subtree().size(), file});
        }
        return best.second;
    }

    std::map<const Type*, std::string> files_;
};

// Turns a standard exception into nil, which callers read as a sign to try something else.
Value Attempt(const std::function<Value()>& make) {
    try {
        return make();
    } catch (const std::exception&) {
        return {};
    }
}

Value ResultOf(const NativeFunction& function) {
    const Values arguments = Ordinary(function.parameters);
    for (size_t i = 0; i < arguments.size(); ++i) {
        // An argument can be nil because the nesting limit was reached. If its parameter does not
        // accept that, the function is not called at all.
        if (FitOf(*function.parameters[i], arguments[i]) == Fit::None) return {};
    }
    return Attempt([&] { return CallChosen(function, arguments); });
}

// Everything that scripts could get a `type` from, its constructors first.
std::vector<const NativeFunction*> SourcesOf(const Type& type) {
    // These are pointers to functions held by the type descriptions, not copies.
    std::vector<const NativeFunction*> sources;
    const auto consider = [&](const NativeFunction& function) {
        // A member may have no getter, and a result may have no type to ask for, so both are
        // tested before the type is read.
        if (function && function.result->type && function.result->type().IsA(type)) sources.push_back(&function);
    };
    const Registry& registry = Service<Registry>();
    std::ranges::for_each(type.constructor.overloads, consider);
    for (const Type* other : registry.Types()) std::ranges::for_each(other->constructor.overloads, consider);
    // With no constructor but a `create`, the empty list sends MakeInstance on to `create` instead
    // of to members that happen to return the type.
    if (sources.empty() && type.create) return {};
    for (const Type* other : registry.Types()) {
        for (const Member* member : registry.MembersOf(*other)) {
            consider(member->getter);
            std::ranges::for_each(member->overloads, consider);
        }
    }
    return sources;
}

Value AddComponent(GameObject& object, const Type& type) {
    // The object already has its transform, so that one is handed out instead of adding a second.
    if (object.GetTransform().GetType().IsA(type)) return ToValue(object.GetTransform());
    if (type.create) return Attempt([&] { return ToValue(object.AddComponent(type)); });
    // A type that cannot be created itself is stood in for by the first registered derived type
    // that can, so the result may be of a more specific type than was asked for.
    for (const Type* derived : Service<Registry>().Types()) {
        if (derived->create && derived->IsA(type)) return AddComponent(object, *derived);
    }
    return {};
}

// What no script can construct, because it comes from a file or from reading an event.
Value MakeUnconstructible(const Type& type) {
    if (&type == &TypeOf<TextAsset>()) return ToValue(Create<TextAsset>(Bytes{'a'}));
    if (&type == &TypeOf<AssetBundle>()) {
        return ToValue(
            AssetBundle::LoadFromMemory(WriteZip({{bundleNameEntry, RandomBytes(8)}, {"Sample.txt", {'a'}}})));
    }
    if (&type == &TypeOf<ScriptEvent>()) {
        const Type& button = Service<Registry>().Require("VantroEngine.Button");
        // Goes through MakeInstance again, so the button takes up a nesting level of its own.
        return ToValue(ScriptEvent(MakeInstance(button), *button.Find("onClick")));
    }
    if (type.kind != Kind::Object) return {};
    Resources& resources = Service<Resources>();
    for (const std::string& file : resources.Files()) {
        if (resources.FindFile(file, type)) return ToValue(resources.Load(file, type));
    }
    return {};
}

// Every number in the record, at any depth that is held by value, becomes `number`.
Value Poisoned(Value record, double number, int depth = 0) {
    // Anything but a record, nil included, comes back unchanged. Depths 0 to 3 are altered, and
    // records nested deeper keep their values.
    if (!record.If<Record>() || depth > Nesting::limit) return record;
    for (const Member* member : record.InstanceType()->StoredMembers()) {
        // Get, alter, then Set: a nested record is changed apart from its owner and must be
        // written back to count.
        const Value odd = member->ValueShape().kind == Kind::Record ? Poisoned(member->Get(record), number, depth + 1)
                                                                    : Value(number);
        // Members that cannot hold the number, or whose setter throws, keep what they had.
        if (FitOf(member->ValueShape(), odd) != Fit::None) Attempt([&] { return member->Set(record, odd), Value(); });
    }
    return record;
}

Values ExtremesOfKind(const Shape& shape) {
    // The message goes between single quotes in Lua, so it must contain no quote or backslash.
    const std::string failing = fmt::format("function() error('{}') end", callbackFailure);
    Values values;
    switch (shape.kind) {
        case Kind::Bool:
            return {Value(false)};
        case Kind::Enum:
            for (const auto& enumerator : shape.type().enumerators) values.emplace_back(enumerator.value);
            // Enums also get the integers below, to try numbers that no enumerator has.
            [[fallthrough]];
        case Kind::Integer:
            // Bounds of 0 and 255 give 0, -1, 0, 1, 100000 and 255; Extremes then drops what does
            // not fit.
            for (const int64_t number : {shape.min, -1L, 0L, 1L, 100'000L, shape.max}) values.emplace_back(number);
            return values;
        case Kind::Float:
        case Kind::Double:
            for (const double number : oddNumbers) values.emplace_back(number);
            return values;
        case Kind::Text:
        case Kind::Bytes:
            // The length of 9 is needed because the zero byte would otherwise end the string after
            // its first byte, which is not valid UTF-8.
            return {Value(""), Value(std::string("\xFF\0%s{}<\"\\", 9)), Value(std::string(5000, 'w'))};
        case Kind::Record:
            for (const double number : oddNumbers) values.push_back(Poisoned(Ordinary(shape), number));
            return values;
        case Kind::List:
            // A list is as odd as its items: each extreme of the element fills a list of three,
            // and an empty list follows.
            for (const Value& item : Extremes(*shape.element)) values.emplace_back(Values(3, item));
            values.emplace_back(Values());
            return values;
        case Kind::Map:
            return {Value(Value::Entries())};
        case Kind::Function:
            return RunLua("return " + failing + ", function() return {} end");
        case Kind::Table:
            // The second table is empty, so an ordinary read of any key reaches `__index` and
            // raises.
            return RunLua("return {1, {}, x = print}, setmetatable({}, {__index = " + failing + "})");
        case Kind::Type:
            return {Value(&TypeOf<Object>()), Value(&TypeOf<Component>()), Value(&TypeOf<Vector3>())};
        default:
            return Strangers();
    }
}

}  // namespace

Value MakeInstance(const Type& type, Transform* parent, bool active) {
    // Comes before the depth check, so a plain game object can be had even at the limit.
    if (&type == &TypeOf<Object>() || &type == &TypeOf<GameObject>()) return ToValue(GameObject::New("Sample", parent));
    int& depth = Service<Nesting>().depth;
    // If A's constructor needs a B and B's needs an A, the calls run A, B, A and the fourth gives
    // nil.
    if (depth >= Nesting::limit) return {};
    ++depth;
    // Lowers the depth on every way out, exceptions included; a level left behind would make later
    // calls give nil too early.
    const ScopeGuard leave([&] { --depth; });

    if (type.IsA(TypeOf<Component>())) {
        GameObject& object = GameObject::New("Sample", parent);
        object.SetActive(active);
        return AddComponent(object, type);
    }
    for (const NativeFunction* source : SourcesOf(type)) {
        if (Value made = ResultOf(*source); !made.IsNil()) return made;
    }
    return type.create ? type.create() : Attempt([&] { return MakeUnconstructible(type); });
}

Value MakeWorkingComponent(const Type& type, Transform& parent) {
    if (GameObject* original = Service<Templates>().With(type)) {
        return ToValue(FindIn(Instantiate(*original, &parent), type));
    }
    GameObject& furnished = Instantiate(*RequireResource<GameObject>("Templates/Slime"), &parent);
    // Kept inactive until its references are filled, so that it does not become active with empty
    // ones.
    furnished.SetActive(false);
    const Value made = AddComponent(furnished, type);
    auto* component = static_cast<Component*>(made.AsObject());
    if (!component) return {};
    // Asks the component for its type, since AddComponent may have chosen a derived one with more
    // members.
    for (const Member* member : component->GetType().StoredMembers()) {
        if (member->ValueShape().kind != Kind::Object || !member->Get(made).IsNil()) continue;
        Attempt([&] { return member->Set(made, MakeInstance(member->ValueShape().type(), &parent)), Value(); });
    }
    component->GetGameObject().SetActive(true);
    return made;
}

Value Ordinary(const Shape& shape) {
    switch (shape.kind) {
        case Kind::Bool:
            return Value(true);
        case Kind::Integer:
        case Kind::Float:
        case Kind::Double:
            // Integer shapes get this double too, which holds a whole number.
            return Value(2.0);
        case Kind::Enum:
            return Value(shape.type().enumerators.at(0).value);
        case Kind::Object:
        case Kind::Record:
            return MakeInstance(shape.type());
        case Kind::List:
            return Value(Values{Ordinary(*shape.element), Ordinary(*shape.element), Ordinary(*shape.element)});
        case Kind::Map:
            return Value(Value::Entries{{"key", Ordinary(*shape.element)}});
        case Kind::Function:
            return RunLua("return function() end").at(0);
        case Kind::Table:
            return RunLua("return {}").at(0);
        case Kind::Type:
            return Value(&TypeOf<Transform>());
        default:
            return Value("Sample");
    }
}

Values Ordinary(std::span<const Shape* const> shapes) {
    Values values;
    for (const Shape* shape : shapes) values.push_back(Ordinary(*shape));
    return values;
}

Values Extremes(const Shape& shape) {
    Values values = ExtremesOfKind(shape);
    if (shape.nullable && std::ranges::none_of(values, &Value::IsNil)) values.emplace_back();
    // Filtering comes last, so ExtremesOfKind may offer values freely and an added nil is checked
    // as well.
    std::erase_if(values, [&](const Value& value) { return FitOf(shape, value) == Fit::None; });
    return values;
}

Values Strangers() {
    GameObject& doomed = GameObject::New("Doomed");
    // The global must be set before the object is destroyed, so that Lua is left holding a
    // reference to a dead object.
    SetGlobal("doomed", doomed);
    DestroyImmediate(&doomed);
    return RunLua(
        "return nil, true, 0/0, 1e300, 'text', {}, print, doomed, VantroEngine.GameObject(), VantroEngine.Rect()");
}

}  // namespace vantro
