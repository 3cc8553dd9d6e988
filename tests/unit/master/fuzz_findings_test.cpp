// Cases the master's fuzz target (tests/fuzz/master_line_fuzz.cpp) found,
// kept as plain tests; each input is also a seed in tests/fuzz/corpus/master_line.
#include "MasterFixture.h"

using namespace mastertest;

namespace {

// A drive removed and, before the next tick, a drive of the same name added
// into the freed record: the running operation is the old drive's and ends
// (logged as cancelled), whatever the new drive is called.
struct ReaddCase {
    const char* name;       // of the drive added in between
    int address;
    uint16_t identity;
};
constexpr ReaddCase kReaddCases[] = {
    {"a", 3, kQM150},  // the same name, another drive
    {"a", 1, kQM25},   // the same name, address and series
    {"c", 3, kQM150},  // another name
};

}  // namespace

TEST(FuzzFindings, OperationEndsWhenItsRecordIsGivenToADriveOfTheSameName)
{
    for (const ReaddCase& c : kReaddCases) {
        SCOPED_TRACE(c.name + std::string(" at ") + std::to_string(c.address));
        Master m;
        m.AddSimDrive(1, kQM25);
        m.AddSimDrive(3, kQM150);
        m.AddListed("a", 1, kQM25, true);
        ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("a start lead-in datas."); }, 20));
        m.Ticks(3);
        ASSERT_EQ(m.core.m_bUploading, 1);
        ASSERT_TRUE(m.host.frame.RemoveInverterAt(0));
        CStandInfo& added = m.AddListed(c.name, c.address, c.identity, false);
        ASSERT_EQ(&added, &m.host.frame.m_Inverter[0]);
        m.Ticks(1);
        EXPECT_TRUE(m.host.HasLog("a removed from the list, lead-in datas cancelled."));
        EXPECT_EQ(m.core.m_bUploading, 0);
        const size_t from = m.port.sent.size();
        m.Ticks(30);
        // The new drive is only polled: the old upload's groups are not read
        // into its record, nor is it marked as loaded.
        EXPECT_EQ(added.m_bParamsLoaded, 0);
        for (size_t i = from; i < m.port.sent.size(); ++i)
            EXPECT_EQ(Reg(m.port.sent[i].bytes), 0x3210) << Hex(m.port.sent[i].bytes);
    }
}
