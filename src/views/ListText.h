// Texts of the main list view and the parameter edit dialog: the trimmed
// number text of parameter values and limits, and the time stamp. The same in
// every locale. Fixed-point numbers are FixedText of catalogue/NumberText.h.
#pragma once

#include <ctime>
#include <string>

#include "catalogue/NumberText.h"

// The trimmed number text of a parameter value or limit: "%.2f" (or "%.3f"
// for a parameter with three decimals), then every trailing '0' and a
// trailing '.' removed. 50.00 gives "50", 0.50 gives "0.5", 1.105 with three
// decimals "1.105"; the digits before the point always stay.
std::string TrimmedNumberText(double value, int decimals = 2);

// "%H:%M:%S  %Y-%m-%d" of a broken-down local time (two blanks between).
std::string TimeStampText(const std::tm& local);
