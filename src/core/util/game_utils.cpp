/*
 * Builds the script type `GameUtils` by passing one description through four topic functions in
 * turn.
 */
#include "core/util/game_utils.h"

#include "engine/reflect/describe.h"

namespace vantro {

void GameUtils::Describe(Description<GameUtils>& type) {
    type.Name("GameUtils");
    DescribeStorage(type);
    DescribeMath(type);
    DescribeScreen(type);
    DescribeScene(type);
}

}  // namespace vantro
