/*
 * Ties handles to an object through a shared slot, which is freed by whichever goes last, the
 * object or its final handle.
 */
#include "engine/reflect/object.h"

#include "engine/base/error.h"
#include "engine/reflect/describe.h"

namespace vantro {

Object::Object() : slot_(new HandleSlot{this}) {}

Object::~Object() {
    slot_->object = nullptr;
    slot_->orphaned = true;
    if (slot_->uses == 0) delete slot_;
}

void Object::Describe(Description<Object>& type) {
    type.Name("VantroEngine.Object");
    type.Property("name", &Object::Name, &Object::SetName);
    type.Method("GetType", [](Object& self) { return &self.GetType(); });
}

void Object::Expire() {
    slot_->object = nullptr;
}

void Object::TakeHandlesOf(Object& other) {
    // Swapping leaves each object one slot to release. Handles that led here before now share the
    // slot of `other` and read as null.
    std::swap(slot_, other.slot_);
    slot_->object = this;
    other.Expire();
}

void RefBase::Release() {
    if (--slot_->uses == 0 && slot_->orphaned) delete slot_;
}

void RefBase::FailNull() const {
    throw Error(slot_ ? "The object has been destroyed" : "An object is needed here, but none is set");
}

}  // namespace vantro
