// The CRC-16 of Modbus RTU: start 0xFFFF, reflected polynomial 0xA001, no
// final XOR; sent low byte first. Over a whole frame, its own two CRC bytes
// included, it comes to 0.
#pragma once

#include <cstdint>

inline uint16_t ModbusCrcStep(uint16_t crc, uint8_t byte)
{
    crc = static_cast<uint16_t>(crc ^ byte);
    for (int bit = 0; bit < 8; ++bit) {
        const bool lsb = (crc & 1u) != 0;
        crc = static_cast<uint16_t>(crc >> 1);
        if (lsb)
            crc = static_cast<uint16_t>(crc ^ 0xA001u);
    }
    return crc;
}

inline uint16_t ModbusCrc(const uint8_t* pData, int nLen)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < nLen; ++i)
        crc = ModbusCrcStep(crc, pData[i]);
    return crc;
}
