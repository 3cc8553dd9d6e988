// Station record: parameter values, their limits, scaling and checked writing.
#include <climits>
#include <cmath>

#include "catalogue/Catalogue.h"
#include "catalogue/NumberText.h"
#include "catalogue/StandInfo.h"

namespace {

// Range kind of the PID settings of the QM250 set: nMin names the PID reference
// scalar, nMax bounds the setting. Their limits are -nMax to nMax.
constexpr int RANGE_SYMMETRIC = 12;

}  // namespace

// Decimals 1 to 4 give powers of ten and anything else gives 1; with 2 decimals a raw 5000 reads
// as 50.00.
int CStandInfo::GetDecimalDivisor(int decimals) {
    switch (decimals) {
        case 1: return 10;
        case 2: return 100;
        case 3: return 1000;
        case 4: return 10000;
        default: return 1;
    }
}

// Positions outside the set read as 0, the same as a stored zero.
int CStandInfo::GetParam(int group, int index) const {
    int flat = 0;
    if (!FlatIndexOf(group, index, flat)) return 0;
    return m_nParam[flat];
}

void CStandInfo::SetParamRaw(int value, int group, int index) {
    int flat = 0;
    if (!FlatIndexOf(group, index, flat)) return;
    m_nParam[flat] = value;
}

// A number packs group times 100 plus index, so 106 is group 1 index 6; a negative number reads as
// 0.
int CStandInfo::GetValueOfNumber(int number, bool isSigned) const {
    if (number < 0) return 0;
    int flat = 0;
    if (!FlatIndexOf(number / 100, number % 100, flat)) return 0;
    return ReadParamWord(m_nParam[flat], isSigned);
}

// Depending on nKind, nMin and nMax are either literal limits or numbers of other parameters,
// whose current values become the limit. With fixedAs16, literal limits are read as 16-bit words
// with the attribute's signedness.
void CStandInfo::GetLimits(const ParamAttr& attr, bool fixedAs16, int& min, int& max) const {
    const bool isSigned = attr.nSigned != 0;
    auto fixed = [&](int limit) { return fixedAs16 ? ReadParamWord(limit, isSigned) : limit; };
    switch (attr.nKind) {
        case RANGE_MIN_PARAM:
        case 5:
            min = GetValueOfNumber(attr.nMin, isSigned);
            max = fixed(attr.nMax);
            break;
        case RANGE_MAX_PARAM:
            min = fixed(attr.nMin);
            max = GetValueOfNumber(attr.nMax, isSigned);
            break;
        case RANGE_BOTH_PARAM:
        case 9:
            min = GetValueOfNumber(attr.nMin, isSigned);
            max = GetValueOfNumber(attr.nMax, isSigned);
            break;
        case RANGE_SYMMETRIC: {
            // A negative nMax counts as 0, so the limits collapse to 0..0; nMax 500 gives
            // -500..500.
            const int bound = attr.nMax < 0 ? 0 : attr.nMax;
            min = fixed(-bound);
            max = fixed(bound);
            break;
        }
        default:  // fixed limits, RANGE_HIDDEN included
            min = fixed(attr.nMin);
            max = fixed(attr.nMax);
            break;
    }
}

// Every output pointer is optional. An invalid position zeroes the numbers and clears the unit.
// Value and limits are divided by the decimal divisor, so raw 1234 with 2 decimals reads as 12.34.
void CStandInfo::GetParamInfo(int group, int index, float* value, float* max, float* min,
                              std::string* unit) const {
    int flat = 0;
    if (!FlatIndexOf(group, index, flat)) {
        if (value) *value = 0.0f;
        if (max) *max = 0.0f;
        if (min) *min = 0.0f;
        if (unit) unit->clear();
        return;
    }
    const ParamAttr attr = GetParamAttr(group, index);
    const int raw = ReadParamWord(m_nParam[flat], attr.nSigned != 0);
    int lo = 0;
    int hi = 0;
    // Limits are read here as 16-bit words, while SetParam compares against them unconverted.
    GetLimits(attr, true, lo, hi);
    const double d = GetDecimalDivisor(attr.nDecimals);
    if (value) *value = static_cast<float>(raw / d);
    if (max) *max = static_cast<float>(hi / d);
    if (min) *min = static_cast<float>(lo / d);
    if (unit) *unit = GetUnitText(attr.nUnit);
}

// Checks run in this order: position, read-only access, stopped-only access while running,
// scaling, then range. The value is stored only when every check passes. The range compare is in
// raw units, so a limit of 5000 with 2 decimals allows at most 50.00.
int CStandInfo::SetParam(double value, int group, int index) {
    int flat = 0;
    if (!FlatIndexOf(group, index, flat)) return SETPARAM_OUTOFRANGE;
    const ParamAttr attr = GetParamAttr(group, index);
    if (attr.nAccess == ACCESS_READONLY) return SETPARAM_READONLY;
    if (attr.nAccess == ACCESS_STOPPED && IsRunning()) return SETPARAM_RUNNING;

    int newRaw = 0;
    if (!ScaleToWhole(value, GetDecimalDivisor(attr.nDecimals), newRaw))
        return SETPARAM_OUTOFRANGE;

    int lo = 0;
    int hi = 0;
    GetLimits(attr, false, lo, hi);
    if (newRaw > hi || newRaw < lo) return SETPARAM_OUTOFRANGE;
    m_nParam[flat] = newRaw;
    return SETPARAM_OK;
}
