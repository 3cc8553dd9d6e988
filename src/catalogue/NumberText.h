// Numbers as text, the same in every locale: whole and fixed-point numbers
// written as decimal text, typed numbers read by one grammar, and typed
// values scaled to the whole register units a drive stores.
#pragma once

#include <string>
#include <string_view>

std::string IntText(long long value);

// value with exactly `decimals` digits after the point (0 to 6), as "%.Nf"
// prints it: correctly rounded, "-0.00" for a small negative value.
std::string FixedText(double value, int decimals);

// What ParseNumberText made of a text.
enum class NumberParse {
    Ok,          // a complete number; the value is set
    Empty,       // nothing but blanks
    NotANumber,  // anything else; the value is left alone
};

// The grammar of every number the user types for a drive (parameter values,
// references): blanks around, an optional sign, digits with an optional
// fraction (".5" and "5." are numbers, "." is not), no exponent, no other
// character ("1,5", "12abc" and "1e3" are not numbers).
NumberParse ParseNumberText(std::string_view text, double& value);

// Scales a typed value to whole units of 10^-decimals (factor = 10^decimals):
// a result within 1e-6 of a whole number is that number ("1.05" x 100 is 105,
// "0.29" x 100 is 29), any other is truncated toward zero. False when the
// value or the result is not finite or lies beyond int; out is then unchanged.
bool ScaleToWhole(double value, double factor, int& out);
