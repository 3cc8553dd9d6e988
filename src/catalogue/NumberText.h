// Whole numbers as decimal text, the same in every locale.
#pragma once

#include <charconv>
#include <string>

inline std::string IntText(long long value)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}
