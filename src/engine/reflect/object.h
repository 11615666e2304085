// The base of everything that has an identity and can be destroyed (scene objects, components, assets), and `Ref`, the
// handle to one.
//
// Memory is freed only between frames, so a plain pointer or reference is good for the rest of the call that got it.
// Whatever is kept longer (in a field, a callback, or across a task's wait) is a `Ref`.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <utility>

namespace vantro {

class Object;
struct Type;
template <class T>
class Description;

// What the handles to one object share. It outlives the object for as long as a handle remains.
struct HandleSlot {
    Object* object = nullptr;  // Null once destroyed.
    int uses = 0;
    bool orphaned = false;  // The object's memory is gone; the last handle frees the slot.
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static void Describe(Description<Object>& type);

    const Type& GetType() const { return *type_; }
    bool IsAlive() const { return slot_->object == this; }
    int UseCount() const { return slot_->uses; }

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

protected:
    // An asset lives while a handle to it does. A scene's objects live until they are destroyed.
    virtual bool LivesWithoutHandles() const { return false; }
    // Runs the callbacks of a destruction and ends in `Expire`.
    virtual void TearDown() { Expire(); }
    // From here on every handle reads as null.
    void Expire();
    // The handles to `other` lead here from now on, and `other` expires.
    void TakeHandlesOf(Object& other);

private:
    friend class ObjectStore;
    friend class RefBase;

    HandleSlot* slot_;
    const Type* type_ = nullptr;
    std::string name_;
};

class RefBase {
public:
    RefBase(const RefBase& other) : slot_(other.slot_) {
        if (slot_) ++slot_->uses;
    }
    RefBase(RefBase&& other) noexcept : slot_(std::exchange(other.slot_, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(slot_, other.slot_);
        return *this;
    }
    ~RefBase() {
        if (slot_) Release();
    }

    // The same for all handles to one object, also after it is destroyed; null for an empty handle.
    const void* Identity() const { return slot_; }

protected:
    explicit RefBase(const Object* object) : slot_(object ? object->slot_ : nullptr) {
        if (slot_) ++slot_->uses;
    }

    Object* Target() const { return slot_ ? slot_->object : nullptr; }
    [[noreturn]] void FailNull() const;

private:
    void Release();

    HandleSlot* slot_;
};

// Reads as null once its target is destroyed. Using a null one raises an `Error`, in release builds too.
template <class T>
class Ref : public RefBase {
public:
    Ref() : RefBase(nullptr) {}
    Ref(std::nullptr_t) : Ref() {}
    Ref(T* object) : RefBase(object) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : RefBase(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Target()) FailNull();
        return *Get();
    }
};

}  // namespace vantro
