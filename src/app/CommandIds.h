// Command identifiers of the main window's menu, toolbar and accelerators.
#pragma once

enum CommandId : int {
    ID_FILE_NEW = 57600,          // "Connection setup" in this program
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    ID_VIEW_CONTROL = 59408,
    ID_VIEW_INFORMATION = 59409,
    ID_VIEW_WAVE = 59411,
    ID_COM_TERMINAL = 32771,
    ID_DISCONNECT = 32779,
    ID_RUN_INVERTER = 32788,
    ID_STOP_INVERTER = 32789,
    ID_FAULT_RESET = 32790,
    ID_CONTROL_SETTING = 32795,
    ID_COMTEST_TOOL = 32798,
};
