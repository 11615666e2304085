// A date and time of day from the year 1 to 9999, and the forms in which it is shown and stored.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflect/object.h"

namespace vantro {

class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    DateTime() = default;
    // `sinceYearOne` counts in UTC for a local time too. Raises an `Error` outside the calendar.
    DateTime(Ticks sinceYearOne, Kind kind);

    static void Describe(Description<DateTime>& type);

    // By the engine's clock.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime UtcMidnight(std::chrono::year_month_day day);

    // The stored form: the ticks in the low 62 bits and the kind in the top two.
    static DateTime FromBinary(int64_t binary);
    int64_t ToBinary() const;

    DateTime AddSeconds(double seconds) const;
    Ticks operator-(const DateTime& other) const { return ticks_ - other.ticks_; }
    double SecondsSince(const DateTime& other) const;
    bool operator==(const DateTime&) const = default;

    // Runs of y, M, d, H, h (1 to 12), m, s, f (fractions), t (AM or PM) and z (offset) stand for the fields, as in
    // "yyyy-MM-dd HH:mm:ss". All else, and whatever is quoted or follows a backslash, is copied.
    std::string Format(std::string_view pattern) const;

private:
    std::chrono::seconds UtcOffset() const;
    std::string FormatField(char letter, int width) const;

    Ticks ticks_{};
    Kind kind_ = Kind::Unspecified;
};

// The date text is the stored form in decimal. Reading raises an `Error` for any other text.
std::string DateToStr(const DateTime& date);
DateTime StrToDate(const std::string& str);

void SetPrefsDate(const std::string& key, const DateTime& value);
DateTime GetPrefsDate(const std::string& key, const DateTime& defaultValue);

}  // namespace vantro
