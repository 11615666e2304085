// The owner of every `Object`, and the functions that make and destroy one.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/engine.h"
#include "engine/reflect/object.h"
#include "engine/reflect/type.h"

namespace vantro {

class ObjectStore {
public:
    void Adopt(std::unique_ptr<Object> object, const Type& type);
    void DestroyLater(Object& object) { doomed_.emplace_back(&object); }
    static void DestroyNow(Object& object);

    // The end of a frame: carries out the destructions asked for, then frees what is destroyed and every asset to which
    // no handle is left.
    void Collect();

    // How many live objects are of `type` or derive from it.
    size_t Count(const Type& type) const;

    void Shutdown();

private:
    bool FreeUnused();

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Ref<Object>> doomed_;
};

// Makes an asset or a scene object. Components are made by `GameObject::AddComponent`.
template <std::derived_from<Object> T, class... Args>
Ref<T> Create(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> handle = object.get();
    Service<ObjectStore>().Adopt(std::move(object), TypeOf<T>());
    return handle;
}

// Destroys at the end of the frame. Null and destroyed objects are ignored.
void Destroy(Object* object);
// Destroys inside the call: callbacks run and handles read as null. The memory stays until the end of the frame.
void DestroyImmediate(Object* object);

}  // namespace vantro
