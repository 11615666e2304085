// Writes the seeds at the bounds and just past them, for scripts/fuzz: bound_seeds TARGET SAMPLE FOLDER, where SAMPLE
// is a slime file with a painted picture.
#include <cstdio>
#include <string>

#include "activities/slime_games/gift_link.h"
#include "engine/io/files.h"
#include "fuzz/fuzz_inputs.h"
#include "fuzz/largest_inputs.h"
#include "slime/records/resource_folders.h"

namespace vantro::fuzz {
namespace {

// Both targets start from the same two slime files: "slime_file" gets their bytes as they are,
// "gift_link" gets them wrapped in links.
void WriteSeeds(const std::string& target, const std::string& sample, const std::string& folder) {
    const World world;
    const Bytes painted = ReadFile(sample);
    const Bytes largest = SlimeFileWith(painted, NoisePng(userTextureSide, userTextureSide), "largest");
    // Only the width passes the bound, by one pixel; the height stays on it.
    const Bytes wider = SlimeFileWith(painted, NoisePng(userTextureSide + 1, userTextureSide), "wider");
    if (target == "slime_file") {
        WriteFile(folder + "/largest.slm", largest);
        WriteFile(folder + "/wider.slm", wider);
        return;
    }
    const std::string link = GiftLinkOf(largest);
    WriteTextFile(folder + "/largest-picture", link);
    WriteTextFile(folder + "/wider-picture", GiftLinkOf(wider));
    // LinkOfLength cuts as well as pads, so this seed has exactly the longest length and the next
    // one a single character more, however long the link was.
    WriteTextFile(folder + "/longest", LinkOfLength(link, GiftLink::longestAddress));
    WriteTextFile(folder + "/too-long", LinkOfLength(link, GiftLink::longestAddress + 1));
}

}  // namespace
}  // namespace vantro::fuzz

int main(int count, char** arguments) {
    // Four counts the program's name and three arguments. Any other count leaves the target empty,
    // which ends in the usage line before the missing arguments are read.
    const std::string target = count == 4 ? arguments[1] : "";
    if (target != "slime_file" && target != "gift_link") {
        std::fputs("bound_seeds slime_file|gift_link SAMPLE FOLDER\n", stderr);
        return 2;
    }
    vantro::fuzz::WriteSeeds(target, arguments[2], arguments[3]);
    return 0;
}
