/*
 * Converts between a gift and its web address. Parse checks the length, splits the query and then
 * settles the versions before it reads the contents, while ToAddress writes the same keys back.
 * Parse ignores "t" and "m", and a missing "d" becomes an empty payload.
 */
#include "activities/slime_games/gift_link.h"

#include <cmath>
#include <map>

#include "core/lua/app_const.h"
#include "core/util/text_codes.h"
#include "engine/base/encoding.h"
#include "engine/base/error.h"
#include "engine/base/graphemes.h"
#include "engine/base/parse.h"
#include "slime/records/label_text.h"
#include "slime/records/slime_version.h"

namespace vantro {
namespace {

using Query = std::map<std::string, std::string>;

constexpr SlimeVersion firstVersionWithGifts{2, 1, 0};

// The result refers into `query`, which has to outlive it.
const std::string& Require(const Query& query, const std::string& key) {
    const auto found = query.find(key);
    if (found == query.end()) throw Error("The link has no \"{}\"", key);
    return found->second;
}

bool NeedsNewerApp(const Query& query) {
    if (!query.contains("imv")) return false;
    const std::optional<double> lowest = ParseNumber<double>(query.at("imv"));
    // NaN must be caught here: it compares as not greater, and would pass for a version that this
    // app can open.
    if (!lowest || !std::isfinite(*lowest)) throw Error("Unable to parse imv: {}", query.at("imv"));
    return *lowest > AppConst::appVersion;
}

Color ReadColor(const Query& query, const std::string& key) {
    const std::string& text = Require(query, key);
    // The link carries bare digits, so "FF8800" is parsed as "#FF8800".
    const std::optional<Color> color = ParseHtmlColor("#" + text);
    if (!color) throw Error("Unable to parse {}: {}", key, text);
    return *color;
}

}  // namespace

std::optional<GiftLink> GiftLink::Parse(std::string_view address) {
    if (address.size() > longestAddress) throw Error("The link is longer than {} bytes", longestAddress);
    const Query query = GetUriQueryParams(address);
    const SlimeVersion version = StrToVer(Require(query, "v"));
    if (version < firstVersionWithGifts) throw Error("Invalid version: {}", VerToStr(version));
    // Comes before the label and colours are read, so that a newer link which lacks or changes
    // them is not reported as faulty.
    if (NeedsNewerApp(query)) return std::nullopt;
    const std::string label = CleanLabel(Require(query, "l"));
    return GiftLink{.label = std::string(LeadingCharacters(label, longestLabel, longestLabelBytes)),
                    .boxColor = ReadColor(query, "cb"),
                    .ribbonColor = ReadColor(query, "cr"),
                    .payload = query.contains("d") ? query.at("d") : ""};
}

std::string GiftLink::ToAddress(std::string_view host) const {
    // The host must not end in a slash, as one is added here. Label and payload are
    // percent-encoded, since a "&" or "=" in them would otherwise break up the query.
    return fmt::format("{}/slime?v={}&t=gift&l={}&m=&cb={}&cr={}&d={}", host, VerToStr(currentVersion),
                       PercentEncode(label), ToHexRgb(boxColor), ToHexRgb(ribbonColor), PercentEncode(payload));
}

}  // namespace vantro
