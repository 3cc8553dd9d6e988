// Character filters of the numeric and hexadecimal edits, and how a key
// stroke maps onto the character the edit would see.
#pragma once

#include <string>

enum class EditFilterKind { Float, Hex };

// Refusal texts of the two edits; both boxes are captioned kEditRefusalCaption.
inline constexpr const char* kEditRefusalCaption = "Error";
inline constexpr const char* kFloatEditRefusal = "请输入正确是整数或小数！";
inline constexpr const char* kHexEditRefusal = "Please input hexadecimal data!";

const char* EditRefusalText(EditFilterKind kind);

// Whether the edit takes one character: the numeric edit '0'..'9' and '.',
// the hexadecimal edit '0'..'9', 'A'..'F' and 'a'..'f'. Everything else,
// control characters and anything outside plain ASCII included, is refused.
bool EditAcceptsChar(EditFilterKind kind, char32_t ch);

// Whether every character of a text is taken (an empty text is).
bool EditAcceptsText(EditFilterKind kind, const std::u32string& text);

// A key stroke as the edit's key handler sees it, stripped of the toolkit.
struct EditKeyStroke {
    enum Kind {
        NotACharacter,  // Enter, Esc, Tab, navigation, Delete, Insert, F-keys, modifiers
        Backspace,
        Paste,          // the paste key sequence without Ctrl+letter (Shift+Insert)
        Text,           // a key that produces text
    };
    Kind kind = NotACharacter;
    bool bCtrl = false;
    bool bAlt = false;
    std::u32string text;  // the produced text; for Ctrl+letter the letter
};

// What the edit does with a key stroke.
struct EditKeyAction {
    enum Kind {
        PassOn,      // default handling: never refused
        Insert,      // the character(s) are taken: default handling
        Refuse,      // refusal box, nothing changes
        FilterPaste, // the clipboard text is filtered before it goes in
        Ignore       // no character: neither taken nor refused (Ctrl+digit, Alt+letter)
    };
    Kind kind = PassOn;
    char32_t ch = 0;  // the character a refusal is about
};

// Ctrl with a letter is that letter's control character (Ctrl+C is 3),
// Backspace is 8 and Ctrl+Backspace 127; all of them are refused, so the
// edit shortcuts on Ctrl do not work in these edits. Ctrl with anything else
// and Alt with a key give no character; Ctrl+Alt (AltGr) text is typed text.
EditKeyAction ClassifyEditKey(EditFilterKind kind, const EditKeyStroke& key);
