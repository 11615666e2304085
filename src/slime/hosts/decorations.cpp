/*
 * Fills a slime with decorations over several frames. A creation claims the host, clears what was
 * there, lowers the materials' queues, picks and shuffles vertices, then adds decorations at a
 * steady rate. One random generator feeds the placement, the shuffle, the choice of material and
 * the scatter, in that order, so an added or moved draw changes how slimes with an identity look.
 * The host may vanish or be rebuilt during a wait, so the task checks its claim before it goes on.
 */
#include "slime/hosts/decorations.h"

#include "core/util/shuffle.h"
#include "core/util/text_codes.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/scene/instantiate.h"
#include "slime/hosts/decoration_placement.h"
#include "slime/hosts/decoration_queues.h"
#include "slime/hosts/slime_host.h"
#include "slime/records/resource_folders.h"

namespace vantro {
namespace {

constexpr int sparseDivisor = 4;
// One decoration over 1000 frames would give 0.001; the floor makes that 0.01, so the wait between
// two is about 100 frames at most.
constexpr float slowestRate = 0.01f;  // Decorations a frame.

GridWindow VisibleWindow(const SlimeHost& host) {
    const Camera* camera = Camera::Main();
    // Without a camera the sheet is taken to fill the viewport exactly.
    if (!camera) return GridWindow::Visible(host.body.grid, {0, 0}, {1, 1});
    const auto inViewport = [&](const Vector3& local) {
        return Vector2(camera->WorldToViewportPoint(host.GetTransform().TransformPoint(local)));
    };
    // Rest positions, so a sheet that is being pulled about gets the same window as one at rest.
    return GridWindow::Visible(host.body.grid, inViewport(host.body.origPos.front()),
                               inViewport(host.body.origPos.back()));
}

// A slime with an identity is scattered the same way each time it is built, so that it looks the same after a restart;
// one without takes its scatter from the run's random numbers.
Random ScatterFor(const SlimeHost& host) {
    const std::string identity = host.Identity();
    if (identity.empty()) return Random(static_cast<uint32_t>(Service<Random>().Range(0, INT32_MAX)));
    // FNV-1a: the same on every machine and with every standard library, unlike std::hash.
    uint32_t seed = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended where char is signed. The product is
    // meant to wrap at 32 bits.
    for (const char c : identity) seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
    return Random(seed);
}

// In the order in which the decorations appear.
std::vector<int> ChooseVertices(const SlimeHost& host, int count, Random& random) {
    // If (1, 1) is on the border there is no inner vertex, which GridWindow::Visible needs.
    if (!host.body.IsBuilt() || host.body.grid.IsBorder(1, 1)) return {};
    Placement placement = PlaceDecorations(host.body.grid, VisibleWindow(host), count, random);
    for (int i = 0; host.traits.logsDecorations && i < placement.centreSquares; ++i) LogInfo(">>>>>>>>>>> CNETR");
    // The vertices come row by row. Shuffled, they appear all over the sheet, and a creation cut
    // short still leaves it evenly covered.
    Shuffle(placement.vertices, random);
    return placement.vertices;
}

// The settings may have changed since the last one, so nothing is taken for granted.
void AddChild(SlimeHost& host, int vertex, Random& random) {
    if (!host.childObject || host.childMaterials.empty()) return;
    Transform& parent = host.SlimeChildren ? host.SlimeChildren->GetTransform() : host.GetTransform();
    // The template must not contain the parent, or a copy would take in the copies made before it.
    if (parent.IsChildOf(host.childObject->GetTransform())) throw Error("A slime cannot be decorated with itself");

    const int choice = random.Range(0, static_cast<int>(host.childMaterials.size()));
    const Ref<Material> material = host.childMaterials[choice];
    GameObject& copy = Instantiate(*host.childObject, &parent);
    if (auto* renderer = copy.GetComponentInChildren<Renderer>(true)) renderer->SetSharedMaterial(material);

    host.children.push_back(SlimeChild::Scattered(copy, vertex, host.childScale, host.childHeight,
                                                  host.allowChild3dRotation, host.allowChildStretch, random));
    // Puts the decoration on the sheet at once, rather than leaving it where it was instantiated
    // until the next update.
    host.children.back().Update(host.body);
}

}  // namespace

int Decorations::ChildObjectCount() const {
    // The division rounds down: 80 becomes 20, and 3 becomes 0. Low quality and a slime in the
    // making do not add up to a sixteenth.
    return SlimeQuality::IsHigh() && !isCreateActive ? childCount : childCount / sparseDivisor;
}

bool Decorations::PrepareMaterials(bool copies) {
    if (childMaterials.empty()) LogWarning("Missing child material");
    int place = 0;
    for (Ref<Material>& material : childMaterials) {
        if (!material) {
            LogWarning("null material is not allowed in child object");
            // Materials lowered before the null one are already in `lowered_`, so the next release
            // gives their queues back.
            return false;
        }
        material->SetName(CleanObjName(material->Name()));
        // The copy takes the original's place in the list, so the decorations use it and the
        // original keeps its queue.
        if (copies) material = material->Clone();
        Service<DecorationQueues>().Lower(*material, place++);
        // Kept apart from `childMaterials`, which may be refilled before the release. A material
        // listed twice is recorded twice, so lowering and releasing stay paired.
        lowered_.push_back(material);
    }
    return !childMaterials.empty();
}

void Decorations::ReleaseMaterials() {
    auto* queues = FindService<DecorationQueues>();
    for (const Ref<Material>& material : lowered_) {
        if (queues && material) queues->Release(*material);
    }
    lowered_.clear();
}

void Decorations::DestroyChildren() {
    for (SlimeChild& child : children) child.Destroy();
    children.clear();
    ReleaseMaterials();
}

Task Decorations::CreateChildren(Ref<SlimeHost> host, int frameCount) {
    if (host->traits.logsDecorations) LogWarning("CreateChildObjects>>>>>");
    if (host->IsChildCreationRunning()) {
        LogWarning("Can't run multiple child creations");
        co_return;
    }
    const auto claim = std::make_shared<Claim>();
    host->creation_ = claim;

    host->DestroyChildren();
    if (!host->childObject || !host->PrepareMaterials(host->traits.copiesDecorationMaterials)) co_return;

    const int count = std::clamp(host->ChildObjectCount(), 0, mostDecorations);
    // 80 decorations over 40 frames give a rate of 2. A frame count of 0 or less counts as 1, and
    // then all appear without a wait.
    const float rate = std::max(slowestRate, static_cast<float>(count) / static_cast<float>(std::max(frameCount, 1)));
    if (host->traits.logsDecorations) {
        LogInfo("childObjectCount=========={}    frameCount=={}     childrenPerFrame={}", count, frameCount, rate);
    }

    Random scatter = ScatterFor(*host);
    const std::vector<int> vertices = ChooseVertices(*host, count, scatter);
    // The host is tested first, because the claim is read through it.
    const auto isCancelled = [&] { return !host || host->creation_.lock() != claim; };
    float due = rate;
    for (size_t i = 0; i < vertices.size() && !isCancelled(); ++i) {
        AddChild(*host, vertices[i], scatter);
        // At rate 2, indices 0 to 2 come in the first frame and two more in each later one. At
        // rate 0.5, two frames pass after each decoration from index 1 on.
        while (due <= static_cast<float>(i) && !isCancelled()) {
            co_await NextFrame();
            due += rate;
        }
    }
    UnloadUnusedAssets();
}

}  // namespace vantro
