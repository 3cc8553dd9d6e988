/*
 * Implements the character tests of the numeric and hexadecimal edits, a whole-text check built on
 * them, and the key classifier that the key handler calls for each stroke. The classifier maps a
 * stroke to pass on, insert, refuse, filter paste or ignore. Modifier handling comes first, so
 * Ctrl and Alt strokes never reach the character test.
 */
#include "controls/EditFilter.h"

const char* EditRefusalText(EditFilterKind kind)
{
    return kind == EditFilterKind::Float ? kFloatEditRefusal : kHexEditRefusal;
}

bool EditAcceptsChar(EditFilterKind kind, char32_t ch)
{
    if (ch >= U'0' && ch <= U'9')
        return true;
    if (kind == EditFilterKind::Float)
        return ch == U'.';
    return (ch >= U'A' && ch <= U'F') || (ch >= U'a' && ch <= U'f');
}

bool EditAcceptsText(EditFilterKind kind, const std::u32string& text)
{
    for (char32_t ch : text)
        if (!EditAcceptsChar(kind, ch))
            return false;
    return true;
}

EditKeyAction ClassifyEditKey(EditFilterKind kind, const EditKeyStroke& key)
{
    switch (key.kind) {
    case EditKeyStroke::NotACharacter:
        return {EditKeyAction::PassOn, 0};
    case EditKeyStroke::Backspace:
        // Backspace is always refused, carrying 8, or 127 when Ctrl is held.
        return {EditKeyAction::Refuse, key.bCtrl ? char32_t{0x7F} : char32_t{0x08}};
    case EditKeyStroke::Paste:
        return {EditKeyAction::FilterPaste, 0};
    case EditKeyStroke::Text:
        break;
    }
    if (key.text.empty())
        return {EditKeyAction::PassOn, 0};
    const char32_t first = key.text.front();
    if (key.bCtrl && !key.bAlt) {
        if ((first >= U'a' && first <= U'z') || (first >= U'A' && first <= U'Z'))
            return {EditKeyAction::Refuse, first & 0x1Fu};
        if (first < 0x20 || first == 0x7F)
            return {EditKeyAction::Refuse, first};
        // Ctrl with a digit or a sign gives no character.
        return {EditKeyAction::Ignore, 0};
    }
    if (key.bAlt && !key.bCtrl)
        return {EditKeyAction::Ignore, 0};
    // Every produced character is tested and the first failing one is reported, while an accepted
    // stroke reports only its first character.
    for (char32_t ch : key.text)
        if (!EditAcceptsChar(kind, ch))
            return {EditKeyAction::Refuse, ch};
    return {EditKeyAction::Insert, first};
}
