/*
 * Checks the input filter for numeric edit boxes. It tests which characters a Float or Hex box
 * accepts, one at a time and as whole texts, and the caption and message shown on a refusal. It
 * also tests how ClassifyEditKey turns a key stroke into an action (insert, refuse, ignore, pass
 * on or filter a paste) plus the character that action reports. Rows are checked in loops, and the
 * character or case name is streamed into each failure message.
 */
#include "controls/EditFilter.h"

#include <gtest/gtest.h>

#include <string>

TEST(EditFilter, CharacterTable)
{
    // One character and whether each kind should take it. Float takes only the ten ASCII digits
    // and the point, and Hex only digits and a–f in either case. Signs, exponent letters,
    // separators, control codes and non-ASCII digits fail both.
    struct Case {
        char32_t ch;
        bool inFloat;
        bool inHex;
    } cases[] = {
        {U'0', true, true},   {U'5', true, true},    {U'9', true, true},   {U'.', true, false},
        {U'a', false, true},  {U'f', false, true},   {U'A', false, true},  {U'F', false, true},
        {U'g', false, false}, {U'G', false, false},  {U'x', false, false}, {U'e', false, true},
        {U'E', false, true},  {U'-', false, false},  {U'+', false, false}, {U' ', false, false},
        {U',', false, false}, {0x08, false, false},  {0x03, false, false}, {0x16, false, false},
        {0x7F, false, false}, {0x00, false, false},  {U'/', false, false}, {U':', false, false},
        {U'@', false, false}, {U'`', false, false},  {0xFF10, false, false} /* fullwidth 0 */,
        {0x0663, false, false} /* Arabic-Indic 3 */, {0x4E00, false, false},
    };
    for (const Case& c : cases) {
        // The code is streamed in hex so that a failing row names its character even when it is a
        // control code.
        EXPECT_EQ(EditAcceptsChar(EditFilterKind::Float, c.ch), c.inFloat) << std::hex << unsigned(c.ch);
        EXPECT_EQ(EditAcceptsChar(EditFilterKind::Hex, c.ch), c.inHex) << std::hex << unsigned(c.ch);
    }
    // The text checks expect no number syntax. Repeated points pass and an empty text passes,
    // while an exponent or a 0x prefix fails only because of its letter.
    EXPECT_TRUE(EditAcceptsText(EditFilterKind::Float, U"1.2.3"));
    EXPECT_TRUE(EditAcceptsText(EditFilterKind::Float, U""));
    EXPECT_FALSE(EditAcceptsText(EditFilterKind::Float, U"1e5"));
    EXPECT_TRUE(EditAcceptsText(EditFilterKind::Hex, U"b400"));
    EXPECT_FALSE(EditAcceptsText(EditFilterKind::Hex, U"0xB400"));
}

TEST(EditFilter, RefusalTexts)
{
    // Both kinds share one caption but each has its own message; the Float message is compared
    // byte for byte with the escaped literal.
    EXPECT_STREQ(kEditRefusalCaption, "Error");
    EXPECT_STREQ(EditRefusalText(EditFilterKind::Float),
                 "\xE8\xAF\xB7\xE8\xBE\x93\xE5\x85\xA5\xE6\xAD\xA3\xE7\xA1\xAE\xE6\x98\xAF\xE6\x95\xB4"
                 "\xE6\x95\xB0\xE6\x88\x96\xE5\xB0\x8F\xE6\x95\xB0\xEF\xBC\x81");
    EXPECT_STREQ(EditRefusalText(EditFilterKind::Hex), "Please input hexadecimal data!");
}

TEST(EditFilter, KeyStrokeTable)
{
    using K = EditKeyStroke;
    using A = EditKeyAction;
    // A stroke is its type, the Ctrl and Alt flags and its text; ch is the character the returned
    // action reports, or 0 when it reports none.
    struct Case {
        const char* name;
        EditFilterKind kind;
        EditKeyStroke key;
        A::Kind action;
        char32_t ch;
    } cases[] = {
        {"digit", EditFilterKind::Float, {K::Text, false, false, U"7"}, A::Insert, U'7'},
        {"point", EditFilterKind::Float, {K::Text, false, false, U"."}, A::Insert, U'.'},
        {"minus", EditFilterKind::Float, {K::Text, false, false, U"-"}, A::Refuse, U'-'},
        {"letter in numeric", EditFilterKind::Float, {K::Text, false, false, U"e"}, A::Refuse, U'e'},
        {"letter in hex", EditFilterKind::Hex, {K::Text, false, false, U"B"}, A::Insert, U'B'},
        {"g in hex", EditFilterKind::Hex, {K::Text, false, false, U"g"}, A::Refuse, U'g'},
        {"space", EditFilterKind::Hex, {K::Text, false, false, U" "}, A::Refuse, U' '},
        {"composed text", EditFilterKind::Hex, {K::Text, false, false, U"a\u00E9"}, A::Refuse, 0xE9},
        {"Backspace", EditFilterKind::Float, {K::Backspace, false, false, U"\b"}, A::Refuse, 0x08},
        {"Ctrl+Backspace", EditFilterKind::Hex, {K::Backspace, true, false, U""}, A::Refuse, 0x7F},
        {"Ctrl+C as the test tool sends it", EditFilterKind::Float, {K::Text, true, false, U"c"}, A::Refuse, 0x03},
        {"Ctrl+V as X11 sends it", EditFilterKind::Hex, {K::Text, true, false, U"\x16"}, A::Refuse, 0x16},
        {"Ctrl+Shift+Z", EditFilterKind::Float, {K::Text, true, false, U"Z"}, A::Refuse, 0x1A},
        {"Ctrl+A in hex (a hex digit)", EditFilterKind::Hex, {K::Text, true, false, U"a"}, A::Refuse, 0x01},
        {"Ctrl+1", EditFilterKind::Float, {K::Text, true, false, U"1"}, A::Ignore, 0},
        {"Alt+x", EditFilterKind::Float, {K::Text, false, true, U"x"}, A::Ignore, 0},
        {"AltGr text", EditFilterKind::Float, {K::Text, true, true, U"@"}, A::Refuse, U'@'},
        {"AltGr digit", EditFilterKind::Float, {K::Text, true, true, U"5"}, A::Insert, U'5'},
        {"Enter", EditFilterKind::Float, {K::NotACharacter, false, false, U"\r"}, A::PassOn, 0},
        {"Delete", EditFilterKind::Hex, {K::NotACharacter, false, false, U"\x7F"}, A::PassOn, 0},
        {"Shift+Insert", EditFilterKind::Hex, {K::Paste, false, false, U""}, A::FilterPaste, 0},
        {"key without text", EditFilterKind::Hex, {K::Text, false, false, U""}, A::PassOn, 0},
    };
    for (const Case& c : cases) {
        // Ctrl with a letter becomes that letter's control code (c gives 0x03, Z 0x1A, a 0x01) and
        // is refused even where the letter is a hex digit. Ctrl with a digit, and Alt alone, are
        // ignored, while Ctrl and Alt together count as plain text. Backspace is refused as 0x08,
        // or as 0x7F with Ctrl. Non-character keys and empty text pass on, and in composed text
        // the first refused character is the one reported.
        const EditKeyAction a = ClassifyEditKey(c.kind, c.key);
        EXPECT_EQ(a.kind, c.action) << c.name;
        // Both sides are cast to unsigned so that char32_t values print as numbers on failure.
        EXPECT_EQ(unsigned(a.ch), unsigned(c.ch)) << c.name;
    }
}
