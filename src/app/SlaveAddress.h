// The slave addresses of a Modbus RTU line: 1 to 247 (0 is broadcast, 248 to
// 255 are reserved). The bus scan's range and every frame the master builds
// keep within them.
#pragma once

inline constexpr int kFirstSlaveAddress = 1;
inline constexpr int kLastSlaveAddress = 247;

inline constexpr bool IsSlaveAddress(int address)
{
    return address >= kFirstSlaveAddress && address <= kLastSlaveAddress;
}
