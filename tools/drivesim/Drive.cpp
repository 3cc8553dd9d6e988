/*
 * Simulates one drive's Modbus register map: control, identity and monitor words, a generated free
 * area, and a parameter table from the catalogue set chosen by the series in the identity's low
 * byte. Serve answers read-holding (0x03) and write-multiple (0x10) PDUs with access and limit
 * checks. Peek, Poke, Release, InjectFault and SetAlarm give the control channel direct access.
 * Advance moves simulated time and ramps the output toward the reference. Refresh rebuilds the
 * unpinned monitor words from the control word, fault, alarm and output, and the state-changing
 * methods call it before returning.
 */
#include "drivesim/Drive.h"

#include "catalogue/ParamSet.h"

#include <algorithm>
#include <cmath>

namespace drivesim {

namespace {

// Modbus words are big-endian, high byte first.
std::uint16_t Word(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>((p[0] << 8) | p[1]);
}

void PutWord(Bytes& out, std::uint16_t w)
{
    out.push_back(static_cast<std::uint8_t>(w >> 8));
    out.push_back(static_cast<std::uint8_t>(w & 0xFF));
}

// Rated output voltage of a voltage class, 0.1 V.
int RatedVoltage(int voltageClass)
{
    // The index is the voltage class from bits 8 to 11 of the identity. A class outside 0 to 4
    // falls back to 4000; class 1 also gives 4000, that is 400.0 V.
    static const int kVolts[] = {2000, 4000, 5750, 6900, 11400};
    if (voltageClass >= 0 && voltageClass < 5)
        return kVolts[voltageClass];
    return 4000;
}

}  // namespace

// Any other series gives no table, and FlatIndex then rejects every parameter register.
const ParamSetTables* ParamSetOfSeries(int nSeries)
{
    switch (nSeries) {
    case 1: return &g_ParamSet1;
    case 3: return &g_ParamSet2;
    case 4: return &g_ParamSet3;
    default: return nullptr;
    }
}

Drive::Drive(const DriveConfig& config) : m_config(config)
{
    // Clamping keeps the free area between 0 and FREE_AREA_MAX words.
    m_config.nFreeArea = std::clamp(m_config.nFreeArea, 0, FREE_AREA_MAX);
    // Example: identity 0x0103 selects series 3, hence g_ParamSet2, and voltage class 1 in
    // Refresh.
    m_set = ParamSetOfSeries(m_config.nIdentity & 0xFF);
    for (const Knob& k : m_config.knobs)
        m_knobs.Add(k);

    // An older drive leaves identity words 3 to 5 untouched and shows its rating only through the
    // parameters below.
    if (!m_config.bOlder) {
        m_ident[3] = static_cast<std::uint16_t>(m_config.nPower);
        m_ident[4] = static_cast<std::uint16_t>(m_config.nVersion);
        m_ident[5] = m_config.nIdentity;
    }

    if (m_set != nullptr) {
        m_param.resize(static_cast<std::size_t>(m_set->nTableRows));
        for (int i = 0; i < m_set->nTableRows; ++i)
            m_param[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(m_set->attr[i].nDefault);
        // The rated capacity (0.01 kW) and software version parameters hold
        // the drive's own rating: that is where an older drive reports them.
        int power = -1;
        if (m_set == &g_ParamSet1)
            power = 13;  // F0-13, F0-14
        else if (m_set == &g_ParamSet2)
            power = 9;   // F0-09, F0-10
        if (power >= 0 && power + 1 < m_set->nTableRows) {
            // nPower is in 0.1 kW and the parameter in 0.01 kW, hence the factor 10, so power=75
            // stores 750.
            m_param[static_cast<std::size_t>(power)] = static_cast<std::uint16_t>(m_config.nPower * 10);
            m_param[static_cast<std::size_t>(power + 1)] = static_cast<std::uint16_t>(m_config.nVersion);
        }
    }
    // Fills the monitor words before the first request.
    Refresh();
}

// The high byte is the group and the low byte the index within it. Example: 0x0106 is group 1,
// index 6, which maps to nGroupStart[1] + 6. Anything outside the table or m_param gives -1.
int Drive::FlatIndex(std::uint16_t reg) const
{
    if (m_set == nullptr)
        return -1;
    const int group = reg >> 8;
    const int index = reg & 0xFF;
    if (group >= m_set->nGroupCount || index >= m_set->nGroupSize[group])
        return -1;
    const int flat = m_set->nGroupStart[group] + index;
    if (flat < 0 || flat >= m_set->nTableRows || static_cast<std::size_t>(flat) >= m_param.size())
        return -1;
    return flat;
}

// The control-to-monitor block is checked first, and within it only the first four words and
// REG_SAVE are writable. flat is set only for parameter registers and stays -1 otherwise;
// WriteMultiple relies on this to tell parameters from control words.
Drive::RegClass Drive::Classify(std::uint16_t reg, int* flat) const
{
    if (flat != nullptr)
        *flat = -1;
    if (reg >= REG_CONTROL && reg < REG_MONITOR + MONITOR_COUNT) {
        if (reg <= REG_CONTROL + 3 || reg == REG_SAVE)
            return RegClass::Writable;
        return RegClass::ReadOnly;
    }
    if (reg >= FREE_AREA_START && reg < FREE_AREA_START + m_config.nFreeArea)
        return RegClass::FreeArea;
    const int f = FlatIndex(reg);
    if (f < 0)
        return RegClass::None;
    if (flat != nullptr)
        *flat = f;
    return m_set->attr[f].nAccess == ACCESS_READONLY ? RegClass::ReadOnly : RegClass::Writable;
}

bool Drive::OutOfLimits(int flat, std::uint16_t word) const
{
    const ParamAttr& a = m_set->attr[flat];
    // A signed parameter reads the word as two's complement, so 0xFFFF compares as -1.
    const int value = a.nSigned != 0 ? static_cast<int>(static_cast<std::int16_t>(word)) : static_cast<int>(word);
    bool checkMin = true;
    bool checkMax = true;
    // For kinds whose bound depends on another parameter, that bound is skipped and only the fixed
    // nMin or nMax is checked.
    switch (a.nKind) {
    case 2:
    case 5:
    case 12:  // minimum named by parameter number
        checkMin = false;
        break;
    case 3:  // maximum from another parameter
        checkMax = false;
        break;
    case 4:
    case 9:  // both from other parameters
        checkMin = checkMax = false;
        break;
    default:
        break;
    }
    return (checkMin && value < a.nMin) || (checkMax && value > a.nMax);
}

// The reply is the function code with bit 7 set, followed by the exception code, and each
// exception is counted.
Bytes Drive::Exception(std::uint8_t function, std::uint8_t code)
{
    ++m_counters.nExceptions;
    return Bytes{static_cast<std::uint8_t>(function | 0x80), code};
}

Bytes Drive::Serve(const std::uint8_t* pdu, std::size_t len)
{
    // An empty PDU gets an empty answer and is not counted as a request.
    if (len < 1)
        return {};
    ++m_counters.nRequests;
    switch (pdu[0]) {
    case 0x03: return ReadHolding(pdu, len);
    case 0x10: return WriteMultiple(pdu, len);
    default: return Exception(pdu[0], EX_ILLEGAL_FUNCTION);
    }
}

Bytes Drive::ReadHolding(const std::uint8_t* pdu, std::size_t len)
{
    // A read PDU is exactly the function, start word and count word, 5 bytes. The 125 limit keeps
    // the byte count, count * 2, within one byte.
    if (len != 5)
        return Exception(0x03, EX_ILLEGAL_VALUE);
    const unsigned start = Word(pdu + 1);
    const unsigned count = Word(pdu + 3);
    if (count < 1 || count > 125)
        return Exception(0x03, EX_ILLEGAL_VALUE);
    Bytes out{0x03, static_cast<std::uint8_t>(count * 2)};
    for (unsigned k = 0; k < count; ++k) {
        std::uint16_t w = 0;
        // One unreadable register fails the whole read.
        if (start + k > 0xFFFF || !Peek(static_cast<std::uint16_t>(start + k), w))
            return Exception(0x03, EX_ILLEGAL_ADDRESS);
        PutWord(out, w);
    }
    return out;
}

Bytes Drive::WriteMultiple(const std::uint8_t* pdu, std::size_t len)
{
    if (len < 6)
        return Exception(0x10, EX_ILLEGAL_VALUE);
    const unsigned start = Word(pdu + 1);
    const unsigned count = Word(pdu + 3);
    const unsigned byteCount = pdu[5];
    // The byte count and the total length must agree exactly. For two words the byte count must be
    // 4 and the PDU 10 bytes long.
    if (count < 1 || count > 123 || byteCount != count * 2 || len != 6 + byteCount)
        return Exception(0x10, EX_ILLEGAL_VALUE);
    const std::uint8_t* data = pdu + 6;

    // The whole block is checked before anything is written.
    for (unsigned k = 0; k < count; ++k) {
        // First pass: rejects missing addresses and the free area, which is read-only over Modbus.
        // Exceptions come only from the first two passes, so a refused request changes no
        // register.
        if (start + k > 0xFFFF)
            return Exception(0x10, EX_ILLEGAL_ADDRESS);
        const RegClass c = Classify(static_cast<std::uint16_t>(start + k), nullptr);
        if (c == RegClass::None || c == RegClass::FreeArea)
            return Exception(0x10, EX_ILLEGAL_ADDRESS);
    }
    // Second pass: a read-only word is refused only in strict mode, and a writable parameter
    // outside its fixed limits refuses the whole block.
    for (unsigned k = 0; k < count; ++k) {
        int flat = -1;
        const RegClass c = Classify(static_cast<std::uint16_t>(start + k), &flat);
        if (c == RegClass::ReadOnly && m_config.bStrictReadOnly)
            return Exception(0x10, EX_DEVICE_FAILURE);
        if (c == RegClass::Writable && flat >= 0 && OutOfLimits(flat, Word(data + 2 * k)))
            return Exception(0x10, EX_ILLEGAL_VALUE);
    }
    for (unsigned k = 0; k < count; ++k) {
        const auto reg = static_cast<std::uint16_t>(start + k);
        const std::uint16_t w = Word(data + 2 * k);
        int flat = -1;
        const RegClass c = Classify(reg, &flat);
        // Outside strict mode, read-only words are skipped and the request still succeeds.
        if (c != RegClass::Writable)
            continue;  // read-only: accepted, left as it is
        if (flat >= 0)
            m_param[static_cast<std::size_t>(flat)] = w;
        else
            WriteControl(reg, w);
    }
    // nWrites counts accepted requests, not words.
    ++m_counters.nWrites;
    Refresh();
    // The reply echoes the start address and count.
    return Bytes{0x10, pdu[1], pdu[2], pdu[3], pdu[4]};
}

void Drive::WriteControl(std::uint16_t reg, std::uint16_t value)
{
    // Only a rising edge of the run bit schedules the start, so rewriting the command with run
    // still set does not move it. Example: startdelay=2000 with run written at 10000 ms gives
    // m_nRunAtMs 12000.
    const std::uint16_t before = m_control[reg - REG_CONTROL];
    m_control[reg - REG_CONTROL] = value;
    if (reg == REG_COMMAND) {
        if ((value & CMD_RUN) != 0 && (before & CMD_RUN) == 0)
            m_nRunAtMs = m_nTimeMs + static_cast<std::uint64_t>(std::max(0, m_config.nStartDelayMs));
        // Fault reset clears the code but not m_bRunBlocked. That flag is cleared only when the
        // run bit is written as 0, so after a trip, run must be dropped and given again.
        if ((value & CMD_FAULT_RESET) != 0)
            m_nFault = 0;
        if ((value & CMD_RUN) == 0)
            m_bRunBlocked = false;
    } else if (reg == REG_SAVE && value == 1) {
        // Only writing 1 to REG_SAVE counts as a save.
        ++m_counters.nSaves;
    }
}

std::uint16_t Drive::FreeAreaWord(int i) const
{
    constexpr double kTwoPi = 6.283185307179586;
    // Each word follows a sine of amplitude 1000 and period 2000 ms, and word i is shifted by
    // i/100 of a period. For i = 0 the word is 1000 at t = 500 ms and -1000 at t = 1500 ms, sent
    // as 0xFC18.
    const double phase = i / 100.0 + static_cast<double>(m_nTimeMs) / 2000.0;
    const long v = std::lround(1000.0 * std::sin(kTwoPi * phase));
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
}

bool Drive::Peek(std::uint16_t reg, std::uint16_t& value) const
{
    // Read order is control, identity, monitor, free area, then parameters, and no access class
    // applies here.
    if (reg >= REG_CONTROL && reg < REG_IDENT) {
        value = m_control[reg - REG_CONTROL];
        return true;
    }
    if (reg >= REG_IDENT && reg < REG_MONITOR) {
        value = m_ident[reg - REG_IDENT];
        return true;
    }
    if (reg >= REG_MONITOR && reg < REG_MONITOR + MONITOR_COUNT) {
        value = m_monitor[reg - REG_MONITOR];
        return true;
    }
    if (reg >= FREE_AREA_START && reg < FREE_AREA_START + m_config.nFreeArea) {
        value = FreeAreaWord(reg - FREE_AREA_START);
        return true;
    }
    const int flat = FlatIndex(reg);
    if (flat < 0)
        return false;
    value = m_param[static_cast<std::size_t>(flat)];
    return true;
}

// Ignores access classes and limits and skips WriteControl, so setting the run bit here does not
// schedule a start.
bool Drive::Poke(std::uint16_t reg, std::uint16_t value)
{
    if (reg >= REG_CONTROL && reg < REG_IDENT) {
        m_control[reg - REG_CONTROL] = value;
    } else if (reg >= REG_IDENT && reg < REG_MONITOR) {
        m_ident[reg - REG_IDENT] = value;
    } else if (reg >= REG_MONITOR && reg < REG_MONITOR + MONITOR_COUNT) {
        m_monitor[reg - REG_MONITOR] = value;
        // A pinned word is not overwritten by Refresh until Release or ReleaseAll.
        m_pinned |= 1u << (reg - REG_MONITOR);
    } else {
        const int flat = FlatIndex(reg);
        if (flat < 0)
            return false;
        m_param[static_cast<std::size_t>(flat)] = value;
    }
    Refresh();
    return true;
}

void Drive::Release(std::uint16_t reg)
{
    // A register outside the monitor block has nothing to release, but Refresh still runs.
    if (reg >= REG_MONITOR && reg < REG_MONITOR + MONITOR_COUNT)
        m_pinned &= ~(1u << (reg - REG_MONITOR));
    Refresh();
}

void Drive::ReleaseAll()
{
    m_pinned = 0;
    Refresh();
}

void Drive::InjectFault(std::uint16_t code)
{
    m_nFault = code;
    // Code 0 clears the fault but leaves m_bRunBlocked set, so the drive stays stopped until a
    // command without run is written.
    if (code != 0) {
        m_bRunBlocked = true;
        m_nOutMilli = 0;  // the output switches off; the motor coasts
    }
    Refresh();
}

void Drive::SetAlarm(std::uint16_t word)
{
    m_nAlarm = word;
    Refresh();
}

void Drive::Advance(int ms)
{
    if (ms <= 0)
        return;
    m_nTimeMs += static_cast<std::uint64_t>(ms);

    const std::uint16_t cw = m_control[0];
    const bool fault = m_nFault != 0;
    // m_nOutMilli is in 0.00001 Hz. A clear CMD_NO_FREE_STOP bit or a fault drops it to zero at
    // once.
    if (fault || (cw & CMD_NO_FREE_STOP) == 0) {
        m_nOutMilli = 0;  // free-run stop or trip: output off at once
    } else {
        // nRamp is in 0.01 Hz per second, which is 0.00001 Hz per ms. Example: ramp=500 over 100
        // ms gives a step of 50000, that is 0.50 Hz.
        long long rate = std::max(1, m_config.nRamp);  // 0.00001 Hz per ms
        long long target = 0;
        // A clear CMD_NO_EM_STOP bit brakes to 0 at ten times the rate. Otherwise the target is
        // the reference only while run is on, the drive is not blocked and the start delay has
        // passed; if not, the output ramps to 0 at the normal rate.
        if ((cw & CMD_NO_EM_STOP) == 0) {
            rate *= 10;  // emergency stop: fast deceleration
        } else if ((cw & CMD_RUN) != 0 && !m_bRunBlocked && RunStarted()) {
            target = static_cast<long long>(Reference()) * 1000;
            if ((cw & CMD_REVERSE) != 0)
                target = -target;
        }
        // The step is clamped at the target, so the output never overshoots.
        const long long step = rate * ms;
        if (m_nOutMilli < target)
            m_nOutMilli = std::min(target, m_nOutMilli + step);
        else if (m_nOutMilli > target)
            m_nOutMilli = std::max(target, m_nOutMilli - step);
    }
    Refresh();
}

unsigned Drive::Reference() const
{
    unsigned reference = m_control[1];
    // A non-zero parameter 6 caps the reference. Without a table, control word 1 is used as it is.
    if (m_set != nullptr && m_param.size() > 6 && m_param[6] != 0)
        reference = std::min<unsigned>(reference, m_param[6]);  // F0-06, maximum frequency
    return reference;
}

bool Drive::RunStarted() const
{
    return m_nTimeMs >= m_nRunAtMs;
}

void Drive::Refresh()
{
    const std::uint16_t cw = m_control[0];
    const bool fault = m_nFault != 0;
    // running stays true while the output is still ramping down after run is removed. The
    // direction follows the sign of the output, or the reverse bit when the output is zero.
    const bool runCommanded = (cw & CMD_RUN) != 0 && (cw & CMD_NO_FREE_STOP) != 0 && (cw & CMD_NO_EM_STOP) != 0 &&
                              !fault && !m_bRunBlocked && RunStarted();
    const bool running = runCommanded || m_nOutMilli != 0;
    bool forward = false;
    if (running)
        forward = m_nOutMilli != 0 ? m_nOutMilli > 0 : (cw & CMD_REVERSE) == 0;

    std::uint16_t status = 0;
    if (running)
        status |= STATUS_RUNNING;
    if (fault)
        status |= STATUS_FAULT;
    if (forward)
        status |= STATUS_FORWARD;

    const unsigned reference = Reference();
    // Output and reference are in 0.01 Hz. Example: 25.00 Hz is 2500, giving current 2500 / 50 =
    // 50 (5.0 A) and, for class 1, voltage 4000 * 2500 / 5000 = 2000, capped at the rated value
    // above 50.00 Hz.
    const long long outAbs = (m_nOutMilli < 0 ? -m_nOutMilli : m_nOutMilli) / 1000;
    const int rated = RatedVoltage((m_config.nIdentity >> 8) & 0x0F);
    const long long volts = std::min<long long>(rated, rated * outAbs / 5000);

    // Words 2, 3 and 6 keep their current values, so only Poke changes them.
    const std::uint16_t words[MONITOR_COUNT] = {
        status,
        static_cast<std::uint16_t>(outAbs),
        m_monitor[2],
        m_monitor[3],
        static_cast<std::uint16_t>(reference),
        static_cast<std::uint16_t>(outAbs / 50),  // 10.0 A at 50 Hz
        m_monitor[6],
        static_cast<std::uint16_t>(volts),
        static_cast<std::uint16_t>(rated * 135 / 100),
        m_nFault,
        m_nAlarm,
    };
    // Pinned words keep the value Poke gave them.
    for (int i = 0; i < MONITOR_COUNT; ++i)
        if ((m_pinned & (1u << i)) == 0)
            m_monitor[i] = words[i];
}

}  // namespace drivesim
