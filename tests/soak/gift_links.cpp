/*
 * Makes links from the slime files of the test data. A file is read, often changed and encoded
 * again, then packed with a label into an address; the faulty kind is damaged either before the
 * packing or after it. All choices come from the given `Random`, so a seed repeats them.
 */
#include "gift_links.h"

#include "activities/slime_games/gift_link.h"
#include "core/util/text_codes.h"
#include "engine/io/files.h"
#include "pick.h"
#include "slime/records/slime_file.h"
#include "support/paths.h"

namespace vantro {
namespace {

// Few enough that gift0 to gift23 soon come again and meet a slime already received.
constexpr int identities = 24;

void MakeStrange(SlimeData& record, Random& random) {
    for (float* tunable : {&record.velocityDecay, &record.stretchFactor, &record.tightnessFactor, &record.physicsSpeed,
                           &record.materialStickiness, &record.relativeMovementConstraint, &record.fingerPressStrength,
                           &record.fingerRadius, &record.fingerStrength, &record.bubbleFrequency,
                           &record.refractionLevel, &record.childScale, &record.childHeight}) {
        // Each of the 13 tunables has its own chance of one in four, so about three change in a
        // record.
        if (OneIn(random, 4)) *tunable = Pick<float>(random, {0, 1e-20f, 1, -1, 3, -50, 1e4f, 1e30f});
    }
}

Bytes AnySlimeFile(Random& random) {
    const auto name = Pick<std::string>(random, {"decorated", "painted", "sparse", "version-1-4"});
    Bytes file = ReadFile(SourcePath("tests/data/slime-files/" + name + ".slm"));
    // Some files go out byte for byte, with their own identity and in the form they were stored
    // in.
    if (OneIn(random, 4)) return file;

    SlimeData record = DecodeSlimeFile(file).record;
    record.slimeUUID = fmt::format("gift{}", random.Range(0, identities));
    if (OneIn(random, 3)) MakeStrange(record, random);
    return EncodeSlimeFile(record);
}

std::string LinkTo(const Bytes& file, Random& random) {
    const auto label = Pick<std::string>(random, {"", "Minty Swirl", "史莱姆 🎁", "../a$1@&=", std::string(300, 'W')});
    return GiftLink{label, {1, 0, 0, 1}, {0, 1, 0, 1}, Base64UriSafeEncode(file)}.ToAddress("https://gifts.example");
}

}  // namespace

std::string SoundGiftLink(Random& random) {
    return LinkTo(AnySlimeFile(random), random);
}

std::string FaultyGiftLink(Random& random) {
    Bytes file = AnySlimeFile(random);
    if (OneIn(random, 3)) {
        // Bytes are spoilt before the encoding, so the address itself stays well formed and the
        // damage reaches whatever decodes the slime. A byte may happen to get its old value back.
        for (int i = 0; i < 4; ++i) file[random.Range(0, static_cast<int>(file.size()))] = random.Range(0, 256);
        return LinkTo(file, random);
    }
    const std::string link = LinkTo(file, random);
    // A short cut can end within the label or even the host, a longer one within the slime's data.
    if (OneIn(random, 2)) return link.substr(0, random.Range(1, Pick<int>(random, {100, 2000})));
    return link + Pick<std::string>(random, {"&v=1.0.0", "&v=x", "&imv=99.0.0", "&cb=pink!", "&d=***", "&l=%FF%00%"});
}

}  // namespace vantro
