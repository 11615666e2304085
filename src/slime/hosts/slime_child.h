// One decoration: an object that rides a point in one triangle of the slime, and tilts, turns and stretches with it.
#pragma once

#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "slime/simulation/soft_body.h"

namespace vantro {

class SlimeChild {
public:
    // A decoration of slightly random size, depth and turn in the cell whose lower left vertex is `vId`, all drawn
    // from `random`.
    static SlimeChild Scattered(GameObject& object, int vId, float scale, float height, bool allow3dRotation,
                                bool allowStretch, Random& random);
    // One of just this size, depth and turn (in degrees), such as an eye. It never stretches.
    static SlimeChild Placed(GameObject& object, int vId, float scale, bool allow3dRotation, float zdelta,
                             float zRotation);

    int VertexId() const { return vId_; }
    GameObject* GetGameObject() const { return object_; }

    // The body's space is taken for the world's, as a slime in play stands at the origin.
    void Update(const SoftBody& body);
    void Destroy();

private:
    SlimeChild(GameObject& object, int vId, float scale, bool allow3dRotation, float zdelta, float zRotation,
               Random& random);

    void Turn(Vector2 cellBottom);
    void Stretch(Vector2 cellSize, Vector2 restSize);

    Ref<GameObject> object_;
    int vId_;
    bool inLowerTriangle_;
    Vector3 weights_;  // Of the triangle's three corners.
    float zdelta_;
    float baseZRotation_;
    float zRotation_;
    Vector3 baseScale_;
    Vector2 stretch_{1};
    bool allow3dRotation_;
    bool allowStretch_ = false;
};

// What `Slimer` and the activities call it.
using ChildSlime = SlimeChild;

}  // namespace vantro
