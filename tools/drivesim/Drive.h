// One simulated drive: its register map, its parameter set, the way its output
// follows the command word, and its Modbus request handling.
#pragma once

#include "drivesim/Knobs.h"

#include <cstdint>
#include <vector>

struct ParamSetTables;

namespace drivesim {

// Register map.
constexpr std::uint16_t REG_CONTROL = 0x3200;  // 10 registers: command word, references, ..., save
constexpr std::uint16_t REG_COMMAND = 0x3200;
constexpr std::uint16_t REG_FREQ_REF = 0x3201;  // 0.01 Hz
constexpr std::uint16_t REG_ANALOG_REF = 0x3202;  // 0.01 %
constexpr std::uint16_t REG_SAVE = 0x3209;      // writing 1 saves the parameters to EEPROM
constexpr std::uint16_t REG_IDENT = 0x320A;     // 6 registers; 0x320D power, 0x320E version, 0x320F identity
constexpr std::uint16_t REG_MONITOR = 0x3210;   // 11 registers: status word ... alarm word
constexpr int CONTROL_COUNT = 10;
constexpr int IDENT_COUNT = 6;
constexpr int MONITOR_COUNT = 11;

// The free area: up to FREE_AREA_MAX read-only registers from FREE_AREA_START,
// a range no parameter (at most group 0x12) and no control register reaches.
constexpr std::uint16_t FREE_AREA_START = 0x4000;
constexpr int FREE_AREA_MAX = 1000;

// Command word bits.
constexpr std::uint16_t CMD_RUN = 0x0001;
constexpr std::uint16_t CMD_NO_FREE_STOP = 0x0002;
constexpr std::uint16_t CMD_NO_EM_STOP = 0x0004;
constexpr std::uint16_t CMD_FAULT_RESET = 0x0080;
constexpr std::uint16_t CMD_REVERSE = 0x0800;

// Status word bits.
constexpr std::uint16_t STATUS_RUNNING = 0x0004;
constexpr std::uint16_t STATUS_FAULT = 0x0008;
constexpr std::uint16_t STATUS_FORWARD = 0x4000;

// Modbus exception codes.
constexpr std::uint8_t EX_ILLEGAL_FUNCTION = 0x01;
constexpr std::uint8_t EX_ILLEGAL_ADDRESS = 0x02;
constexpr std::uint8_t EX_ILLEGAL_VALUE = 0x03;
constexpr std::uint8_t EX_DEVICE_FAILURE = 0x04;

struct DriveConfig {
    int nAddress = 1;               // slave address 1 to 247
    std::uint16_t nIdentity = 0x1101;  // identity word: series in bits 0-7, voltage class in bits 8-11
    bool bOlder = false;            // identification block reads 0; the master must probe
    int nPower = 75;                // rated power, 0.1 kW (0x320D)
    int nVersion = 100;             // software version, 0.01 (0x320E)
    int nRamp = 2500;               // output frequency change, 0.01 Hz per second
    int nStartDelayMs = 0;          // a run command starts the drive (and shows as running) this much later
    bool bStrictReadOnly = false;   // writes to read-only registers answer exception 04
    int nFreeArea = 0;              // registers of the free area, 0 to FREE_AREA_MAX
    std::vector<Knob> knobs;        // fault knobs in force from the start
};

struct DriveCounters {
    unsigned nRequests = 0;    // requests addressed to this drive with a correct CRC
    unsigned nExceptions = 0;  // exception replies
    unsigned nWrites = 0;      // write requests carried out
    unsigned nSaves = 0;       // EEPROM saves (1 written to 0x3209)
};

// Parameter set of a series index: 1 -> QM25, 3 -> QM150, 4 -> QM250, else none.
const ParamSetTables* ParamSetOfSeries(int nSeries);

class Drive {
public:
    explicit Drive(const DriveConfig& config);

    const DriveConfig& Config() const { return m_config; }
    int Address() const { return m_config.nAddress; }
    const ParamSetTables* ParamSet() const { return m_set; }

    // Answers one request PDU (function code and data, no address, no CRC)
    // with the reply PDU: the normal reply or function | 0x80 and an exception code.
    Bytes Serve(const std::uint8_t* pdu, std::size_t len);

    // Direct register access for tests and the control channel, without the
    // Modbus rules. Peek gives false for a register the drive does not have.
    // Poke stores a raw word; a monitor register so set keeps its value
    // against the drive's own updates until Release.
    bool Peek(std::uint16_t reg, std::uint16_t& value) const;
    bool Poke(std::uint16_t reg, std::uint16_t value);
    void Release(std::uint16_t reg);
    void ReleaseAll();

    // Moves the drive's time on by ms: output frequency, status, free area.
    void Advance(int ms);

    // Trips the drive with a fault code (0 clears it); sets the alarm word.
    void InjectFault(std::uint16_t code);
    void SetAlarm(std::uint16_t word);

    const DriveCounters& Counters() const { return m_counters; }
    DriveCounters& Counters() { return m_counters; }
    FaultKnobs& Knobs() { return m_knobs; }

    // Output frequency in 0.01 Hz, negative while turning in reverse.
    int OutputFrequency() const { return static_cast<int>(m_nOutMilli / 1000); }
    std::uint64_t TimeMs() const { return m_nTimeMs; }

private:
    enum class RegClass { None, Writable, ReadOnly, FreeArea };
    RegClass Classify(std::uint16_t reg, int* flat) const;
    int FlatIndex(std::uint16_t reg) const;  // -1 when not a parameter of the set
    Bytes Exception(std::uint8_t function, std::uint8_t code);
    Bytes ReadHolding(const std::uint8_t* pdu, std::size_t len);
    Bytes WriteMultiple(const std::uint8_t* pdu, std::size_t len);
    bool OutOfLimits(int flat, std::uint16_t word) const;
    void WriteControl(std::uint16_t reg, std::uint16_t value);
    std::uint16_t FreeAreaWord(int i) const;
    unsigned Reference() const;  // frequency reference, limited to the maximum frequency
    bool RunStarted() const;     // the start delay of the latest run command has passed
    void Refresh();

    DriveConfig m_config;
    const ParamSetTables* m_set = nullptr;
    DriveCounters m_counters;
    FaultKnobs m_knobs;

    std::uint16_t m_control[CONTROL_COUNT] = {};
    std::uint16_t m_ident[IDENT_COUNT] = {};
    std::uint16_t m_monitor[MONITOR_COUNT] = {};
    unsigned m_pinned = 0;  // bit i: monitor register i set by hand
    std::vector<std::uint16_t> m_param;  // by flat index

    std::uint64_t m_nTimeMs = 0;
    long long m_nOutMilli = 0;  // output frequency in 0.00001 Hz, signed by direction
    std::uint16_t m_nFault = 0;
    std::uint16_t m_nAlarm = 0;
    bool m_bRunBlocked = false;  // after a fault a new run needs the run bit cleared first
    std::uint64_t m_nRunAtMs = 0;  // drive time at which the latest run command takes effect
};

}  // namespace drivesim
