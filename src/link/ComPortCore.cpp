/*
 * Moves the serial settings into the dialog's selections and back. ApplyComPortChoice writes each
 * field that differs, in the order port, data bits, stop bits, parity, baud rate, and counts the
 * writes. It asks for a reopen when a field changed or the port is closed.
 */
#include "link/ComPortCore.h"

#include "link/PortMap.h"

ComPortChoice ChoiceFromSettings(const CommSetting& set)
{
    ComPortChoice c;
    c.nPort = set.nPort;
    c.strDataBits = set.strDataBits;
    c.strStopBits = set.strStopBits;
    c.strParity = set.strParity;
    c.strBaud = set.strBaud;
    return c;
}

namespace {

// Writes a chosen text that differs; an empty choice (no selection) is no change.
int TakeText(const std::string& chosen, std::string& field)
{
    if (chosen.empty() || chosen == field)
        return 0;
    field = chosen;
    return 1;
}

}  // namespace

ComPortApply ApplyComPortChoice(const ComPortChoice& choice, CommSetting& set, bool bPortOpen)
{
    ComPortApply out;
    // A port outside 0..PortMap::kPorts - 1, such as -1 for no selection, writes nothing.
    if (choice.nPort >= 0 && choice.nPort < PortMap::kPorts && choice.nPort != set.nPort) {
        set.nPort = choice.nPort;
        ++out.nChanged;
    }
    out.nChanged += TakeText(choice.strDataBits, set.strDataBits);
    out.nChanged += TakeText(choice.strStopBits, set.strStopBits);
    out.nChanged += TakeText(choice.strParity, set.strParity);
    out.nChanged += TakeText(choice.strBaud, set.strBaud);
    // For example, when nothing changed and the port is closed, nChanged is 0 and bReopen is true.
    out.bReopen = out.nChanged > 0 || !bPortOpen;
    return out;
}
