/*
 * Holds a date as ticks since the start of year 1 in UTC, with a kind that says whether to show it
 * in UTC or in local time. The zone's offset comes in only when a date is formatted. `ToBinary`
 * and `FromBinary` pack ticks and kind into one integer, which the functions at the end store as
 * decimal text in the preferences.
 */
#include "core/util/date_time.h"

#include <cmath>
#include <ctime>

#include <fmt/chrono.h>

#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/io/preferences.h"
#include "engine/reflect/describe.h"

namespace vantro {
namespace {

using namespace std::chrono;
using Ticks = DateTime::Ticks;

constexpr sys_days yearOne = year(1) / January / 1;
// The first tick after the year 9999, itself not a valid date.
constexpr Ticks calendarLength = sys_days(year(10000) / January / 1) - yearOne;
// In the binary form the lower 62 bits hold the ticks and the top two the kind. The whole calendar
// fits below 2^62.
constexpr int kindShift = 62;
constexpr Ticks tickRange{int64_t{1} << kindShift};

std::time_t ToUnixTime(Ticks sinceYearOne) {
    // Rounds down rather than towards zero, so half a second before 1970 belongs to second -1 and
    // not to 0.
    return floor<seconds>(yearOne + sinceYearOne).time_since_epoch().count();
}

}  // namespace

void DateTime::Describe(Description<DateTime>& type) {
    type.Name("DateTime");
    type.StaticProperty("Now", &Now);
    type.StaticProperty("UtcNow", &UtcNow);
    type.Method("AddSeconds", &DateTime::AddSeconds);
    type.Method("SecondsSince", &DateTime::SecondsSince);
    type.Method("ToString", &DateTime::Format).Defaults("yyyy-MM-dd HH:mm:ss");
    type.StaticMethod("==", [](const DateTime& a, const DateTime& b) { return a == b; });
}

DateTime::DateTime(Ticks sinceYearOne, Kind kind) : ticks_(sinceYearOne), kind_(kind) {
    const Ticks margin = kind == Kind::Local ? days(1) : days(0);  // The zone may put its instant just outside.
    if (ticks_ < -margin || ticks_ >= calendarLength + margin) throw Error("The date is outside the calendar");
}

DateTime DateTime::UtcNow() {
    return {floor<Ticks>(Service<Clock>().UtcNow()) - yearOne, Kind::Utc};
}

DateTime DateTime::Now() {
    // The same instant as `UtcNow`; only the kind differs.
    return {UtcNow().ticks_, Kind::Local};
}

DateTime DateTime::UtcMidnight(year_month_day day) {
    return {sys_days(day) - yearOne, Kind::Utc};
}

DateTime DateTime::FromBinary(int64_t binary) {
    const Ticks ticks(binary & (tickRange.count() - 1));
    if (binary >= 0) return {ticks, static_cast<Kind>(binary >> kindShift)};
    // A local date may lie up to a day before year 1, and its negative ticks wrap round in 62
    // bits: -1 is stored as 2^62 - 1. Values in the last day of that range can be nothing else, so
    // they are shifted back.
    return {ticks > tickRange - days(1) ? ticks - tickRange : ticks, Kind::Local};
}

int64_t DateTime::ToBinary() const {
    // The mask clears the upper bits of negative ticks, which would otherwise overwrite the kind.
    return (ticks_.count() & (tickRange.count() - 1)) | static_cast<int64_t>(kind_) << kindShift;
}

DateTime DateTime::AddSeconds(double count) const {
    const duration<double> span(count);
    // Checked before rounding, as a huge count would overflow the ticks; the negated form refuses
    // NaN too. The constructor then checks the sum.
    if (!(abs(span) < calendarLength)) throw Error("The date is outside the calendar");
    return {ticks_ + round<Ticks>(span), kind_};
}

double DateTime::SecondsSince(const DateTime& other) const {
    return duration<double>(*this - other).count();
}

seconds DateTime::UtcOffset() const {
    // Looked up for the date's own instant and not for the present, so a summer date shows summer
    // time even in winter.
    return seconds(kind_ == Kind::Local ? fmt::localtime(ToUnixTime(ticks_)).tm_gmtoff : 0);
}

std::string DateTime::FormatField(char letter, int width) const {
    // With the offset already added, splitting the time as UTC gives the local fields, so both
    // kinds share one path.
    const std::tm time = fmt::gmtime(ToUnixTime(ticks_ + UtcOffset()));
    // Pads to two digits at most: hour 5 is "5" for H and "05" for HH.
    const auto padded = [&](int64_t number) { return fmt::format("{:0{}}", number, std::min(width, 2)); };
    const auto named = [&](const char* format) { return fmt::format(fmt::runtime(format), time); };
    switch (letter) {
        case 'y':
            return width <= 2 ? padded((time.tm_year + 1900) % 100) : fmt::format("{:0{}}", time.tm_year + 1900, width);
        case 'M':
            return width <= 2 ? padded(time.tm_mon + 1) : named(width == 3 ? "{:%b}" : "{:%B}");
        case 'd':
            return width <= 2 ? padded(time.tm_mday) : named(width == 3 ? "{:%a}" : "{:%A}");
        case 'H':
            return padded(time.tm_hour);
        case 'h':
            // Maps the hours to 1 through 12: 0 gives 12, 12 gives 12 and 13 gives 1.
            return padded((time.tm_hour + 11) % 12 + 1);
        case 'm':
            return padded(time.tm_min);
        case 's':
            return padded(time.tm_sec);
        case 'f':
            // The part below a second has seven digits and is cut, not rounded: 1234567 gives
            // "123" for fff.
            return fmt::format("{:07}", (ticks_ - floor<seconds>(ticks_)).count()).substr(0, width);
        case 't':
            return named("{:%p}").substr(0, width);
        case 'z': {
            // The sign is written separately, so the parts are taken from the absolute value: -330
            // minutes gives "-05:30" for zzz.
            const int64_t offset = abs(duration_cast<minutes>(UtcOffset())).count();
            return (UtcOffset() < seconds(0) ? "-" : "+") + padded(offset / 60) +
                   (width > 2 ? ":" + padded(offset % 60) : "");
        }
        default:
            // Letters without a meaning and separators stand for themselves, as often as they
            // occur.
            return std::string(width, letter);
    }
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char first = pattern.front();
        size_t length = 0;
        if (first == '\\') {
            text += pattern.substr(1, 1);
            length = 2;
        } else if (first == '\'' || first == '"') {
            const size_t closing = std::min(pattern.find(first, 1), pattern.size());
            text += pattern.substr(1, closing - 1);
            length = closing + 1;
        } else {
            // A run of one character forms a field, so "yyyy-MM" is handled as yyyy, - and MM.
            length = std::min(pattern.find_first_not_of(first), pattern.size());
            text += FormatField(first, static_cast<int>(length));
        }
        // A lone backslash at the end or an unclosed quote gives a length past the end, which is
        // capped here.
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return text;
}

std::string DateToStr(const DateTime& date) {
    return std::to_string(date.ToBinary());
}

DateTime StrToDate(const std::string& str) {
    const std::optional<int64_t> binary = ParseNumber<int64_t>(str);
    if (!binary) throw Error("Unable to Parse date string: {}", str);
    return DateTime::FromBinary(*binary);
}

void SetPrefsDate(const std::string& key, const DateTime& value) {
    Service<Preferences>().SetString(key, DateToStr(value));
}

DateTime GetPrefsDate(const std::string& key, const DateTime& defaultValue) {
    const Preferences& preferences = Service<Preferences>();
    // The default serves only for a missing key; a stored text that is not an integer raises an
    // `Error`.
    return preferences.HasKey(key) ? StrToDate(preferences.GetString(key)) : defaultValue;
}

}  // namespace vantro
