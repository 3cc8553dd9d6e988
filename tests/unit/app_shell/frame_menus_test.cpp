/*
 * Checks the command prompts behind the menu bar and toolbar. CommandPrompt looks up a command's
 * text and SplitPrompt cuts it into a message and a tooltip. Every menu-bar row and toolbar button
 * with a nonzero command, About excepted, must have a prompt. Each toolbar image index must also
 * fall inside ToolbarIconIds.
 */
#include <gtest/gtest.h>

#include "app/CommandIds.h"
#include "app/FrameMenus.h"

TEST(FrameMenus, PromptsSplitIntoMessageAndTip)
{
    struct Case {
        int command;
        const char* message;
        const char* tip;
    };
    // Leading and trailing blanks in the expected texts are part of the split result, and the
    // About case splits into two empty strings.
    const Case cases[] = {
        {ID_APP_EXIT, "Quit the application  ", " Quit"},
        {ID_COM_TERMINAL, "Set series ports COM terminal communication parameters on COM terminal.",
         "COM Terminal"},
        {ID_FAULT_RESET, "Reset faulty on the current inverter. ", " Reset"},
        {ID_APP_ABOUT, "", ""},
    };
    for (const auto& c : cases) {
        const auto parts = SplitPrompt(CommandPrompt(c.command));
        EXPECT_EQ(parts.strMessage, c.message) << c.command;
        EXPECT_EQ(parts.strTip, c.tip) << c.command;
    }
}

TEST(FrameMenus, EveryCommandOfTheMenuBarButAboutHasAPrompt)
{
    for (const auto& row : MenuBarRows()) {
        // Rows with command 0 are skipped, and About is left out of the prompt check.
        if (row.nCommand == 0 || row.nCommand == ID_APP_ABOUT) continue;
        EXPECT_NE(CommandPrompt(row.nCommand), nullptr) << row.strItem;
    }
    for (const auto& b : ToolbarButtons()) {
        if (b.nCommand == 0) continue;
        EXPECT_NE(CommandPrompt(b.nCommand), nullptr) << b.strText;
        ASSERT_GE(b.nImage, 0);
        ASSERT_LT(static_cast<std::size_t>(b.nImage), ToolbarIconIds().size());
    }
}
