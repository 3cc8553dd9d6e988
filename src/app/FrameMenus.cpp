/*
 * Holds the main window's menu, prompt and toolbar tables as constant arrays and hands them out as
 * spans or by lookup; SplitPrompt turns a prompt into its status-bar and tool-tip parts.
 */
#include "app/FrameMenus.h"

#include <utility>

#include "app/CommandIds.h"

namespace {

// Rows are read in order: each titled row opens the next top-level menu, and the untitled rows
// after it belong to that menu, so moving a row moves its item between menus.
constexpr MenuRow kMenuRows[] = {
    {"File(&F)", "Save(&S)\tCtrl+S", ID_FILE_SAVE},
    {nullptr, "Save as(&A)...", ID_FILE_SAVE_AS},
    {nullptr, nullptr, 0},
    {nullptr, "Quit", ID_APP_EXIT},
    {"Control(&C)", "Communication terminal(&C)...", ID_COM_TERMINAL},
    {nullptr, "Control setting(&P)...", ID_CONTROL_SETTING},
    {nullptr, nullptr, 0},
    {nullptr, "Connection setup(&N)\tCtrl+N", ID_FILE_NEW},
    {nullptr, "Disconnect&X)\tCtrl+X", ID_DISCONNECT},
    {nullptr, nullptr, 0},
    {nullptr, "Run inverter(&Y)\tCtrl+Y", ID_RUN_INVERTER},
    {nullptr, "Stop inverter(&S)\tCtrl+S", ID_STOP_INVERTER},
    {nullptr, "Faulty reset(&R)\tCtrl+R", ID_FAULT_RESET},
    {"Display(&D)", "Toolbar(&T)", ID_VIEW_TOOLBAR},
    {nullptr, "Status bar(&S)", ID_VIEW_STATUS_BAR},
    {nullptr, nullptr, 0},
    {nullptr, "Information(&O)", ID_VIEW_INFORMATION},
    {nullptr, "Control(&C)", ID_VIEW_CONTROL},
    {nullptr, "Wave(&W)", ID_VIEW_WAVE},
    {"Help(&H)", nullptr, 0},
    {nullptr, "ComTest Tool", ID_COMTEST_TOOL},
    {nullptr, "About Kestrav(&A)...", ID_APP_ABOUT},
};

// Each prompt holds one line break between the status-bar message and the tool tip; commands
// missing here, such as ID_APP_ABOUT, get no prompt.
constexpr std::pair<int, const char*> kPrompts[] = {
    {ID_FILE_SAVE, "Save the note.\n Save"},
    {ID_FILE_SAVE_AS, "Save the moving test as another new name\n Save as"},
    {ID_APP_EXIT, "Quit the application  \n Quit"},
    {ID_COM_TERMINAL,
     "Set series ports COM terminal communication parameters on COM terminal.\nCOM Terminal"},
    {ID_CONTROL_SETTING, "Inverter control parameter setting\n Control setting"},
    {ID_FILE_NEW, "Connect one or more inverters \n Connect"},
    {ID_DISCONNECT, "Disconnect current selected inverter.\n Disconnect"},
    {ID_RUN_INVERTER, "Run current the selected inverter.\n Run"},
    {ID_STOP_INVERTER, "Stop current the selected inverter.\n Stop"},
    {ID_FAULT_RESET, "Reset faulty on the current inverter. \n Reset"},
    {ID_VIEW_TOOLBAR, "Display or hide toolbar\n Display or hide toolbar"},
    {ID_VIEW_STATUS_BAR, "Display or hide status bar\n Display or hide status bar"},
    {ID_VIEW_INFORMATION, "Display or hide information window. \n Information"},
    {ID_VIEW_CONTROL, "Display or hide control window.\n Control"},
    {ID_VIEW_WAVE, "Display or hide wave window\n Wave"},
    {ID_COMTEST_TOOL, "Run ComTest tool. \n ComTest"},
};

// nImage indexes kIconIds, so every image number here must stay below its 12 entries; separators
// use command 0 and image -1.
constexpr ToolbarButton kButtons[] = {
    {ID_FILE_NEW, "Connection", 0},
    {ID_COM_TERMINAL, "Terminal", 7},
    {ID_CONTROL_SETTING, "Set", 11},
    {ID_FILE_SAVE, "Save", 2},
    {0, nullptr, -1},
    {ID_VIEW_INFORMATION, "Information", 5},
    {ID_VIEW_CONTROL, "Control", 3},
    {ID_VIEW_WAVE, "Wave", 6},
    {0, nullptr, -1},
    {ID_FAULT_RESET, "Reset", 8},
    {ID_RUN_INVERTER, "Run", 9},
    {ID_STOP_INVERTER, "Stop", 10},
};

constexpr int kIconIds[] = {198, 199, 200, 202, 203, 204, 205, 207, 216, 217, 218, 227};

}  // namespace

std::span<const MenuRow> MenuBarRows() { return kMenuRows; }

const char* CommandPrompt(int nCommand)
{
    // A linear search over the prompt table; the first matching id wins.
    for (const auto& [id, text] : kPrompts) {
        if (id == nCommand) return text;
    }
    return nullptr;
}

PromptParts SplitPrompt(const char* strPrompt)
{
    PromptParts parts;
    if (strPrompt == nullptr) return parts;
    const std::string prompt(strPrompt);
    const auto nl = prompt.find('\n');
    // With no line break, nl is npos and the whole prompt becomes the message. Blanks around the
    // break are kept, so "Run current the selected inverter.\n Run" gives the tip " Run".
    parts.strMessage = prompt.substr(0, nl);
    if (nl != std::string::npos) parts.strTip = prompt.substr(nl + 1);
    return parts;
}

std::span<const ToolbarButton> ToolbarButtons() { return kButtons; }

std::span<const int> ToolbarIconIds() { return kIconIds; }
