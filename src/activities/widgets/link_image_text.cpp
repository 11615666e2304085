/*
 * Lays clickable areas and child images over the characters of a text. SetVerticesDirty reads the
 * raw text into markup_, and ShownText offers the part to be drawn. OnPopulateMesh then uses the
 * quads of the finished mesh to rebuild boxes_, which OnPointerClick searches, and to place the
 * pictures. Links and pictures refer to characters by their index in that mesh, so markup and mesh
 * must belong to the same text.
 */
#include "activities/widgets/link_image_text.h"

#include <algorithm>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/rect/screen_points.h"

namespace vantro {
namespace {

constexpr size_t quadVertices = 4;

size_t CharactersIn(const UiMesh& mesh) {
    return mesh.vertices.size() / quadVertices;
}

Rect QuadOf(const UiMesh& mesh, size_t character) {
    const UiVertex* quad = &mesh.vertices[character * quadVertices];
    return Rect::FromCorners(Vector2(quad[3].position), Vector2(quad[1].position));
}

// Moves all corners onto the first, so the character covers no area while the indexes of those
// after it stay valid.
void Collapse(UiMesh& mesh, size_t character) {
    UiVertex* quad = &mesh.vertices[character * quadVertices];
    std::fill_n(quad + 1, quadVertices - 1, quad[0]);
}

Ref<Sprite> LoadSprite(const std::string& name) {
    const auto& load = Service<LinkImageText::SpriteSource>().funLoadSprite;
    return load ? load(name) : LoadResource<Sprite>(name);
}

}  // namespace

void LinkImageText::Describe(Description<LinkImageText>& type) {
    type.Name("LinkImageText").Base<Text>().Native();
    type.Field("lua", &LinkImageText::lua);
}

void LinkImageText::SetVerticesDirty() {
    Text::SetVerticesDirty();
    markup_ = ReadLinkMarkup(GetText());
}

void LinkImageText::OnPointerClick(PointerEventData& event) {
    const auto point = ScreenPointToLocalPoint(GetRectTransform(), event.position, event.pressEventCamera);
    if (!point || !lua || !lua->LuaTable()) return;
    // Where boxes overlap, the first one added wins.
    const auto hit = std::ranges::find_if(boxes_, [&](const LinkBox& box) { return box.area.Contains(*point); });
    if (hit != boxes_.end()) lua->CSCallLuaFun(std::string(hit->name));
}

void LinkImageText::OnPopulateMesh(UiMesh& mesh) {
    Text::OnPopulateMesh(mesh);
    boxes_.clear();
    for (const LinkMarkup::Link& link : markup_.links) AddBoxes(link, mesh);
    ShowPictures(mesh);
}

void LinkImageText::AddBoxes(const LinkMarkup::Link& link, const UiMesh& mesh) {
    std::optional<Rect> previous;
    // The mesh may hold fewer characters than the link spans, hence the limit.
    for (size_t character = link.begin; character < std::min(link.end, CharactersIn(mesh)); ++character) {
        const Rect quad = QuadOf(mesh, character);
        if (quad.width <= 0) continue;
        // A quad starts a new box if it ends at or left of the previous one's left edge, or lies
        // wholly below the current box. The first test also keeps back() from being called before
        // this link has a box.
        const bool onNewLine = !previous || quad.Max().x <= previous->x || quad.Max().y < boxes_.back().area.y;
        if (onNewLine) boxes_.push_back({link.name, quad});
        Rect& area = boxes_.back().area;
        area = Rect::FromCorners(glm::min(area.Min(), quad.Min()), glm::max(area.Max(), quad.Max()));
        previous = quad;
    }
}

void LinkImageText::ShowPictures(UiMesh& mesh) {
    // Images that no longer exist go first, so the indexes below count live ones only.
    std::erase_if(images_, [](const Image* image) { return !image; });
    size_t shown = 0;
    // Works on a copy, which holds even if a step in the loop causes markup_ to be read anew.
    for (const LinkMarkup::Picture& picture : std::vector(markup_.pictures)) {
        // Stopping here relies on the pictures being in order of place.
        if (picture.place >= CharactersIn(mesh)) break;
        Image& image = PooledImage(shown++);
        // The sprite is loaded only if its name differs, so an unchanged picture costs no load on
        // a rebuild.
        if (!image.GetSprite() || image.GetSprite()->Name() != picture.sprite)
            image.SetSprite(LoadSprite(picture.sprite));
        image.GetRectTransform().SetSizeDelta(Vector2(picture.size));
        image.GetRectTransform().SetLocalPosition({QuadOf(mesh, picture.place).Min() + picture.size / 2, 0});
        image.SetEnabled(true);
        // This must come after the position is set, as it destroys the corners that QuadOf reads.
        Collapse(mesh, picture.place);
    }
    // Images left over are switched off and kept for a later rebuild.
    for (; shown < images_.size(); ++shown) images_[shown]->SetEnabled(false);
}

Image& LinkImageText::PooledImage(size_t index) {
    if (images_.empty()) {
        // An empty pool first takes over the images already under this object.
        for (Image* image : GetGameObject().GetComponentsInChildren<Image>()) images_.emplace_back(image);
    }
    // Indexes must rise one by one from zero, so at most one image has to be made per call.
    if (index == images_.size()) {
        GameObject& object = GameObject::New("Image", &GetTransform());
        object.SetLayer(GetGameObject().Layer());
        images_.emplace_back(&object.AddComponent<Image>());
    }
    return *images_[index];
}

}  // namespace vantro
