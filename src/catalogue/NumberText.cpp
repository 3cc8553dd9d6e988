/*
 * Writes and reads numbers with <charconv>, which ignores the locale. ParseNumberText checks each
 * character itself and only then lets from_chars convert. ScaleToWhole turns a typed decimal into
 * the whole register units a drive keeps.
 */
#include "catalogue/NumberText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

std::string IntText(long long value)
{
    // 24 bytes hold any long long: at most 19 digits and a sign.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string FixedText(double value, int decimals)
{
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                   std::clamp(decimals, 0, 6));
    if (res.ec != std::errc()) return std::string();
    return std::string(buf, res.ptr);
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberParse ParseNumberText(std::string_view text, double& value)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return NumberParse::Empty;

    bool negative = false;
    // Only one leading sign is taken off before the scan, so "+-5" fails at the '-'.
    if (text.front() == '+' || text.front() == '-') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (IsDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return NumberParse::NotANumber;
    }
    if (digits == 0 || points > 1)
        return NumberParse::NotANumber;

    // from_chars does not take "5." or ".5" in every library: give it "0.5"
    // and "5" instead. It never looks at the locale.
    std::string body(text);
    if (body.back() == '.')
        body.pop_back();
    // For example, "-.5" reaches here as ".5", becomes "0.5" and ends as -0.5.
    if (body.front() == '.')
        body.insert(body.begin(), '0');
    double parsed = 0.0;
    const auto res = std::from_chars(body.data(), body.data() + body.size(), parsed);
    // Also rejects a value out of double's range and any character from_chars left unread.
    if (res.ec != std::errc() || res.ptr != body.data() + body.size())
        return NumberParse::NotANumber;
    value = negative ? -parsed : parsed;
    return NumberParse::Ok;
}

bool ScaleToWhole(double value, double factor, int& out)
{
    if (!std::isfinite(value))
        return false;
    const double scaled = value * factor;
    if (!std::isfinite(scaled))
        return false;
    const double nearest = std::round(scaled);
    // 1.05 × 100 is 105.00000000000001 in double, within 1e-6 of 105, so the result is 105; 1.057
    // × 100 is 105.7, truncated to 105, and -105.7 becomes -105.
    const double whole = std::fabs(scaled - nearest) <= 1e-6 ? nearest : std::trunc(scaled);
    // The range is checked before the cast, since casting an out-of-range double to int is
    // undefined.
    if (whole < static_cast<double>(INT_MIN) || whole > static_cast<double>(INT_MAX))
        return false;
    out = static_cast<int>(whole);
    return true;
}
