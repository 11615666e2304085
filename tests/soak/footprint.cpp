#include "footprint.h"

#include <malloc.h>

#include "engine/reflect/object_store.h"
#include "slime/hosts/slimer.h"
#include "support/lua.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // NOLINT: the sanitizer's name.
#endif

namespace vantro {
namespace {

// With every shelf's cells made and every shader compiled, the app holds about 900 objects, 200 kB and 80 MB more.
constexpr Footprint allowance{.objects = 1000, .luaKilobytes = 400, .heapMegabytes = 120};
// Its element, and a cell on the shelf: a window that was once wide enough has shown them all, and cells are pooled.
constexpr int objectsPerSlime = 30;

int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const auto heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

int64_t CountDecorationObjects() {
    int64_t count = 0;
    for (const Transform* decoration : Slimer::Instance()->SlimeChildren->GetTransform().Children()) {
        for (const GameObject* part : decoration->GetGameObject().Subtree())
            count += 1 + std::ssize(part->Components());
    }
    return count;
}

}  // namespace

Footprint Footprint::Of() {
    RunLua("jit.flush() collectgarbage() collectgarbage()");
    ObjectStore& store = Service<ObjectStore>();
    store.Collect();
    return {.objects = static_cast<int64_t>(store.Count(TypeOf<Object>())) - CountDecorationObjects(),
            .luaKilobytes = Eval<int>("math.floor(collectgarbage('count'))"),
            .heapMegabytes = HeapBytes() >> 20};
}

void Footprint::CheckGrowth(const Footprint& first, int mostSlimes) const {
    if (objects > first.objects + allowance.objects + objectsPerSlime * mostSlimes ||
        luaKilobytes > first.luaKilobytes + allowance.luaKilobytes ||
        heapMegabytes > first.heapMegabytes + allowance.heapMegabytes) {
        throw Error("The app has grown from {} to {}", first.ToText(), ToText());
    }
}

std::string Footprint::ToText() const {
    return fmt::format("{} objects, {} kB in Lua, {} MB of heap", objects, luaKilobytes, heapMegabytes);
}

}  // namespace vantro
