// A start with a gift link, on a data folder that another run holds, gives the link to that run and ends.
#pragma once

#include <string>

namespace vantro {

// Returns once the run that holds the folder has taken the link, and only then; raises an `Error` that gives the run's
// reason if it did not.
void HandLinkToRunningToy(const std::string& dataFolder, const std::string& link);

}  // namespace vantro
