// Number and time texts of the list view and the edit dialog.
#include <gtest/gtest.h>

#include <clocale>

#include "views/ListText.h"

namespace {

// One row of the trim table: the value, the number of decimals asked for, and the exact text
// TrimmedNumberText must return for them.
struct TrimCase {
    double value;
    int decimals;
    const char* text;
};

// Trailing zeros and a bare point are dropped, so 50.0 at two decimals gives "50". A negative
// value that rounds to zero keeps its sign, so -0.001 gives "-0". The f entries carry float
// rounding into the double argument, so 1.005f at two decimals comes out "1" while 1.105f comes
// out "1.11".
const TrimCase kTrimCases[] = {
    {50.0, 2, "50"},      {0.5, 2, "0.5"},     {12.34, 2, "12.34"},  {100.0, 2, "100"},
    {0.0, 2, "0"},        {-0.001, 2, "-0"},   {12.5, 1, "12.5"},    {7.0, 0, "7"},
    {650.0, 2, "650"},    {0.05, 2, "0.05"},   {-12.5, 1, "-12.5"},  {1.005f, 2, "1"},
    // Three decimals keep the third digit; the others stay at two.
    {1.105f, 3, "1.105"}, {1.105f, 2, "1.11"},  {0.001f, 3, "0.001"}, {30.0f, 3, "30"},
    {65.535f, 3, "65.535"}, {1.1f, 3, "1.1"},  {0.0f, 3, "0"},
};

TEST(ListText, TrimmedNumberText)
{
    // The value and decimals are streamed into any failure message, so the failing row can be told
    // apart.
    for (const TrimCase& c : kTrimCases)
        EXPECT_EQ(TrimmedNumberText(c.value, c.decimals), c.text) << c.value << " / " << c.decimals;
}

// Unlike the trimmed text, FixedText keeps every requested decimal, as in "380.0", and keeps the
// sign of a negative value that rounds to zero.
TEST(ListText, FixedTextRoundsLikePrintf)
{
    EXPECT_EQ(FixedText(50.0, 2), "50.00");
    EXPECT_EQ(FixedText(12.3, 1), "12.3");
    EXPECT_EQ(FixedText(380.0, 1), "380.0");
    EXPECT_EQ(FixedText(-0.001, 2), "-0.00");
    EXPECT_EQ(FixedText(7.5, 2), "7.50");
}

TEST(ListText, TextsIgnoreTheLocale)
{
    // A null second argument only queries the locale. The name is copied into a string because the
    // next setlocale call may overwrite the returned text.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old != nullptr ? old : "C";
    // Tries two German locale names, whose decimal separator is a comma. If neither is installed,
    // the test is skipped rather than passing under the C locale, where it would prove nothing.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr && std::setlocale(LC_ALL, "de_DE") == nullptr)
        GTEST_SKIP() << "no comma-decimal locale";
    EXPECT_EQ(TrimmedNumberText(0.5, 2), "0.5");
    EXPECT_EQ(FixedText(12.3, 1), "12.3");
    // Restores the saved locale so later tests run under the one they started with; the EXPECTs
    // above are non-fatal, so this line is reached even after a failure.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(ListText, TimeStamp)
{
    // tm_year counts from 1900 and tm_mon from zero, so these fields mean 3 February 2024 at
    // 09:05:07. The expected text puts the zero-padded time first, then two spaces, then the date.
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    EXPECT_EQ(TimeStampText(t), "09:05:07  2024-02-03");
}

}  // namespace
