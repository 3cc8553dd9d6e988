// Catalogue tables and the per-series lookups of the station record.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "catalogue/Catalogue.h"
#include "catalogue/StandInfo.h"

namespace {

// Builds a heap record whose only preset field is m_nIdent[5], the identification word every
// lookup below keys on.
std::unique_ptr<CStandInfo> Drive(int ident) {
    auto r = std::make_unique<CStandInfo>();
    r->m_nIdent[5] = ident;
    return r;
}

}  // namespace

// The tables are indexed directly. g_strSeriesName reaches row 255, g_strVoltageClass has 16 rows,
// and unused rows hold an empty string rather than null.
TEST(Catalogue, TextTables) {
    EXPECT_STREQ(g_strSeriesName[0], "QM15/16+");
    EXPECT_STREQ(g_strSeriesName[4], "QM250");
    EXPECT_STREQ(g_strSeriesName[255], "");
    EXPECT_EQ(g_strVoltageClass.size(), 16u);
    EXPECT_STREQ(g_strVoltageClass[4], "1140V");
    EXPECT_STREQ(g_strVoltageClass[15], "");
    EXPECT_STREQ(g_strUnitName[7], "Kw");
    EXPECT_STREQ(g_strUnitName[12], "m");
    EXPECT_STREQ(g_strUnitName[13], "");
    EXPECT_STREQ(g_strUnitName[31], "");
    EXPECT_STREQ(g_strComPort[0], "COM1");
    EXPECT_STREQ(g_strComPort[7], "COM8");
    for (const char* row : g_strSeriesName) ASSERT_NE(row, nullptr);
    for (const char* row : g_strUnitName) ASSERT_NE(row, nullptr);
}

// The Get...Text accessors bound-check the row and return an empty string outside the table.
// Examples are row 256 for series, 16 for voltage class, 32 for units and 8 for COM ports.
TEST(Catalogue, SafeRowsOutsideTheTables) {
    for (int row : {-1, -1000, 256, 1 << 30}) EXPECT_STREQ(GetSeriesText(row), "") << row;
    for (int row : {-1, 16}) EXPECT_STREQ(GetVoltageClassText(row), "") << row;
    for (int row : {-1, 32}) EXPECT_STREQ(GetUnitText(row), "") << row;
    for (int row : {-1, 8}) EXPECT_STREQ(GetComPortText(row), "") << row;
    EXPECT_STREQ(GetComPortText(2), "COM3");
    EXPECT_STREQ(GetUnitText(10), "r/min");
}

// The parameter set is picked by an exact, case-sensitive match on the whole series text. Only
// QM25, QM150 and QM250 map to sets 1 to 3, while lower case, a trailing blank or a prefix gives
// 0. FindParamSet agrees with GetParamSetTables of that number, which is null for 0 and for 4.
TEST(Catalogue, SetChosenByWholeSeriesText) {
    const std::pair<const char*, int> cases[] = {
        {"QM25", 1},  {"QM150", 2}, {"QM250", 3}, {"QM15/16+", 0}, {"QM35", 0},
        {"qm25", 0},  {"QM25 ", 0}, {"QM2", 0},   {"", 0},
    };
    for (const auto& [series, set] : cases) {
        EXPECT_EQ(GetParamSetNumber(series), set) << series;
        EXPECT_EQ(FindParamSet(series), GetParamSetTables(set)) << series;
    }
    EXPECT_EQ(GetParamSetTables(1), &g_ParamSet1);
    EXPECT_EQ(GetParamSetTables(2), &g_ParamSet2);
    EXPECT_EQ(GetParamSetTables(3), &g_ParamSet3);
    // GetGroupNameText bounds the group by the set's group count, 14 for set 2, and returns an
    // empty string for a null set.
    EXPECT_STREQ(GetGroupNameText(&g_ParamSet2, 9), "Fc Function");
    EXPECT_STREQ(GetGroupNameText(&g_ParamSet1, 18), "Fu Function");
    for (int group : {-1, 14, 1000}) EXPECT_STREQ(GetGroupNameText(&g_ParamSet2, group), "");
    EXPECT_STREQ(GetGroupNameText(nullptr, 0), "");
    EXPECT_EQ(GetParamSetTables(0), nullptr);
    EXPECT_EQ(GetParamSetTables(4), nullptr);
}

// The identification word is read as 16 bits. The low byte is the series row, and the low four
// bits of the high byte choose the voltage class, so 0xF304 gives QM250 at 690V. -3324, the same
// word held signed, gives the same result. Group count and total come from the chosen set and are
// 0 when the series has none.
TEST(Lookups, SeriesVoltageClassAndSetSizes) {
    struct Case {
        int ident;
        const char* series;
        const char* voltage;
        int groups, total;
    };
    const Case cases[] = {
        {0x0101, "QM25", "400V", 19, 813},  {0x0103, "QM150", "400V", 14, 205},
        {0x0004, "QM250", "200V", 16, 561}, {0x0002, "QM35", "200V", 0, 0},
        {0x0000, "QM15/16+", "200V", 0, 0}, {0x0007, "", "200V", 0, 0},
        {0x0F01, "QM25", "", 19, 813},      {0x0401, "QM25", "1140V", 19, 813},
        {0xF304, "QM250", "690V", 16, 561}, {-3324, "QM250", "690V", 16, 561},  // 0xF304 held signed
    };
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        EXPECT_EQ(r->GetSeriesName(), c.series) << c.ident;
        EXPECT_EQ(r->GetVoltageClassName(), c.voltage) << c.ident;
        EXPECT_EQ(r->GetGroupCount(), c.groups) << c.ident;
        EXPECT_EQ(r->GetParamTotal(), c.total) << c.ident;
        EXPECT_EQ(r->GetParamSet() != nullptr, c.groups != 0) << c.ident;
    }
}

// GetFlatIndex adds the sizes of the groups before the given one. For QM25, groups 0 and 1 hold 56
// entries, so F2-14 lands at 56 + 14 = 70. Codes use the group letters as each set spells them, so
// group 9 of QM150 reads FC and group 11 of QM250 reads Fc.
TEST(Lookups, ParameterAddresses) {
    struct Case {
        int ident, group, index, flat;
        const char* code;
    };
    const Case cases[] = {
        {0x0101, 0, 0, 0, "F0-00"},   {0x0101, 2, 14, 70, "F2-14"}, {0x0101, 18, 59, 811, "FU-59"},
        {0x0103, 8, 0, 113, "Fb-00"}, {0x0103, 9, 0, 131, "FC-00"}, {0x0103, 13, 26, 203, "FU-26"},
        {0x0004, 13, 99, 487, "Fn-99"}, {0x0004, 15, 50, 559, "Fu-50"}, {0x0004, 11, 0, 331, "Fc-00"},
    };
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        EXPECT_EQ(r->GetFlatIndex(c.group, c.index), c.flat) << c.code;
        EXPECT_EQ(r->GetParamCode(c.group, c.index), c.code);
        EXPECT_TRUE(r->IsParamInSet(c.group, c.index)) << c.code;
        // These parameters have no note, which reads as an empty string, unlike the unknown
        // returned for a parameter outside the set.
        EXPECT_EQ(r->GetParamNote(c.group, c.index), "") << c.code;
    }
    auto q = Drive(0x0101);
    EXPECT_EQ(q->GetParamName(0, 6), "Max. frequency");
    // Names come back as stored, trailing blank included.
    EXPECT_EQ(q->GetParamName(1, 0), "Accel time 1 ");
    EXPECT_EQ(q->GetGroupSize(13), 61);
    EXPECT_EQ(Drive(0x0004)->GetGroupSize(13), 100);
    EXPECT_EQ(Drive(0x0103)->GetGroupSize(10), 5);
    EXPECT_EQ(Drive(0x0103)->GetGroupSize(13), 27);
}

// A group or index outside the set gives flat index -1, unknown texts, and a read-only attribute
// with limits 0 .. 0.
TEST(Lookups, GroupOrIndexOutsideTheSet) {
    struct Case {
        int ident, group, index;
    };
    const Case cases[] = {
        {0x0101, -1, 0}, {0x0101, 19, 0},  {0x0101, 0, 16},  {0x0101, 0, -1},
        {0x0101, 18, 60}, {0x0103, 14, 0}, {0x0103, 13, 27}, {0x0004, 16, 0},
        {0x0004, 15, 51}, {0x0004, 1 << 30, 1 << 30},
    };
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        EXPECT_EQ(r->GetFlatIndex(c.group, c.index), -1) << c.group << "," << c.index;
        EXPECT_FALSE(r->IsParamInSet(c.group, c.index));
        EXPECT_EQ(r->GetParamCode(c.group, c.index), "unknown");
        EXPECT_EQ(r->GetParamName(c.group, c.index), "unknown");
        EXPECT_EQ(r->GetParamNote(c.group, c.index), "unknown");
        const ParamAttr a = r->GetParamAttr(c.group, c.index);
        EXPECT_EQ(a.nAccess, ACCESS_READONLY);
        EXPECT_EQ(a.nMin, 0);
        EXPECT_EQ(a.nMax, 0);
    }
    // GetGroupSize returns 0 for a group outside the set.
    for (int group : {-1, 19, 1000}) EXPECT_EQ(Drive(0x0101)->GetGroupSize(group), 0) << group;
}

// With no set, texts read unknown and counts are 0. GetFlatIndex returns 0, not -1, and
// GetParamAttr falls back to the first record of set 1 whatever the group and index. Fault and
// alarm names are empty whatever the codes.
TEST(Lookups, SeriesWithoutASet) {
    for (int ident : {0x0002, 0x0000, 0x0107, 0x00FF}) {
        auto r = Drive(ident);
        EXPECT_EQ(r->GetParamName(0, 0), "unknown");
        EXPECT_EQ(r->GetParamCode(0, 0), "unknown");
        EXPECT_EQ(r->GetParamNote(0, 0), "unknown");
        EXPECT_EQ(r->GetGroupCount(), 0);
        EXPECT_EQ(r->GetGroupSize(0), 0);
        EXPECT_EQ(r->GetParamTotal(), 0);
        EXPECT_EQ(r->GetFlatIndex(5, 3), 0);
        EXPECT_FALSE(r->IsParamInSet(0, 0));
        r->m_nStatus[9] = 3;
        r->m_nStatus[10] = 1;
        EXPECT_EQ(r->GetFaultName(), "");
        EXPECT_EQ(r->GetAlarmName(), "");
        const ParamAttr a = r->GetParamAttr(4, 4);  // record 0 of set 1
        const ParamAttr& f000 = g_ParamSet1.attr[0];
        EXPECT_EQ(a.nKind, f000.nKind);
        EXPECT_EQ(a.nMax, f000.nMax);
        EXPECT_EQ(a.nDefault, f000.nDefault);
    }
}

// Code 0, negative codes and codes past a table give an empty string. So do empty rows inside a
// table, such as QM250 codes 19, 24, 29 and 31.
TEST(Lookups, FaultNames) {
    struct Case {
        int ident, code;
        const char* name;
    };
    const Case cases[] = {
        {0x0101, 1, "starting instant overcurrent"}, {0x0101, 31, "keypad is dropped"},
        {0x0101, 0, ""},                             {0x0101, 32, ""},
        {0x0101, -1, ""},                            {0x0101, 20, "output protect signal from comparator 2"},
        {0x0103, 19, "analog input is dropped"},     {0x0103, 20, ""},
        {0x0103, 0, ""},                             {0x0103, 1000, ""},
        {0x0004, 20, "接触器故障"},                  {0x0004, 19, ""},
        {0x0004, 24, ""},                            {0x0004, 29, ""},
        {0x0004, 31, ""},                            {0x0004, 30, "keypad is dropped"},
        {0x0004, -32768, ""},
    };
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        r->m_nStatus[9] = c.code;
        EXPECT_EQ(r->GetFaultName(), c.name) << c.ident << ":" << c.code;
    }
}

// GetAlarmName takes only the lowest set bit of m_nStatus[10] and names its row. If that row is
// empty it returns an empty string instead of trying the next bit, as 0x0018 shows. Bits past 15,
// or past 5 for QM150, are not looked at, and -1 with every bit set names bit 0.
TEST(Lookups, AlarmNamesTakeTheLowestSetBit) {
    struct Case {
        int ident, word;
        const char* name;
    };
    const Case cases[] = {
        {0x0101, 0x0001, "motor overloading"},
        {0x0101, 0x0018, ""},  // row 3 is empty; bit 4 is not looked at
        {0x0101, 0x0012, "motor loading is too heavy"},
        {0x0101, 0x0800, "DC bus lessvoltage"},
        {0x0101, 0x8000, ""},
        {0x0101, 0x10000, ""},  // past bit 15
        {0x0101, 0, ""},
        {0x0103, 0x0020, "参数检查错误"},
        {0x0103, 0x0040, ""},  // only bits 0 to 5
        {0x0103, 0x0044, "communication abnormal"},
        {0x0004, 0x0800, "DC bus lessvoltage"},
        {0x0004, 0x8000, ""},
        {0x0004, 0x20000, ""},  // row 17 has a text, but bit 17 is not looked at
        {0x0004, -1, "motor overloading"},
    };
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        r->m_nStatus[10] = c.word;
        EXPECT_EQ(r->GetAlarmName(), c.name) << c.ident << ":" << c.word;
    }
}

// GetMaxFrequency reads F0-06, group 0 index 6, as an unsigned 16-bit word, so a stored -536 gives
// 65536 - 536 = 65000. Without a set it reads flat entry 0, matching the 0 that GetFlatIndex
// returns there.
TEST(Lookups, MaxFrequencyIsAnUnsignedWord) {
    struct Case {
        int ident, stored, max;
    };
    const Case cases[] = {
        {0x0101, 5000, 5000}, {0x0101, -536, 65000}, {0x0101, 65000, 65000},
        {0x0103, -536, 65000}, {0x0004, 40000, 40000},
    };
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        r->SetParamRaw(c.stored, 0, 6);
        EXPECT_EQ(r->GetMaxFrequency(), c.max) << c.ident << ":" << c.stored;
    }
    auto none = Drive(0x0002);
    EXPECT_EQ(none->GetMaxFrequency(), 0);
    none->m_nParam[0] = -536;
    EXPECT_EQ(none->GetMaxFrequency(), 65000);
}
