#include "engine/reflect/object_store.h"

#include <algorithm>

#include "engine/base/error.h"

namespace vantro {

void ObjectStore::Adopt(std::unique_ptr<Object> object, const Type& type) {
    object->type_ = &type;
    objects_.push_back(std::move(object));
}

void ObjectStore::DestroyNow(Object& object) {
    if (object.IsAlive()) object.TearDown();
}

void ObjectStore::Collect() {
    // Destroying one object may doom another, and freeing a material may leave its texture unused.
    do {
        for (const Ref<Object>& object : std::exchange(doomed_, {})) Guarded([&] { DestroyImmediate(object); });
    } while (FreeUnused() || !doomed_.empty());
}

bool ObjectStore::FreeUnused() {
    // Destructors run only once the list is whole again, because they may make or destroy objects.
    std::vector<std::unique_ptr<Object>> unused;
    for (std::unique_ptr<Object>& object : objects_) {
        if (object->IsAlive() && (object->UseCount() > 0 || object->LivesWithoutHandles())) continue;
        object->Expire();
        unused.push_back(std::move(object));
    }
    if (unused.empty()) return false;
    std::erase(objects_, nullptr);
    return true;
}

size_t ObjectStore::Count(const Type& type) const {
    return std::ranges::count_if(objects_, [&](const auto& one) { return one->IsAlive() && one->GetType().IsA(type); });
}

void ObjectStore::Shutdown() {
    do {
        for (const std::unique_ptr<Object>& object : objects_) object->Expire();
    } while (FreeUnused());
}

void Destroy(Object* object) {
    if (object && object->IsAlive()) Service<ObjectStore>().DestroyLater(*object);
}

void DestroyImmediate(Object* object) {
    if (object) ObjectStore::DestroyNow(*object);
}

}  // namespace vantro
