// Parameter values: reading stored words, scaling, limits and checked writing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/StandInfo.h"

namespace {

// Identification words whose low byte selects QM25, QM150, QM250 and QM35; QM35 has no parameter
// set.
constexpr int kQM25 = 0x0101;
constexpr int kQM150 = 0x0103;
constexpr int kQM250 = 0x0004;
constexpr int kQM35 = 0x0002;

std::unique_ptr<CStandInfo> Drive(int ident) {
    auto r = std::make_unique<CStandInfo>();
    r->m_nIdent[5] = ident;
    return r;
}

struct Info {
    float value, max, min;
    std::string unit;
};

// The fields start at -1 and x so that any output GetParamInfo leaves unwritten would show in the
// checks.
Info InfoOf(const CStandInfo& r, int group, int index) {
    Info i{-1, -1, -1, "x"};
    r.GetParamInfo(group, index, &i.value, &i.max, &i.min, &i.unit);
    return i;
}

}  // namespace

// Only 0 to 4 decimals map to a power of ten; any other count, negative ones included, divides by
// 1.
TEST(ParamValues, DecimalDivisor) {
    const std::pair<int, int> cases[] = {{0, 1},     {1, 10}, {2, 100}, {3, 1000},
                                         {4, 10000}, {5, 1},  {-1, 1},  {15, 1}};
    for (const auto& [decimals, divisor] : cases)
        EXPECT_EQ(CStandInfo::GetDecimalDivisor(decimals), divisor) << decimals;
}

// ReadParamWord keeps the low 16 bits and, when signed, reads them in two's complement. So 40000
// and -25536 are both word 0x9C40, and 0x12345 loses its 0x10000 bit.
TEST(ParamValues, StoredWordReadSignedOrUnsigned) {
    struct Case {
        int stored;
        int asUnsigned, asSigned;
    };
    const Case cases[] = {
        {-25536, 40000, -25536}, {40000, 40000, -25536}, {-1, 65535, -1},  {65535, 65535, -1},
        {32767, 32767, 32767},   {32768, 32768, -32768}, {0, 0, 0},        {0x12345, 0x2345, 0x2345},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadParamWord(c.stored, false), c.asUnsigned) << c.stored;
        EXPECT_EQ(ReadParamWord(c.stored, true), c.asSigned) << c.stored;
    }
}

// GetParamInfo reads the stored entry as a word, using the signedness from the parameter's record,
// and divides by its decimal divisor. QM25 F0-00 is unsigned with 2 decimals, so a stored -25536
// shows 40000 / 100 = 400.00. Signed QM250 group 7 index 4 shows -25536 / 100 = -255.36 from
// either stored form. GetParam returns the entry unconverted.
TEST(ParamValues, ShownValueScaledByDecimalsAndSignedness) {
    struct Case {
        const char* what;
        int ident, group, index, stored;
        float value;
        const char* unit;
    };
    const Case cases[] = {
        {"unsigned 2 decimals, word 0x9C40", kQM25, 0, 0, -25536, 400.00f, "Hz"},
        {"signed 2 decimals, word 0x9C40", kQM250, 7, 4, -25536, -255.36f, ""},
        {"signed 2 decimals, held unsigned", kQM250, 7, 4, 40000, -255.36f, ""},
        {"0 decimals", kQM25, 10, 5, 1440, 1440.0f, "m/s"},
        {"3 decimals", kQM25, 10, 13, 500, 0.5f, ""},
        {"1 decimal signed", kQM25, 7, 18, -55, -5.5f, "%"},
        {"QM150 motor capacity", kQM150, 3, 0, 550, 5.5f, "Kw"},
    };
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        r->SetParamRaw(c.stored, c.group, c.index);
        const Info i = InfoOf(*r, c.group, c.index);
        EXPECT_FLOAT_EQ(i.value, c.value) << c.what;
        EXPECT_EQ(i.unit, c.unit) << c.what;
        EXPECT_EQ(r->GetParam(c.group, c.index), c.stored) << c.what;  // raw, as stored
    }
}

// Some limits are read from other parameters on each call, so changing F0-06, F2-16, F2-12 or
// F7-17 moves the range of the dependent parameter. SetParam checks the typed value against the
// same limits GetParamInfo shows.
TEST(ParamValues, LimitsFromOtherParameters) {
    auto r = Drive(kQM25);
    // F0-00: maximum is the value of F0-06 (unsigned, even when held sign-extended).
    r->SetParamRaw(5000, 0, 6);
    Info i = InfoOf(*r, 0, 0);
    EXPECT_FLOAT_EQ(i.max, 50.0f);
    EXPECT_FLOAT_EQ(i.min, 0.0f);
    EXPECT_EQ(r->SetParam(60.0, 0, 0), SETPARAM_OUTOFRANGE);
    EXPECT_EQ(r->SetParam(50.0, 0, 0), SETPARAM_OK);
    r->SetParamRaw(-536, 0, 6);  // 65000 held sign-extended
    EXPECT_FLOAT_EQ(InfoOf(*r, 0, 0).max, 650.0f);
    EXPECT_EQ(r->SetParam(600.0, 0, 0), SETPARAM_OK);

    // F2-14: minimum F2-16, maximum F2-12, at flat indexes 56 + 16 and 56 + 12.
    r->m_nParam[56 + 16] = 1000;
    r->m_nParam[56 + 12] = 4000;
    i = InfoOf(*r, 2, 14);
    EXPECT_FLOAT_EQ(i.min, 10.0f);
    EXPECT_FLOAT_EQ(i.max, 40.0f);
    EXPECT_EQ(r->SetParam(9.99, 2, 14), SETPARAM_OUTOFRANGE);
    EXPECT_EQ(r->SetParam(40.01, 2, 14), SETPARAM_OUTOFRANGE);
    EXPECT_EQ(r->SetParam(10.0, 2, 14), SETPARAM_OK);
    EXPECT_EQ(r->m_nParam[56 + 14], 1000);

    // F7-18: signed, fixed minimum -100.0, maximum the value of F7-17 read signed.
    r->SetParamRaw(-50, 7, 17);
    i = InfoOf(*r, 7, 18);
    EXPECT_FLOAT_EQ(i.min, -100.0f);
    EXPECT_FLOAT_EQ(i.max, -5.0f);
    // -4.9 lies above the maximum -5.0 taken from F7-17, hence out of range.
    EXPECT_EQ(r->SetParam(-4.9, 7, 18), SETPARAM_OUTOFRANGE);
    EXPECT_EQ(r->SetParam(-100.0, 7, 18), SETPARAM_OK);
    EXPECT_EQ(r->SetParam(-100.1, 7, 18), SETPARAM_OUTOFRANGE);
}

// SetParam scales the typed value by the decimal divisor, truncating toward zero, and only then
// checks the whole count against the limits. So -0.001 becomes -0.1 counts, truncated to 0, and
// passes the 0 minimum, while -1.0 is refused.
TEST(ParamValues, TypedValueConvertedWithoutLosingACount) {
    struct Case {
        int group, index;  // of QM25
        double typed;
        int result;
        int stored;  // expected m_nParam entry when accepted
    };
    // F0-00 (2 decimals, maximum F0-06 = 65535 here), F7-18 (signed, 1 decimal, -1000 .. F7-17).
    const Case cases[] = {
        {0, 0, 1.05, SETPARAM_OK, 105},
        {0, 0, 0.29, SETPARAM_OK, 29},
        {0, 0, 655.35, SETPARAM_OK, 65535},
        {0, 0, 50.0, SETPARAM_OK, 5000},
        {0, 0, 3.999, SETPARAM_OK, 399},  // truncated toward zero
        {0, 0, 0.004, SETPARAM_OK, 0},
        {0, 0, 655.36, SETPARAM_OUTOFRANGE, 0},
        {0, 0, -1.0, SETPARAM_OUTOFRANGE, 0},
        {0, 0, -0.001, SETPARAM_OK, 0},  // -0.1 counts truncates to 0
        {7, 18, -3.999, SETPARAM_OK, -39},
        {7, 18, -0.3, SETPARAM_OK, -3},
        {7, 18, 2.5, SETPARAM_OK, 25},
        {0, 0, std::numeric_limits<double>::quiet_NaN(), SETPARAM_OUTOFRANGE, 0},
        {0, 0, std::numeric_limits<double>::infinity(), SETPARAM_OUTOFRANGE, 0},
        {0, 0, -std::numeric_limits<double>::infinity(), SETPARAM_OUTOFRANGE, 0},
        {0, 0, 1e300, SETPARAM_OUTOFRANGE, 0},
        {7, 18, -1e300, SETPARAM_OUTOFRANGE, 0},
    };
    for (const Case& c : cases) {
        auto r = Drive(kQM25);
        r->SetParamRaw(65535, 0, 6);
        r->SetParamRaw(1000, 7, 17);
        // 77 is preset so that a refused write shows as the entry left unchanged.
        r->SetParamRaw(77, c.group, c.index);
        EXPECT_EQ(r->SetParam(c.typed, c.group, c.index), c.result) << c.typed;
        EXPECT_EQ(r->GetParam(c.group, c.index), c.result == SETPARAM_OK ? c.stored : 77)
            << c.typed;
    }
}

// SetParam checks read-only first, then the running lock, then the range. So NaN on a read-only
// parameter and 1e300 on a locked one report the access result. The lock looks only at SW_RUNNING,
// so SW_FAULT | SW_FORWARD counts as stopped.
TEST(ParamValues, AccessChecksComeBeforeTheRange) {
    auto r = Drive(kQM25);
    // FU-36 heat-sink temperature: read-only, whatever the value.
    for (double v : {0.0, 1e300, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(r->SetParam(v, 18, 36), SETPARAM_READONLY);
    // FA-01 motor capacity (40 .. 50000, 2 decimals): only while stopped.
    r->m_nStatus[0] = SW_RUNNING;
    EXPECT_EQ(r->SetParam(5.5, 10, 1), SETPARAM_RUNNING);
    EXPECT_EQ(r->SetParam(1e300, 10, 1), SETPARAM_RUNNING);
    EXPECT_EQ(r->GetParam(10, 1), 0);
    r->m_nStatus[0] = SW_FAULT | SW_FORWARD;
    EXPECT_EQ(r->SetParam(5.5, 10, 1), SETPARAM_OK);
    EXPECT_EQ(r->GetParam(10, 1), 550);
    // 0.39 scales to 39 counts, below the 40 minimum of FA-01.
    EXPECT_EQ(r->SetParam(0.39, 10, 1), SETPARAM_OUTOFRANGE);
    // F0-00 may change while running.
    r->m_nStatus[0] = SW_RUNNING;
    r->SetParamRaw(5000, 0, 6);
    EXPECT_EQ(r->SetParam(12.5, 0, 0), SETPARAM_OK);
}

// Fixed limits are shown through the same word-and-divisor reading as values. FA-01 40 .. 50000
// with 2 decimals shows 0.40 .. 500.00. A signed parameter with the fixed maximum 65000 shows it
// as word -536, that is -5.36.
TEST(ParamValues, HiddenAndFixedLimitsShownAsWords) {
    auto r = Drive(kQM25);
    const Info pw = InfoOf(*r, 0, 15);  // F0-15 user password, fixed 0 .. 9999
    EXPECT_FLOAT_EQ(pw.min, 0.0f);
    EXPECT_FLOAT_EQ(pw.max, 9999.0f);
    EXPECT_EQ(r->SetParam(9999.0, 0, 15), SETPARAM_OK);
    EXPECT_EQ(r->SetParam(10000.0, 0, 15), SETPARAM_OUTOFRANGE);
    const Info fa = InfoOf(*r, 10, 1);  // FA-01 40 .. 50000, 2 decimals, unsigned
    EXPECT_FLOAT_EQ(fa.min, 0.4f);
    EXPECT_FLOAT_EQ(fa.max, 500.0f);
    // Fn-92 is signed with the fixed maximum 65000, which as a word reads -536.
    EXPECT_FLOAT_EQ(InfoOf(*r, 16, 92).max, -5.36f);
    EXPECT_FLOAT_EQ(InfoOf(*Drive(kQM250), 13, 92).max, -5.36f);
}

// Kind 12 (QM250 PID settings): limits -nMax .. nMax, which accepts every default.
TEST(ParamValues, Kind12AcceptsTheSetsOwnDefaults) {
    // Walks every QM250 parameter and checks each record of kind 12. Its default divided by the
    // divisor must be accepted and stored back exactly, and the shown range must be -nMax .. nMax.
    // One count past either end must be refused, and 11 such records must be found.
    const ParamSetTables* set = GetParamSetTables(3);
    ASSERT_NE(set, nullptr);
    int seen = 0;
    auto r = Drive(kQM250);
    for (int g = 0; g < r->GetGroupCount(); ++g) {
        for (int i = 0; i < r->GetGroupSize(g); ++i) {
            const ParamAttr a = r->GetParamAttr(g, i);
            if (a.nKind != 12) continue;
            ++seen;
            const double d = CStandInfo::GetDecimalDivisor(a.nDecimals);
            EXPECT_EQ(r->SetParam(a.nDefault / d, g, i), SETPARAM_OK) << r->GetParamCode(g, i);
            EXPECT_EQ(r->GetParam(g, i), a.nDefault) << r->GetParamCode(g, i);
            const Info info = InfoOf(*r, g, i);
            EXPECT_FLOAT_EQ(info.max, static_cast<float>(a.nMax / d)) << r->GetParamCode(g, i);
            EXPECT_FLOAT_EQ(info.min, static_cast<float>(-a.nMax / d)) << r->GetParamCode(g, i);
            EXPECT_EQ(r->SetParam((a.nMax + 1) / d, g, i), SETPARAM_OUTOFRANGE);
            EXPECT_EQ(r->SetParam(-(a.nMax + 1) / d, g, i), SETPARAM_OUTOFRANGE);
            EXPECT_EQ(r->SetParam(-a.nMax / d, g, i), SETPARAM_OK);
        }
    }
    EXPECT_EQ(seen, 11);
}

// The cases cover both sets with a bad group or index and series without a set. Neither
// SetParamRaw nor SetParam may change any entry of m_nParam, prefilled with 11, and reads give 0
// with an empty unit. This holds even though GetFlatIndex returns 0 for a series without a set.
TEST(ParamValues, ParameterOutsideTheSetIsNeitherReadNorWritten) {
    struct Case {
        int ident, group, index;
    };
    const Case cases[] = {
        {kQM25, -1, 0}, {kQM25, 19, 0},  {kQM25, 0, 16},       {kQM25, 0, -1},
        {kQM25, 18, 60}, {kQM25, 1 << 30, 0}, {kQM25, 0, 1 << 30}, {kQM150, 13, 27},
        {kQM150, 14, 0}, {kQM250, 15, 51}, {kQM35, 0, 0},      {kQM35, 5, 3},
        {0x0007, 0, 0},
    };
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        for (int& v : r->m_nParam) v = 11;
        const std::vector<int> before(std::begin(r->m_nParam), std::end(r->m_nParam));
        r->SetParamRaw(999, c.group, c.index);
        EXPECT_EQ(r->SetParam(1.0, c.group, c.index), SETPARAM_OUTOFRANGE);
        EXPECT_EQ(std::vector<int>(std::begin(r->m_nParam), std::end(r->m_nParam)), before)
            << c.ident << ":" << c.group << "," << c.index;
        EXPECT_EQ(r->GetParam(c.group, c.index), 0);
        const Info i = InfoOf(*r, c.group, c.index);
        EXPECT_EQ(i.value, 0.0f);
        EXPECT_EQ(i.max, 0.0f);
        EXPECT_EQ(i.min, 0.0f);
        EXPECT_EQ(i.unit, "");
    }
}

// The last group and index of each set map to its last flat slot, 811, 203 and 559, and a raw
// write there reads back both directly and through GetParam.
TEST(ParamValues, LastParameterOfEachSetIsReachable) {
    struct Case {
        int ident, group, index, flat;
    };
    const Case cases[] = {{kQM25, 18, 59, 811}, {kQM150, 13, 26, 203}, {kQM250, 15, 50, 559}};
    for (const Case& c : cases) {
        auto r = Drive(c.ident);
        r->SetParamRaw(1234, c.group, c.index);
        EXPECT_EQ(r->m_nParam[c.flat], 1234);
        EXPECT_EQ(r->GetParam(c.group, c.index), 1234);
    }
}
