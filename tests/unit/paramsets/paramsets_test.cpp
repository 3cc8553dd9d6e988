// The three parameter sets as static tables: function groups, the code rule,
// names, fault and alarm texts, the fixed attribute records, the distribution
// of the attribute fields and the limits of every record.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "catalogue/ParamSet.h"
#include "catalogue/StandInfo.h"

namespace {

// Expected shape of one function group: its display name, code prefix, parameter count, first flat
// row, register base, and the names of its first and last parameter.
struct GroupRow {
    const char* name;
    const char* prefix;
    int size;
    int start;
    // The group test requires this to equal the group's position shifted left by 8. FA at position
    // 10 in set 1 gets 0x0A00, while Fb at position 8 in set 2 gets 0x0800.
    int reg;
    const char* firstName;
    const char* lastName;
};

// A record the rest of the system depends on; limits named by parameter number
// are given as that number.
struct ListedRecord {
    // Code as the set spells it, e.g. FU-01 in QM25 but Fu-01 in QM250.
    const char* code;
    const char* name;
    // A limit taken from another parameter is given as that parameter's number, group position
    // times 100 plus index: 6 is F0-06, 718 is F7-18, 1003 is FA-03. In the rows below, kinds 2
    // and 5 carry such a number in min only, kind 3 in max only, kinds 4 and 9 in both, and kind
    // 12 has min 703.
    int kind, isSigned, decimals, unit, access, min, max, def;
};

// Histogram of each attribute field over the parameters in use. Each slot counts the records
// holding that value, so every array sums to the set's parameter count: in kCounts1 the signed
// slots give 696 + 116 = 812. Array lengths are the value ranges the distribution test accepts.
struct Distribution {
    int kind[16];
    int isSigned[2];
    int decimals[4];
    int unit[16];
    // Three access values, 0 to 2; the limits test expects Fn-92 to hold ACCESS_READONLY.
    int access[3];
    int rated[2];
};

// ---- set 1 ----
const GroupRow kGroups1[] = {
    {"F0 Function", "F0", 16, 0, 0x0000, "Digital reference frequency", "User password"},
    {"F1 Function", "F1", 40, 16, 0x0100, "Accel time 1 ", "Jog decel time"},
    {"F2 Function", "F2", 25, 56, 0x0200, "V/F curve", "V/F voltage factor"},
    {"F3 Function", "F3", 27, 81, 0x0300, "High-speed ASR proportional gain", "Regenerative power limit"},
    {"F4 Function", "F4", 66, 108, 0x0400, "X1 terminal", "Multistep frequency 48"},
    {"F5 Function", "F5", 18, 174, 0x0500, "Y1 terminal", "T2 terminal opening delay"},
    {"F6 Function", "F6", 31, 192, 0x0600, "AI1 input type", "PFO duty ratio corresponding to 0%"},
    {"F7 Function", "F7", 29, 223, 0x0700, "PID control select", "Multi-PID setpoint 7"},
    {"F8 Function", "F8", 99, 252, 0x0800, "PLC operation setting", "Stage 48 time"},
    {"F9 Function", "F9", 35, 351, 0x0900, "Wobble frequency injection mode ", "Reserved"},
    {"FA Function", "FA", 16, 386, 0x0A00, "Auto-tuning", "Motor core saturation coefficient 2"},
    {"Fb Function", "Fb", 42, 402, 0x0B00, "Motor cooling condition", "Jumping width 3"},
    {"FC Function", "FC", 47, 444, 0x0C00, "Display parameter select", "User parameter 32"},
    {"Fd Function", "Fd", 61, 491, 0x0D00, "Parameter copying", "Reserved"},
    {"FE Function", "FE", 75, 552, 0x0E00, "Comparator 1 in-phase input", "Analog multi-switch control singal"},
    {"FF Function", "FF", 9, 627, 0x0F00, "Communication protocol", "Communication reference frequency magnification "},
    {"Fn Function", "Fn", 95, 636, 0x1000, "Factory password input", "停机显示参数序号"},
    {"FP Function", "FP", 21, 731, 0x1100, "Last fault type", "Fault history clear "},
    {"Fu Function", "FU", 60, 752, 0x1200, "Operating frequency ", "Observed junction temperature"},
};
// Indexed by fault code. The lookup maps codes 1 to maxFaultCode (31 here) to these rows. Code 0
// and any other code give an empty text, so row 0 is never returned.
const char* const kFaults1[32] = {
    "Without faulty",
    "starting instant overcurrent",
    "accelerate running overcurrent",
    "decelerate running overcurrent",
    "constant running overcurrent",
    "accelerate running overvoltage",
    "decelerate running overvoltage",
    "constant running overvoltage",
    "overvoltage at standby",
    "lessvoltage at running",
    "input missphase ",
    "output missphase ",
    "power units protection",
    "frequency inverter overhot",
    "frequency inverter overloading",
    "motor overloading",
    "external faulty ",
    "motor loading too heavy,",
    "frequency inverter lessloading",
    "output protect signal from comparator 1",
    "output protect signal from comparator 2",
    "saving paramters failure",
    "communication abnormal",
    "test current faulty",
    "auto-tuning is not good",
    "analog input is dropped",
    "PG broken line",
    "thermistor open circuit",
    "abnormal stop faulty",
    "reserve",
    "reserve",
    "keypad is dropped",
};
// Indexed by alarm bit. Only the first 16 rows are reachable, because the set reads 16 alarm bits;
// rows 15 to 31 are all empty.
const char* const kAlarms1[32] = {
    "motor overloading",
    "motor loading is too heavy",
    "frequency uinverter missloading",
    "",
    "keypad is dropped",
    " analog input is dropped",
    "input missphase",
    "output missphase",
    "communication abnormal",
    "saving parameters failure",
    "",
    "DC bus lessvoltage",
    "output protect signal from comparator 1",
    "output protect signal from comparator 2",
    "PG is dropped",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};
// Holds every record of set 1 whose kind takes a limit from another parameter: kCounts1 has 4 + 11
// + 8 + 1 + 1 = 25 records of kinds 2, 3, 4, 5 and 9, all here. It also holds both kind 15 records
// and some plain ones. The limits test fails for any such record absent from this list.
const ListedRecord kListed1[] = {
    {"F0-00", "Digital reference frequency", 3, 0, 2, 2, 2, 0, 6, 5000},
    {"F0-06", "Max. frequency", 5, 0, 2, 2, 1, 7, 65000, 5000},
    {"F0-07", "Upper-limit frequency", 9, 0, 2, 2, 1, 8, 6, 5000},
    {"F0-08", "Lower-limit frequency", 3, 0, 2, 2, 1, 0, 7, 0},
    {"F0-15", "User password", 15, 0, 0, 0, 2, 0, 9999, 0},
    {"F2-14", "V/F frequency F4", 4, 0, 2, 2, 1, 216, 212, 0},
    {"F2-15", "V/F voltage V4", 2, 0, 1, 5, 1, 217, 1000, 0},
    {"F2-16", "V/F frequency F3", 4, 0, 2, 2, 1, 218, 214, 0},
    {"F2-17", "V/F voltage V3", 4, 0, 1, 5, 1, 219, 215, 0},
    {"F2-18", "V/F frequency F2", 4, 0, 2, 2, 1, 220, 216, 0},
    {"F2-19", "V/F voltage V2", 4, 0, 1, 5, 1, 221, 217, 0},
    {"F2-20", "V/F frequency F1", 3, 0, 2, 2, 1, 0, 218, 0},
    {"F2-21", "V/F voltage V1", 3, 0, 1, 5, 1, 0, 219, 0},
    {"F3-17", "Torque control speed forward limit", 3, 0, 2, 2, 2, 0, 7, 500},
    {"F3-18", "Torque control speed reverse limit", 3, 0, 2, 2, 2, 0, 7, 500},
    {"F7-17", "PID upper limit", 2, 1, 1, 5, 2, 718, 1000, 1000},
    {"F7-18", "Pid lower limit", 3, 1, 1, 5, 2, -1000, 717, 0},
    {"F7-20", "Pid preset", 4, 1, 1, 5, 2, 718, 717, 0},
    {"F9-02", "Preset wobble frequency", 4, 0, 2, 2, 2, 8, 7, 0},
    {"F9-14", "Setpoint count", 2, 0, 0, 0, 2, 915, 65535, 10000},
    {"F9-15", "Designated count", 3, 0, 0, 0, 2, 0, 914, 0},
    {"FA-01", "Motor rated capacity", 0, 0, 2, 7, 1, 40, 50000, 550},
    {"FA-02", "Pole number", 6, 0, 0, 0, 1, 2, 48, 4},
    {"FA-03", "Motor rated current ", 0, 0, 1, 3, 1, 5, 12000, 113},
    {"FA-04", "Motor rated frequency", 0, 0, 2, 2, 1, 100, 65000, 5000},
    {"FA-05", "Motor rated speed", 0, 0, 0, 9, 1, 125, 40000, 1440},
    {"FA-06", "Motor rated voltage ", 0, 0, 0, 4, 1, 150, 500, 380},
    {"FA-07", "Motor no-load current", 3, 0, 1, 3, 1, 1, 1003, 51},
    {"FA-08", "Motor stator resistance", 0, 0, 2, 5, 2, 0, 5000, 365},
    {"FA-09", "Motor leakage inductive reactance ", 0, 0, 2, 5, 2, 0, 5000, 1775},
    {"FA-10", "Motor rotor resistance", 0, 0, 2, 5, 2, 0, 5000, 345},
    {"FA-11", "Motor mutual inductive reactance", 0, 0, 1, 5, 2, 0, 20000, 2070},
    {"FA-13", "Motor core saturation coefficient 2", 3, 0, 3, 0, 1, 1000, 1012, 1100},
    {"FA-14", "Motor core saturation coefficient 3", 2, 0, 3, 0, 1, 1015, 1000, 900},
    {"Fb-10", "Frequency after analog input disconnection", 3, 0, 2, 2, 2, 0, 6, 0},
    {"Fn-00", "Factory password input", 15, 0, 0, 0, 2, 0, 9999, 0},
    {"FU-01", "Reference frequency ", 4, 0, 2, 1, 2, 8, 7, 0},
    {"FU-36", "Heat sink temperature", 0, 1, 1, 0, 0, -9999, 9999, 0},
};
// Each field sums to 812, the parameters in use. Kind 15 has 2 records, F0-15 and Fn-00, both
// listed above as the limits test requires.
const Distribution kCounts1 = {{602, 109, 4, 11, 8, 1, 1, 17, 23, 1, 33, 0, 0, 0, 0, 2}, {696, 116}, {395, 219, 175, 23}, {434, 1, 92, 8, 13, 104, 3, 5, 144, 3, 1, 1, 1, 2, 0, 0}, {153, 156, 503}, {769, 43}};

// ---- set 2 ----
const GroupRow kGroups2[] = {
    {"F0 Function", "F0", 13, 0, 0x0000, "Digital reference frequency", "User password"},
    {"F1 Function", "F1", 13, 13, 0x0100, "Accel time 1", "Jog frequency"},
    {"F2 Function", "F2", 11, 26, 0x0200, "Manual torque boost level", "Max output voltage"},
    {"F3 Function", "F3", 10, 37, 0x0300, "Motor rated capacity", "Reserved"},
    {"F4 Function", "F4", 20, 47, 0x0400, "X1 terminal", "Multistep frequency 7"},
    {"F5 Function", "F5", 8, 67, 0x0500, "Y1/PFO terminal", "Frequency reach detection hysteresis"},
    {"F6 Function", "F6", 21, 75, 0x0600, "AI1 input", "PFO duty ratio corresponding to 0％"},
    {"F7 Function", "F7", 17, 96, 0x0700, "PID control function", "Reserved"},
    {"Fb Function", "Fb", 18, 113, 0x0800, "Motor overload protection level", "Jumping width"},
    {"Fc Function", "FC", 9, 131, 0x0900, "Monitored parameter 1(run & stop)", "Line speed display coefficient"},
    {"FF Function", "FF", 5, 140, 0x0A00, "Communication data format", "Communication overtime action"},
    {"Fn Function", "Fn", 24, 145, 0x0B00, "Reserved", "Reserved"},
    {"FP Function", "FP", 8, 169, 0x0C00, "Last fault", "Heat-sink temperature at last fault"},
    {"FU Function", "FU", 27, 177, 0x0D00, "Operating frequency", "Reserved"},
};
// Twenty rows with maxFaultCode 19, so code 20 and above give an empty text in the lookup.
const char* const kFaults2[20] = {
    "Without faulty",
    "starting instant overcurrent",
    "accelerate running overcurrent",
    "decelerate running overcurrent",
    "constant running overcurrent ",
    "accelerate running overvoltage",
    "decelerate running overvoltage",
    "constant running overvoltage",
    "overvoltage at standby",
    "lessvoltage at running",
    "input missphase",
    "output missphase",
    "power units protection",
    "frequency inverter overhot",
    "frequency inverter overloading",
    "motor overloading",
    "external faulty",
    "communication abnormal",
    "test current faulty",
    "analog input is dropped",
};
// Six rows and six alarm bits, so bit 6 and above map to an empty text.
const char* const kAlarms2[6] = {
    "motor overloading",
    "analog input is dropped",
    "communication abnormal",
    "saving parameters failure",
    "DC bus lessvoltage",
    "参数检查错误",
};
// Set 2 has no kind that takes a limit from another parameter: kCounts2 puts 202 records on kind 0
// and 2 on kind 15. Every limit here is therefore a plain value.
const ListedRecord kListed2[] = {
    {"F0-00", "Digital reference frequency", 0, 0, 2, 2, 2, 0, 65000, 5000},
    {"F0-06", "Max frequency", 0, 0, 2, 2, 1, 0, 65000, 5000},
    {"F0-12", "User password", 15, 0, 0, 0, 2, 0, 9999, 0},
    {"F3-00", "Motor rated capacity", 0, 0, 2, 7, 1, 40, 2200, 550},
    {"F3-01", "Motor pole number", 0, 0, 0, 0, 1, 2, 16, 4},
    {"F3-02", "Motor rated current", 0, 0, 1, 3, 1, 5, 500, 117},
    {"F3-03", "Motor rated frequency", 0, 0, 2, 2, 1, 2000, 65000, 5000},
    {"F3-04", "Motor rated speed", 0, 0, 0, 9, 1, 125, 40000, 1440},
    {"F3-05", "Motor cooling condition", 0, 0, 0, 0, 2, 0, 1, 0},
    {"Fn-00", "Reserved", 15, 0, 0, 0, 2, 0, 9999, 8362},
    {"FU-19", "Heat-sink temperature", 0, 1, 1, 0, 0, -9999, 9999, 0},
};
// 204 records in use. Only kinds 0 and 15 occur, and the two kind 15 records are F0-12 and Fn-00
// from kListed2.
const Distribution kCounts2 = {{202, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, {162, 42}, {88, 60, 46, 10}, {85, 1, 32, 7, 10, 33, 2, 4, 25, 2, 1, 1, 1, 0, 0, 0}, {40, 49, 115}, {184, 20}};

// ---- set 3 ----
const GroupRow kGroups3[] = {
    {"F0 Function", "F0", 16, 0, 0x0000, "Digital Frequency Settings", "User Password Settings"},
    {"F1 Function", "F1", 21, 16, 0x0100, "Acceleration Time 1", "Shutdown DC Braking Current"},
    {"F2 Function", "F2", 22, 37, 0x0200, "V/F Curve Settings", "V/F Voltage V1"},
    {"F3 Function", "F3", 5, 59, 0x0300, "Rated Power", "Rated Rotation Speed"},
    {"F4 Function", "F4", 27, 64, 0x0400, "Functions of Digital Input Terminal X1", "Multi-Band Frequency 7"},
    {"F5 Function", "F5", 35, 91, 0x0500, "Functions of Digital Output Terminal Y1", "Terminal T5 Opening Delay"},
    {"F6 Function", "F6", 44, 126, 0x0600, "AI1 Min. Input Analog Quantity", "PFO Duty Ratio Corresponding with 0%"},
    {"F7 Function", "F7", 29, 170, 0x0700, "PID Control Function Options", "Multi-PID Setting 7"},
    {"F8 Function", "F8", 51, 199, 0x0800, "Water Supply Function Modes", "Standby Pump Number Settings"},
    {"F9 Function", "F9", 20, 250, 0x0900, "Time Settings at Point T1", "Functions of Virtual Digital Input 4"},
    {"Fb Function", "Fb", 61, 270, 0x0A00, "Motor Heat Dissipation Conditions", "Retained"},
    {"FC Function", "Fc", 48, 331, 0x0B00, "Display Parameter Options", "User Parameter 32"},
    {"FF Function", "FF", 9, 379, 0x0C00, "Communication Protocol Options", "Communication Frequency Setting Proportion"},
    {"Fn Function", "Fn", 100, 388, 0x0D00, "Retained", "Retained"},
    {"FP Function", "FP", 21, 488, 0x0E00, "Type of Last Fault", "Fault Logs Cleared"},
    {"Fu Function", "Fu", 51, 509, 0x0F00, "Working frequency", "Retained"},
};
// 32 rows with maxFaultCode 31, but rows 19, 24, 29 and 31 are empty. Those codes give an empty
// text just as an unknown code does.
const char* const kFaults3[32] = {
    "Without faulty",
    "starting instant overcurrent",
    "accelerate running overcurrent",
    "decelerate running overcurrent",
    "constant running overcurrent ",
    "accelerate running overvoltage",
    "decelerate running overvoltage",
    "constant running overvoltage",
    "overvoltage at standby",
    "lessvoltage at running",
    "input missphase",
    "output missphase",
    "power units protection",
    "frequency inverter overhot",
    "frequency inverter overloading",
    "motor overloading",
    "external faulty",
    "motor loading is too heavy",
    "frequency uinverter missloading",
    "",
    "接触器故障",
    "saving parameters failure",
    "communication abnormal",
    "test current faulty",
    "",
    "analog input is dropped",
    "清水池缺水",
    "thermistor open circuit",
    "abnormal stop faulty",
    "",
    "keypad is dropped",
    "",
};
// 31 rows, yet the set reads only 16 alarm bits, so no row from 16 on, non-ASCII ones included, is
// ever reached by the lookup.
const char* const kAlarms3[31] = {
    "motor overloading",
    "motor loading is too heavy",
    "frequency uinverter missloading",
    "",
    "keypad is dropped",
    "analog input is dropped",
    "input missphase",
    "output missphase",
    "communication abnormal",
    "saving parameters failure",
    "",
    "DC bus lessvoltage",
    "",
    "",
    "",
    "",
    "",
    "参数检查错误",
    "操作面板数据不一致",
    "参数上传失败",
    "操作面板数据错误",
    "",
    "1#水泵禁止",
    "",
    "",
    "",
    "5#水泵禁止",
    "休眠小泵禁止",
    "排污泵禁止",
    "",
    "",
};
// Like kListed1, this holds every limit-by-parameter record of the set: 6 of kind 2, 16 of kind 3,
// 17 of kind 4, 1 of kind 9. It also holds all eleven kind 12 records, each signed with two
// decimals, unit 14, minimum from parameter 703 (F7-03) and a fixed maximum.
const ListedRecord kListed3[] = {
    {"F0-00", "Digital Frequency Settings", 3, 0, 2, 2, 2, 0, 6, 5000},
    {"F0-06", "Max. Frequency", 2, 0, 2, 2, 1, 7, 65000, 5000},
    {"F0-07", "Upper Frequency Limit", 9, 0, 2, 2, 1, 8, 6, 5000},
    {"F0-08", "Lower Frequency Limit", 3, 0, 2, 2, 1, 0, 7, 0},
    {"F0-15", "User Password Settings", 15, 0, 0, 0, 2, 0, 9999, 0},
    {"F2-14", "V/F Frequency F4", 4, 0, 2, 2, 1, 216, 212, 0},
    {"F2-15", "V/F Voltage V4", 2, 0, 1, 5, 1, 217, 1000, 0},
    {"F2-16", "V/F Frequency F3", 4, 0, 2, 2, 1, 218, 214, 0},
    {"F2-17", "V/F Voltage V3", 4, 0, 1, 5, 1, 219, 215, 0},
    {"F2-18", "V/F Frequency F2", 4, 0, 2, 2, 1, 220, 216, 0},
    {"F2-19", "V/F Voltage V2", 4, 0, 1, 5, 1, 221, 217, 0},
    {"F2-20", "V/F Frequency F1", 3, 0, 2, 2, 1, 0, 218, 0},
    {"F2-21", "V/F Voltage V1", 3, 0, 1, 5, 1, 0, 219, 0},
    {"F3-00", "Rated Power", 0, 0, 2, 7, 1, 40, 63000, 550},
    {"F3-01", "Number of Poles", 6, 0, 0, 0, 1, 2, 48, 4},
    {"F3-02", "Rated Current", 0, 0, 1, 3, 1, 5, 12000, 117},
    {"F3-03", "Rated Frequency", 0, 0, 2, 2, 1, 100, 65000, 5000},
    {"F3-04", "Rated Rotation Speed", 0, 0, 0, 9, 1, 125, 40000, 1440},
    {"F6-04", "Input Analog Quantity of AI1 Inflection Point", 4, 1, 2, 5, 2, 600, 601, 0},
    {"F6-13", "Input Analog Quantity of AI2 Inflection Point", 4, 1, 2, 5, 2, 609, 610, 2000},
    {"F6-22", "Input Analog Quantity of AI3 Inflection Point", 4, 1, 2, 5, 2, 618, 619, 0},
    {"F7-04", "PID Digital Setting", 12, 1, 2, 14, 2, 703, 10000, 500},
    {"F7-17", "PID Upper Amplitude Limit", 2, 1, 1, 5, 2, 718, 1000, 1000},
    {"F7-18", "PID Lower Amplitude Limit", 3, 1, 1, 5, 2, -1000, 717, 0},
    {"F7-20", "PID Preset Value", 4, 1, 1, 5, 2, 718, 717, 0},
    {"F7-22", "Multi-PID Setting 1", 12, 1, 2, 14, 2, 703, 10000, 100},
    {"F7-23", "Multi-PID Setting 2", 12, 1, 2, 14, 2, 703, 10000, 200},
    {"F7-24", "Multi-PID Setting 3", 12, 1, 2, 14, 2, 703, 10000, 300},
    {"F7-25", "Multi-PID Setting 4", 12, 1, 2, 14, 2, 703, 10000, 400},
    {"F7-26", "Multi-PID Setting 5", 12, 1, 2, 14, 2, 703, 10000, 500},
    {"F7-27", "Multi-PID Setting 6", 12, 1, 2, 14, 2, 703, 10000, 600},
    {"F7-28", "Multi-PID Setting 7", 12, 1, 2, 14, 2, 703, 10000, 700},
    {"F8-04", "Clean Water Pool LowerLevel Limit Signal", 3, 0, 1, 5, 2, 0, 806, 300},
    {"F8-05", "Clean Water Pool Upper Level Limit Signal", 2, 0, 1, 5, 2, 806, 1000, 800},
    {"F8-06", "Clean Water Pool Water Shortage Signal", 4, 0, 1, 5, 2, 804, 805, 500},
    {"F8-08", "Waste Water Pool Lower Level Limit Signal", 3, 0, 1, 5, 2, 0, 809, 300},
    {"F8-09", "Waste Water Pool Upper Level Limit Signal", 2, 0, 1, 5, 2, 808, 1000, 800},
    {"F8-14", "Increasing Pump Coming Frequency", 12, 1, 2, 14, 2, 703, 1000, 20},
    {"F8-15", "Increasing Pump Coming Frequency", 12, 1, 2, 14, 2, 703, 1000, -20},
    {"F8-22", "Wakeup Deviation Settings", 12, 1, 2, 14, 2, 703, 10000, -20},
    {"F8-24", "Min. Working frequency of Water Pumps #1", 3, 0, 2, 2, 1, 100, 7, 2000},
    {"F8-25", "Min. Working frequency of Water Pumps #2", 3, 0, 2, 2, 1, 100, 7, 2000},
    {"F8-26", "Min. Working frequency of Water Pumps #3", 3, 0, 2, 2, 1, 100, 7, 2000},
    {"F8-27", "Min. Working frequency of Water Pumps #4", 3, 0, 2, 2, 1, 100, 7, 2000},
    {"F8-28", "Min. Working frequency of Water Pumps #5", 3, 0, 2, 2, 1, 100, 7, 2000},
    {"F8-29", "Min. Working frequency of Small SleepingPump", 3, 0, 2, 2, 1, 100, 7, 2000},
    {"F8-36", "Trial Working frequency", 3, 0, 2, 2, 2, 0, 7, 2500},
    {"F9-00", "Time Settings at Point T1", 3, 0, 2, 0, 2, 0, 901, 0},
    {"F9-01", "Time Settings at Point T2", 4, 0, 2, 0, 2, 900, 902, 300},
    {"F9-02", "Time Settings at Point T3", 4, 0, 2, 0, 2, 901, 903, 600},
    {"F9-03", "Time Settings at Point T4", 4, 0, 2, 0, 2, 902, 904, 900},
    {"F9-04", "Time Settings at Point T5", 4, 0, 2, 0, 2, 903, 905, 1200},
    {"F9-05", "Time Settings at Point T6", 4, 0, 2, 0, 2, 904, 906, 1500},
    {"F9-06", "Time Settings at Point T7", 4, 0, 2, 0, 2, 905, 907, 1800},
    {"F9-07", "Time Settings at Point T8", 2, 0, 2, 0, 2, 906, 2359, 2100},
    {"Fb-10", "Analog Input Offline Forced Frequency", 3, 0, 2, 2, 2, 0, 6, 0},
    {"Fn-00", "Retained", 15, 0, 0, 0, 2, 0, 9999, 8362},
    {"Fu-01", "Frequency Settings", 4, 0, 2, 1, 2, 8, 7, 0},
    {"Fu-21", "Radiator Temperature", 0, 1, 1, 0, 0, -9999, 9999, 0},
};
// 560 records in use. Kind 12 holds 11, matching the kind 12 test, and kind 15 holds 2, F0-15 and
// Fn-00.
const Distribution kCounts3 = {{424, 26, 6, 16, 17, 0, 1, 0, 17, 1, 33, 6, 11, 0, 0, 2}, {405, 155}, {236, 134, 178, 12}, {288, 1, 51, 15, 12, 84, 1, 5, 82, 3, 2, 1, 1, 0, 14, 0}, {102, 112, 346}, {528, 32}};


// Binds one global table set to everything expected of it, so each parameterised test runs once
// per series.
struct SetCase {
    const ParamSetTables* set;
    const char* series;
    const GroupRow* groups;
    int groupCount;
    int params;         // parameters in use
    // Worked for QM25: the last group starts at 752 with 60 entries, so 752 + 60 + 1 = 813;
    // GetParamTotal must return this.
    int total;          // last start + last size + 1
    // Row capacity of the name, code, note and attribute arrays. Rows from params up to this count
    // are expected to have empty codes and all-zero attributes.
    int tableRows;
    const char* const* faults;
    int faultRows;
    int maxFaultCode;
    const char* const* alarms;
    int alarmRows;
    // Alarm bits the lookup reads; a bit at or above this gives an empty text even when a row
    // exists for it.
    int alarmBits;
    const ListedRecord* listed;
    int listedCount;
    const Distribution* counts;
    // Names in use that end in a space, and names holding any byte of 0x80 or more; each name
    // counts at most once.
    int trailingBlankNames;
    int nonAsciiNames;
    // The lookup tests further down also reach QM250 with 0x0004, so this is one of the words that
    // select that set.
    int identWord;  // identity word of a 400 V drive of the series
};

// Element count of a built-in array at compile time, so each count in kSets follows its table.
template <typename T, int N>
constexpr int Count(const T (&)[N]) {
    return N;
}

// Per series: QM25 has 812 parameters in 850 rows, QM150 204 in 250, QM250 560 in 850.
const SetCase kSets[] = {
    {&g_ParamSet1, "QM25", kGroups1, Count(kGroups1), 812, 813, 850, kFaults1, Count(kFaults1), 31,
     kAlarms1, Count(kAlarms1), 16, kListed1, Count(kListed1), &kCounts1, 141, 16, 0x0101},
    {&g_ParamSet2, "QM150", kGroups2, Count(kGroups2), 204, 205, 250, kFaults2, Count(kFaults2), 19,
     kAlarms2, Count(kAlarms2), 6, kListed2, Count(kListed2), &kCounts2, 0, 6, 0x0103},
    {&g_ParamSet3, "QM250", kGroups3, Count(kGroups3), 560, 561, 850, kFaults3, Count(kFaults3), 31,
     kAlarms3, Count(kAlarms3), 16, kListed3, Count(kListed3), &kCounts3, 0, 0, 0x0104},
};

// GoogleTest calls this to print a SetCase in failure messages; without it the struct would be
// shown as raw bytes.
void PrintTo(const SetCase& c, std::ostream* os) { *os << c.series; }

class ParamSets : public ::testing::TestWithParam<SetCase> {};

// Returns the code as a std::string, so it can be compared with == and stored in a std::set.
std::string Code(const ParamSetTables& s, int flat) { return s.strParamCode[flat]; }

// Flat index of a code of the set, or -1.
int FlatOf(const ParamSetTables& s, const std::string& code) {
    // Scans only rows inside the groups, so the empty codes of unused rows never match, and an
    // unknown code gives -1.
    for (int g = 0; g < s.nGroupCount; ++g)
        for (int i = 0; i < s.nGroupSize[g]; ++i)
            if (code == s.strParamCode[s.nGroupStart[g] + i]) return s.nGroupStart[g] + i;
    return -1;
}

// Kinds whose listed limits hold a parameter number; the limits test exempts these, and kind 12,
// from the 16-bit range checks.
bool IsParamKind(int kind) { return kind == 2 || kind == 3 || kind == 4 || kind == 5 || kind == 9; }

}  // namespace

TEST_P(ParamSets, GroupsSizesStartsAndTotal) {
    const SetCase& c = GetParam();
    const ParamSetTables& s = *c.set;
    EXPECT_STREQ(s.strSeries, c.series);
    // ASSERT because the loop below indexes the expected groups by this count.
    ASSERT_EQ(s.nGroupCount, c.groupCount);
    // Starts must be running sums of the sizes: in QM25, F0 has 16, so F1 starts at 16 and F2 at
    // 16 + 40 = 56.
    int running = 0;
    for (int g = 0; g < c.groupCount; ++g) {
        SCOPED_TRACE(g);
        EXPECT_STREQ(s.strGroupName[g], c.groups[g].name);
        EXPECT_STREQ(s.strCodePrefix[g], c.groups[g].prefix);
        EXPECT_EQ(s.nGroupSize[g], c.groups[g].size);
        EXPECT_EQ(s.nGroupStart[g], c.groups[g].start);
        EXPECT_EQ(s.nGroupStart[g], running);  // starts are the running sums of the sizes
        EXPECT_EQ(c.groups[g].reg, g << 8);    // the group's position, not its letter, is the register high byte
        running += s.nGroupSize[g];
    }
    EXPECT_EQ(running, c.params);
    const int last = c.groupCount - 1;
    EXPECT_EQ(s.nGroupStart[last] + s.nGroupSize[last] + 1, c.total);
    EXPECT_EQ(s.nTableRows, c.tableRows);
}

TEST_P(ParamSets, EveryCodeFollowsTheRuleAndUnusedRowsAreEmpty) {
    const SetCase& c = GetParam();
    const ParamSetTables& s = *c.set;
    for (int g = 0; g < s.nGroupCount; ++g) {
        for (int i = 0; i < s.nGroupSize[g]; ++i) {
            char expected[16];
            // Code rule is prefix, dash, two-digit index, so group FU index 59 gives FU-59. The
            // largest group holds 100 entries, so the index never needs a third digit.
            std::snprintf(expected, sizeof expected, "%s-%02d", c.groups[g].prefix, i);
            ASSERT_STREQ(s.strParamCode[s.nGroupStart[g] + i], expected) << "group " << g << " index " << i;
        }
    }
    // Every row up to the capacity, used or not, must hold non-null pointers, and every note is
    // empty.
    for (int f = 0; f < s.nTableRows; ++f) {
        ASSERT_NE(s.strParamNote[f], nullptr);
        EXPECT_STREQ(s.strParamNote[f], "") << f;
        ASSERT_NE(s.strParamCode[f], nullptr);
        ASSERT_NE(s.strParamName[f], nullptr);
    }
    // Rows past the parameters in use must have an empty code and every attribute zero. Names are
    // not checked here, which lets QM150 keep "Reserved" in rows 204 and 205.
    for (int f = c.params; f < s.nTableRows; ++f) {
        EXPECT_STREQ(s.strParamCode[f], "") << f;
        const ParamAttr& a = s.attr[f];
        EXPECT_TRUE(a.nKind == 0 && a.nSigned == 0 && a.nDecimals == 0 && a.nUnit == 0 && a.nAccess == 0 &&
                    a.nRated == 0 && a.nMin == 0 && a.nMax == 0 && a.nDefault == 0)
            << "record " << f << " is not all zero";
    }
}

TEST_P(ParamSets, FirstAndLastNameOfEveryGroup) {
    const SetCase& c = GetParam();
    const ParamSetTables& s = *c.set;
    for (int g = 0; g < s.nGroupCount; ++g) {
        SCOPED_TRACE(g);
        EXPECT_STREQ(s.strParamName[s.nGroupStart[g]], c.groups[g].firstName);
        // The last name sits at start + size - 1, e.g. QM150 FU: 177 + 27 - 1 = 203.
        EXPECT_STREQ(s.strParamName[s.nGroupStart[g] + s.nGroupSize[g] - 1], c.groups[g].lastName);
    }
}

TEST_P(ParamSets, NamesWithBlanksAndNonAsciiNames) {
    const SetCase& c = GetParam();
    const ParamSetTables& s = *c.set;
    int trailing = 0, leading = 0, nonAscii = 0;
    // Every name in use must be non-empty; the reads of n[len - 1] and n[0] rely on this.
    for (int f = 0; f < c.params; ++f) {
        const char* n = s.strParamName[f];
        const std::size_t len = std::strlen(n);
        ASSERT_GT(len, 0u) << f;
        if (n[len - 1] == ' ') ++trailing;
        if (n[0] == ' ') ++leading;
        for (std::size_t k = 0; k < len; ++k) {
            // The cast keeps bytes above 0x7F from going negative where char is signed; break
            // counts each name once, however many such bytes it has.
            if (static_cast<unsigned char>(n[k]) >= 0x80) {
                ++nonAscii;
                break;
            }
        }
    }
    EXPECT_EQ(trailing, c.trailingBlankNames);
    EXPECT_EQ(leading, 0);
    EXPECT_EQ(nonAscii, c.nonAsciiNames);
}

TEST_P(ParamSets, FaultAndAlarmTables) {
    const SetCase& c = GetParam();
    const ParamSetTables& s = *c.set;
    ASSERT_EQ(s.nFaultRows, c.faultRows);
    // Every row up to the table's own count is compared byte for byte, including empty and
    // blank-padded texts.
    for (int i = 0; i < c.faultRows; ++i) EXPECT_STREQ(s.strFaultName[i], c.faults[i]) << "fault " << i;
    ASSERT_EQ(s.nAlarmRows, c.alarmRows);
    for (int i = 0; i < c.alarmRows; ++i) EXPECT_STREQ(s.strAlarmName[i], c.alarms[i]) << "alarm " << i;
    EXPECT_EQ(s.nAlarmBits, c.alarmBits);
    EXPECT_EQ(s.nMaxFaultCode, c.maxFaultCode);
}

TEST_P(ParamSets, ListedRecordsExactly) {
    const SetCase& c = GetParam();
    const ParamSetTables& s = *c.set;
    for (int k = 0; k < c.listedCount; ++k) {
        const ListedRecord& r = c.listed[k];
        SCOPED_TRACE(r.code);
        // Records are found by code rather than by flat row. ASSERT ends this record's checks when
        // a code is absent, since -1 would index before the arrays.
        const int f = FlatOf(s, r.code);
        ASSERT_GE(f, 0);
        EXPECT_STREQ(s.strParamName[f], r.name);
        const ParamAttr& a = s.attr[f];
        EXPECT_EQ(a.nKind, r.kind);
        // Only zero versus non-zero matters for signedness.
        EXPECT_EQ(a.nSigned != 0, r.isSigned != 0);
        EXPECT_EQ(a.nDecimals, r.decimals);
        EXPECT_EQ(a.nUnit, r.unit);
        EXPECT_EQ(a.nAccess, r.access);
        EXPECT_EQ(a.nMin, r.min);
        EXPECT_EQ(a.nMax, r.max);
        EXPECT_EQ(a.nDefault, r.def);
    }
}

TEST_P(ParamSets, DistributionOfEveryField) {
    const SetCase& c = GetParam();
    const ParamSetTables& s = *c.set;
    // Zero-initialised, so every slot starts at 0 before counting.
    Distribution got{};
    for (int f = 0; f < c.params; ++f) {
        const ParamAttr& a = s.attr[f];
        // Range checks come before the increments, so an out-of-range value stops the test instead
        // of writing past the count arrays.
        ASSERT_TRUE(a.nKind >= 0 && a.nKind < 16) << f;
        ASSERT_TRUE(a.nSigned == 0 || a.nSigned == 1) << f;
        ASSERT_TRUE(a.nDecimals >= 0 && a.nDecimals < 4) << f;
        ASSERT_TRUE(a.nUnit >= 0 && a.nUnit < 16) << f;
        ASSERT_TRUE(a.nAccess >= 0 && a.nAccess < 3) << f;
        ASSERT_TRUE(a.nRated == 0 || a.nRated == 1) << f;
        ++got.kind[a.nKind];
        ++got.isSigned[a.nSigned];
        ++got.decimals[a.nDecimals];
        ++got.unit[a.nUnit];
        ++got.access[a.nAccess];
        ++got.rated[a.nRated];
    }
    const Distribution& e = *c.counts;
    for (int v = 0; v < 16; ++v) EXPECT_EQ(got.kind[v], e.kind[v]) << "nKind " << v;
    for (int v = 0; v < 2; ++v) EXPECT_EQ(got.isSigned[v], e.isSigned[v]) << "nSigned " << v;
    for (int v = 0; v < 4; ++v) EXPECT_EQ(got.decimals[v], e.decimals[v]) << "nDecimals " << v;
    for (int v = 0; v < 16; ++v) EXPECT_EQ(got.unit[v], e.unit[v]) << "nUnit " << v;
    for (int v = 0; v < 3; ++v) EXPECT_EQ(got.access[v], e.access[v]) << "nAccess " << v;
    for (int v = 0; v < 2; ++v) EXPECT_EQ(got.rated[v], e.rated[v]) << "nRated " << v;
}

// Fixed limits fit the 16-bit word the parameter is read as, defaults lie within
// them, and only the listed records take a limit from another parameter.
TEST_P(ParamSets, LimitsAndDefaults) {
    const SetCase& c = GetParam();
    const ParamSetTables& s = *c.set;
    std::set<std::string> listed;
    for (int k = 0; k < c.listedCount; ++k) listed.insert(c.listed[k].code);
    // QM150's Fn group has 24 entries, so it has no Fn-92. Wrapping the literal in std::string
    // makes != compare text rather than pointers.
    const bool hasFn92 = s.strSeries != std::string("QM150");
    for (int f = 0; f < c.params; ++f) {
        const ParamAttr& a = s.attr[f];
        const std::string code = Code(s, f);
        SCOPED_TRACE(code);
        // A limit holding a parameter number is not a value, so the range checks are skipped for
        // these kinds; such records must be listed.
        if (IsParamKind(a.nKind) || a.nKind == 12) {
            EXPECT_TRUE(listed.count(code)) << "limit from another parameter on an unlisted record";
            continue;
        }
        // Kind 15 must also be listed, but it falls through to the ordinary range checks.
        if (a.nKind == 15) {
            EXPECT_TRUE(listed.count(code)) << "password kind on an unlisted record";
        }
        // Fn-92 is signed, yet its maximum of 65000 exceeds 32767, so it gets its own checks:
        // read-only, with the default inside its limits.
        if (hasFn92 && code == "Fn-92") {
            EXPECT_NE(a.nSigned, 0);
            EXPECT_EQ(a.nAccess, ACCESS_READONLY);
            EXPECT_EQ(a.nMax, 65000);
            EXPECT_LE(a.nMin, a.nDefault);
            EXPECT_LE(a.nDefault, a.nMax);
            continue;
        }
        // Bounds of the 16-bit word: -32768 to 32767 when signed, 0 to 65535 otherwise, so a
        // maximum of 65000 passes only on an unsigned record.
        const int lo = a.nSigned ? -32768 : 0;
        const int hi = a.nSigned ? 32767 : 65535;
        EXPECT_GE(a.nMin, lo);
        EXPECT_LE(a.nMax, hi);
        EXPECT_LE(a.nMin, a.nMax);
        EXPECT_GE(a.nDefault, a.nMin);
        EXPECT_LE(a.nDefault, a.nMax);
    }
}

// ---- the same tables through the drive record's lookups -----------------------------

TEST_P(ParamSets, LookupsOfADriveOfTheSeries) {
    const SetCase& c = GetParam();
    CStandInfo drive;
    // Only the identity word is set; the series, the table pointer and every lookup below must
    // follow from it.
    drive.m_nIdent[5] = c.identWord;
    EXPECT_EQ(drive.GetSeriesName(), c.series);
    ASSERT_EQ(drive.GetParamSet(), c.set);
    EXPECT_EQ(drive.GetGroupCount(), c.groupCount);
    // Note the + 1 in total: for QM150 this is 205 while 204 parameters are in use.
    EXPECT_EQ(drive.GetParamTotal(), c.total);
    for (int g = 0; g < c.groupCount; ++g) {
        EXPECT_EQ(drive.GetGroupSize(g), c.groups[g].size) << g;
        const int last = c.groups[g].size - 1;
        // Flat index of the last entry must be start + index, e.g. QM25 group 18: 752 + 59 = 811.
        EXPECT_EQ(drive.GetFlatIndex(g, last), c.groups[g].start + last) << g;
        EXPECT_EQ(drive.GetParamName(g, 0), c.groups[g].firstName) << g;
        EXPECT_EQ(drive.GetParamName(g, last), c.groups[g].lastName) << g;
        char code[16];
        std::snprintf(code, sizeof code, "%s-%02d", c.groups[g].prefix, last);
        EXPECT_EQ(drive.GetParamCode(g, last), code) << g;
        // Notes are empty for every row in all three sets.
        EXPECT_EQ(drive.GetParamNote(g, last), "") << g;
    }
    for (int k = 0; k < c.listedCount; ++k) {
        const ListedRecord& r = c.listed[k];
        const int f = FlatOf(*c.set, r.code);
        ASSERT_GE(f, 0) << r.code;
        int g = 0;
        while (g + 1 < c.groupCount && c.groups[g + 1].start <= f) ++g;
        const ParamAttr a = drive.GetParamAttr(g, f - c.groups[g].start);
        EXPECT_EQ(a.nKind, r.kind) << r.code;
        EXPECT_EQ(a.nMin, r.min) << r.code;
        EXPECT_EQ(a.nMax, r.max) << r.code;
    }
    drive.m_nParam[6] = 5000;  // F0-06, the maximum frequency in every set
    EXPECT_EQ(drive.GetMaxFrequency(), 5000);
}

TEST_P(ParamSets, EveryFaultCodeThroughTheLookup) {
    const SetCase& c = GetParam();
    CStandInfo drive;
    drive.m_nIdent[5] = c.identWord;
    // Codes from -1 to 40 cover a negative code, zero and codes past every table.
    for (int code = -1; code <= 40; ++code) {
        drive.m_nStatus[9] = code;
        // Code 0 expects an empty text even though row 0 holds "Without faulty".
        const std::string expected = (code >= 1 && code <= c.maxFaultCode) ? c.faults[code] : "";
        EXPECT_EQ(drive.GetFaultName(), expected) << "code " << code;
    }
}

TEST_P(ParamSets, EveryAlarmBitThroughTheLookup) {
    const SetCase& c = GetParam();
    CStandInfo drive;
    drive.m_nIdent[5] = c.identWord;
    drive.m_nStatus[10] = 0;
    EXPECT_EQ(drive.GetAlarmName(), "");
    for (int bit = 0; bit < 16; ++bit) {
        drive.m_nStatus[10] = 1 << bit;
        // Each single bit maps to its own row while below alarmBits, and to an empty text from
        // there on, however many rows the table has.
        const std::string expected = bit < c.alarmBits ? c.alarms[bit] : "";
        EXPECT_EQ(drive.GetAlarmName(), expected) << "bit " << bit;
    }
}

// The name generator labels each instance by series, e.g.
// AllSets/ParamSets.FaultAndAlarmTables/QM25.
INSTANTIATE_TEST_SUITE_P(AllSets, ParamSets, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<SetCase>& i) { return std::string(i.param.series); });

// ---- cited examples and edge cases of the single sets ------------------------------

namespace {

// Flat row of a group and index, the same sum GetFlatIndex is checked against.
int Flat(const ParamSetTables& s, int group, int index) { return s.nGroupStart[group] + index; }

}  // namespace

TEST(ParamSetQM25, CitedCodesAndNames) {
    const ParamSetTables& s = g_ParamSet1;
    EXPECT_EQ(s.nGroupSize[8], 99);
    EXPECT_EQ(s.nGroupSize[15], 9);
    // 752 + 59 = 811, the last parameter in use.
    EXPECT_EQ(Flat(s, 18, 59), 811);
    EXPECT_STREQ(s.strParamCode[811], "FU-59");
    EXPECT_STREQ(s.strParamCode[0], "F0-00");
    // F2 starts at 16 + 40 = 56, so F2-14 is row 70.
    EXPECT_EQ(Flat(s, 2, 14), 70);
    EXPECT_STREQ(s.strParamCode[70], "F2-14");
    // "Fu Function" is the group, its codes are upper case.
    EXPECT_STREQ(s.strGroupName[18], "Fu Function");
    EXPECT_STREQ(s.strParamCode[Flat(s, 18, 0)], "FU-00");
    EXPECT_STREQ(s.strParamName[Flat(s, 0, 6)], "Max. frequency");
    EXPECT_STREQ(s.strParamName[Flat(s, 1, 0)], "Accel time 1 ");
    EXPECT_STREQ(s.strParamName[Flat(s, 10, 13)], s.strParamName[Flat(s, 10, 15)]);  // FA-13, FA-15
    EXPECT_STREQ(s.strParamName[Flat(s, 10, 15)], "Motor core saturation coefficient 2");
    EXPECT_STREQ(s.strParamName[Flat(s, 16, 16)], "Phasadband compensation");
    EXPECT_STREQ(s.strParamName[Flat(s, 6, 22)], "PFI frequency corresponding to 100%");
    // Fn-13, UTF-8 byte for byte.
    EXPECT_STREQ(s.strParamName[Flat(s, 16, 13)],
                 "\xE5\x90\x8C\xE6\xAD\xA5\xE9\xA2\x91\xE7\x8E\x87\xE6\xBB\xA4\xE6\xB3\xA2"
                 "\xE6\x88\xAA\xE6\xAD\xA2\xE9\xA2\x91\xE7\x8E\x87");
    EXPECT_STREQ(s.strParamName[Flat(s, 16, 18)], "Phase \xCE\xB1 DC compensation");
    // Row 812 is the first one past the parameters, so its name is empty.
    EXPECT_STREQ(s.strParamName[812], "");
}

TEST(ParamSetQM25, FaultAndAlarmRowsWithTheirBlanks) {
    const ParamSetTables& s = g_ParamSet1;
    EXPECT_STREQ(s.strFaultName[31], "keypad is dropped");
    EXPECT_STREQ(s.strFaultName[29], "reserve");
    EXPECT_STREQ(s.strFaultName[30], "reserve");
    EXPECT_STREQ(s.strFaultName[17], "motor loading too heavy,");
    EXPECT_STREQ(s.strFaultName[10], "input missphase ");
    EXPECT_STREQ(s.strAlarmName[5], " analog input is dropped");
    EXPECT_STREQ(s.strAlarmName[3], "");
    EXPECT_STREQ(s.strAlarmName[10], "");
    EXPECT_STREQ(s.strAlarmName[14], "PG is dropped");
    // Rows 15 to 31 are empty; of these only row 15 lies within the 16 alarm bits the lookup
    // reads.
    for (int r = 15; r < 32; ++r) EXPECT_STREQ(s.strAlarmName[r], "") << r;
}

TEST(ParamSetQM25, ExampleKinds) {
    const ParamSetTables& s = g_ParamSet1;
    EXPECT_EQ(s.attr[Flat(s, 0, 1)].nKind, 0);    // F0-01
    EXPECT_EQ(s.attr[Flat(s, 0, 3)].nKind, 1);    // F0-03
    EXPECT_EQ(s.attr[Flat(s, 10, 2)].nKind, 6);   // FA-02
    EXPECT_EQ(s.attr[Flat(s, 1, 0)].nKind, 7);    // F1-00
    EXPECT_EQ(s.attr[Flat(s, 4, 0)].nKind, 8);    // F4-00
    EXPECT_EQ(s.attr[Flat(s, 12, 15)].nKind, 10); // FC-15
    EXPECT_EQ(s.attr[Flat(s, 0, 15)].nKind, 15);  // F0-15
}

TEST(ParamSetQM150, CitedCodesAndNames) {
    const ParamSetTables& s = g_ParamSet2;
    EXPECT_EQ(s.nGroupSize[10], 5);
    EXPECT_EQ(s.nGroupSize[13], 27);
    // FU starts at 177, so 177 + 26 = 203, the last parameter in use of this set.
    EXPECT_EQ(Flat(s, 13, 26), 203);
    EXPECT_STREQ(s.strParamCode[203], "FU-26");
    EXPECT_STREQ(s.strGroupName[9], "Fc Function");
    EXPECT_STREQ(s.strParamCode[Flat(s, 9, 0)], "FC-00");
    EXPECT_STREQ(s.strGroupName[8], "Fb Function");  // position 8: registers 0x0800 onwards
    EXPECT_STREQ(s.strParamCode[Flat(s, 8, 0)], "Fb-00");
    // Rows past the parameters: 204 and 205 hold "Reserved", the rest are empty.
    EXPECT_STREQ(s.strParamName[204], "Reserved");
    EXPECT_STREQ(s.strParamName[205], "Reserved");
    EXPECT_STREQ(s.strParamName[206], "");
    EXPECT_STREQ(s.strParamName[249], "");
    EXPECT_STREQ(s.strParamCode[204], "");
    EXPECT_STREQ(s.strParamName[Flat(s, 5, 3)], s.strParamName[Flat(s, 5, 4)]);  // F5-03, F5-04
    EXPECT_STREQ(s.strParamName[Flat(s, 5, 4)], "T2 terminal closing delay");
    EXPECT_STREQ(s.strParamName[Flat(s, 6, 12)], "PFI frequency corresponding to 100\xEF\xBC\x85");
    EXPECT_STREQ(s.strParamName[Flat(s, 8, 7)], "DC bus underfoltage level");
    EXPECT_EQ(s.attr[Flat(s, 0, 0)].nKind, 0);    // F0-00
    EXPECT_EQ(s.attr[Flat(s, 0, 12)].nKind, 15);  // F0-12
}

TEST(ParamSetQM150, FaultAndAlarmRows) {
    const ParamSetTables& s = g_ParamSet2;
    EXPECT_STREQ(s.strFaultName[19], "analog input is dropped");
    EXPECT_STREQ(s.strFaultName[4], "constant running overcurrent ");
    EXPECT_STREQ(s.strAlarmName[5], "\xE5\x8F\x82\xE6\x95\xB0\xE6\xA3\x80\xE6\x9F\xA5\xE9\x94\x99\xE8\xAF\xAF");
    EXPECT_EQ(s.nAlarmRows, 6);
    EXPECT_EQ(s.nFaultRows, 20);
}

TEST(ParamSetQM250, CitedCodesAndNames) {
    const ParamSetTables& s = g_ParamSet3;
    EXPECT_EQ(s.nGroupSize[13], 100);
    EXPECT_STREQ(s.strParamCode[Flat(s, 13, 99)], "Fn-99");
    // Fu starts at 509, so 509 + 50 = 559, the last of the 560 parameters in use.
    EXPECT_EQ(Flat(s, 15, 50), 559);
    EXPECT_STREQ(s.strParamCode[559], "Fu-50");
    // Group name and code prefix differ in case here: the FC Function group uses Fc codes.
    EXPECT_STREQ(s.strGroupName[11], "FC Function");
    EXPECT_STREQ(s.strParamCode[Flat(s, 11, 0)], "Fc-00");
    EXPECT_STREQ(s.strParamName[560], "");
    // F8-10, F8-11 and F8-14 share their name with F8-15.
    for (int i : {10, 11, 14})
        EXPECT_STREQ(s.strParamName[Flat(s, 8, i)], s.strParamName[Flat(s, 8, 15)]) << i;
    EXPECT_STREQ(s.strParamName[Flat(s, 8, 15)], "Increasing Pump Coming Frequency");
    EXPECT_STREQ(s.strParamName[Flat(s, 6, 35)], "PFI Frequency Corresponding with 100%");
    EXPECT_STREQ(s.strParamName[Flat(s, 7, 3)], "PID Reference Scalar");  // parameter number 703
}

TEST(ParamSetQM250, FaultAndAlarmRows) {
    const ParamSetTables& s = g_ParamSet3;
    EXPECT_STREQ(s.strFaultName[20], "\xE6\x8E\xA5\xE8\xA7\xA6\xE5\x99\xA8\xE6\x95\x85\xE9\x9A\x9C");
    for (int r : {19, 24, 29, 31}) EXPECT_STREQ(s.strFaultName[r], "") << r;
    EXPECT_STREQ(s.strAlarmName[11], "DC bus lessvoltage");
    for (int r : {12, 13, 14, 15, 16, 29, 30}) EXPECT_STREQ(s.strAlarmName[r], "") << r;
    EXPECT_EQ(s.nAlarmRows, 31);
}

TEST(ParamSetQM250, ExampleKindsAndKind12) {
    const ParamSetTables& s = g_ParamSet3;
    EXPECT_EQ(s.attr[Flat(s, 0, 1)].nKind, 0);    // F0-01
    EXPECT_EQ(s.attr[Flat(s, 0, 3)].nKind, 1);    // F0-03
    EXPECT_EQ(s.attr[Flat(s, 3, 1)].nKind, 6);    // F3-01
    EXPECT_EQ(s.attr[Flat(s, 4, 0)].nKind, 8);    // F4-00
    EXPECT_EQ(s.attr[Flat(s, 11, 16)].nKind, 10); // Fc-16
    EXPECT_EQ(s.attr[Flat(s, 5, 15)].nKind, 11);  // F5-15
    EXPECT_EQ(s.attr[Flat(s, 0, 15)].nKind, 15);  // F0-15
    const std::vector<std::pair<int, int>> kind12 = {{7, 4},  {7, 22}, {7, 23}, {7, 24}, {7, 25}, {7, 26},
                                                     {7, 27}, {7, 28}, {8, 14}, {8, 15}, {8, 22}};
    int n = 0;
    // Counted over all 560 rows in use, so no kind 12 record may exist outside the eleven listed.
    for (int f = 0; f < 560; ++f) n += s.attr[f].nKind == 12;
    EXPECT_EQ(n, 11);
    for (auto [g, i] : kind12) {
        const ParamAttr& a = s.attr[Flat(s, g, i)];
        EXPECT_EQ(a.nKind, 12);
        EXPECT_NE(a.nSigned, 0);
        EXPECT_EQ(a.nDecimals, 2);
        EXPECT_EQ(a.nUnit, 14);
        EXPECT_EQ(a.nMin, 703);
        // Maximum is a plain value: 1000 for F8-14 and F8-15, 10000 for the rest.
        EXPECT_TRUE(a.nMax == 10000 || a.nMax == 1000);
    }
}

// ---- edge cases through the lookups -------------------------------------------------

namespace {

// Drive of the series chosen by the identity word. Fault and Alarm write the status word the
// lookups read, then return their texts.
struct Drive {
    CStandInfo info;
    explicit Drive(int ident) { info.m_nIdent[5] = ident; }
    std::string Fault(int code) {
        info.m_nStatus[9] = code;
        return info.GetFaultName();
    }
    std::string Alarm(int word) {
        info.m_nStatus[10] = word;
        return info.GetAlarmName();
    }
};

}  // namespace

TEST(ParamSetLookups, QM25) {
    Drive d(0x0101);
    EXPECT_EQ(d.info.GetGroupSize(8), 99);
    EXPECT_EQ(d.info.GetGroupSize(15), 9);
    // Same numbers as the table tests, now through the drive's lookups.
    EXPECT_EQ(d.info.GetFlatIndex(18, 59), 811);
    EXPECT_EQ(d.info.GetParamCode(18, 59), "FU-59");
    EXPECT_EQ(d.info.GetParamName(0, 6), "Max. frequency");
    EXPECT_EQ(d.info.GetParamName(1, 0), "Accel time 1 ");
    EXPECT_EQ(d.Fault(31), "keypad is dropped");
    EXPECT_EQ(d.Fault(29), "reserve");
    EXPECT_EQ(d.Fault(30), "reserve");
    EXPECT_EQ(d.Fault(17), "motor loading too heavy,");
    EXPECT_EQ(d.Alarm(1 << 5), " analog input is dropped");
    EXPECT_EQ(d.Alarm(1 << 3), "");
    EXPECT_EQ(d.Alarm(1 << 10), "");
    // 0x0018 sets bits 3 and 4, and 0x0012 sets bits 1 and 4. The expected texts follow the lowest
    // set bit, so bit 3's empty row wins over bit 4's text.
    EXPECT_EQ(d.Alarm(0x0018), "");  // bit 3 first, an empty row
    EXPECT_EQ(d.Alarm(0x0012), "motor loading is too heavy");
}

TEST(ParamSetLookups, QM150) {
    Drive d(0x0103);
    EXPECT_EQ(d.info.GetGroupSize(10), 5);
    EXPECT_EQ(d.info.GetGroupSize(13), 27);
    EXPECT_EQ(d.info.GetFlatIndex(13, 26), 203);
    EXPECT_EQ(d.info.GetParamCode(13, 26), "FU-26");
    EXPECT_EQ(d.info.GetParamCode(9, 0), "FC-00");
    EXPECT_EQ(d.Fault(19), "analog input is dropped");
    // Codes 20 and 25 lie past the maximum code 19.
    EXPECT_EQ(d.Fault(20), "");
    EXPECT_EQ(d.Fault(25), "");
    EXPECT_EQ(d.Alarm(0x0020), "\xE5\x8F\x82\xE6\x95\xB0\xE6\xA3\x80\xE6\x9F\xA5\xE9\x94\x99\xE8\xAF\xAF");
    // 0x0040 is bit 6, the first past the six alarm bits.
    EXPECT_EQ(d.Alarm(0x0040), "");
}

TEST(ParamSetLookups, QM250) {
    // 0x0004 selects QM250 here, as 0x0104 does in kSets.
    Drive d(0x0004);
    EXPECT_EQ(d.info.GetGroupSize(13), 100);
    EXPECT_EQ(d.info.GetParamCode(13, 99), "Fn-99");
    EXPECT_EQ(d.info.GetFlatIndex(15, 50), 559);
    EXPECT_EQ(d.info.GetParamCode(15, 50), "Fu-50");
    EXPECT_EQ(d.info.GetParamCode(11, 0), "Fc-00");
    EXPECT_EQ(d.Fault(20), "\xE6\x8E\xA5\xE8\xA7\xA6\xE5\x99\xA8\xE6\x95\x85\xE9\x9A\x9C");
    // Codes 19, 24, 29 and 31 are within the maximum code, but their rows are empty.
    EXPECT_EQ(d.Fault(19), "");
    EXPECT_EQ(d.Fault(24), "");
    EXPECT_EQ(d.Fault(29), "");
    EXPECT_EQ(d.Fault(31), "");
    EXPECT_EQ(d.Alarm(1 << 11), "DC bus lessvoltage");
    EXPECT_EQ(d.Alarm(1 << 15), "");
    EXPECT_EQ(d.Alarm(1 << 17), "");  // rows past bit 15 are never looked at
}
