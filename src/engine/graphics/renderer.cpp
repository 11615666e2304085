/*
 * Turns a component and its material slots into draw items, one for each filled slot, and keeps
 * account of the material copies that belong to this renderer alone. Drawing and bounds both start
 * from `MakeItem`, which fills in what the object gives and leaves the mesh to the subclass's
 * `Prepare`. Enabling enters the renderer in `Rendering`'s list and disabling takes it out again.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/graphics/mesh.h"
#include "engine/graphics/render_listener.h"
#include "engine/graphics/rendering.h"
#include "engine/scene/game_object.h"

namespace vantro {

void Renderer::Describe(Description<Renderer>& type) {
    type.Name("VantroEngine.Renderer").Base<Component>();
    type.Field("sortingLayerName", &Renderer::sortingLayerName);
    type.Field("sortingOrder", &Renderer::sortingOrder);
    type.Field("sharedMaterials", &Renderer::sharedMaterials);
    type.Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial);
    type.Property("material", &Renderer::OwnMaterial, &Renderer::SetSharedMaterial);
    type.Property("materials", &Renderer::OwnMaterials,
                  [](Renderer& self, std::vector<Ref<Material>> all) { self.sharedMaterials = std::move(all); });
    type.Field("properties", &Renderer::properties).Transient();
    type.Property("bounds", &Renderer::GetBounds);
    type.Property("isVisible", &Renderer::IsVisible);
}

void Renderer::SetSharedMaterial(Material* material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = material;
    ForgetUnusedCopies();
}

Material* Renderer::OwnMaterial() {
    if (!sharedMaterials.empty()) MakeOwn(sharedMaterials.front());
    return SharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (Ref<Material>& slot : sharedMaterials) MakeOwn(slot);
    return sharedMaterials;
}

// Copies are recognised by pointer, so a second call changes nothing. Slots {A, A} end up with two
// separate copies, as the second slot still holds A, which is not in `ownCopies_`.
void Renderer::MakeOwn(Ref<Material>& slot) {
    if (!slot || std::ranges::count(ownCopies_, slot.Get(), &Ref<Material>::Get) > 0) return;
    slot = slot->Clone();
    slot->SetName(slot->Name() + " (Instance)");
    // The slot must hold the copy by now, or `ForgetUnusedCopies` would drop it at once.
    ownCopies_.push_back(slot);
    ForgetUnusedCopies();
}

void Renderer::ForgetUnusedCopies() {
    std::erase_if(ownCopies_, [this](const Ref<Material>& copy) {
        return std::ranges::count(sharedMaterials, copy.Get(), &Ref<Material>::Get) == 0;
    });
}

DrawItem Renderer::MakeItem() const {
    DrawItem item{.model = GetTransform().LocalToWorld(),
                  .layer = GetGameObject().Layer(),
                  .properties = properties.IsEmpty() ? nullptr : &properties};
    Prepare(item);
    return item;
}

Bounds Renderer::GetBounds() const {
    const DrawItem item = MakeItem();
    // The item's matrix, not the transform's, because `Prepare` may change it, as it does for a
    // flipped sprite.
    return (item.mesh ? item.mesh->GetBounds() : Bounds()).Transformed(item.model);
}

void Renderer::AppendDraws(std::vector<DrawItem>& items) const {
    DrawItem item = MakeItem();
    if (!item.mesh) return;
    item.sort = {.sortingLayer = Service<SortingLayers>().ValueOf(sortingLayerName),
                 .sortingOrder = sortingOrder,
                 .position = MultiplyPoint(item.model, item.mesh->GetBounds().center)};
    if (standIn) item.mesh = standIn;
    for (Material* material : sharedMaterials) {
        if (!material) continue;
        item.material = material;
        item.sort.queue = material->Queue();
        items.push_back(item);
    }
}

void Renderer::SetVisible(bool visible) {
    // Listeners hear of changes only; a repeated value ends here.
    if (std::exchange(visible_, visible) == visible) return;
    GetGameObject().Notify<RenderListener>(
        std::mem_fn(visible ? &RenderListener::OnBecameVisible : &RenderListener::OnBecameInvisible));
}

void Renderer::OnEnable() {
    Service<Rendering>().renderers_.push_back(this);
}

void Renderer::OnDisable() {
    std::erase(Service<Rendering>().renderers_, this);
    // Once off the list, `ReportVisibility` no longer reaches this renderer, so it turns invisible
    // right here.
    seen_ = false;
    SetVisible(false);
}

}  // namespace vantro
