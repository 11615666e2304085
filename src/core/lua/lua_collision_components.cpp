#include "core/lua/lua_collision_components.h"

namespace vantro {
namespace {

std::string FunctionName(std::string_view kind, ContactPhase phase, std::string_view suffix = "") {
    static constexpr const char* phases[] = {"Enter", "Stay", "Exit"};
    return fmt::format("On{}{}{}", kind, phases[static_cast<int>(phase)], suffix);
}

}  // namespace

void LuaCollision2DComponent::Describe(Description<LuaCollision2DComponent>& type) {
    type.Name("Halvork.LuaCollision2DComponent").Base<LuaComponent>();
}

void LuaCollision2DComponent::OnCollision(ContactPhase phase, const Collision2D& collision) {
    Forward(FunctionName("Collision", phase, "2D"), collision);
}

void LuaCollision2DComponent::OnTrigger(ContactPhase phase, Collider2D& other) {
    Forward(FunctionName("Trigger", phase, "2D"), other);
}

void LuaCollision2DComponent::OnJointBreak(FixedJoint2D& joint, float /*force*/) {
    Forward("OnJointBreak2D", joint);
}

void LuaCollision3DComponent::Describe(Description<LuaCollision3DComponent>& type) {
    type.Name("Halvork.LuaCollision3DComponent").Base<LuaComponent>();
}

void LuaCollision3DComponent::OnCollision(ContactPhase phase, const Collision& collision) {
    Forward(FunctionName("Collision", phase), collision);
}

void LuaCollision3DComponent::OnTrigger(ContactPhase phase, Collider& other) {
    Forward(FunctionName("Trigger", phase), other);
}

void LuaCollision3DComponent::OnJointBreak(FixedJoint& /*joint*/, float force) {
    Forward("OnJointBreak", force);
}

}  // namespace vantro
