// The information list: value texts of the current drive, "-----" without
// one, and the core hands the page only the cells whose text changed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../link/FakeSerial.h"
#include "app/MainFrameState.h"
#include "link/InfoList.h"
#include "link/MasterHost.h"
#include "link/Tab1Core.h"

namespace {

struct ScaledCase {
    long long raw;
    int decimals;
    const char* text;
};

const ScaledCase kScaledCases[] = {
    {75, 1, "7.5"},      {103, 2, "1.03"},    {5000, 2, "50.00"},   {3800, 1, "380.0"},
    {-12, 1, "-1.2"},    {-5, 1, "-0.5"},     {0, 2, "0.00"},       {5, 2, "0.05"},
    {65535, 2, "655.35"}, {-32768, 1, "-3276.8"}, {120, 0, "120"},
};

TEST(InfoList, ScaledTextMatchesTheFixedFormats)
{
    for (const auto& c : kScaledCases)
        EXPECT_EQ(ScaledText(c.raw, c.decimals), c.text) << c.raw << " / 10^" << c.decimals;
}

TEST(InfoList, CountdownTexts)
{
    EXPECT_EQ(CountdownText(-1), "shut");
    EXPECT_EQ(CountdownText(0), "0second");
    EXPECT_EQ(CountdownText(59), "59second");
    EXPECT_EQ(CountdownText(120), "120second");
}

TEST(InfoList, LabelsOfTheTwentyRows)
{
    const std::vector<std::string> expected = {
        "Type", "Power", "Voltage", "Version", "", "Name", "Protocol", "Address", "Terminal", "Baud rate",
        "", "Working condition", "Setting frequency", "Output frequency", "Output voltage", "Output current",
        "", "Run delay", "Stop delay", "Other information"};
    for (int row = 0; row < kInfoRows; ++row)
        EXPECT_EQ(kInfoLabels[static_cast<size_t>(row)], expected[static_cast<size_t>(row)]) << row;
    EXPECT_STREQ(kInfoPromptText, "Tevanor prompt you  \n monitor equipment as the following information");
}

TEST(InfoList, WithoutACurrentDriveEveryValueIsDashes)
{
    MainFrameState frame;
    for (int cur : {0, 3, -1}) {
        frame.m_nCurInverter = cur;
        const InfoRowTexts rows = ComputeInfoRows(frame);
        for (int row = 0; row < kInfoRows; ++row)
            EXPECT_EQ(rows[static_cast<size_t>(row)], IsInfoBlankRow(row) ? "" : "-----") << row;
    }
    // A listed drive, but the current index lies past the list.
    ASSERT_TRUE(frame.AddInverter("pump"));
    frame.m_nCurInverter = 1;
    EXPECT_EQ(ComputeInfoRows(frame)[6], "-----");
}

void FillQM25(CStandInfo& d)
{
    d.m_nIdent[3] = 75;
    d.m_nIdent[4] = 103;
    d.m_nIdent[5] = 0x0101;
    d.m_nAddress = 247;
    d.m_strCondition = "normal standby";
    d.m_nStatus[4] = 5000;
    d.m_nStatus[1] = 4999;
    d.m_nStatus[7] = 3800;
    d.m_nStatus[5] = -12;  // 0xFFF4 as the mirror holds it: an unsigned 6552.4 A
    d.m_Setting.m_nRunCountdown = 120;
    d.m_Setting.m_nStopCountdown = -1;
}

TEST(InfoList, RowsOfTheCurrentDrive)
{
    MainFrameState frame;
    ASSERT_TRUE(frame.AddInverter("fan"));
    ASSERT_TRUE(frame.AddInverter("pump"));
    frame.m_nCurInverter = 1;
    frame.m_CommSet.nPort = 2;
    frame.m_CommSet.strBaud = "19200";
    FillQM25(frame.m_Inverter[1]);
    const std::vector<std::string> expected = {
        "QM25", "7.5KW", "400V", "1.03", "", "pump", "Modbus RTU", "247", "COM3", "19200",
        "", "normal standby", "50.00Hz", "49.99Hz", "380.0V", "6552.4A", "", "120second", "shut", "no"};
    const InfoRowTexts rows = ComputeInfoRows(frame);
    for (int row = 0; row < kInfoRows; ++row)
        EXPECT_EQ(rows[static_cast<size_t>(row)], expected[static_cast<size_t>(row)]) << row;
}

TEST(InfoList, UnsignedIdentityWordsAndAnUnknownSeries)
{
    MainFrameState frame;
    ASSERT_TRUE(frame.AddInverter("old"));
    CStandInfo& d = frame.m_Inverter[0];
    d.m_nIdent[3] = -1;      // 0xFFFF as the probe stores it: 6553.5 kW
    d.m_nIdent[4] = -25536;  // 0x9C40: version 400.00
    d.m_nIdent[5] = 0x0402;
    const InfoRowTexts rows = ComputeInfoRows(frame);
    EXPECT_EQ(rows[0], "QM35");
    EXPECT_EQ(rows[1], "6553.5KW");
    EXPECT_EQ(rows[2], "1140V");
    EXPECT_EQ(rows[3], "400.00");
}

class Host : public IMasterHost {
public:
    MainFrameState frame;
    MainFrameState& Frame() override { return frame; }
    void AddLog(const std::string&) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void PostNotice(const std::string&, const std::string&) override {}
    void OnRunAccepted(CStandInfo&) override {}
    void OnDriveAsked(CStandInfo&) override {}
    void OnDriveSilent(CStandInfo&) override {}
    void OnCommSettingsKept() override { ++nSettingsKept; }
    int nSettingsKept = 0;
};

class InfoSinkTest : public ::testing::Test {
protected:
    InfoSinkTest() : core(serial, host.frame.m_CommSet)
    {
        core.SetHost(&host);
        core.SetInfoSink([this](int row, const std::string& text) { writes[row] = text; });
    }
    // One tick; the cells written in it.
    std::map<int, std::string> Tick()
    {
        writes.clear();
        core.OnTimer(1);
        return writes;
    }

    FakeSerial serial;
    Host host;
    Tab1Core core;
    std::map<int, std::string> writes;
};

TEST_F(InfoSinkTest, OnlyChangedCellsAreWrittenAndBlankRowsNever)
{
    // First tick without a drive: every non-blank row gets "-----".
    auto w = Tick();
    EXPECT_EQ(w.size(), 17u);
    for (int blank : {4, 10, 16})
        EXPECT_EQ(w.count(blank), 0u);
    EXPECT_TRUE(Tick().empty());

    // A drive appears: everything it shows differently is written once.
    ASSERT_TRUE(host.frame.AddInverter("fan"));
    FillQM25(host.frame.m_Inverter[0]);
    w = Tick();
    EXPECT_EQ(w.at(6), "Modbus RTU");
    EXPECT_EQ(w.at(19), "no");
    EXPECT_TRUE(Tick().empty());

    // The countdown moves: just its cell.
    host.frame.m_Inverter[0].m_Setting.m_nRunCountdown = 59;
    w = Tick();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w.at(17), "59second");
    EXPECT_EQ(core.InfoText(17), "59second");

    // Another drive with the same series: "Protocol", "Other information" and
    // every equal value stay untouched.
    ASSERT_TRUE(host.frame.AddInverter("pump"));
    FillQM25(host.frame.m_Inverter[1]);
    host.frame.m_Inverter[1].m_Setting.m_nRunCountdown = 59;
    host.frame.m_nCurInverter = 1;
    w = Tick();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w.at(5), "pump");

    // New COM settings show at the next tick.
    host.frame.m_CommSet.nPort = 7;
    host.frame.m_CommSet.strBaud = "115200";
    w = Tick();
    EXPECT_EQ(w.size(), 2u);
    EXPECT_EQ(w.at(8), "COM8");
    EXPECT_EQ(w.at(9), "115200");
}

// A port that refuses the settings asked for runs on with the ones it had:
// the frame's settings take those (its port stays the one opened), the
// information list shows them and the window is told. The cases run in
// order on one port, which refuses even parity.
TEST_F(InfoSinkTest, RefusedSettingsGiveWayToTheOnesThePortKeeps)
{
    struct Case {
        const char* name;
        CommSetting asked;  // port index, data bits, stop bits, baud, parity
        const char* inForce;  // the port's and then the frame's settings
        const char* baudRow;
        int nTold;  // the window told of kept settings, so far
    };
    const Case cases[] = {
        {"parity the device cannot do", {2, "8", "1", "19200", "E"}, "9600,N,8,1", "9600", 1},
        {"settings it takes", {1, "7", "2", "19200", "O"}, "19200,O,7,2", "19200", 1},
        {"refused again: it keeps the last it took", {1, "8", "1", "9600", "E"}, "19200,O,7,2", "19200", 2},
    };
    serial.cRefuseParity = 'E';
    ASSERT_TRUE(host.frame.AddInverter("fan"));
    FillQM25(host.frame.m_Inverter[0]);
    for (const Case& c : cases) {
        host.frame.m_CommSet = c.asked;  // as the COM settings dialog writes them
        core.OpenPort();
        Tick();
        EXPECT_TRUE(serial.bOpen) << c.name;
        EXPECT_EQ(serial.GetSettings(), c.inForce) << c.name;
        EXPECT_EQ(Tab1Core::SettingsText(host.frame.m_CommSet), c.inForce) << c.name;
        EXPECT_EQ(host.frame.m_CommSet.nPort, c.asked.nPort) << c.name;
        EXPECT_EQ(core.InfoText(8), "COM" + std::to_string(c.asked.nPort + 1)) << c.name;
        EXPECT_EQ(core.InfoText(9), c.baudRow) << c.name;
        EXPECT_EQ(host.nSettingsKept, c.nTold) << c.name;
    }
}

// Refused before the page has its host (its first open): the frame takes the
// kept settings at the first tick with one.
TEST_F(InfoSinkTest, SettingsKeptBeforeThereIsAHostReachTheFrameLater)
{
    serial.cRefuseParity = 'E';
    host.frame.m_CommSet = CommSetting{0, "8", "1", "19200", "E"};
    core.SetHost(nullptr);
    core.OpenPort();
    EXPECT_EQ(host.frame.m_CommSet.strParity, "E");
    core.SetHost(&host);
    Tick();
    EXPECT_EQ(Tab1Core::SettingsText(host.frame.m_CommSet), "9600,N,8,1");
    EXPECT_EQ(host.nSettingsKept, 1);
}

TEST_F(InfoSinkTest, NothingWithoutAHost)
{
    core.SetHost(nullptr);
    EXPECT_TRUE(Tick().empty());
}

}  // namespace
