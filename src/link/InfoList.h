// The information list of the information page: twenty rows of a label
// ("Name" column) and a value ("Note" column) about the current drive, its
// connection and its live values. The rows are computed here from the frame's
// state; the page only shows the texts it is handed.
//
// Rows 4, 10 and 16 are blank separators and are never written. Without a
// current drive every other value is kInfoNoDriveText.
#pragma once

#include <array>
#include <string>

class MainFrameState;

inline constexpr int kInfoRows = 20;
inline constexpr const char* kInfoPromptText =
    "Tevanor prompt you  \n monitor equipment as the following information";
inline constexpr const char* kInfoNameColumn = "Name";
inline constexpr const char* kInfoNoteColumn = "Note";
inline constexpr const char* kInfoNoDriveText = "-----";
inline constexpr const char* kInfoProtocolText = "Modbus RTU";
inline constexpr const char* kInfoOtherText = "no";
inline constexpr const char* kInfoShutText = "shut";

// The labels of rows 0 to 19; they never change.
extern const std::array<const char*, kInfoRows> kInfoLabels;

using InfoRowTexts = std::array<std::string, kInfoRows>;

// True for the blank separator rows 4, 10 and 16.
bool IsInfoBlankRow(int row);

// raw / 10^decimals written with exactly that many decimals, the same in every
// locale (75, 1 gives "7.5"; -12, 1 gives "-1.2"; 5000, 2 gives "50.00").
std::string ScaledText(long long raw, int decimals);

// A delay countdown: "shut" when none is armed (below 0), otherwise the
// seconds followed directly by "second" ("120second").
std::string CountdownText(int seconds);

// The value texts of every row for the frame's current drive; blank rows are
// "". Without a current drive every other row is "-----".
InfoRowTexts ComputeInfoRows(MainFrameState& frame);
