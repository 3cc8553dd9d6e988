// What the master does with an import: the imported values are the ones the
// download writes, even when a monitor-window read or a group refresh was
// under way or due when the import asked for the download; and the register
// block names the drive whose visit took it.
#include "../master/MasterChecks.h"

using namespace mastertest;

namespace {

struct ImportCase {
    const char* name;
    bool bWindow;    // the monitor window polls F0-00 (else the group on show is refreshed)
    bool bInFlight;  // the import lands while that read is on the line
};

const ImportCase kImportCases[] = {
    {"window read due", true, false},
    {"window read on the line", true, true},
    {"group refresh due", false, false},
    {"group refresh on the line", false, true},
};

bool IsReadOfF0(const Bytes& f, int count)
{
    return Func(f) == 0x03 && Reg(f) == 0x0000 && Count(f) == count;
}

}  // namespace

TEST(ImportDownload, ImportedValuesAreWhatTheDownloadWrites)
{
    for (const ImportCase& c : kImportCases) {
        SCOPED_TRACE(c.name);
        Master m;
        drivesim::Drive* sim = m.AddSimDrive(1, kQM25);
        CStandInfo& d = m.AddLoaded("pump", 1, kQM25);
        uint16_t exported = 0;
        ASSERT_TRUE(sim->Peek(0x0000, exported));
        const int count = c.bWindow ? 1 : d.GetGroupSize(0);
        if (c.bWindow) {
            d.m_nWindowLength = 1;  // F0-00, the default window
        } else {
            m.host.frame.m_nCurPage = PageParameters;
            m.host.frame.m_nCurGroup = 0;
        }
        // Changed on the drive since the export.
        sim->Poke(0x0000, static_cast<uint16_t>(exported + 3));
        const size_t before = m.port.sent.size();
        ASSERT_TRUE(m.TickUntil(
            [&] {
                if (c.bInFlight)
                    return m.port.sent.size() > before && IsReadOfF0(m.port.sent.back().bytes, count) &&
                           (m.core.m_bReadingWindow == 1 || m.core.m_bRefreshingGroup == 1);
                return (c.bWindow ? d.m_bReqMonitorWindow : d.m_bReqRefreshGroup) == 1;
            },
            400));
        // The import: the exported value, and the download asked for.
        d.m_nParam[0] = static_cast<int16_t>(exported);
        d.m_bReqDownload = 1;
        const size_t imported = m.port.sent.size();
        ASSERT_TRUE(m.TickUntil([&] { return m.host.HasLog("pump Finishing all parameters inputting operation"); },
                                2000));
        // No read of F0 is started between the import and the download.
        for (size_t i = imported; i < m.port.sent.size() && Func(m.port.sent[i].bytes) != 0x10; ++i)
            EXPECT_FALSE(IsReadOfF0(m.port.sent[i].bytes, count)) << i;
        uint16_t now = 0;
        ASSERT_TRUE(sim->Peek(0x0000, now));
        EXPECT_EQ(now, exported);
    }
}

TEST(ImportDownload, RegisterBlockNamesTheDriveWhoseVisitTookIt)
{
    drivesim::LineConfig lc{115200};
    lc.nFreeArea = 100;
    Master m(lc);
    ListTwoPolledDrives(m);
    MainFrameState& f = m.StartWaveRead(10);
    f.m_strWaveDrive = "stale";
    ASSERT_TRUE(m.TickUntil([&] { return f.m_bWaveBusy == 0; }, 20));
    int reader = 0;
    for (const auto& s : m.port.sent)
        if (Reg(s.bytes) == 0x4000)
            reader = s.bytes[0];
    ASSERT_NE(reader, 0);
    EXPECT_EQ(f.m_strWaveDrive, reader == 1 ? "a" : "b");
}
