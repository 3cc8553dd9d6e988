// The main list view's refresh, without a window: on every 100 ms tick of the
// frame it either rebuilds the rows of the shown page or updates them.
//
// States, by what the list was last built for (the key):
//   - nothing yet: the first tick with a current drive rebuilds;
//   - emptied: no drive is current (none listed, or the index lies past the
//     list); the rows are deleted and the next tick with a drive rebuilds;
//   - built: the key matches the frame; the tick updates when the next-due
//     time has come (and the overview compares its cells on every tick).
// The key is the page, the group, the record mode, the capacity, the current
// drive's list index and the drive itself (its serial number, so a slot
// handed to another drive rebuilds), and in the overview the listed drives.
//
// Rows of the overview belong to drives, not to list positions: each row
// keeps the serial of its drive, and a drive's cells go only into its row.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "views/ListPages.h"

class CStandInfo;
class MainFrameState;

// The list control as the refresh uses it.
class IListRows {
public:
    virtual ~IListRows() = default;
    virtual int GetRowCount() const = 0;
    virtual void DeleteAllRows() = 0;
    // Adds a row of empty cells at the end.
    virtual void AppendRow() = 0;
    // Text of a cell; "" for a cell never written or outside the list.
    virtual std::string GetCellText(int row, int column) const = 0;
    // Writes a cell of an existing row; ignored outside the list.
    virtual void SetCellText(int row, int column, const std::string& text) = 0;
    // Makes row the selected and focused row and the selection mark, without
    // scrolling the list.
    virtual void SelectRow(int row) = 0;
    // Titles and widths for page and record mode at the list's client width.
    virtual void SetColumns(int page, int recordMode) = 0;
};

// What the last tick did, for the view and its tests.
enum class ListTick {
    Emptied,   // no current drive: the rows were deleted (or there were none)
    Rebuilt,   // the key changed: columns set and rows filled anew
    Updated,   // the due update ran
    Compared,  // not due: only the overview compared its cells
    Idle,      // not due: nothing to do on this page
};

class CKestravViewCore {
public:
    CKestravViewCore(MainFrameState& frame, IListRows& rows) : m_frame(frame), m_rows(rows) {}

    // One tick at wall time now (whole seconds) with its local broken-down time.
    ListTick RefreshList(std::time_t now, const std::tm& local);

    // The drive of overview row `row`: its serial, 0 outside the overview's rows.
    std::uint32_t GetOverviewRowSerial(int row) const;
    // The time stamp of the last tick.
    const std::string& GetTimeStamp() const { return m_strStamp; }
    // The row the record mode wrote last (0 after a rebuild); the ring of
    // rows goes on after it.
    int GetRecordRow() const { return m_nRecordRow; }
    // The wall time (whole seconds) at or after which the next tick refreshes.
    std::time_t GetNextDue() const { return m_nextDue; }

private:
    struct Key {
        int nPage = -1;
        int nGroup = -1;
        int nRecordMode = -1;
        int nCapacity = -1;
        int nInverter = -1;
        std::uint32_t nSerial = 0;
        std::vector<std::uint32_t> listSerials;  // overview only
        bool operator==(const Key&) const = default;
    };

    Key CurrentKey(std::uint32_t currentSerial) const;
    void Rebuild(CStandInfo& drive);
    void Update(CStandInfo& drive);
    void CompareOverview();

    void FillRows(const std::vector<ListRow>& rows);
    void WriteRow(int row, const ListRow& cells, bool compare);
    void BuildOverview();
    void WriteOverview(bool compare);
    void BuildRecord(const CStandInfo& drive);
    void WriteRecord(const CStandInfo& drive);
    void BuildParameters(const CStandInfo& drive);
    void RefreshParameterValues(const CStandInfo& drive);

    MainFrameState& m_frame;
    IListRows& m_rows;
    Key m_shown;                               // what the list was last built for
    int m_nRecordRow = 0;                      // ring position of the record rows
    std::time_t m_nextDue = 0;                 // next due update, whole seconds
    std::string m_strStamp;                    // time stamp of the current tick
    std::vector<std::uint32_t> m_rowSerial;    // overview: drive of each row
};
