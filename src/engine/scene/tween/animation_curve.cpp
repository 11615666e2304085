/*
 * Drives one property by name: `Apply` finds the node, component and property afresh on each call,
 * samples the keys at the given time and writes the result through reflection.
 */
#include "engine/scene/tween/animation_curve.h"

#include <algorithm>

#include "engine/reflect/registry.h"
#include "engine/scene/game_object.h"

namespace vantro {
namespace {

using Numbers = std::vector<float>;

Values Sample(const AnimationCurve& curve, float time) {
    const auto unlikeFirst = [&](const Numbers& key) { return key.size() < 2 || key.size() != curve.keys[0].size(); };
    if (curve.keys.empty() || std::ranges::any_of(curve.keys, unlikeFirst)) {
        throw Error("The keys of \"{}\" must each be a time and the same count of numbers", curve.property);
    }

    // The first key strictly after `time`. With keys at 0, 0.2 and 0.6, time 0.3 lies between the
    // last two with a share of 0.25 before easing. Of two keys at one time the later in the list
    // wins from then on, which makes a step.
    const auto later = std::ranges::find_if(curve.keys, [time](const Numbers& key) { return key[0] > time; });
    // Before the first key or after the last, `from` and `to` are the same key.
    const Numbers& from = later == curve.keys.begin() ? *later : later[-1];
    const Numbers& to = later == curve.keys.end() ? from : *later;
    const float share = Eased(curve.ease, InverseLerp(from[0], to[0], time));

    Values numbers;
    // Entry 0 is the key's time, so the value begins at 1.
    for (size_t i = 1; i < from.size(); ++i) numbers.push_back(ToValue(std::lerp(from[i], to[i], share)));
    return numbers;
}

}  // namespace

void AnimationCurve::Describe(Description<AnimationCurve>& type) {
    type.Name("VantroEngine.AnimationCurve").Native();
    type.Field("path", &AnimationCurve::path);
    type.Field("component", &AnimationCurve::component);
    type.Field("property", &AnimationCurve::property);
    type.Field("keys", &AnimationCurve::keys);
    type.Field("ease", &AnimationCurve::ease);
}

float AnimationCurve::Length() const {
    // The time of the last key, which is the greatest only because keys are in order.
    return keys.empty() || keys.back().empty() ? 0 : keys.back().front();
}

void AnimationCurve::Apply(Transform& root, float time) const {
    const Transform* node = root.Find(path);
    const Component* target =
        node ? node->GetGameObject().GetComponent(Service<Registry>().Require(component)) : nullptr;
    const Member* member = target ? target->GetType().Find(property) : nullptr;
    if (!member || member->kind != MemberKind::Property) {
        throw Error("\"{}\" has no {}.{} at \"{}\" to animate", root.Name(), component, property, path);
    }

    const Values numbers = Sample(*this, time);
    const Shape& shape = member->ValueShape();
    // A record is built by its constructor, one argument per number, so the count in the keys must
    // suit it. Any other kind takes just the first number.
    member->Set(ToValue(target), shape.kind == Kind::Record ? shape.type().constructor.Call(numbers) : numbers[0]);
}

}  // namespace vantro
