// The COM settings dialog's OK: which fields it writes and when it asks the
// master to reopen its port.
#include <gtest/gtest.h>

#include "link/ComPortCore.h"
#include "link/SerialOptions.h"

namespace {

struct ApplyCase {
    const char* name;
    ComPortChoice choice;  // as the lists read back
    bool bPortOpen;
    CommSetting expected;
    int nChanged;
    bool bReopen;
};

// Set takes its texts in the order data, stop, baud, parity, while Choice takes baud, stop, data,
// parity, so each table row has to follow the order of the helper it calls.
CommSetting Set(int port, const char* data, const char* stop, const char* baud, const char* parity)
{
    CommSetting s;
    s.nPort = port;
    s.strDataBits = data;
    s.strStopBits = stop;
    s.strBaud = baud;
    s.strParity = parity;
    return s;
}

ComPortChoice Choice(int port, const char* baud, const char* stop, const char* data, const char* parity)
{
    return ComPortChoice{port, baud, stop, data, parity};
}

// The rows that apply Choice(0, "9600", "1", "8", "N") and expect kStart with no change pass only
// if a default CommSetting already holds port 0 and those four texts.
const CommSetting kStart{};  // COM1, 9600, N, 8, 1

// With a closed port the table expects a reopen even when nothing changed, as a retry. A selection
// of -1 with empty texts writes nothing. A port of 8 is not taken, while its changed baud is still
// written and counted as one change.
const ApplyCase kApplyCases[] = {
    {"NothingChangedPortOpen", Choice(0, "9600", "1", "8", "N"), true, kStart, 0, false},
    {"NothingChangedPortClosedRetries", Choice(0, "9600", "1", "8", "N"), false, kStart, 0, true},
    {"OnlyParity", Choice(0, "9600", "1", "8", "E"), true, Set(0, "8", "1", "9600", "E"), 1, true},
    {"OnlyPort", Choice(3, "9600", "1", "8", "N"), true, Set(3, "8", "1", "9600", "N"), 1, true},
    {"Everything", Choice(7, "115200", "2", "7", "O"), true, Set(7, "7", "2", "115200", "O"), 5, true},
    {"EverythingPortClosed", Choice(1, "1200", "2", "7", "O"), false, Set(1, "7", "2", "1200", "O"), 5, true},
    {"NoSelectionWritesNothing", Choice(-1, "", "", "", ""), true, kStart, 0, false},
    {"PortOutsideTheListWritesNothing", Choice(8, "19200", "1", "8", "N"), true, Set(0, "8", "1", "19200", "N"), 1,
     true},
};

class ComPortApply : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ComPortApply, WritesChangedFieldsAndAsksOnce)
{
    // Every case starts from a default CommSetting, so each expected setting and change count is
    // measured against kStart.
    const ApplyCase& c = GetParam();
    CommSetting set;
    const auto out = ApplyComPortChoice(c.choice, set, c.bPortOpen);
    EXPECT_EQ(out.nChanged, c.nChanged);
    EXPECT_EQ(out.bReopen, c.bReopen);
    EXPECT_EQ(set.nPort, c.expected.nPort);
    EXPECT_EQ(set.strDataBits, c.expected.strDataBits);
    EXPECT_EQ(set.strStopBits, c.expected.strStopBits);
    EXPECT_EQ(set.strBaud, c.expected.strBaud);
    EXPECT_EQ(set.strParity, c.expected.strParity);
}

INSTANTIATE_TEST_SUITE_P(Table, ComPortApply, ::testing::ValuesIn(kApplyCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ComPortChoiceTest, ShowsTheSettingsAndReadsThemBackUnchanged)
{
    // Round trip: the choice built from a setting, applied to a copy of that setting with the port
    // open, must write no field and ask no reopen.
    const CommSetting set = Set(5, "7", "2", "38400", "O");
    const ComPortChoice c = ChoiceFromSettings(set);
    CommSetting copy = set;
    const auto out = ApplyComPortChoice(c, copy, true);
    EXPECT_EQ(out.nChanged, 0);
    EXPECT_FALSE(out.bReopen);
    EXPECT_EQ(c.nPort, 5);
    EXPECT_EQ(c.strBaud, "38400");
}

TEST(SerialOptionsTest, ListsPickTheFirstEntryStartingWithTheText)
{
    EXPECT_EQ(FindEntryStartingWith(g_strBaudRates, "9600"), 3);
    EXPECT_EQ(FindEntryStartingWith(g_strBaudRates, "115200"), 7);
    // The lookup is a prefix match in list order, so "1" stops at the first baud entry and the
    // empty text matches index 0. A text no entry starts with gives -1.
    EXPECT_EQ(FindEntryStartingWith(g_strBaudRates, "1"), 0);  // "1200" comes first
    EXPECT_EQ(FindEntryStartingWith(g_strBaudRates, ""), 0);
    EXPECT_EQ(FindEntryStartingWith(g_strBaudRates, "300"), -1);
    EXPECT_EQ(FindEntryStartingWith(g_strParityList, "E"), 2);
    // EntryAt gives the empty text for an index past either end of a list.
    EXPECT_EQ(EntryAt(g_strStopBitsList, 1), "2");
    EXPECT_EQ(EntryAt(g_strStopBitsList, 2), "");
    EXPECT_EQ(EntryAt(g_strDataBitsList, -1), "");
}

}  // namespace
