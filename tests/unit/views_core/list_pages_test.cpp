// Columns and rows of the list view's pages.
#include <gtest/gtest.h>

#include "ViewsFixtures.h"
#include "views/ListPages.h"

namespace {

// Expected widths and titles for one page, list mode and total width. Title entries left out are
// null, meaning the column keeps its title.
struct ColumnCase {
    int page;
    int mode;
    int width;
    int widths[kListColumns];
    const char* titles[kListColumns];  // nullptr: the column keeps its title
};

const ColumnCase kColumnCases[] = {
    {PageSpecification, 1, 900, {150, 750, 0, 0, 0, 0, 0}, {"project", "project discription"}},
    {PageMotor, 0, 900, {150, 150, 600, 0, 0, 0, 0}, {"name", "parameter Value", "note"}},
    {PageParameters, 1, 905, {201, 100, 100, 100, 100, 100, 201},
     {"function name", " function codes", "current value", "max value", "min value", "unit", "note"}},
    {PageMonitor, 1, 803, {150, 100, 100, 100, 100, 100, 150},
     {"recording time", "output frequency", "output current", "output voltage", "bus voltage",
      "setting frequency", "working condition"}},
    {PageMonitor, 0, 903, {150, 150, 150, 150, 150, 150, 0},
     {"equipment name", "output frequency", "output current", "output voltage", "working condition",
      "recording time"}},
    // Narrower than the fixed widths: the remainder shows as width 0.
    {PageMotor, 1, 200, {150, 150, 0, 0, 0, 0, 0}, {"name", "parameter Value", "note"}},
};

TEST(ListColumns, ByPageAndMode)
{
    for (const ColumnCase& c : kColumnCases) {
        const ListColumns cols = PageListColumns(c.page, c.mode, c.width);
        for (int i = 0; i < kListColumns; ++i) {
            const auto& col = cols[static_cast<std::size_t>(i)];
            EXPECT_EQ(col.nWidth, c.widths[i]) << "page " << c.page << " column " << i;
            if (c.titles[i] == nullptr)
                EXPECT_EQ(col.strTitle, nullptr) << "page " << c.page << " column " << i;
            else
                EXPECT_STREQ(col.strTitle, c.titles[i]) << "page " << c.page << " column " << i;
        }
    }
}

TEST(ListColumns, InitialSetUp)
{
    // The columns set before any page is shown; they take no page, mode or width.
    const ListColumns cols = InitialListColumns();
    EXPECT_STREQ(cols[0].strTitle, "Recording time");
    EXPECT_EQ(cols[0].nWidth, 130);
    EXPECT_STREQ(cols[4].strTitle, "Loading ratio");
    EXPECT_EQ(cols[6].nWidth, 360);
}

TEST(MonitorCells, OverviewAndRecord)
{
    MainFrameState frame;
    CStandInfo& d = AddDrive(frame, "Pump", kIdentQM25);
    d.m_nStatus[1] = 5000;  // output frequency
    d.m_nStatus[4] = 2500;  // setting frequency
    d.m_nStatus[5] = 123;   // current
    d.m_nStatus[7] = 3800;  // output voltage
    d.m_nStatus[8] = 5400;  // bus voltage
    // The overview row is name, output frequency, current, output voltage, state text and the
    // passed time text. Frequency has two decimals and current and voltage one, so 5000 reads
    // 50.00 (Hz) and 123 reads 12.3 (A).
    const ListRow overview = OverviewCells(d, "T");
    ASSERT_EQ(overview.size(), 6u);
    EXPECT_EQ(overview[0], "Pump");
    EXPECT_EQ(overview[1], "50.00 (Hz)");
    EXPECT_EQ(overview[2], "12.3 (A)");
    EXPECT_EQ(overview[3], "380.0 (V)");
    EXPECT_EQ(overview[4], d.GetStateText());
    EXPECT_EQ(overview[5], "T");
    // The record row starts with the time text and adds bus voltage and setting frequency: 5400
    // gives 540.0 (V) and 2500 gives 25.00 (Hz). The state text comes last.
    const ListRow record = RecordCells(d, "T");
    ASSERT_EQ(record.size(), 7u);
    EXPECT_EQ(record[0], "T");
    EXPECT_EQ(record[4], "540.0 (V)");
    EXPECT_EQ(record[5], "25.00 (Hz)");
    EXPECT_EQ(record[6], d.GetStateText());
}

TEST(SpecificationRows, FixedTextsBySeries)
{
    MainFrameState frame;
    CStandInfo& a = AddDrive(frame, "A", kIdentQM25);
    a.m_nIdent[3] = 75;  // rated power, 0.1 kW
    // Rated power is ident word 3 in tenths of a kW, printed with two decimals, so 75 gives
    // 7.50Kw. The other QM25 rows are fixed texts.
    const auto rows25 = SpecificationRows(a);
    ASSERT_EQ(rows25.size(), 13u);
    EXPECT_EQ(rows25[0], (ListRow{"Rated power", "7.50Kw"}));
    EXPECT_EQ(rows25[1], (ListRow{"Rated voltage", "400V"}));
    EXPECT_EQ(rows25[5], (ListRow{"Starting torque", "0.50Hz时≥150% rated torque"}));
    EXPECT_EQ(rows25[2][1], " V/F control:0.00～650.00Hz；vector control:0.00～200.00Hz");
    EXPECT_EQ(rows25[12], (ListRow{" IP protect", "IP20"}));

    CStandInfo& b = AddDrive(frame, "B", kIdentQM250);
    // QM250 has 11 rows. Its rated power reads 0.00Kw because ident word 3 was never set on this
    // drive.
    const auto rows250 = SpecificationRows(b);
    ASSERT_EQ(rows250.size(), 11u);
    EXPECT_EQ(rows250[0][1], "0.00Kw");
    EXPECT_EQ(rows250[5], (ListRow{"Overlaod capacity", "110% rated currency for one minute"}));
    EXPECT_EQ(rows250[2][1], "0.00～650.00Hz；");

    CStandInfo& c = AddDrive(frame, "C", kIdentQM150);
    const auto rows150 = SpecificationRows(c);
    ASSERT_EQ(rows150.size(), 11u);
    EXPECT_EQ(rows150[9], (ListRow{"Viberation", "Less then5.9m/s2（0.6g）"}));
    EXPECT_EQ(rows150[8][1], "QM150-K1 rest standards are forced cooling and control with fan");

    // QM35 and QM15 drives get neither specification nor motor rows.
    for (int ident : {kIdentQM35, kIdentQM15}) {
        CStandInfo& x = AddDrive(frame, "X" + std::to_string(ident), ident);
        EXPECT_TRUE(SpecificationRows(x).empty());
        EXPECT_TRUE(MotorRows(x).empty());
    }
}

// One motor row check: series, parameter, raw stored value, row index, and the value and unit
// texts expected in columns 1 and 2.
struct MotorCase {
    int ident;
    int group;
    int index;
    int stored;  // as the record holds it (sign-extended words are negative)
    std::size_t row;
    const char* value;
    const char* unit;
};

// Motor values are read as unsigned words. For 40000 - 65536 = -25536, the record holds the
// negative number, which reads back as 40000 and shows at one decimal as 400.0. QM25 rows are not
// in FA index order: FA-10 fills row 7 and FA-09 fills row 8.
const MotorCase kMotorCases[] = {
    {kIdentQM25, 10, 1, 750, 0, "7.5", "Kw"},
    {kIdentQM25, 10, 4, 5000, 3, "50.00", "Hz"},
    // A 400 kW motor: the unsigned word 40000, stored sign-extended.
    {kIdentQM25, 10, 1, 40000 - 65536, 0, "400.0", "Kw"},
    {kIdentQM25, 10, 5, 0, 4, "0", "r/min"},
    {kIdentQM25, 10, 10, 123, 7, "1.23", "%"},  // rotor resistance is FA-10
    {kIdentQM25, 10, 9, 456, 8, "4.56", "%"},   // leakage FA-09
    {kIdentQM25, 10, 11, 77, 9, "7.7", "%"},
    {kIdentQM250, 3, 4, 0, 4, "", "r/min"},     // "%.d" of 0 prints nothing
    {kIdentQM250, 3, 4, 1440, 4, "1440", "r/min"},
    {kIdentQM250, 3, 1, 4, 1, "4", "极"},
    {kIdentQM250, 3, 0, 63000 - 65536, 0, "630.0", "Kw"},
    {kIdentQM150, 3, 4, 0, 4, "0", "r/min"},
    {kIdentQM150, 3, 5, 0, 5, "general motor", ""},
    {kIdentQM150, 3, 5, 1, 5, "variable frequency motor", ""},
};

TEST(MotorRows, ValuesUnitsAndSignedness)
{
    for (const MotorCase& c : kMotorCases) {
        MainFrameState frame;
        CStandInfo& d = AddDrive(frame, "M", c.ident);
        // Each case uses a fresh drive, so only the parameter under test is non-zero.
        d.SetParamRaw(c.stored, c.group, c.index);
        const auto rows = MotorRows(d);
        ASSERT_LT(c.row, rows.size());
        EXPECT_EQ(rows[c.row][1], c.value) << d.GetSeriesName() << " row " << c.row;
        EXPECT_EQ(rows[c.row][2], c.unit) << d.GetSeriesName() << " row " << c.row;
    }
    // Row counts per series are 10 for QM25, 5 for QM250 and 6 for QM150. The QM250 row 4 label is
    // checked exactly as the code spells it.
    MainFrameState frame;
    EXPECT_EQ(MotorRows(AddDrive(frame, "a", kIdentQM25)).size(), 10u);
    EXPECT_EQ(MotorRows(AddDrive(frame, "b", kIdentQM250)).size(), 5u);
    EXPECT_EQ(MotorRows(AddDrive(frame, "c", kIdentQM150)).size(), 6u);
    EXPECT_EQ(MotorRows(AddDrive(frame, "b2", kIdentQM250))[4][0], "Motoe rated rotary");
}

TEST(ParameterRows, CountsAndFactoryGroup)
{
    MainFrameState frame;
    CStandInfo& q25 = AddDrive(frame, "a", kIdentQM25);
    // QM25 group 0 has 16 rows. The factory group shows one row until 23158 is stored in its first
    // parameter, then 95. Group indexes outside the series give 0.
    EXPECT_EQ(ParameterRowCount(q25, 0), 16);
    EXPECT_EQ(ParameterRowCount(q25, 16), 1);  // factory group, locked
    q25.SetParamRaw(23158, 16, 0);
    EXPECT_EQ(ParameterRowCount(q25, 16), 95);
    EXPECT_EQ(ParameterRowCount(q25, 19), 0);  // no such group
    EXPECT_EQ(ParameterRowCount(q25, -1), 0);

    // QM250's locked group is 13; 7391 in its first parameter opens the whole group. QM150's
    // locked group is 11, opened by 23158 to 24 rows. A QM35 drive has no parameter rows at all.
    CStandInfo& q250 = AddDrive(frame, "b", kIdentQM250);
    EXPECT_EQ(ParameterRowCount(q250, 13), 1);
    q250.SetParamRaw(7391, 13, 0);
    EXPECT_EQ(ParameterRowCount(q250, 13), q250.GetGroupSize(13));
    EXPECT_EQ(ParameterRowCount(q250, 16), 0);  // a QM25 group index past this set

    CStandInfo& q150 = AddDrive(frame, "c", kIdentQM150);
    EXPECT_EQ(ParameterRowCount(q150, 11), 1);
    q150.SetParamRaw(23158, 11, 0);
    EXPECT_EQ(ParameterRowCount(q150, 11), 24);
    EXPECT_EQ(ParameterRowCount(q150, 14), 0);

    EXPECT_EQ(ParameterRowCount(AddDrive(frame, "d", kIdentQM35), 0), 0);
}

// Expected cells 2 to 5 for one QM25 parameter: value, max, min and unit. Name, code and note are
// checked against the record itself.
struct CellCase {
    int group;
    int index;
    int stored;
    const char* value;
    const char* max;
    const char* min;
    const char* unit;
};

// QM25 parameters.
const CellCase kCellCases[] = {
    {0, 5, 1105, "1.105", "30", "0", ""},          // F0-05: three decimals
    {0, 5, 1000, "1", "30", "0", ""},
    {2, 6, 65000 - 65536, "65", "65", "0", "s"},   // F2-06: unsigned word above 32767
    {10, 1, 1250, "12.5", "500", "0.4", "Kw"},     // FA-01: two decimals
    {10, 4, 5000, "50", "650", "1", "Hz"},
    {0, 15, 1234, "*****", "9999", "0", ""},       // F0-15: hidden
    {16, 0, 5, "*****", "9999", "0", ""},          // Fn-00: hidden
    {18, 52, 1500, "1.5", "-----", "-----", "s"},  // FU-52: read only
};

TEST(ParameterRows, CellsHiddenReadOnlyAndThreeDecimals)
{
    MainFrameState frame;
    CStandInfo& d = AddDrive(frame, "a", kIdentQM25);
    // All cases share one drive, and each case sets its own parameter before reading, so earlier
    // cases do not change the row under test.
    for (const CellCase& c : kCellCases) {
        d.SetParamRaw(c.stored, c.group, c.index);
        // Trailing zeros are dropped from the value, so F0-05's 1000 reads 1 and FA-04's 5000
        // reads 50. F2-06 stored as 65000 - 65536 reads back as 65000 and shows as 65. A hidden
        // value shows asterisks but keeps its range, while a read-only one shows dashes for max
        // and min.
        const ListRow cells = ParameterCells(d, c.group, c.index);
        ASSERT_EQ(cells.size(), 7u);
        const std::string code = d.GetParamCode(c.group, c.index);
        EXPECT_EQ(cells[0], d.GetParamName(c.group, c.index));
        EXPECT_EQ(cells[1], code);
        EXPECT_EQ(cells[2], c.value) << code;
        EXPECT_EQ(cells[3], c.max) << code;
        EXPECT_EQ(cells[4], c.min) << code;
        EXPECT_EQ(cells[5], c.unit) << code;
        EXPECT_EQ(cells[6], d.GetParamNote(c.group, c.index));
        // ParameterValueText must give the same text as the value cell.
        EXPECT_EQ(ParameterValueText(d, c.group, c.index), c.value) << code;
    }
}

}  // namespace
