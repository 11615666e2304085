#pragma once

namespace vantro {

class Registry;

// `GameUtils` with its members for storage, encodings, dates and texts, and the small readers beside it.
void RegisterGameUtils(Registry& registry);

}  // namespace vantro
