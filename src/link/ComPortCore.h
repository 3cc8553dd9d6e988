// What the COM settings dialog decides, apart from its window. The dialog
// shows the frame's serial settings (m_CommSet) in five lists; OK reads the
// lists back and compares field by field, in the order port, data bits, stop
// bits, parity, baud rate, writing each field that differs. The master is
// asked once (m_bReopenPort) to reopen its port when a field changed, and
// also when its port is closed: OK is how the user retries a port that will
// not come back by itself. Cancel leaves the settings alone.
#pragma once

#include <string>

#include "app/CommSetting.h"

// The lists' selections: a port index 0..7 (-1 without a selection) and the
// selected entries' texts ("" without a selection).
struct ComPortChoice {
    int nPort = -1;
    std::string strBaud;
    std::string strStopBits;
    std::string strDataBits;
    std::string strParity;
};

// What OK did.
struct ComPortApply {
    int nChanged = 0;      // fields written into the settings
    bool bReopen = false;  // the master is asked to reopen its port
};

// The selections that show set (OnInitDialog).
ComPortChoice ChoiceFromSettings(const CommSetting& set);

// OnOK: writes each chosen value that differs into set. A list without a
// selection writes nothing: it never leaves a setting the port cannot be
// opened with. bPortOpen: whether the master's port is open now.
ComPortApply ApplyComPortChoice(const ComPortChoice& choice, CommSetting& set, bool bPortOpen);
