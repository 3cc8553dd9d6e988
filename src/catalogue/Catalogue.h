// The static catalogue: series names, voltage classes, units, serial-port names
// and the choice of a parameter set by series text.
#pragma once

#include <array>
#include <string_view>

#include "catalogue/ParamSet.h"

// Indexed by bits 0 to 7 of the identity word; rows past 4 are "".
extern const std::array<const char*, 256> g_strSeriesName;
// Indexed by bits 8 to 11 of the identity word; rows past 4 are "".
extern const std::array<const char*, 16> g_strVoltageClass;
// Indexed by ParamAttr::nUnit; rows past 12 are "".
extern const std::array<const char*, 32> g_strUnitName;
// "COM1" .. "COM8", indexed by CommSetting::nPort.
extern const std::array<const char*, 8> g_strComPort;

// Safe readers of the tables above: "" for a row outside the table.
const char* GetSeriesText(int row);
const char* GetVoltageClassText(int row);
const char* GetUnitText(int row);
const char* GetComPortText(int row);

// Set number of a series text: 1 for "QM25", 3 for "QM250", 2 for "QM150"
// (whole text, case-sensitive), 0 for every other series.
int GetParamSetNumber(std::string_view series);
// Tables of set 1, 2 or 3; nullptr for any other number.
const ParamSetTables* GetParamSetTables(int set);
// Tables of the set of a series text; nullptr for a series without one.
const ParamSetTables* FindParamSet(std::string_view series);
// Name of a function group of a set ("F0 Function", ...); "" outside the set.
const char* GetGroupNameText(const ParamSetTables* set, int group);
