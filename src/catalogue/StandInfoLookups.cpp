// Station record: series, voltage class and every lookup into the drive's
// parameter set. Group and index may come from data or a reply, so each is
// checked against the set before any table is read.
#include "catalogue/Catalogue.h"
#include "catalogue/StandInfo.h"

namespace {

// Row of a text table of the set, or "" when the table has no such row.
std::string TextRow(const char* const* table, int rows, int row) {
    // A null table, a row outside 0..rows-1 or a null entry all give an empty string.
    if (table == nullptr || row < 0 || row >= rows) return "";
    const char* text = table[row];
    return text ? text : "";
}

}  // namespace

// The low byte of the ident word selects the series, and bits 8 to 11 select the voltage class.
std::string CStandInfo::GetSeriesName() const { return GetSeriesText(GetIdentWord() & 0xFF); }

std::string CStandInfo::GetVoltageClassName() const {
    return GetVoltageClassText((GetIdentWord() >> 8) & 0x0F);
}

// The set is looked up by series name on every call; a null result sends each lookup below to its
// own fallback.
const ParamSetTables* CStandInfo::GetParamSet() const { return FindParamSet(GetSeriesName()); }

// The flat position is the group's start plus the index; for example, a group starting at 30 with
// index 5 gives 35. Group, index and result are each range-checked, the result against both the
// table rows and PARAM_VALUES. flat is written only on success.
bool CStandInfo::FlatIndexOf(int group, int index, int& flat) const {
    const ParamSetTables* set = GetParamSet();
    if (set == nullptr || set->nGroupSize == nullptr || set->nGroupStart == nullptr) return false;
    if (group < 0 || group >= set->nGroupCount) return false;
    if (index < 0 || index >= set->nGroupSize[group]) return false;
    const int f = set->nGroupStart[group] + index;
    if (f < 0 || f >= set->nTableRows || f >= PARAM_VALUES) return false;
    flat = f;
    return true;
}

bool CStandInfo::IsParamInSet(int group, int index) const {
    int flat = 0;
    return FlatIndexOf(group, index, flat);
}

// Returns 0 when the series has no set and -1 when group or index lies outside the set.
int CStandInfo::GetFlatIndex(int group, int index) const {
    if (GetParamSet() == nullptr) return 0;
    int flat = 0;
    return FlatIndexOf(group, index, flat) ? flat : -1;
}

ParamAttr CStandInfo::GetParamAttr(int group, int index) const {
    const ParamSetTables* set = GetParamSet();
    if (set == nullptr) {
        // A series without a set reads record 0 of set 1.
        const ParamSetTables* set1 = GetParamSetTables(1);
        if (set1 != nullptr && set1->attr != nullptr && set1->nTableRows > 0) return set1->attr[0];
        return ParamAttr{};
    }
    int flat = 0;
    // A position outside the set, or a set with no attribute table, yields a default-constructed
    // ParamAttr.
    if (!FlatIndexOf(group, index, flat) || set->attr == nullptr) return ParamAttr{};
    return set->attr[flat];
}

std::string CStandInfo::GetParamCode(int group, int index) const {
    int flat = 0;
    // An invalid position gives "unknown", while a valid one with no text row gives ""; set is
    // non-null here because FlatIndexOf succeeds only with a set.
    if (!FlatIndexOf(group, index, flat)) return "unknown";
    const ParamSetTables* set = GetParamSet();
    return TextRow(set->strParamCode, set->nTableRows, flat);
}

std::string CStandInfo::GetParamName(int group, int index) const {
    int flat = 0;
    if (!FlatIndexOf(group, index, flat)) return "unknown";
    const ParamSetTables* set = GetParamSet();
    return TextRow(set->strParamName, set->nTableRows, flat);
}

std::string CStandInfo::GetParamNote(int group, int index) const {
    int flat = 0;
    if (!FlatIndexOf(group, index, flat)) return "unknown";
    const ParamSetTables* set = GetParamSet();
    return TextRow(set->strParamNote, set->nTableRows, flat);
}

// A missing set or group number counts as an empty group.
int CStandInfo::GetGroupSize(int group) const {
    const ParamSetTables* set = GetParamSet();
    if (set == nullptr || set->nGroupSize == nullptr) return 0;
    if (group < 0 || group >= set->nGroupCount) return 0;
    return set->nGroupSize[group];
}

int CStandInfo::GetGroupCount() const {
    const ParamSetTables* set = GetParamSet();
    return set ? set->nGroupCount : 0;
}

// Returns the last group's start plus its size plus one; for example, start 90 and size 10 give
// 101.
int CStandInfo::GetParamTotal() const {
    const ParamSetTables* set = GetParamSet();
    if (set == nullptr || set->nGroupCount <= 0 || set->nGroupStart == nullptr ||
        set->nGroupSize == nullptr)
        return 0;
    const int last = set->nGroupCount - 1;
    return set->nGroupStart[last] + set->nGroupSize[last] + 1;
}

int CStandInfo::GetMaxFrequency() const {
    // F0-06 is an unsigned word: a maximum above 327.67 Hz stays positive.
    if (GetParamSet() == nullptr) return ReadParamWord(m_nParam[0], false);
    // With a set, the maximum comes from group 0 index 6.
    return ReadParamWord(GetParam(0, 6), false);
}

std::string CStandInfo::GetFaultName() const {
    const ParamSetTables* set = GetParamSet();
    if (set == nullptr) return "";
    // Status word 9 holds the fault code; 0 or any code above nMaxFaultCode gives no fault text,
    // and the code is used directly as the row.
    const int code = m_nStatus[9];
    if (code < 1 || code > set->nMaxFaultCode) return "";
    return TextRow(set->strFaultName, set->nFaultRows, code);
}

std::string CStandInfo::GetAlarmName() const {
    const ParamSetTables* set = GetParamSet();
    if (set == nullptr) return "";
    // Status word 10 holds alarm bits, and the lowest set bit names the alarm; word 0b1010 gives
    // row 1. At most 32 bits are examined.
    const int word = m_nStatus[10];
    const int bits = set->nAlarmBits < 32 ? set->nAlarmBits : 32;
    for (int bit = 0; bit < bits; ++bit) {
        if ((static_cast<unsigned>(word) >> bit) & 1u)
            return TextRow(set->strAlarmName, set->nAlarmRows, bit);
    }
    return "";
}
