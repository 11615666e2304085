/*
 * Carries out reads, assignments and calls on described members. The thunks check nothing
 * themselves, so the instance and the values are tested against their shapes before one runs. A
 * call goes through `Choose`, which prices each overload with `CostOf`, and then `CallChosen`,
 * which fills in what was left out; `FailCall` works out the message when no overload fits. All
 * three look arguments up through `ArgumentAt`, so they agree on what a parameter receives.
 */
#include "engine/reflect/member.h"

#include "engine/base/error.h"
#include "engine/reflect/type.h"

namespace vantro {
namespace {

bool TakesMany(const NativeFunction& function) {
    return !function.parameters.empty() && function.parameters.back()->kind == Kind::Many;
}

// The argument for parameter `index`: the one given, else the default, else nil.
const Value& ArgumentAt(const NativeFunction& function, std::span<const Value> arguments, size_t index) {
    static const Value nil;
    // A nil that was passed counts as left out, so it takes the default too.
    if (index < arguments.size() && !arguments[index].IsNil()) return arguments[index];
    // Defaults belong to the last parameters: with 4 parameters and 1 default, `firstDefault` is
    // 3, and parameter 3 takes `defaults[0]`.
    const size_t firstDefault = function.parameters.size() - function.defaults.size();
    return index >= firstDefault ? function.defaults[index - firstDefault] : nil;
}

// How many conversions the call needs, counting each argument left out as one; -1 when it cannot be made.
int CostOf(const NativeFunction& function, std::span<const Value> arguments) {
    if (arguments.size() > function.parameters.size() && !TakesMany(function)) return -1;
    int cost = 0;
    for (size_t i = 0; i < function.parameters.size(); ++i) {
        const Fit fit = FitOf(*function.parameters[i], ArgumentAt(function, arguments, i));
        if (fit == Fit::None) return -1;
        // A parameter left out costs one however well its default fits, so an overload that needs
        // no filling in beats one that does.
        cost += fit == Fit::Converted || i >= arguments.size();
    }
    return cost;
}

void RequireSelf(const Member& member, const NativeFunction& function, const Value& self) {
    if (member.isStatic || FitOf(*function.parameters[0], self) != Fit::None) return;
    RequireFit(*function.parameters[0], self, member.FullName() + ": the instance");
}

// Repeats the checks to find the most telling message. With a single overload it can name the
// first argument that does not fit; with several, or when there are simply too many arguments, it
// lists the kinds that were given. Numbering leaves out the instance, so index 1 of an instance
// method is "argument 1".
[[noreturn]] void FailCall(const Member& member, std::span<const Value> arguments) {
    const size_t first = member.isStatic ? 0 : 1;
    if (member.overloads.empty()) throw Error("{} cannot be called", member.FullName());
    const NativeFunction& function = member.overloads.front();
    RequireSelf(member, function, arguments.empty() ? Value() : arguments.front());
    for (size_t i = first; member.overloads.size() == 1 && i < function.parameters.size(); ++i) {
        RequireFit(*function.parameters[i], ArgumentAt(function, arguments, i),
                   fmt::format("{}: argument {}", member.FullName(), i + 1 - first));
    }
    std::vector<std::string> given;
    for (const Value& argument : arguments.subspan(first)) given.push_back(argument.KindName());
    throw Error("{} does not take ({})", member.FullName(), fmt::join(given, ", "));
}

}  // namespace

std::string Member::FullName() const {
    return owner ? owner->name + "." + name : name;
}

Value Member::Get(const Value& self) const {
    if (!getter) throw Error("{} cannot be read", FullName());
    RequireSelf(*this, getter, self);
    return getter.thunk(getter.target, &self);
}

void Member::Set(const Value& self, const Value& value) const {
    if (!setter) throw Error("{} cannot be assigned", FullName());
    RequireSelf(*this, setter, self);
    // The value is the last parameter whether or not an instance comes before it.
    const Shape& shape = *setter.parameters.back();
    if (FitOf(shape, value) == Fit::None) RequireFit(shape, value, FullName());
    const Value arguments[] = {self, value};
    // A static setter has no instance parameter, so it is handed the array from its second entry
    // on.
    setter.thunk(setter.target, isStatic ? arguments + 1 : arguments);
}

EventBase& Member::EventOf(const Value& self) const {
    if (kind != MemberKind::Event) throw Error("{} is not an event", FullName());
    RequireSelf(*this, locate, self);
    // The returned `Value` is gone after this statement; the reference leads to the event itself,
    // not into that temporary.
    return *static_cast<EventBase*>(locate.thunk(locate.target, &self).If<Record>()->data.get());
}

const NativeFunction* Member::Choose(std::span<const Value> arguments) const {
    const NativeFunction* best = nullptr;
    int bestCost = 0;
    for (const NativeFunction& function : overloads) {
        const int cost = CostOf(function, arguments);
        if (cost == 0) return &function;
        // Only a strictly lower cost replaces the best, so for costs 2, 1, 1 the second overload
        // wins. `best` is tested first because `bestCost` means nothing until one is found.
        if (cost < 0 || (best && cost >= bestCost)) continue;
        best = &function;
        bestCost = cost;
    }
    return best;
}

Value Member::Call(std::span<const Value> arguments) const {
    const NativeFunction* function = Choose(arguments);
    if (!function) FailCall(*this, arguments);
    return CallChosen(*function, arguments);
}

Value CallChosen(const NativeFunction& function, std::span<const Value> arguments) {
    const size_t count = function.parameters.size();
    // The caller's array can be used as it is only when nothing needs replacing. With defaults,
    // even a full set of arguments may hold a nil to fill in.
    if (arguments.size() == count && function.defaults.empty() && !TakesMany(function)) {
        return function.thunk(function.target, arguments.data());
    }
    Values complete;
    complete.reserve(count);
    for (size_t i = 0; i < count; ++i) complete.push_back(ArgumentAt(function, arguments, i));
    if (TakesMany(function)) {
        // With 3 parameters and 5 arguments, the last 3 arguments become the list. With fewer than
        // 3 arguments, `min` keeps the start in range and the list is empty.
        const auto rest = arguments.subspan(std::min(count - 1, arguments.size()));
        complete.back() = Value(Values(rest.begin(), rest.end()));
    }
    return function.thunk(function.target, complete.data());
}

}  // namespace vantro
