// The simulated drive line: several drives at their slave addresses on one
// RS-485 line. A complete request frame goes in, the reply comes out as timed
// pieces (fault knobs applied), ready to be written to a pseudo-terminal or
// fed to an in-process fake of the serial port.
//
// In-process use, one request at a time:
//
//     drivesim::Line line({9600});
//     line.AddDrive({.nAddress = 1, .nIdentity = 0x1101});
//     drivesim::Reply r = line.HandleFrame(frame.data(), frame.size());
//     for (const drivesim::Chunk& c : r) { /* after c.nDelayMs, deliver c.bytes */ }
//     line.Advance(50);  // the drives' time moves on by 50 ms
//
// Timing lives only in the chunks' delays; the line itself never waits.
#pragma once

#include "drivesim/Drive.h"

#include <memory>
#include <string>
#include <vector>

namespace drivesim {

struct LineConfig {
    int nBaud = 9600;              // paces the babble; wire times
    int nFreeArea = 0;             // free-area registers served by every drive
    bool bStrictReadOnly = false;  // writes to read-only registers answer exception 04
    std::uint32_t nSeed = 0x2545F491u;  // the start of the noise and the knobs' chances
};

struct LineCounters {
    unsigned nFrames = 0;      // frames handed to the line
    unsigned nBadFrames = 0;   // too short or with a wrong CRC: no reply
    unsigned nBroadcasts = 0;  // address 0: no reply, no effect
    unsigned nNoDrive = 0;     // no drive at the address: no reply
};

class Line {
public:
    explicit Line(const LineConfig& config = {});

    const LineConfig& Config() const { return m_config; }

    // Adds a drive; the line's free area and strict switch are applied to it.
    // Returns nullptr when the address is outside 1..247 or already taken.
    Drive* AddDrive(DriveConfig config);
    Drive* Find(int address);
    const std::vector<std::unique_ptr<Drive>>& Drives() const { return m_drives; }

    // One complete request frame, address to CRC. Silence (an empty reply) on
    // a bad CRC, a frame for no drive here, or a broadcast.
    Reply HandleFrame(const std::uint8_t* frame, std::size_t len);
    Reply HandleFrame(const Bytes& frame) { return HandleFrame(frame.data(), frame.size()); }

    // Moves every drive's time on by ms.
    void Advance(int ms);

    const LineCounters& Counters() const { return m_counters; }

private:
    LineConfig m_config;
    std::vector<std::unique_ptr<Drive>> m_drives;
    LineCounters m_counters;
    std::uint32_t m_nSeed;
};

}  // namespace drivesim
