// The list view's refresh, tick by tick, against a list that records what was
// written.
#include <gtest/gtest.h>

#include <ctime>

#include "ViewsFixtures.h"
#include "app/FrameCommands.h"
#include "views/KestravViewCore.h"
#include "views/ListText.h"

namespace {

// Stands in for the list control. It keeps rows as strings and counts column set-ups and cell
// writes, so tests can check both what is shown and how much was written.
class FakeList : public IListRows {
public:
    std::vector<ListRow> rows;
    int selected = -1;
    int columnSets = 0;
    int cellWrites = 0;

    int GetRowCount() const override { return static_cast<int>(rows.size()); }
    // Clearing the rows also drops the selection, as a real list would.
    void DeleteAllRows() override { rows.clear(); selected = -1; }
    // A new row holds kListColumns empty cells.
    void AppendRow() override { rows.emplace_back(kListColumns); }
    std::string GetCellText(int row, int column) const override
    {
        // Reads outside the list give an empty string instead of failing.
        if (row < 0 || row >= GetRowCount() || column < 0 || column >= kListColumns) return {};
        return rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    void SetCellText(int row, int column, const std::string& text) override
    {
        // Writing outside the list fails the test, since the view may only write rows it has
        // appended.
        ASSERT_TRUE(row >= 0 && row < GetRowCount() && column >= 0 && column < kListColumns)
            << "cell " << row << "," << column << " outside the list";
        rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
        ++cellWrites;
    }
    void SelectRow(int row) override { selected = row; }
    void SetColumns(int, int) override { ++columnSets; }
    std::string Cell(int row, int column) const { return GetCellText(row, column); }
};

// A fixed local time whose seconds vary. tm_year counts from 1900 and tm_mon from zero.
std::tm At(int sec)
{
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 1;
    t.tm_mday = 3;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = sec;
    return t;
}

// frame and list are declared before view, so both exist when view binds to them.
struct Rig {
    MainFrameState frame;
    FakeList list;
    CKestravViewCore view{frame, list};
    std::time_t now = 1000;
    // Each tick passes the clock and a time whose seconds are now % 60, so the starting now of
    // 1000 stamps second 40.
    ListTick Tick() { return view.RefreshList(now, At(static_cast<int>(now % 60))); }
};

void SetFrequency(CStandInfo& d, int value) { d.m_nStatus[1] = value; }

TEST(ListRefresh, NoDriveEmptiesAndTheFirstDriveRebuilds)
{
    Rig r;
    // With no drive, the list empties without setting columns.
    EXPECT_EQ(r.Tick(), ListTick::Emptied);
    EXPECT_EQ(r.list.columnSets, 0);
    CStandInfo& d = AddDrive(r.frame, "A", kIdentQM25);
    // The first drive, in the default record mode, gives one row that is selected and stamped with
    // the passed time.
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    EXPECT_EQ(r.list.GetRowCount(), 1);  // record mode: one row for a loaded drive
    EXPECT_EQ(r.list.selected, 0);
    EXPECT_EQ(r.list.Cell(0, 0), "09:05:40  2024-02-03");
    // The current index past the list empties it; the columns stay.
    r.frame.m_nCurInverter = 3;
    EXPECT_EQ(r.Tick(), ListTick::Emptied);
    EXPECT_EQ(r.list.GetRowCount(), 0);
    // Emptying the list does not set the columns again, so the count stays at 1 from the rebuild.
    EXPECT_EQ(r.list.columnSets, 1);
    r.frame.m_nCurInverter = 0;
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    (void)d;
}

// One change to the frame and the tick it should produce.
struct KeyCase {
    const char* what;
    void (*change)(MainFrameState&);
    ListTick expected;
};

// Page, drive, group, mode and capacity are rebuild keys. A change in drive count in record mode,
// or in the interval, is not.
const KeyCase kKeyCases[] = {
    {"page", [](MainFrameState& f) { f.m_nCurPage = PageMotor; }, ListTick::Rebuilt},
    {"drive", [](MainFrameState& f) { f.m_nCurInverter = 1; }, ListTick::Rebuilt},
    {"group", [](MainFrameState& f) { f.m_nCurGroup = 2; }, ListTick::Rebuilt},
    {"record mode", [](MainFrameState& f) { f.m_bRecordMode = 0; }, ListTick::Rebuilt},
    {"capacity", [](MainFrameState& f) { f.m_nListCapacity = 5; }, ListTick::Rebuilt},
    {"count in record mode", [](MainFrameState& f) { f.AddInverter("C"); }, ListTick::Idle},
    {"interval", [](MainFrameState& f) { f.m_nListInterval = 5; }, ListTick::Idle},
};

TEST(ListRefresh, RebuildKeys)
{
    for (const KeyCase& c : kKeyCases) {
        Rig r;
        AddDrive(r.frame, "A", kIdentQM25);
        AddDrive(r.frame, "B", kIdentQM150);
        // Rebuild, then the first update at once, then idle because now has not moved.
        EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
        EXPECT_EQ(r.Tick(), ListTick::Updated);  // the first update is due at once
        EXPECT_EQ(r.Tick(), ListTick::Idle);
        c.change(r.frame);
        EXPECT_EQ(r.Tick(), c.expected) << c.what;
        // A rebuild tick does not touch the next-due time.
        EXPECT_EQ(r.view.GetNextDue(), r.now + 1) << c.what;
    }
}

TEST(ListRefresh, OverviewRebuildsOnListChanges)
{
    Rig r;
    r.frame.m_bRecordMode = 0;
    AddDrive(r.frame, "A", kIdentQM25);
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    EXPECT_EQ(r.Tick(), ListTick::Updated);
    // In overview mode, a tick between due times compares cells rather than idling.
    EXPECT_EQ(r.Tick(), ListTick::Compared);
    // A drive still loading gets no row, so the rebuild keeps one row.
    CStandInfo& b = AddDrive(r.frame, "B", kIdentQM150, false);
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    EXPECT_EQ(r.list.GetRowCount(), 1);  // B still loading: no row
    // Finishing the upload rebuilds nothing; the row comes with the next rebuild.
    b.m_bParamsLoaded = 1;
    EXPECT_EQ(r.Tick(), ListTick::Compared);
    EXPECT_EQ(r.list.GetRowCount(), 1);
    r.frame.m_nCurPage = PageMotor;
    // Leaving the page and coming back forces the rebuild that adds B's row.
    r.Tick();
    r.frame.m_nCurPage = PageMonitor;
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    ASSERT_EQ(r.list.GetRowCount(), 2);
    EXPECT_EQ(r.list.Cell(1, 0), "B");
}

TEST(ListRefresh, OverviewWritesEachDriveIntoItsOwnRow)
{
    Rig r;
    r.frame.m_bRecordMode = 0;
    CStandInfo& a = AddDrive(r.frame, "A", kIdentQM25, false);  // still loading
    CStandInfo& b = AddDrive(r.frame, "B", kIdentQM150);
    SetFrequency(a, 1111);
    SetFrequency(b, 2222);
    // The rebuild skips unloaded A, so B fills row 0 and the row records B's serial. 2222 shows as
    // 22.22 (Hz).
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    ASSERT_EQ(r.list.GetRowCount(), 1);
    EXPECT_EQ(r.list.Cell(0, 0), "B");
    EXPECT_EQ(r.list.Cell(0, 1), "22.22 (Hz)");
    EXPECT_EQ(r.view.GetOverviewRowSerial(0), r.frame.GetInverterSerial(1));
    // Due and between-times updates keep B in row 0: A never lands there.
    for (int i = 0; i < 3; ++i) {
        r.Tick();
        EXPECT_EQ(r.list.Cell(0, 0), "B");
        EXPECT_EQ(r.list.Cell(0, 1), "22.22 (Hz)");
        ++r.now;
    }
    SetFrequency(b, 3333);
    // now has moved past the loop, so this tick is due and writes B's new frequency.
    EXPECT_EQ(r.Tick(), ListTick::Updated);
    EXPECT_EQ(r.list.Cell(0, 1), "33.33 (Hz)");
    SetFrequency(b, 4444);
    // Same now again: the tick is not due, so it compares and rewrites the changed frequency cell.
    EXPECT_EQ(r.Tick(), ListTick::Compared);
    EXPECT_EQ(r.list.Cell(0, 1), "44.44 (Hz)");
    // Between due times a cell is written only when its text differs.
    const int writes = r.list.cellWrites;
    EXPECT_EQ(r.Tick(), ListTick::Compared);
    EXPECT_EQ(r.list.cellWrites, writes);
}

TEST(ListRefresh, RecordRingCapacityThree)
{
    Rig r;
    r.frame.m_nListCapacity = 3;
    AddDrive(r.frame, "A", kIdentQM25);
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    // Rows 0, 1, 2 are appended (the first update follows the rebuild at once).
    for (int expectRows : {2, 3}) {
        EXPECT_EQ(r.Tick(), ListTick::Updated);
        EXPECT_EQ(r.list.GetRowCount(), expectRows);
        EXPECT_EQ(r.list.selected, expectRows - 1);
        EXPECT_EQ(r.Tick(), ListTick::Idle);
        ++r.now;
    }
    // After each update: the row written, and the row blanked after it (-1 for none).
    struct Step {
        int written;
        int blanked;
    };
    // Once full, updates go round the three rows in turn and blank the next row. After the last
    // row nothing is blanked before row 0 is reused.
    for (const Step s : {Step{0, 1}, Step{1, 2}, Step{2, -1}, Step{0, 1}}) {
        EXPECT_EQ(r.Tick(), ListTick::Updated);
        EXPECT_EQ(r.view.GetRecordRow(), s.written);
        EXPECT_EQ(r.list.selected, s.written);
        EXPECT_EQ(r.list.GetRowCount(), 3);
        // The written row's first cell holds the view's time stamp.
        EXPECT_EQ(r.list.Cell(s.written, 0), r.view.GetTimeStamp());
        if (s.blanked >= 0) {
            for (int c = 0; c < kListColumns; ++c) EXPECT_EQ(r.list.Cell(s.blanked, c), "");
        }
        ++r.now;
    }
}

TEST(ListRefresh, RecordRingCapacityOneAndAnUnloadedDrive)
{
    Rig r;
    r.frame.m_nListCapacity = 1;
    CStandInfo& d = AddDrive(r.frame, "A", kIdentQM25, false);
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    // An unloaded drive gets no row, neither at the rebuild nor at its update.
    EXPECT_EQ(r.list.GetRowCount(), 0);
    EXPECT_EQ(r.Tick(), ListTick::Updated);
    EXPECT_EQ(r.list.GetRowCount(), 0);
    // After loading, each due update rewrites the single row. The first frequency of 100 is
    // expected as FixedText(1, 2) with the unit.
    d.m_bParamsLoaded = 1;
    ++r.now;
    for (int i = 0; i < 3; ++i) {
        SetFrequency(d, 100 * (i + 1));
        EXPECT_EQ(r.Tick(), ListTick::Updated);
        ASSERT_EQ(r.list.GetRowCount(), 1);
        EXPECT_EQ(r.list.Cell(0, 1), FixedText(i + 1, 2) + " (Hz)");
        ++r.now;
    }
}

TEST(ListRefresh, ANewRefreshCycleWaitsForTheDueTimeAlreadySet)
{
    Rig r;
    AddDrive(r.frame, "A", kIdentQM25);
    r.Tick();
    // The interval changes after the rebuild but before the first update. That update is due at
    // once and sets the next due time 10 seconds on.
    r.frame.m_nListInterval = 10;
    EXPECT_EQ(r.Tick(), ListTick::Updated);  // due at once; next due now + 10
    EXPECT_EQ(r.view.GetNextDue(), r.now + 10);
    r.now += 9;
    EXPECT_EQ(r.Tick(), ListTick::Idle);
    r.now += 1;
    EXPECT_EQ(r.Tick(), ListTick::Updated);
}

// The slot of a disconnected drive is given to the next one: the list does
// not carry on with the old drive's rows.
TEST(ListRefresh, DisconnectRebuildsForTheDriveThatMovesUp)
{
    Rig r;
    CStandInfo& a = AddDrive(r.frame, "A", kIdentQM25);
    CStandInfo& b = AddDrive(r.frame, "B", kIdentQM150);
    r.frame.m_nCurPage = PageParameters;
    r.frame.m_nCurGroup = 0;
    // F0-06 differs between the drives, so the value cell shows whose rows are listed: 5000 shows
    // as 50 and 4000 as 40.
    a.SetParamRaw(5000, 0, 6);
    b.SetParamRaw(4000, 0, 6);
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    EXPECT_EQ(r.list.GetRowCount(), 16);
    EXPECT_EQ(r.list.Cell(6, 2), "50");
    // Disconnecting A moves B to index 0. The tick rebuilds although the index is unchanged,
    // giving QM150's 13 rows for group 0.
    ASSERT_EQ(Disconnect(r.frame).result, CommandResult::Done);
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);  // index 0 still, but another drive
    EXPECT_EQ(r.list.GetRowCount(), 13);
    EXPECT_EQ(r.list.Cell(6, 2), "40");
    EXPECT_EQ(r.list.Cell(0, 1), "F0-00");

    // A new drive that takes the freed slot and the same name is still another drive.
    r.frame.m_nCurInverter = 0;
    // Removing B leaves no drive, so the list empties. The next drive listed reuses A's record.
    Disconnect(r.frame);
    EXPECT_EQ(r.Tick(), ListTick::Emptied);
    CStandInfo& again = AddDrive(r.frame, "A", kIdentQM250);
    EXPECT_EQ(&again, &a);
    r.Tick();
    // The new QM250 drive is rebuilt for, and its group 3 then shows 5 rows.
    r.frame.m_nCurGroup = 3;
    r.Tick();
    EXPECT_EQ(r.list.GetRowCount(), 5);
}

TEST(ListRefresh, AGroupPastTheSetShowsNoRows)
{
    Rig r;
    AddDrive(r.frame, "A", kIdentQM150);
    r.frame.m_nCurPage = PageParameters;
    r.frame.m_nCurGroup = 17;  // a QM25 group
    // A group index past QM150's groups gives no rows, at the rebuild or at the update.
    EXPECT_EQ(r.Tick(), ListTick::Rebuilt);
    EXPECT_EQ(r.list.GetRowCount(), 0);
    EXPECT_EQ(r.Tick(), ListTick::Updated);
    EXPECT_EQ(r.list.GetRowCount(), 0);
}

TEST(ListRefresh, ParameterValuesFollowAtTheRefreshCycle)
{
    Rig r;
    CStandInfo& d = AddDrive(r.frame, "A", kIdentQM25);
    r.frame.m_nCurPage = PageParameters;
    r.frame.m_nCurGroup = 16;  // factory group, locked
    // The locked factory group shows one masked row.
    r.Tick();
    ASSERT_EQ(r.list.GetRowCount(), 1);
    EXPECT_EQ(r.list.Cell(0, 2), "*****");
    // The code in Fn-00: the refresh covers the one row that exists.
    d.SetParamRaw(23158, 16, 0);
    // The update covers only the rows that exist, so unlocking adds none until the group is shown
    // again.
    EXPECT_EQ(r.Tick(), ListTick::Updated);
    EXPECT_EQ(r.list.GetRowCount(), 1);
    // Coming back to the group shows all of it.
    r.frame.m_nCurGroup = 0;
    r.Tick();
    r.frame.m_nCurGroup = 16;
    r.Tick();
    EXPECT_EQ(r.list.GetRowCount(), 95);

    r.frame.m_nCurGroup = 0;
    r.Tick();
    d.SetParamRaw(1234, 0, 5);  // F0-05, three decimals
    // now moves on so the next tick is due.
    ++r.now;
    EXPECT_EQ(r.Tick(), ListTick::Updated);
    EXPECT_EQ(r.list.Cell(5, 2), "1.234");
    d.SetParamRaw(2000, 0, 5);
    EXPECT_EQ(r.Tick(), ListTick::Idle);  // not due
    EXPECT_EQ(r.list.Cell(5, 2), "1.234");
    ++r.now;
    const int writes = r.list.cellWrites;
    EXPECT_EQ(r.Tick(), ListTick::Updated);
    EXPECT_EQ(r.list.Cell(5, 2), "2");
    EXPECT_EQ(r.list.cellWrites, writes + 1);  // only the changed cell
}

// Specification and motor rows are written only at a rebuild. A due update leaves 7.5 in place
// even though the raw value is now 1500.
TEST(ListRefresh, SpecificationAndMotorChangeOnlyAtARebuild)
{
    Rig r;
    CStandInfo& d = AddDrive(r.frame, "A", kIdentQM25);
    r.frame.m_nCurPage = PageMotor;
    d.SetParamRaw(750, 10, 1);
    r.Tick();
    EXPECT_EQ(r.list.Cell(0, 1), "7.5");
    d.SetParamRaw(1500, 10, 1);
    ++r.now;
    EXPECT_EQ(r.Tick(), ListTick::Updated);
    EXPECT_EQ(r.list.Cell(0, 1), "7.5");
    r.frame.m_nCurPage = PageSpecification;
    r.Tick();
    EXPECT_EQ(r.list.GetRowCount(), 13);
    r.frame.m_nCurPage = PageMotor;
    // Coming back to the motor page rebuilds it and shows 1500 as 15.0.
    r.Tick();
    EXPECT_EQ(r.list.Cell(0, 1), "15.0");
}

}  // namespace
