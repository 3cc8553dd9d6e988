/*
 * Runs the list view's refresh once per tick. RefreshList builds a Key from the frame and compares
 * it with m_shown: a difference rebuilds the rows, otherwise the page's timed Update runs when
 * due, and between due times the overview only compares its cells. Rebuild and Update dispatch by
 * page to the row builders in ListPages and write cells mostly through WriteRow, which can skip
 * cells whose text is unchanged. Between ticks the state kept is m_shown, m_nextDue, the record
 * ring position m_nRecordRow and m_rowSerial, which ties overview rows to drives.
 */
#include "views/KestravViewCore.h"

#include <algorithm>

#include "app/MainFrameState.h"
#include "catalogue/StandInfo.h"
#include "views/ListText.h"

namespace {

// The refresh interval is clamped to 1..360 seconds between due updates.
constexpr int kMinInterval = 1;
constexpr int kMaxInterval = 360;
// The record ring holds 1..100 rows, whatever m_nListCapacity says.
constexpr int kMinCapacity = 1;
constexpr int kMaxCapacity = 100;

}  // namespace

CKestravViewCore::Key CKestravViewCore::CurrentKey(std::uint32_t currentSerial) const
{
    Key key;
    key.nPage = m_frame.m_nCurPage;
    key.nGroup = m_frame.m_nCurGroup;
    key.nRecordMode = m_frame.m_bRecordMode;
    key.nCapacity = m_frame.m_nListCapacity;
    key.nInverter = m_frame.m_nCurInverter;
    key.nSerial = currentSerial;
    // Listed serials enter the key whenever record mode is off, on any page. Adding or removing a
    // drive then rebuilds whatever page is shown, while in record mode only the current drive
    // counts.
    if (m_frame.m_bRecordMode == 0) {
        const int count = std::clamp(m_frame.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
        for (int i = 0; i < count; ++i) key.listSerials.push_back(m_frame.GetInverterSerial(static_cast<unsigned>(i)));
    }
    return key;
}

ListTick CKestravViewCore::RefreshList(std::time_t now, const std::tm& local)
{
    // 1. The time stamp of this tick.
    m_strStamp = TimeStampText(local);

    // 2. No current drive: the list is emptied, the columns stay.
    CStandInfo* drive = nullptr;
    if (!m_frame.GetCurrentInverter(drive) || drive == nullptr) {
        if (m_rows.GetRowCount() > 0) m_rows.DeleteAllRows();
        m_rowSerial.clear();
        // A default Key has -1 fields, which never equal a built key, so the next tick with a
        // drive is sure to rebuild.
        m_shown = Key{};
        return ListTick::Emptied;
    }

    // 3. A changed key rebuilds; the rebuild leaves the next-due time alone.
    const Key key = CurrentKey(m_frame.GetInverterSerial(static_cast<unsigned>(m_frame.m_nCurInverter)));
    if (!(key == m_shown)) {
        // m_nextDue is left as it was. If it has already passed, the very next tick with the same
        // key runs an update right after the rebuild.
        Rebuild(*drive);
        m_shown = key;
        return ListTick::Rebuilt;
    }

    // 4. The due update, then the next-due time one refresh cycle on.
    if (m_nextDue <= now) {
        // For example, interval 5 at now = 100 sets the next due time to 105. An interval of 0
        // clamps to 1, and one of 1000 clamps to 360.
        m_nextDue = now + std::clamp(m_frame.m_nListInterval, kMinInterval, kMaxInterval);
        Update(*drive);
        return ListTick::Updated;
    }
    // Between due updates the overview alone compares every row. A changed cell, such as a new
    // state text, shows at the next tick rather than the next due time.
    if (m_frame.m_nCurPage == PageMonitor && m_frame.m_bRecordMode == 0) {
        CompareOverview();
        return ListTick::Compared;
    }
    return ListTick::Idle;
}

std::uint32_t CKestravViewCore::GetOverviewRowSerial(int row) const
{
    // A negative row, or one past the rows built, gives 0 rather than an index error.
    if (row < 0 || static_cast<std::size_t>(row) >= m_rowSerial.size()) return 0;
    return m_rowSerial[static_cast<std::size_t>(row)];
}

void CKestravViewCore::Rebuild(CStandInfo& drive)
{
    // The record ring starts again at row 0 on every rebuild.
    m_nRecordRow = 0;
    m_rowSerial.clear();
    // Columns are set for the new page and mode before the old rows are dropped.
    m_rows.SetColumns(m_frame.m_nCurPage, m_frame.m_bRecordMode);
    m_rows.DeleteAllRows();
    switch (m_frame.m_nCurPage) {
    case PageSpecification: FillRows(SpecificationRows(drive)); break;
    case PageMotor: FillRows(MotorRows(drive)); break;
    case PageParameters: BuildParameters(drive); break;
    // Both PageMonitor and any page value not named above land here.
    default:
        if (m_frame.m_bRecordMode == 0)
            BuildOverview();
        else
            BuildRecord(drive);
        break;
    }
}

void CKestravViewCore::Update(CStandInfo& drive)
{
    switch (m_frame.m_nCurPage) {
    case PageParameters: RefreshParameterValues(drive); break;
    case PageMonitor:
        if (m_frame.m_bRecordMode == 0)
            WriteOverview(false);
        else
            WriteRecord(drive);
        break;
    default: break;  // the series data and motor rows change only at a rebuild
    }
}

void CKestravViewCore::CompareOverview() { WriteOverview(true); }

void CKestravViewCore::WriteRow(int row, const ListRow& cells, bool compare)
{
    // Cells beyond kListColumns are dropped. A shorter row leaves its remaining columns as they
    // were.
    for (std::size_t c = 0; c < cells.size() && c < static_cast<std::size_t>(kListColumns); ++c) {
        const int column = static_cast<int>(c);
        // In compare mode, a cell whose text is already equal is not rewritten.
        if (compare && m_rows.GetCellText(row, column) == cells[c]) continue;
        m_rows.SetCellText(row, column, cells[c]);
    }
}

void CKestravViewCore::FillRows(const std::vector<ListRow>& rows)
{
    for (const ListRow& cells : rows) {
        m_rows.AppendRow();
        // The new row is the last one, so its index is the count minus one.
        WriteRow(m_rows.GetRowCount() - 1, cells, false);
    }
}

// ---- monitoring page -----------------------------------------------------------------

void CKestravViewCore::BuildOverview()
{
    // One row per loaded drive, in list order; a drive that is still loading
    // gets its row at a later rebuild.
    const int count = std::clamp(m_frame.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
    for (int i = 0; i < count; ++i) {
        CStandInfo* d = nullptr;
        // Drives not yet loaded get no row and no serial, so m_rowSerial[i] stays aligned with row
        // i.
        if (!m_frame.GetInverterAt(static_cast<unsigned>(i), d) || d == nullptr || d->m_bParamsLoaded == 0) continue;
        m_rows.AppendRow();
        m_rowSerial.push_back(m_frame.GetInverterSerial(static_cast<unsigned>(i)));
        WriteRow(m_rows.GetRowCount() - 1, OverviewCells(*d, m_strStamp), false);
    }
}

void CKestravViewCore::WriteOverview(bool compare)
{
    const int count = std::clamp(m_frame.GetInverterCount(), 0, MainFrameState::MAX_INVERTERS);
    // Each row's drive is found again by serial. A row whose serial is no longer listed keeps its
    // old cells.
    for (std::size_t row = 0; row < m_rowSerial.size(); ++row) {
        for (int i = 0; i < count; ++i) {
            if (m_frame.GetInverterSerial(static_cast<unsigned>(i)) != m_rowSerial[row]) continue;
            CStandInfo* d = nullptr;
            // If the slot cannot be read, this row is left alone and the search moves to the next
            // row.
            if (!m_frame.GetInverterAt(static_cast<unsigned>(i), d) || d == nullptr) break;
            // The due rewrite covers loaded drives; the comparison between due
            // times covers every drive that has a row.
            if (compare || d->m_bParamsLoaded != 0)
                WriteRow(static_cast<int>(row), OverviewCells(*d, m_strStamp), compare);
            break;
        }
    }
}

void CKestravViewCore::BuildRecord(const CStandInfo& drive)
{
    // Until the parameters are loaded no row is made. The next due WriteRecord then appends row 0.
    if (drive.m_bParamsLoaded == 0) return;
    m_rows.AppendRow();
    WriteRow(0, RecordCells(drive, m_strStamp), false);
    m_rows.SelectRow(0);
}

void CKestravViewCore::WriteRecord(const CStandInfo& drive)
{
    if (drive.m_bParamsLoaded == 0) return;
    const int capacity = std::clamp(m_frame.m_nListCapacity, kMinCapacity, kMaxCapacity);
    const int n = m_rows.GetRowCount();
    // In the growth phase rows are appended up to capacity. For example, with capacity 3 the first
    // three updates write rows 0, 1 and 2.
    if (n < capacity) {
        m_nRecordRow = n;
        m_rows.AppendRow();
        WriteRow(m_nRecordRow, RecordCells(drive, m_strStamp), false);
    } else {
        // In the ring phase the position advances and wraps. For example, with capacity 3 and 3
        // rows, last row 2 becomes 3 and wraps to 0.
        m_nRecordRow += 1;
        if (m_nRecordRow >= capacity) m_nRecordRow -= capacity;
        // This keeps the position inside the rows that exist, falling back to row 0.
        if (m_nRecordRow < 0 || m_nRecordRow >= n) m_nRecordRow = 0;
        WriteRow(m_nRecordRow, RecordCells(drive, m_strStamp), false);
        // The blank row after it marks where the ring writes next.
        if (m_nRecordRow + 1 < n) WriteRow(m_nRecordRow + 1, ListRow(kListColumns), false);
    }
    // The row just written becomes the selection, without scrolling the list.
    m_rows.SelectRow(m_nRecordRow);
}

// ---- parameter page ------------------------------------------------------------------

void CKestravViewCore::BuildParameters(const CStandInfo& drive)
{
    const int group = m_frame.m_nCurGroup;
    // For a locked factory group this count is 1, so only its first row is built.
    const int n = ParameterRowCount(drive, group);
    for (int i = 0; i < n; ++i) {
        m_rows.AppendRow();
        WriteRow(i, ParameterCells(drive, group, i), false);
    }
}

void CKestravViewCore::RefreshParameterValues(const CStandInfo& drive)
{
    const int group = m_frame.m_nCurGroup;
    // Taking the minimum keeps reads inside both the built rows and the group's parameters.
    const int n = std::min(ParameterRowCount(drive, group), m_rows.GetRowCount());
    for (int i = 0; i < n; ++i) {
        const std::string text = ParameterValueText(drive, group, i);
        // Column 2 holds the current value, and it is written only when its text changed.
        if (m_rows.GetCellText(i, 2) != text) m_rows.SetCellText(i, 2, text);
    }
}
