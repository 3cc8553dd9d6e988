// Static tables of one parameter set (function groups, codes, names, notes,
// attribute records, fault and alarm names) and the attribute record itself.
#pragma once

#include <cstdint>

// Range kinds of ParamAttr::nKind.
enum : int {
    RANGE_MIN_PARAM = 2,   // also 5: minimum is the value of parameter nMin
    RANGE_MAX_PARAM = 3,   // maximum is the value of parameter nMax
    RANGE_BOTH_PARAM = 4,  // also 9: both limits from parameters
    RANGE_HIDDEN = 15,     // password parameter: value shown as "*****"
};

// Write permission, ParamAttr::nAccess.
enum : int {
    ACCESS_READONLY = 0,
    ACCESS_STOPPED = 1,
    ACCESS_ANYTIME = 2,  // any other value counts as "any time"
};

// One parameter's attributes: 16 bytes, an attribute word of bit fields then
// three 32-bit limits. Aggregate-initialise as
// { kind, signed, decimals, unit, access, rated, min, max, default }.
struct ParamAttr {
    int nKind : 8;
    int nSigned : 4;
    int nDecimals : 4;
    int nUnit : 8;
    int nAccess : 4;
    int nRated : 4;
    int nMin;
    int nMax;
    int nDefault;
};
static_assert(sizeof(ParamAttr) == 16);

// The constant tables of one parameter set. Every array is owned by the set's
// source file and lives for the whole run.
struct ParamSetTables {
    const char* strSeries;             // series text that selects the set: "QM25", ...
    int nGroupCount;                   // 19, 14, 16
    const char* const* strGroupName;   // nGroupCount rows
    const char* const* strCodePrefix;  // nGroupCount rows: "F0", ..., "FU"
    const int* nGroupSize;             // nGroupCount rows
    const int* nGroupStart;            // nGroupCount rows
    int nTableRows;                    // rows of the code/name/note/attr tables: 850 or 250
    const char* const* strParamCode;   // nTableRows rows, "" past the parameters in use
    const char* const* strParamName;   // nTableRows rows
    const char* const* strParamNote;   // nTableRows rows
    const ParamAttr* attr;             // nTableRows records, all-zero past the parameters in use
    int nFaultRows;                    // 32 (sets 1 and 3) or as the set gives
    const char* const* strFaultName;   // indexed by fault code
    int nAlarmRows;                    // 32 ...
    const char* const* strAlarmName;   // indexed by bit of the alarm word
    int nAlarmBits;                    // bits of the alarm word looked at: 16 or 6
    int nMaxFaultCode;                 // highest fault code with a name: 31 or 19
};

// Set 1 "QM25", set 2 "QM150", set 3 "QM250".
extern const ParamSetTables g_ParamSet1;
extern const ParamSetTables g_ParamSet2;
extern const ParamSetTables g_ParamSet3;
