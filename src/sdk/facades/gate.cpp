/*
 * Decides for the whole SDK layer whether adapters may be called.
 */
#include "sdk/facades/gate.h"

#include "engine/base/profile.h"

namespace vantro {

bool HasSdk() {
    return Service<Profile>().IsMobile() && !Service<JavaSettings>().classPath.empty();
}

}  // namespace vantro
