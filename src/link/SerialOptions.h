// The choices the COM settings dialog and the serial test terminal offer for
// a port's line settings, in the order their lists show them, and how a list
// finds the entry that shows a setting. The port names are the catalogue's
// "COM1" .. "COM8" (GetComPortText).
#pragma once

#include <array>
#include <string>

inline constexpr std::array<const char*, 8> g_strBaudRates = {"1200",  "2400",  "4800",  "9600",
                                                              "19200", "38400", "57600", "115200"};
inline constexpr std::array<const char*, 2> g_strDataBitsList = {"7", "8"};
inline constexpr std::array<const char*, 2> g_strStopBitsList = {"1", "2"};
inline constexpr std::array<const char*, 3> g_strParityList = {"N", "O", "E"};

// Index of the first entry that begins with strText (an empty text matches
// the first entry); -1 when none does.
template <size_t N>
int FindEntryStartingWith(const std::array<const char*, N>& entries, const std::string& strText)
{
    for (size_t i = 0; i < N; ++i)
        if (std::string(entries[i]).rfind(strText, 0) == 0)
            return static_cast<int>(i);
    return -1;
}

// The entry at nIndex, or "" when nIndex is outside the table (a list
// without a selection).
template <size_t N>
std::string EntryAt(const std::array<const char*, N>& entries, int nIndex)
{
    if (nIndex < 0 || static_cast<size_t>(nIndex) >= N)
        return std::string();
    return entries[static_cast<size_t>(nIndex)];
}
