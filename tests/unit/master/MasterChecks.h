// Checks and set-ups the master's tests share on top of MasterFixture.h.
#pragma once

#include "MasterFixture.h"

#include <gtest/gtest.h>

namespace mastertest {

// Every parameter of the drive's set equals the simulator's register.
inline void ExpectParamsEqualSim(const CStandInfo& d, drivesim::Drive& sim)
{
    int checked = 0;
    for (int g = 0; g < d.GetGroupCount(); ++g)
        for (int i = 0; i < d.GetGroupSize(g); ++i) {
            uint16_t w = 0;
            ASSERT_TRUE(sim.Peek(static_cast<uint16_t>((g << 8) | i), w));
            ASSERT_EQ(d.GetParam(g, i) & 0xFFFF, w) << d.GetParamCode(g, i);
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

// Two simulated drives listed and loaded, "a" (QM25 at address 1) and "b"
// (QM150 at 2), each polled twice in turn: a's visit comes next.
inline void ListTwoPolledDrives(Master& m)
{
    m.AddSimDrive(1, kQM25);
    m.AddSimDrive(2, kQM150);
    m.AddLoaded("a", 1, kQM25);
    m.AddLoaded("b", 2, kQM150);
    m.Ticks(8);
}

}  // namespace mastertest
