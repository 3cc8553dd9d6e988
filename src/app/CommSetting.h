// Serial settings of the Modbus master's port, as the frame holds them.
#pragma once

#include <string>

struct CommSetting {
    int nPort = 0;                  // 0-based index of "COM1" .. "COM8"
    std::string strDataBits = "8";  // "7" or "8"
    std::string strStopBits = "1";  // "1" or "2"
    std::string strBaud = "9600";   // "1200" .. "115200"
    std::string strParity = "N";    // "N", "O" or "E"
};
