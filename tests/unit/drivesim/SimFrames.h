// Request frames for the simulated line's tests.
#pragma once

#include "drivesim/Frame.h"

#include <cstdint>
#include <initializer_list>

namespace simtest {

using drivesim::Bytes;

// Builds a read request of address, function 0x03, big-endian start register and count, then the
// CRC from AppendCrc. For example, ReadFrame(1, 0x3210, 11) starts 01 03 32 10 00 0B.
inline Bytes ReadFrame(int address, int reg, int count)
{
    Bytes f{static_cast<std::uint8_t>(address), 0x03, static_cast<std::uint8_t>(reg >> 8),
            static_cast<std::uint8_t>(reg & 0xFF), static_cast<std::uint8_t>(count >> 8),
            static_cast<std::uint8_t>(count & 0xFF)};
    drivesim::AppendCrc(f);
    return f;
}

// Builds a multi-register write: 7 header bytes with count n and byte count 2n, each word high
// byte first, then the CRC. A single word gives 7 + 2 + 2 = 11 bytes.
inline Bytes WriteFrame(int address, int reg, std::initializer_list<int> words)
{
    const auto n = static_cast<int>(words.size());
    Bytes f{static_cast<std::uint8_t>(address), 0x10, static_cast<std::uint8_t>(reg >> 8),
            static_cast<std::uint8_t>(reg & 0xFF), 0, static_cast<std::uint8_t>(n),
            static_cast<std::uint8_t>(2 * n)};
    for (int w : words) {
        // The mask keeps the low 16 bits, so a negative word is sent in two's complement.
        f.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFF));
        f.push_back(static_cast<std::uint8_t>(w & 0xFF));
    }
    drivesim::AppendCrc(f);
    return f;
}

}  // namespace simtest
