// Keeps copies of templates for reuse, as inactive children of its own object. The oldest is handed out first.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/game_object.h"

namespace vantro {

class PoolManager : public Component {
public:
    static void Describe(Description<PoolManager>& type);

    // The last one to wake.
    static Ref<PoolManager>& Instance();

    // By the template's name. `Init` adds `size` copies, unless there already are as many.
    void Init(Transform& original, int size) { Fill(original.Name(), original, size); }
    Transform& Get(Transform& original) { return Take(original.Name(), original); }
    void BackToPool(std::string name, Transform& tran);

    // The same by the name of a component class.
    template <class T>
    void Init(Transform& original, int size) {
        Fill(TypeOf<T>().name, original, size);
    }
    template <class T>
    Transform& Get(Transform& original) {
        return Take(TypeOf<T>().name, original);
    }
    template <class T>
    void BackToPool(Component& transformOrComponent) {
        BackToPool(TypeOf<T>().name, transformOrComponent.GetTransform());
    }

protected:
    void Awake() override { Instance() = this; }
    void OnDestroy() override { pool_.clear(); }

private:
    using Items = std::deque<Ref<Transform>>;

    // Keys are taken by value, and lists looked up anew, because the callbacks of a copy may change anything.
    void Fill(std::string key, Transform& original, int size);
    Transform& Take(std::string key, Transform& original);
    Items& LivingItems(const std::string& key);

    std::map<std::string, Items> pool_;
};

}  // namespace vantro
