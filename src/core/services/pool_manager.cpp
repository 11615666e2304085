/*
 * Lends out copies of template objects and takes them back, with one queue for each key. `Take`
 * draws from the front of a queue and calls `Fill` when no living copy is left. `Fill` sends each
 * new copy through `BackToPool`, the same way by which used ones return. `LivingItems` drops empty
 * references before a queue is counted or drawn from.
 */
#include "core/services/pool_manager.h"

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "engine/scene/singleton.h"

namespace vantro {
namespace {

constexpr int refillSize = 5;
constexpr int largestFill = 10'000;

}  // namespace

void PoolManager::Describe(Description<PoolManager>& type) {
    type.Name("PoolManager").Base<Component>();
    type.StaticField("Instance", &Instance);
    type.Method("Init", [](PoolManager& self, Transform& original, int size) { self.Init(original, size); });
    type.Method("Init",
                [](PoolManager& self, GameObject& original, int size) { self.Init(original.GetTransform(), size); });
    type.Method("Get", [](PoolManager& self, Transform& original) { return &self.Get(original); });
    type.Method("Get", [](PoolManager& self, GameObject& original) { return &self.Get(original.GetTransform()); });
    type.Method("BackToPool",
                [](PoolManager& self, std::string name, Transform& tran) { self.BackToPool(std::move(name), tran); });
}

Ref<PoolManager>& PoolManager::Instance() {
    return Singleton<PoolManager>::Current();
}

void PoolManager::BackToPool(std::string name, Transform& tran) {
    tran.SetParent(&GetTransform());
    tran.GetGameObject().SetActive(false);
    tran.SetName(name);
    Items& items = pool_[name];
    // A copy returned twice is queued once, or two callers of `Take` would share one object.
    if (std::ranges::find(items, &tran, &Ref<Transform>::Get) == items.end()) items.emplace_back(&tran);
}

void PoolManager::Fill(std::string key, Transform& original, int size) {
    if (size > largestFill) throw Error("A pool takes {} copies at a time, not {}", largestFill, size);
    // Each copy would hold all the copies before it.
    if (GetTransform().IsChildOf(original)) throw Error("A pool cannot hold copies of itself");
    // The size is a threshold, not a target to top up to: with 3 living copies and a size of 5,
    // five more are made, 8 in all.
    if (std::ssize(LivingItems(key)) >= size) return;
    for (int i = 0; i < size; ++i) BackToPool(key, Instantiate(original.GetGameObject()).GetTransform());
}

Transform& PoolManager::Take(std::string key, Transform& original) {
    if (LivingItems(key).empty()) Fill(key, original, refillSize);
    Items& items = LivingItems(key);
    // The callbacks of the new copies may have taken or destroyed them, so the queue can be empty
    // even after a refill.
    if (items.empty()) throw Error("The copies of \"{}\" do not stay in the pool", key);
    Transform& item = *items.front();
    // Leaves the queue before it is activated, so that a callback that asks the pool for a copy
    // cannot get this one.
    items.pop_front();
    item.GetGameObject().SetActive(true);
    return item;
}

PoolManager::Items& PoolManager::LivingItems(const std::string& key) {
    Items& items = pool_[key];
    std::erase_if(items, [](const Ref<Transform>& item) { return !item; });
    return items;
}

}  // namespace vantro
