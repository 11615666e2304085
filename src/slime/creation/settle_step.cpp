#include "engine/base/clock.h"
#include "slime/creation/steps.h"
#include "slime/hosts/slimer.h"

namespace vantro {
namespace {

// Long enough to be seen as the slime settling, short enough to be over before the player has typed a name.
constexpr double settleSeconds = 0.6;

}  // namespace

Task SettleStep(Slimer& slime) {
    SoftBody& body = slime.body;
    for (double left = settleSeconds; left > 0 && body.IsBuilt();) {
        // The steps in between may pull it about a little; each frame closes its share of what gap there is.
        const double frame = Service<Clock>().DeltaTime();
        const auto share = static_cast<float>(std::min(1.0, frame / left));
        for (size_t i = 0; i < body.meshPointPos.size(); ++i) {
            body.meshPointPos[i] = Lerp(body.meshPointPos[i], body.origPos[i], share);
            body.vecData[i].velocity = {};
        }
        left -= frame;
        co_await NextFrame();
    }
}

}  // namespace vantro
