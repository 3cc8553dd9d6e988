/*
 * Builds the catalogue's fixed-size text tables from short lists and reads them with bounds
 * checks, giving "" instead of failing outside a table. A series text chooses a parameter-set
 * number, and that number indexes g_pSet to reach the set's tables.
 */
#include "catalogue/Catalogue.h"

#include <cstddef>
#include <initializer_list>

namespace {

template <std::size_t N>
constexpr std::array<const char*, N> Table(std::initializer_list<const char*> rows) {
    // Every row starts as "", so rows past the list are empty, never null; list items beyond N are
    // dropped.
    std::array<const char*, N> table{};
    for (auto& row : table) row = "";
    std::size_t i = 0;
    for (const char* row : rows) {
        if (i < N) table[i] = row;
        ++i;
    }
    return table;
}

template <std::size_t N>
const char* Row(const std::array<const char*, N>& table, int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= N) return "";
    return table[static_cast<std::size_t>(row)];
}

// Set n sits at index n - 1.
const ParamSetTables* const g_pSet[3] = {&g_ParamSet1, &g_ParamSet2, &g_ParamSet3};

}  // namespace

const std::array<const char*, 256> g_strSeriesName =
    Table<256>({"QM15/16+", "QM25", "QM35", "QM150", "QM250"});

// 16 rows: the identity word's class field can hold 15.
const std::array<const char*, 16> g_strVoltageClass =
    Table<16>({"200V", "400V", "575V", "690V", "1140V"});

const std::array<const char*, 32> g_strUnitName = Table<32>(
    {"", "Hz", "Hz", "A", "V", "%", "%", "Kw", "s", "m/s", "r/min", "r/min", "m"});

const std::array<const char*, 8> g_strComPort =
    Table<8>({"COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8"});

const char* GetSeriesText(int row) { return Row(g_strSeriesName, row); }
const char* GetVoltageClassText(int row) { return Row(g_strVoltageClass, row); }
const char* GetUnitText(int row) { return Row(g_strUnitName, row); }
const char* GetComPortText(int row) { return Row(g_strComPort, row); }

int GetParamSetNumber(std::string_view series) {
    // Exact matches only: "QM25" gives 1 and so g_ParamSet1, while "qm25" or "QM25 " gives 0.
    if (series == "QM25") return 1;
    if (series == "QM250") return 3;
    if (series == "QM150") return 2;
    return 0;
}

const ParamSetTables* GetParamSetTables(int set) {
    // Set 0, the answer for an unknown series, falls here and gives nullptr.
    if (set < 1 || set > 3) return nullptr;
    return g_pSet[set - 1];
}

const ParamSetTables* FindParamSet(std::string_view series) {
    return GetParamSetTables(GetParamSetNumber(series));
}

const char* GetGroupNameText(const ParamSetTables* set, int group) {
    if (set == nullptr || set->strGroupName == nullptr) return "";
    if (group < 0 || group >= set->nGroupCount) return "";
    // A null row in a set's name table also reads as "".
    const char* name = set->strGroupName[group];
    return name ? name : "";
}
