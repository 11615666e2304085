/*
 * Fills in a `Type` while a class is being described. The Add functions append members or
 * overloads to that one `Type` and hand back a `MemberOptions` that refers to the member just
 * touched. Options write straight into that member, so they can be chained, and where two set the
 * same flag the later one wins.
 */
#include "engine/reflect/describe.h"

#include <algorithm>

namespace vantro {

MemberOptions& MemberOptions::Native() {
    member_.scripted = false;
    return *this;
}

MemberOptions& MemberOptions::Stored() {
    member_.stored = true;
    return *this;
}

MemberOptions& MemberOptions::Transient() {
    member_.stored = false;
    return *this;
}

MemberOptions& MemberOptions::ReadOnly() {
    // Without a setter a saved value could not be put back, so the member stops being stored too.
    member_.setter = {};
    return Transient();
}

MemberOptions& MemberOptions::SetDefaults(std::initializer_list<Value> values) {
    // Defaults go to the newest overload only, so they must be given before the next one is added.
    member_.overloads.back().defaults = values;
    return *this;
}

void DescriptionBase::SetName(std::string_view name) {
    type_.name = name;
    // This replaces the whole constructor, so overloads added before the name would be lost.
    type_.constructor = {.name = "New", .kind = MemberKind::Method, .owner = &type_, .isStatic = true};
}

MemberOptions DescriptionBase::AddProperty(std::string_view name, bool isStatic, NativeFunction getter,
                                           NativeFunction setter) {
    return MemberOptions(type_.members.emplace_back(Member{.name = std::string(name),
                                                           .owner = &type_,
                                                           .isStatic = isStatic,
                                                           .getter = std::move(getter),
                                                           .setter = std::move(setter)}));
}

MemberOptions DescriptionBase::AddMethod(std::string_view name, bool isStatic, NativeFunction function) {
    // The search is by name alone. A further overload keeps the first one's `isStatic`, whatever
    // is passed here.
    const auto found = std::ranges::find(type_.members, name, &Member::name);
    Member& member = found != type_.members.end()
                         ? *found
                         : type_.members.emplace_back(Member{std::string(name), MemberKind::Method, &type_, isStatic});
    member.overloads.push_back(std::move(function));
    return MemberOptions(member);
}

MemberOptions DescriptionBase::AddEvent(std::string_view name, NativeFunction locate, NativeFunction raise,
                                        Listen listen) {
    // Raising is the event's one overload, so it is called as a method's would be.
    return MemberOptions(type_.members.emplace_back(Member{.name = std::string(name),
                                                           .kind = MemberKind::Event,
                                                           .owner = &type_,
                                                           .overloads = {std::move(raise)},
                                                           .locate = std::move(locate),
                                                           .listen = listen}));
}

MemberOptions DescriptionBase::AddConstructor(NativeFunction function) {
    type_.constructor.overloads.push_back(std::move(function));
    return MemberOptions(type_.constructor);
}

}  // namespace vantro
