// The main window's menu bar, command prompts and toolbar as data; the window
// builds its menus and buttons from these tables.
#pragma once

#include <cstddef>
#include <span>
#include <string>

// One row of the menu bar. A row with a title starts a new top-level menu; a row
// whose command is 0 is a separator. Item texts keep their "&" mnemonics and the
// "\t" before the shortcut label shown at the right.
struct MenuRow {
    const char* strMenu;  // title of a new menu, or nullptr to stay in the current one
    const char* strItem;  // item text, nullptr for a separator
    int nCommand;         // 0 for a separator
};

std::span<const MenuRow> MenuBarRows();

// Prompt of a command: the part before the line break goes to the status bar's
// message pane, the part after it is the toolbar tool tip. nullptr when the
// command has none.
const char* CommandPrompt(int nCommand);
// The two parts of a prompt ("" when the command has no prompt or no part).
struct PromptParts {
    std::string strMessage;
    std::string strTip;
};
PromptParts SplitPrompt(const char* strPrompt);

// One toolbar position: a command 0 is a separator.
struct ToolbarButton {
    int nCommand;
    const char* strText;
    int nImage;  // index into ToolbarIconIds()
};

std::span<const ToolbarButton> ToolbarButtons();
// Icon resources of the toolbar images 0 .. 11, in image-list order.
std::span<const int> ToolbarIconIds();
