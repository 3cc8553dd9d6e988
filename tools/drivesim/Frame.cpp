/*
 * Computes the Modbus CRC-16 that signs replies and checks requests, works out from a request's
 * first bytes how long its frame will be so a reader knows when it is complete, and turns
 * character counts into wire time at a baud rate.
 */
#include "drivesim/Frame.h"

#include <cmath>

namespace drivesim {

std::uint16_t Crc16(const std::uint8_t* data, std::size_t len)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < len; ++i) {
        crc = static_cast<std::uint16_t>(crc ^ data[i]);
        for (int bit = 0; bit < 8; ++bit) {
            const bool lsb = (crc & 1u) != 0;
            crc = static_cast<std::uint16_t>(crc >> 1);
            if (lsb)
                crc = static_cast<std::uint16_t>(crc ^ 0xA001u);
        }
    }
    return crc;
}

void AppendCrc(Bytes& frame)
{
    const std::uint16_t crc = Crc16(frame.data(), frame.size());
    frame.push_back(static_cast<std::uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<std::uint8_t>(crc >> 8));
}

bool CrcOk(const std::uint8_t* data, std::size_t len)
{
    // An address, a function code and two CRC bytes are the least a frame can hold.
    if (len < 4)
        return false;
    const std::uint16_t crc = Crc16(data, len - 2);
    return data[len - 2] == (crc & 0xFF) && data[len - 1] == (crc >> 8);
}

int RequestLength(const std::uint8_t* data, std::size_t have)
{
    if (have < 2)
        return 0;
    switch (data[1]) {
    case 0x03:  // address, function, register, count, CRC
        return 8;
    case 0x10:  // address, function, register, count, byte count, data, CRC
        if (have < 7)
            return 0;
        // data[6] is the byte count: seven header bytes, the data, then two CRC bytes, so a byte
        // count of 4 gives 13.
        return 9 + data[6];
    default:
        return -1;
    }
}

double CharTimeMs(int baud)
{
    if (baud <= 0)
        baud = 9600;
    return 11.0 * 1000.0 / baud;
}

int WireTimeMs(std::size_t n, int baud)
{
    // Eight characters at 9600 baud take about 9.17 ms, which rounds up to 10; the small
    // subtraction keeps float error from rounding a whole result up one more.
    return static_cast<int>(std::ceil(static_cast<double>(n) * CharTimeMs(baud) - 1e-9));
}

}  // namespace drivesim
