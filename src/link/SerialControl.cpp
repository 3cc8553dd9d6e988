/*
 * Turns a serial settings text into SerialSettings and back, and gives the bits per character that
 * the link times its frames by. ParseSerialSettings first splits the text into exactly four
 * fields, then checks each one, and writes out only when all of them pass.
 */
#include "link/SerialControl.h"
#include "catalogue/NumberText.h"

#include <array>
#include <charconv>
#include <string_view>

namespace {

// Only these rates are taken: "9601,N,8,1" is refused.
constexpr std::array<int, 16> kBaudRates = {110,   300,   600,   1200,  2400,   4800,   9600,   14400,
                                            19200, 28800, 38400, 56000, 57600, 115200, 128000, 256000};

// A field of decimal digits only (no sign, no blank, no leading '+').
bool ParseDigits(std::string_view field, int& value)
{
    // Seven digits at most keeps the value below 10,000,000, well inside an int; leading zeros
    // pass, so "09600" reads as 9600.
    if (field.empty() || field.size() > 7)
        return false;
    for (char c : field)
        if (c < '0' || c > '9')
            return false;
    int v = 0;
    auto res = std::from_chars(field.data(), field.data() + field.size(), v);
    if (res.ec != std::errc() || res.ptr != field.data() + field.size())
        return false;
    value = v;
    return true;
}

}  // namespace

bool ParseSerialSettings(const std::string& strText, SerialSettings& out)
{
    std::array<std::string_view, 4> fields;
    std::string_view rest(strText);
    for (size_t i = 0; i < fields.size(); ++i) {
        size_t comma = rest.find(',');
        // Each of the first three fields must end at a comma and the fourth must have none:
        // "9600,N,8" and "9600,N,8,1,x" both fail.
        if (i + 1 < fields.size()) {
            if (comma == std::string_view::npos)
                return false;
            fields[i] = rest.substr(0, comma);
            rest.remove_prefix(comma + 1);
        } else {
            if (comma != std::string_view::npos)
                return false;
            fields[i] = rest;
        }
    }

    SerialSettings s;
    if (!ParseDigits(fields[0], s.nBaud))
        return false;
    bool bKnownBaud = false;
    for (int b : kBaudRates)
        bKnownBaud = bKnownBaud || b == s.nBaud;
    if (!bKnownBaud)
        return false;

    if (fields[1].size() != 1)
        return false;
    char p = fields[1][0];
    if (p >= 'a' && p <= 'z')
        p = static_cast<char>(p - 'a' + 'A');
    if (p != 'N' && p != 'O' && p != 'E' && p != 'M' && p != 'S')
        return false;
    s.cParity = p;

    // The length check refuses "08", which ParseDigits alone would take.
    if (fields[2].size() != 1 || !ParseDigits(fields[2], s.nDataBits) || s.nDataBits < 5 || s.nDataBits > 8)
        return false;
    if (fields[3].size() != 1 || !ParseDigits(fields[3], s.nStopBits) || (s.nStopBits != 1 && s.nStopBits != 2))
        return false;

    out = s;
    return true;
}

std::string FormatSerialSettings(const SerialSettings& s)
{
    std::string text = IntText(s.nBaud);
    text += ',';
    text += s.cParity;
    text += ',';
    // A single character is enough, since parsing allows only one digit for the data and stop
    // bits.
    text += static_cast<char>('0' + s.nDataBits % 10);
    text += ',';
    text += static_cast<char>('0' + s.nStopBits % 10);
    return text;
}

int WireBitsPerChar(const SerialSettings& s)
{
    // The data bits do not count: "9600,N,8,1" gives 11, while "9600,E,8,1", "9600,N,7,2" and
    // "9600,E,8,2" all give 12.
    return (s.cParity != 'N' || s.nStopBits == 2) ? 12 : 11;
}
