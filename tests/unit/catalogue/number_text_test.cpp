// Typed numbers: the one grammar every number typed for a drive goes through,
// and the scaling of a typed value to whole register units.
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>

#include "catalogue/NumberText.h"

namespace {

struct ParseCase {
    const char* text;
    NumberParse result;
    double value;  // checked only for Ok
};

// These rows define the accepted grammar. Blanks, tabs and line ends may surround the number, with
// one optional sign and digits holding at most one point. At least one digit is needed in all. An
// exponent, comma, hex prefix, inner blank, inf or nan is refused.
const ParseCase kParseCases[] = {
    {"12", NumberParse::Ok, 12.0},
    {"  12.5  ", NumberParse::Ok, 12.5},
    {"-3.25", NumberParse::Ok, -3.25},
    {"+7", NumberParse::Ok, 7.0},
    {".5", NumberParse::Ok, 0.5},
    {"5.", NumberParse::Ok, 5.0},
    {"-.5", NumberParse::Ok, -0.5},
    {"0.29", NumberParse::Ok, 0.29},
    {"\t1.05\r\n", NumberParse::Ok, 1.05},
    {"", NumberParse::Empty, 0},
    {"   ", NumberParse::Empty, 0},
    {"abc", NumberParse::NotANumber, 0},
    {"1,5", NumberParse::NotANumber, 0},
    {"12abc", NumberParse::NotANumber, 0},
    {"1e3", NumberParse::NotANumber, 0},
    {".", NumberParse::NotANumber, 0},
    {"-", NumberParse::NotANumber, 0},
    {"1.2.3", NumberParse::NotANumber, 0},
    {"1 2", NumberParse::NotANumber, 0},
    {"--1", NumberParse::NotANumber, 0},
    {"0x10", NumberParse::NotANumber, 0},
    {"inf", NumberParse::NotANumber, 0},
    {"nan", NumberParse::NotANumber, 0},
};

TEST(NumberText, ParseTable)
{
    for (const ParseCase& c : kParseCases) {
        // v starts at -999 so the check below can show that a failed parse leaves the output
        // untouched.
        double v = -999.0;
        EXPECT_EQ(ParseNumberText(c.text, v), c.result) << '"' << c.text << '"';
        if (c.result == NumberParse::Ok)
            EXPECT_DOUBLE_EQ(v, c.value) << '"' << c.text << '"';
        else
            EXPECT_EQ(v, -999.0) << '"' << c.text << '"';
    }
}

TEST(NumberText, ParseIgnoresACommaDecimalLocale)
{
    // The current locale is saved and restored afterwards so later tests keep it. If the comma
    // locale is missing, the test is skipped before anything is changed.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        GTEST_SKIP() << "no comma-decimal locale";
    double v = 0;
    // The point stays the decimal separator under a comma-decimal locale, and the comma stays
    // refused.
    EXPECT_EQ(ParseNumberText("1.5", v), NumberParse::Ok);
    EXPECT_DOUBLE_EQ(v, 1.5);
    EXPECT_EQ(ParseNumberText("1,5", v), NumberParse::NotANumber);
    std::setlocale(LC_ALL, old.c_str());
}

struct ScaleCase {
    double value;
    double factor;
    bool ok;
    int whole;
};

const ScaleCase kScaleCases[] = {
    {1.05, 100, true, 105},    {0.29, 100, true, 29},    {0.53, 100, true, 53},
    {655.35, 100, true, 65535}, {3.999, 1, true, 3},     {-3.999, 1, true, -3},
    {1.105, 1000, true, 1105}, {0.39, 100, true, 39},    {50, 100, true, 5000},
    {1e12, 100, false, 0},     {-1e12, 1, false, 0},
    {std::numeric_limits<double>::infinity(), 1, false, 0},
    {std::numeric_limits<double>::quiet_NaN(), 1, false, 0},
};

TEST(NumberText, ScaleTable)
{
    for (const ScaleCase& c : kScaleCases) {
        int out = -7;
        EXPECT_EQ(ScaleToWhole(c.value, c.factor, out), c.ok) << c.value;
        EXPECT_EQ(out, c.ok ? c.whole : -7) << c.value;
    }
}

TEST(NumberText, EveryOneDecimalValueScalesToItsOwnUnits)
{
    // 0.0 .. 655.3 typed with one decimal: never a step low or high.
    for (int tenths = 0; tenths <= 6553; ++tenths) {
        // Builds each text, such as 65.3 from a tenths count of 653, so the loop covers every
        // one-decimal value up to 655.3. Its result, 65530, must equal tenths * 10.
        const std::string text = IntText(tenths / 10) + "." + IntText(tenths % 10);
        double v = 0;
        ASSERT_EQ(ParseNumberText(text, v), NumberParse::Ok);
        int out = 0;
        ASSERT_TRUE(ScaleToWhole(v, 100, out));
        EXPECT_EQ(out, tenths * 10) << text;
    }
}

}  // namespace
