/*
 * Adds the activity classes to the registry in a single call; they are template arguments, so
 * their headers are needed here and not in module.h.
 */
#include "activities/slime_games/module.h"

#include "activities/slime_games/colorize_slime.h"
#include "activities/slime_games/gift_creator.h"
#include "activities/slime_games/gift_receiver.h"
#include "activities/slime_games/guessing_game.h"
#include "activities/slime_games/monster_slime.h"
#include "engine/reflect/registry.h"

namespace vantro {

void RegisterSlimeGames(Registry& registry) {
    registry.Add<ColorizeSlime, GuessingGame, MonsterSlime, GiftCreator, GiftReceiver>();
}

}  // namespace vantro
