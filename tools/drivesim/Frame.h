// Byte-level Modbus RTU helpers of the simulated drive line: its own CRC-16,
// request framing by function code and length, and wire times.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace drivesim {

using Bytes = std::vector<std::uint8_t>;

// The simulator's own slave address range (it shares no code with the master).
inline constexpr int kFirstAddress = 1;
inline constexpr int kLastAddress = 247;

// Modbus CRC-16: start 0xFFFF, reflected polynomial 0xA001, no final XOR.
std::uint16_t Crc16(const std::uint8_t* data, std::size_t len);

// Appends the CRC of the whole vector, low byte first.
void AppendCrc(Bytes& frame);

// True when the frame is at least 4 bytes long and its trailing CRC matches.
bool CrcOk(const std::uint8_t* data, std::size_t len);

// Length of the request that starts at data[0], as far as its function code
// and byte count tell: 0 while more bytes are needed to know, -1 for a
// function whose length is unknown (the frame then ends by silence), else the
// total length of the frame including its CRC.
int RequestLength(const std::uint8_t* data, std::size_t have);

// Time of one character on the wire in milliseconds (11 bits a character).
double CharTimeMs(int baud);

// Time of n characters on the wire in whole milliseconds, rounded up.
int WireTimeMs(std::size_t n, int baud);

}  // namespace drivesim
