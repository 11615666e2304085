// Registers the activities that are played with the slime: colouring, the guess, the monster and gifts.
#pragma once

namespace vantro {

class Registry;

void RegisterSlimeGames(Registry& registry);

}  // namespace vantro
