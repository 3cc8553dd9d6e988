/*
 * Produces the column layouts and cell texts for the four list pages from a drive record. The
 * exact series name selects a Series, and the Series selects the specification table, the motor
 * table and group, and the factory group; a drive of any other series gets no specification, motor
 * or parameter rows. Raw drive words are scaled into text here: frequencies are hundredths shown
 * with 2 decimals, currents and voltages are tenths shown with 1, and motor values use their
 * table's divisor and decimals. CKestravViewCore calls these functions when it builds and updates
 * its rows.
 */
#include "views/ListPages.h"

#include <string_view>

#include "app/MainFrameState.h"
#include "catalogue/NumberText.h"
#include "catalogue/StandInfo.h"
#include "views/ListText.h"

namespace {

// ---- columns -----------------------------------------------------------------------

constexpr const char* kRecordTitles[kListColumns] = {
    "recording time", "output frequency", "output current", "output voltage",
    "bus voltage", "setting frequency", "working condition"};
// The overview has only six titles; PageListColumns clears the seventh column.
constexpr const char* kOverviewTitles[kListColumns - 1] = {
    "equipment name", "output frequency", "output current", "output voltage",
    "working condition", "recording time"};
// These are the seven parameter-page titles, in the same order as the cells ParameterCells
// returns.
constexpr const char* kParameterTitles[kListColumns] = {
    "function name", " function codes", "current value", "max value", "min value", "unit", "note"};

// ---- series --------------------------------------------------------------------------

// The three series with a set, matched by their exact text in this order.
enum class Series { None, QM25, QM250, QM150 };

// Each comparison is against the full name, so "QM25" never matches a name such as "QM250" and the
// order of tests does not matter.
Series SeriesOf(const CStandInfo& drive)
{
    const std::string name = drive.GetSeriesName();
    if (name == "QM25") return Series::QM25;
    if (name == "QM250") return Series::QM250;
    if (name == "QM150") return Series::QM150;
    return Series::None;
}

// ---- the series data page -----------------------------------------------------------

struct SpecRow {
    // The text for the first column, which names the item.
    const char* strItem;
    // The text for the second column, which describes it.
    const char* strText;
};

// Rows 2 onwards; rows 0 and 1 (rated power, rated voltage) come from the drive.
const SpecRow kSpecQM25[] = {
        {"The range of output frequency", " V/F control:0.00～650.00Hz；vector control:0.00～200.00Hz"},
        {"Allow range of inputting", "voltage fluctuate range：-15%～10%; voltage unbalance：＜3%; frequency:47～63 Hz"},
        {"Static rotary precision", "vector control without PG≤1％; vector control with PG≤0.02%"},
        {"Starting torque", "0.50Hz时≥150% rated torque"},
        {"Output frequency precision", "analog setting：±0.2%max frequency (25±10℃)；digital setting: 0.01Hz(－10～＋40℃)"},
        {"Overload capacity", "150% rated current for one minute"},
        {"Output frequency resolution", "digital setting: 0.01Hz；analog setting：0.1% max frequency"},
        {"Working condition", "－10～＋40℃/20～90％RH，without dewing"},
        {"Cooling methods", "forced cooling, control with fan"},
        {"Viberation", "less than 5.9m/s2（0.6g）"},
        {" IP protect", "IP20"},
};

const SpecRow kSpecQM250[] = {
        {"The range of output frequency", "0.00～650.00Hz；"},
        {"Allow range of inputting", "Voltage: 320～420V；voltage unbalance：＜3%; frequency: 47～63 Hz"},
        {"Output frequency precision", "Analog setting: ±0.2% max frequency(5±10℃); digital setting0.01Hz(－10～＋40℃)"},
        {"Overlaod capacity", "110% rated currency for one minute"},
        {"Output frequency resolution", "Digital setting：0.01Hz; analog setting：0.2% max frequency(25±10℃)"},
        {"Working condition", "－10～＋40℃/20～90％RH without dewing"},
        {"Cooling method", "Forced cooling and control with fan"},
        {"Viberation", "Less than 5.9m/s2（0.6g）"},
        {"IP protect", "IP20"},
};

const SpecRow kSpecQM150[] = {
        {"The range of output frequency", "0.00～650.00Hz"},
        {"Allow range of inputting", "Voltage fluctuate range: -15%～10%; voltage unbalance ＜3%; frequency: 47～63 Hz"},
        {"Frequency resolution", "Analog setting：±0.2% max frequency(25±10℃);digital setting：0.01Hz(－10～＋40℃)"},
        {"Overloading capacity", "General application 110% 1min; heavy loading application 150% 1min"},
        {"Output frequency precision", "Analog setting：±0.2%max frequency, digital setting：0.01Hz"},
        {"Working condition", "－10～＋40℃/20～90％RH，without dewing"},
        {"Cooling method", "QM150-K1 rest standards are forced cooling and control with fan"},
        {"Viberation", "Less then5.9m/s2（0.6g）"},
        {"IP protect", "IP20"},
};

template <std::size_t N>
void AddSpecRows(std::vector<ListRow>& rows, const SpecRow (&table)[N])
{
    // Each table entry becomes a two-cell row: item, then text.
    for (const SpecRow& row : table) rows.push_back({row.strItem, row.strText});
}

// ---- motor data ----------------------------------------------------------------------

// How a motor value is shown: raw / divisor with `decimals` digits, or the
// whole raw value ("%d"), or the whole value with nothing for 0 ("%.d").
enum class MotorFormat { Fixed, Whole, WholeOrEmpty, MotorType };

// One row of the motor page. The entry is read from the parameter at (motor group, nIndex) and
// formatted as its format says.
struct MotorRow {
    const char* strName;
    int nIndex;  // index within the motor group
    MotorFormat format;
    // fDivisor and nDecimals are used only by MotorFormat::Fixed.
    double fDivisor;
    int nDecimals;
    const char* strUnit;
};

// QM25 reads its motor data from group 10. QM250 and QM150 both read from group 3, with their own
// index tables.
constexpr int kMotorGroupQM25 = 10;  // FA-xx
constexpr int kMotorGroupF3 = 3;     // F3-xx of QM250 and QM150

const MotorRow kMotorQM25[] = {
    {"Motor rated power", 1, MotorFormat::Fixed, 100, 1, "Kw"},
    {"Motor poles", 2, MotorFormat::Whole, 1, 0, "poles"},
    {"Motor rated current", 3, MotorFormat::Fixed, 10, 1, "A"},
    {"Motor rated frequency", 4, MotorFormat::Fixed, 100, 2, "Hz"},
    {"Motor rated rotary", 5, MotorFormat::Whole, 1, 0, "r/min"},
    {"Motor rated voltage", 6, MotorFormat::Whole, 1, 0, "V"},
    {"Motor stator resistance", 8, MotorFormat::Fixed, 100, 2, "%"},
    {"Motor rotor resistance", 10, MotorFormat::Fixed, 100, 2, "%"},
    {"Motor leak impedance", 9, MotorFormat::Fixed, 100, 2, "%"},
    {"Motor co-impedance", 11, MotorFormat::Fixed, 10, 1, "%"},
};
// The QM250 and QM150 tables start at index 0, while the QM25 table starts at index 1.
const MotorRow kMotorQM250[] = {
    {"Motor rated power", 0, MotorFormat::Fixed, 100, 1, "Kw"},
    {"Motor poles", 1, MotorFormat::Whole, 1, 0, "极"},
    {"Motor rated current", 2, MotorFormat::Fixed, 10, 1, "A"},
    {"Motor rated frequency", 3, MotorFormat::Fixed, 100, 2, "Hz"},
    {"Motoe rated rotary", 4, MotorFormat::WholeOrEmpty, 1, 0, "r/min"},
};
const MotorRow kMotorQM150[] = {
    {"Motor rated power", 0, MotorFormat::Fixed, 100, 1, "Kw"},
    {"Motor poles", 1, MotorFormat::Whole, 1, 0, "poles"},
    {"Motor rated current", 2, MotorFormat::Fixed, 10, 1, "A"},
    {"Motor rated frequency", 3, MotorFormat::Fixed, 100, 2, "Hz"},
    {"Motor rated rotary", 4, MotorFormat::Whole, 1, 0, "r/min"},
    {"Motor types", 5, MotorFormat::MotorType, 1, 0, ""},
};

// For Fixed, the raw word is divided by the divisor and shown with nDecimals digits. For example,
// rated frequency raw 5000 / 100 gives 50.00, and rated current raw 123 / 10 gives 12.3.
std::string MotorValueText(const MotorRow& row, int raw)
{
    switch (row.format) {
    case MotorFormat::Fixed: return FixedText(raw / row.fDivisor, row.nDecimals);
    case MotorFormat::Whole: return IntText(raw);
    // A raw 0 leaves the cell empty, while any other value is shown whole.
    case MotorFormat::WholeOrEmpty: return raw == 0 ? std::string() : IntText(raw);
    // Raw 0 reads as a general motor, and every other value as a variable frequency motor.
    case MotorFormat::MotorType: return raw == 0 ? "general motor" : "variable frequency motor";
    }
    // This is reached only for a format value outside the four named.
    return std::string();
}

template <std::size_t N>
void AddMotorRows(std::vector<ListRow>& rows, const CStandInfo& drive, int group,
                  const MotorRow (&table)[N])
{
    for (const MotorRow& row : table) {
        // The stored word is read with the parameter's own signedness: a
        // 400 kW motor (40000) is 400.0, not a negative power.
        const ParamAttr attr = drive.GetParamAttr(group, row.nIndex);
        const int raw = ReadParamWord(drive.GetParam(group, row.nIndex), attr.nSigned != 0);
        // Each row has three cells: name, value text and unit.
        rows.push_back({row.strName, MotorValueText(row, raw), row.strUnit});
    }
}

// ---- parameter groups ------------------------------------------------------------------

struct FactoryGroup {
    int nGroup;       // the group of codes Fn-xx
    int nAccessCode;  // raw value of Fn-00 that opens it
};

// The group hidden behind an access code for each series. For Series::None the group is -1, which
// no requested group equals in ParameterRowCount, so nothing is locked.
FactoryGroup FactoryGroupOf(Series series)
{
    switch (series) {
    case Series::QM25: return {16, 23158};
    case Series::QM250: return {13, 7391};
    case Series::QM150: return {11, 23158};
    case Series::None: break;
    }
    return {-1, 0};
}

}  // namespace

ListColumns InitialListColumns()
{
    // The layout shown before any page is chosen: seven titled columns with fixed widths, 130 for
    // the time and 360 for the working condition.
    return {{{"Recording time", 130},
             {"Output frequency", 100},
             {"Output current", 100},
             {"Output voltage", 100},
             {"Loading ratio", 100},
             {"Setting frequency", 100},
             {"Working condition", 360}}};
}

// w is the list's client width. Column widths are derived from it, and any width that would come
// out negative is set to 0.
ListColumns PageListColumns(int page, int recordMode, int w)
{
    ListColumns cols{};
    switch (page) {
    case PageSpecification:
        cols[0] = {"project", 150};
        // The description column takes what is left of w after the 150-pixel item column.
        cols[1] = {"project discription", w - 150};
        break;
    case PageMotor:
        cols[0] = {"name", 150};
        cols[1] = {"parameter Value", 150};
        // The note column takes w minus the two fixed 150-pixel columns.
        cols[2] = {"note", w - 300};
        break;
    case PageParameters: {
        // The first and last columns get 2w/9 and the other five get w/9. For example, w = 900
        // gives 200, 100, 100, 100, 100, 100 and 200, which fill 900.
        const int widths[kListColumns] = {2 * w / 9, w / 9, w / 9, w / 9, w / 9, w / 9, 2 * w / 9};
        for (int i = 0; i < kListColumns; ++i) cols[static_cast<std::size_t>(i)] = {kParameterTitles[i], widths[i]};
        break;
    }
    default:  // PageMonitor
        if (recordMode != 0) {
            // In record mode, the time and condition columns get 1.5w/8 and the other five get
            // w/8. For example, w = 800 gives 150 and 100, a total of 2*150 + 5*100 = 800.
            const int wide = static_cast<int>(w * 1.5 / 8);
            for (int i = 0; i < kListColumns; ++i)
                cols[static_cast<std::size_t>(i)] = {kRecordTitles[i], (i == 0 || i == 6) ? wide : w / 8};
        } else {
            // In the overview, five columns share w - 150 and the time column takes 150. For
            // example, w = 900 gives five columns of 150.
            for (int i = 0; i < 5; ++i) cols[static_cast<std::size_t>(i)] = {kOverviewTitles[i], (w - 150) / 5};
            cols[5] = {kOverviewTitles[5], 150};
            // The seventh column has no title and width 0 in the overview.
            cols[6] = {nullptr, 0};
        }
        break;
    }
    for (ListColumn& c : cols)
        if (c.nWidth < 0) c.nWidth = 0;
    return cols;
}

namespace {

// Hz takes hundredths: raw 5000 gives 50.00 followed by " (Hz)". Tenths takes tenths: raw 2205
// gives 220.5 followed by the unit.
std::string Hz(int value) { return FixedText(value / 100.0, 2) + " (Hz)"; }
std::string Tenths(int value, const char* unit) { return FixedText(value / 10.0, 1) + unit; }

}  // namespace

ListRow OverviewCells(const CStandInfo& drive, const std::string& stamp)
{
    // The cells follow the kOverviewTitles order: name, frequency, current, voltage, state, and
    // the tick's stamp last.
    return {drive.m_strName,
            Hz(drive.GetOutFrequency()),
            Tenths(drive.GetOutCurrent(), " (A)"),
            Tenths(drive.GetOutVoltage(), " (V)"),
            drive.GetStateText(),
            stamp};
}

ListRow RecordCells(const CStandInfo& drive, const std::string& stamp)
{
    // The cells follow the kRecordTitles order, with the stamp first and the set frequency scaled
    // like the output frequency.
    return {stamp,
            Hz(drive.GetOutFrequency()),
            Tenths(drive.GetOutCurrent(), " (A)"),
            Tenths(drive.GetOutVoltage(), " (V)"),
            Tenths(drive.GetBusVoltage(), " (V)"),
            Hz(drive.GetSetFrequency()),
            drive.GetStateText()};
}

std::vector<ListRow> SpecificationRows(const CStandInfo& drive)
{
    std::vector<ListRow> rows;
    const Series series = SeriesOf(drive);
    if (series == Series::None) return rows;
    // Rated power is read in tenths and shown with 2 decimals. For example, raw 55 gives 5.50
    // followed by "Kw".
    rows.push_back({"Rated power", FixedText(drive.GetRatedPower() / 10.0, 2) + "Kw"});
    rows.push_back({"Rated voltage", drive.GetVoltageClassName()});
    // The series table rows follow the two rows taken from the drive.
    switch (series) {
    case Series::QM25: AddSpecRows(rows, kSpecQM25); break;
    case Series::QM250: AddSpecRows(rows, kSpecQM250); break;
    case Series::QM150: AddSpecRows(rows, kSpecQM150); break;
    case Series::None: break;
    }
    return rows;
}

std::vector<ListRow> MotorRows(const CStandInfo& drive)
{
    std::vector<ListRow> rows;
    // Each series reads its own motor group with its own table, so the rows and their order differ
    // by series.
    switch (SeriesOf(drive)) {
    case Series::QM25: AddMotorRows(rows, drive, kMotorGroupQM25, kMotorQM25); break;
    case Series::QM250: AddMotorRows(rows, drive, kMotorGroupF3, kMotorQM250); break;
    case Series::QM150: AddMotorRows(rows, drive, kMotorGroupF3, kMotorQM150); break;
    case Series::None: break;
    }
    return rows;
}

int ParameterRowCount(const CStandInfo& drive, int group)
{
    const Series series = SeriesOf(drive);
    if (series == Series::None) return 0;
    // A group the set does not have (left selected from another drive) has no rows.
    if (group < 0 || group >= drive.GetGroupCount()) return 0;
    const int size = drive.GetGroupSize(group);
    const FactoryGroup factory = FactoryGroupOf(series);
    // A factory group whose first parameter does not hold the series' access code shows only that
    // first row. An empty group keeps its size of 0.
    if (group == factory.nGroup && size > 0 && drive.GetParam(group, 0) != factory.nAccessCode) return 1;
    return size;
}

std::string ParameterValueText(const CStandInfo& drive, int group, int index)
{
    const ParamAttr attr = drive.GetParamAttr(group, index);
    // A hidden parameter shows kHiddenValueText, the same text ParameterCells puts in this column.
    if (attr.nKind == RANGE_HIDDEN) return kHiddenValueText;
    float value = 0.0f;
    drive.GetParamInfo(group, index, &value, nullptr, nullptr, nullptr);
    // The value is shown with the parameter's own decimals, as in the full row.
    return TrimmedNumberText(value, attr.nDecimals);
}

ListRow ParameterCells(const CStandInfo& drive, int group, int index)
{
    const ParamAttr attr = drive.GetParamAttr(group, index);
    float value = 0.0f;
    float max = 0.0f;
    float min = 0.0f;
    std::string unit;
    drive.GetParamInfo(group, index, &value, &max, &min, &unit);
    // A read-only parameter shows kNoLimitText in the max and min columns instead of its limits.
    const bool readOnly = attr.nAccess == ACCESS_READONLY;
    // The cells follow the kParameterTitles order. Column 2, the value, is the one
    // RefreshParameterValues rewrites.
    return {drive.GetParamName(group, index),
            drive.GetParamCode(group, index),
            attr.nKind == RANGE_HIDDEN ? std::string(kHiddenValueText) : TrimmedNumberText(value, attr.nDecimals),
            readOnly ? std::string(kNoLimitText) : TrimmedNumberText(max, attr.nDecimals),
            readOnly ? std::string(kNoLimitText) : TrimmedNumberText(min, attr.nDecimals),
            unit,
            drive.GetParamNote(group, index)};
}
