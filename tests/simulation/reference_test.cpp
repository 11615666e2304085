/*
 * Replays recorded touches on a fresh body, one step for each frame, and compares the final
 * points, and the texture coordinates where a file has them, with the recorded ones.
 */
#include "soft_body_fixture.h"
#include "support/reference_motion.h"

namespace vantro {
namespace {

TEST_F(SoftBodyTest, MovesAsTheReferenceFilesSay) {
    for (const char* name : {"settle", "drag", "flick"}) {
        SCOPED_TRACE(name);
        const Json motion = ReadReferenceMotion(name);
        const Json& set = motion["tunables"];
        // Back to the defaults first: a tunable that a file leaves out must not keep the value of
        // the motion before it.
        tunables = {};
        tunables.physicsSpeed = set.value("physicsSpeed", tunables.physicsSpeed);
        tunables.velocityDecay = set.value("velocityDecay", tunables.velocityDecay);
        tunables.stretchFactor = set.value("stretchFactor", tunables.stretchFactor);
        tunables.materialStickiness = set.value("materialStickiness", tunables.materialStickiness);
        tunables.refractionLevel = set.value("refractionLevel", tunables.refractionLevel);
        tunables.fingerRadius = set.value("fingerRadius", tunables.fingerRadius);
        tunables.flipProtectionLevel = set.value("flipProtectionLevel", tunables.flipProtectionLevel);
        body = {};
        Build();
        Vector3 last;
        for (const Json& frame : motion["frames"]) {
            std::vector<FingerStroke> fingers;
            for (const Json& touch : frame.value("touches", Json::array())) {
                const Vector3 at(touch["x"].get<float>(), touch["y"].get<float>(), 0);
                // A stroke runs from the previous touch to this one, and a finger that comes down
                // starts where it lands. The single `last` serves all touches, so a motion can
                // only follow one finger. Frames without touches still take a step.
                fingers.push_back({touch["phase"] == "down" ? at : last, at, touch["phase"] == "up"});
                last = at;
            }
            Step(fingers);
        }
        ExpectPoints(body.meshPointPos, motion["vertices"]);
        if (motion.contains("uvs")) ExpectPoints(body.uvs, motion["uvs"]);
    }
}

}  // namespace
}  // namespace vantro
