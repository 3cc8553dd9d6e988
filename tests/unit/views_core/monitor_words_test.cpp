// The monitored magnitudes (output and setting frequency, output current,
// output voltage, DC bus voltage) are unsigned 16-bit words. The engine holds
// every monitor word sign-extended, so a drive turning at 400.00 Hz (the word
// 40000) is held as -25536: every place that shows, records or plots a
// magnitude must read it back as 0 to 65535. One table of words drives the
// record, the information list, the list view's rows, the CSV line and the
// wave page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewsFixtures.h"
#include "app/Recorder.h"
#include "controls/ScopeModel.h"
#include "link/InfoList.h"
#include "views/ListPages.h"
#include "views/Tab4Core.h"

namespace {

struct WordCase {
    int word;                // the register as the drive sends it
    int stored;              // the mirror's entry: the word sign-extended
    const char* hundredths;  // the word / 100 with two decimals (frequencies)
    const char* tenths;      // the word / 10 with one decimal (current, voltages)
};

const WordCase kWordCases[] = {
    {0, 0, "0.00", "0.0"},
    {32767, 32767, "327.67", "3276.7"},
    {32768, -32768, "327.68", "3276.8"},
    {40000, -25536, "400.00", "4000.0"},
    {65535, -1, "655.35", "6553.5"},
};

// Monitor block entries of the five magnitudes.
constexpr int kOutFrequency = 1;
constexpr int kSetFrequency = 4;
constexpr int kOutCurrent = 5;
constexpr int kOutVoltage = 7;
constexpr int kBusVoltage = 8;

// Every magnitude of the drive holds the case's stored entry.
void StoreMagnitudes(CStandInfo& d, const WordCase& c)
{
    for (int entry : {kOutFrequency, kSetFrequency, kOutCurrent, kOutVoltage, kBusVoltage})
        d.m_nStatus[entry] = c.stored;
}

TEST(MonitorWords, RecordGivesTheMagnitudesUnsignedAndKeepsTheRest)
{
    for (const WordCase& c : kWordCases) {
        CStandInfo d;
        StoreMagnitudes(d, c);
        d.m_nStatus[9] = c.stored;
        d.m_nStatus[10] = c.stored;
        EXPECT_EQ(d.GetOutFrequency(), c.word) << c.word;
        EXPECT_EQ(d.GetSetFrequency(), c.word) << c.word;
        EXPECT_EQ(d.GetOutCurrent(), c.word) << c.word;
        EXPECT_EQ(d.GetOutVoltage(), c.word) << c.word;
        EXPECT_EQ(d.GetBusVoltage(), c.word) << c.word;
        // The mirror, the fault code and the alarm word stay as stored.
        EXPECT_EQ(d.m_nStatus[kOutFrequency], c.stored) << c.word;
        EXPECT_EQ(d.GetFaultCode(), c.stored) << c.word;
        EXPECT_EQ(d.GetAlarmWord(), c.stored) << c.word;
    }
}

TEST(MonitorWords, InformationList)
{
    for (const WordCase& c : kWordCases) {
        MainFrameState frame;
        StoreMagnitudes(AddDrive(frame, "pump", kIdentQM25), c);
        frame.m_nCurInverter = 0;
        const InfoRowTexts rows = ComputeInfoRows(frame);
        EXPECT_EQ(rows[12], std::string(c.hundredths) + "Hz") << c.word;  // setting frequency
        EXPECT_EQ(rows[13], std::string(c.hundredths) + "Hz") << c.word;  // output frequency
        EXPECT_EQ(rows[14], std::string(c.tenths) + "V") << c.word;
        EXPECT_EQ(rows[15], std::string(c.tenths) + "A") << c.word;
    }
}

TEST(MonitorWords, OverviewAndRecordRows)
{
    for (const WordCase& c : kWordCases) {
        MainFrameState frame;
        CStandInfo& d = AddDrive(frame, "pump", kIdentQM25);
        StoreMagnitudes(d, c);
        const std::string hz = std::string(c.hundredths) + " (Hz)";
        const std::string a = std::string(c.tenths) + " (A)";
        const std::string v = std::string(c.tenths) + " (V)";
        EXPECT_EQ(OverviewCells(d, "T"), (ListRow{"pump", hz, a, v, d.GetStateText(), "T"})) << c.word;
        EXPECT_EQ(RecordCells(d, "T"), (ListRow{"T", hz, a, v, v, hz, d.GetStateText()})) << c.word;
    }
}

TEST(MonitorWords, CsvLine)
{
    for (const WordCase& c : kWordCases) {
        MainFrameState frame;
        CStandInfo& d = AddDrive(frame, "pump", kIdentQM25);
        StoreMagnitudes(d, c);
        // Output frequency, current, voltage, setting frequency; then the
        // temperature and the working condition.
        const std::string fields = std::string(" ST, ") + c.hundredths + ", " + c.tenths + ", " + c.tenths + ", " +
                                   c.hundredths + ", ";
        const std::string line = Recorder::DataLine(d, "ST");
        EXPECT_EQ(line.substr(0, fields.size()), fields) << c.word;
    }
}

struct NoWaveView : ITab4View {
    Tab4Controls controls{0, 0, "b400", "100", "0"};  // no display filter: samples are the values

    void ApplyMode(int) override {}
    void SetChooseEnabled(bool) override {}
    void SetPauseText(const std::string&) override {}
    void FillInverterList(const std::vector<std::string>&) override {}
    void ShowMembers() override {}
    Tab4Controls ReadControls() override { return controls; }
    void PostMessage(const std::string&) override {}
};

TEST(MonitorWords, WavePageSample)
{
    struct Signal {
        int selection;  // the page's signal list
        double divisor;
    };
    const Signal signals[] = {{0, 100.0}, {1, 10.0}, {2, 10.0}, {3, 10.0}};
    for (const Signal& s : signals) {
        for (const WordCase& c : kWordCases) {
            MainFrameState frame;
            StoreMagnitudes(AddDrive(frame, "pump", kIdentQM25), c);
            CScopeModel scope;
            NoWaveView view;
            CTab4Core core{frame, scope, view, [] { return 100.0; }};
            core.OnInitDialog();
            view.controls.nSignalSel = s.selection;
            core.OnChoose();
            core.OnTimer(2);
            core.OnTimer(1);
            const double expected = c.word / s.divisor;
            EXPECT_FLOAT_EQ(core.m_fValue, static_cast<float>(expected)) << s.selection << " " << c.word;
            ASSERT_FALSE(scope.Values().empty());
            EXPECT_NEAR(scope.Values().back(), expected, 0.01) << s.selection << " " << c.word;
        }
    }
}

}  // namespace
