/*
 * Builds the file names of the player's slimes and reads them back. `CreateUserFname` joins the
 * details with "$" and puts the encoded label behind "@"; `ParseName` cuts at the same marks, so
 * the two must change together. The checks of identities and names throw, whereas the readers of
 * labels and details log a fault and carry on with what they have.
 */
#include "slime/records/slime_names.h"

#include "core/util/date_time.h"
#include "core/util/storage_paths.h"
#include "core/util/text_codes.h"
#include "engine/base/error.h"
#include "engine/base/graphemes.h"
#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/io/files.h"
#include "slime/records/label_text.h"

namespace vantro {
namespace {

// Counting down makes a later name the smaller one: 2300000000 is followed a second later by
// 2299999999, which sorts before it as text.
constexpr std::chrono::year_month_day countdownEnd = std::chrono::year(2100) / 1 / 1;
constexpr SlimeVersion firstVersionInNames{2, 0, 0};

// With these a name has at most 211 bytes, which leaves room for the endings of a file and of its temporary.
constexpr size_t longestUuid = 64;
// 90 bytes become 120 characters of Base64. The other parts take 7 for the prefix, 10 for the
// seconds, 7 for the version with its marks, up to 64 for the identity, 2 for the origin and 1 for
// "@".
constexpr size_t longestLabel = 90;

// Piece 0, the prefix with the seconds, is not looked at. The members are filled in the order of
// the pieces, so a bad origin still leaves version and identity in place.
void ReadDetails(const std::vector<std::string_view>& pieces, SlimeUIElement& element) {
    const auto piece = [&](size_t index) {
        if (index >= pieces.size()) throw Error("The name is cut short");
        return pieces[index];
    };
    element.version = StrToVer(piece(1), '-');
    if (element.version < firstVersionInNames || element.version > currentVersion) {
        throw Error("Invalid version:{}", VerToStr(*element.version));
    }
    element.uuid = piece(2);
    const std::optional<int> origin = ParseNumber<int>(piece(3));
    if (!origin) throw Error("\"{}\" is not a number", piece(3));
    // Any number but 1 counts as made elsewhere.
    element.isLocal = origin == 1;
}

}  // namespace

std::string GetSortableFilename(const std::string& prefix, const std::string& suffix) {
    const auto left = duration_cast<std::chrono::seconds>(DateTime::UtcMidnight(countdownEnd) - DateTime::UtcNow());
    return prefix + std::to_string(left.count()) + suffix;
}

std::string CreateUserFname(const std::string& uuid, bool isLocal, const std::string& label) {
    // Neither "$" nor "@" gets through this, so an identity cannot shift the pieces that
    // `ParseName` will find.
    RequireSlimeUuid(uuid);
    return GetSortableFilename(userSlimePrefix,
                               fmt::format("${}${}${:d}@{}", VerToStr(currentVersion, '-'), uuid, isLocal,
                                           Base64NoSlashEncode(LeadingCharacters(label, label.size(), longestLabel))));
}

std::string DecodeSlimeLabel(const std::string& encodedLabel) {
    try {
        // A slash occurs in standard Base64 but not in the variant used for file names, so finding
        // one settles which decoder to use.
        const bool isStandard = encodedLabel.find('/') != std::string::npos;
        return CleanLabel(isStandard ? Base64Decode(encodedLabel) : Base64NoSlashDecode(encodedLabel));
    } catch (const Error&) {
        LogWarning("Invalid label format: {}", encodedLabel);
        return "";
    }
}

void RequireSlimeUuid(const std::string& uuid) {
    constexpr char allowed[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // An empty identity passes. The message quotes no more than the first 64 bytes, however long
    // the text is.
    if (uuid.size() > longestUuid || uuid.find_first_not_of(allowed) != std::string::npos) {
        throw Error("\"{}\" is not the identity of a slime", uuid.substr(0, longestUuid));
    }
}

void RequireSlimeName(const std::string& name) {
    if (!StaysInsideFolder("./" + name)) throw Error("\"{}\" is not the name of a slime", name);
}

SlimeUIElement SlimeUIElement::ParseName(const std::string& slimename) {
    SlimeUIElement element;
    const size_t labelMark = slimename.find('@');
    // Decoded before the details and outside their `try`, so a name with faulty details still
    // shows its label.
    if (labelMark != std::string::npos) element.label = DecodeSlimeLabel(slimename.substr(labelMark + 1));
    // Without an "@" the mark is `npos`, and the whole name is split.
    const std::vector<std::string_view> pieces = Split(std::string_view(slimename).substr(0, labelMark), '$');
    try {
        // A name without "$" has no details, which is no fault: version and identity stay empty,
        // and `isLocal` stays true.
        if (pieces.size() > 1) ReadDetails(pieces, element);
    } catch (const Error& error) {
        LogError("Metadata error: {}, error: {}", slimename, error.what());
    }
    return element;
}

}  // namespace vantro
