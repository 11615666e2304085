// Gift links as friends and strangers might send them.
#pragma once

#include <string>

#include "engine/base/random.h"

namespace vantro {

// A few slimes come again and again. Some behave as no slime of ours does.
std::string SoundGiftLink(Random& random);
// Cut short, garbled, or with a value that makes no sense. By chance it may still open.
std::string FaultyGiftLink(Random& random);

}  // namespace vantro
