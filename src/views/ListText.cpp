#include "views/ListText.h"

#include <cstdio>

std::string TrimmedNumberText(double value, int decimals)
{
    std::string text = FixedText(value, decimals == 3 ? 3 : 2);
    // The point stops the trimming of zeros, so the whole part is never cut.
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string TimeStampText(const std::tm& local)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d  %04d-%02d-%02d", local.tm_hour, local.tm_min,
                  local.tm_sec, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return buf;
}
