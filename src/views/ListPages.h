// The pages of the main list view as rows of texts: the columns of each page
// and record mode for a client width, the overview and record cells of the
// monitoring page, the series data and motor data of the three
// series with a parameter set, and the rows of one parameter group. Only
// texts are made here; CKestravViewCore decides when they are written.
#pragma once

#include <array>
#include <string>
#include <vector>

class CStandInfo;

// The list always has seven columns.
inline constexpr int kListColumns = 7;

// One column as a page sets it: a null title keeps the title the column
// had; a width below 0 counts as 0.
struct ListColumn {
    const char* strTitle = nullptr;
    int nWidth = 0;
};
using ListColumns = std::array<ListColumn, kListColumns>;

// The seven columns as the list is first set up.
ListColumns InitialListColumns();
// Titles and widths for page (ListPage) and record mode at client width w.
ListColumns PageListColumns(int page, int recordMode, int w);

using ListRow = std::vector<std::string>;

// Overview cells of a drive, columns 0 to 5: name, output frequency, output
// current, output voltage, working condition, time stamp.
ListRow OverviewCells(const CStandInfo& drive, const std::string& stamp);
// Record cells of a drive, columns 0 to 6: time stamp, output frequency,
// output current, output voltage, bus voltage, setting frequency, working
// condition.
ListRow RecordCells(const CStandInfo& drive, const std::string& stamp);

// The series data page of the drive's series (columns 0 and 1); no rows
// for a series without a parameter set.
std::vector<ListRow> SpecificationRows(const CStandInfo& drive);
// Motor data from the drive's parameters (columns 0 to 2); no rows for a
// series without a parameter set.
std::vector<ListRow> MotorRows(const CStandInfo& drive);

// Texts shown for a hidden value and for the limits of a read-only parameter.
inline constexpr const char* kHiddenValueText = "*****";
inline constexpr const char* kNoLimitText = "-----";

// Rows shown of parameter group `group`: the group's size in the drive's set
// (0 for a group the set does not have, or a series without a set); 1 for
// the series' factory group while its first parameter does not hold the
// access code.
int ParameterRowCount(const CStandInfo& drive, int group);
// The seven cells of parameter (group, index): name, code, value, maximum,
// minimum, unit, note.
ListRow ParameterCells(const CStandInfo& drive, int group, int index);
// The value cell alone, as ParameterCells gives it.
std::string ParameterValueText(const CStandInfo& drive, int group, int index);
