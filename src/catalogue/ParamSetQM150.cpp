// QM150 parameter set: function groups, codes, names, notes and attribute
// records of every parameter, and the texts of the fault codes and alarm bits.
#include "catalogue/ParamSet.h"

namespace {

const char* const g_strGroupName2[14] = {
    "F0 Function",
    "F1 Function",
    "F2 Function",
    "F3 Function",
    "F4 Function",
    "F5 Function",
    "F6 Function",
    "F7 Function",
    "Fb Function",
    "Fc Function",
    "FF Function",
    "Fn Function",
    "FP Function",
    "FU Function",
};

// Letter case of the codes, which can differ from the group name.
const char* const g_strCodePrefix2[14] = {
    "F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "Fb", "FC", "FF", "Fn", "FP", "FU",
};

const int g_nGroupSize2[14] = {
    13, 13, 11, 10, 20, 8, 21, 17, 18, 9, 5, 24, 8, 27,
};

// Flat index of each group's first parameter: the running sum of the sizes.
const int g_nGroupStart2[14] = {
    0, 13, 26, 37, 47, 67, 75, 96, 113, 131, 140, 145, 169, 177,
};

// Indexed by the fault code; row 0 is never shown.
const char* const g_strFaultName2[20] = {
    "Without faulty",  // 0
    "starting instant overcurrent",  // 1
    "accelerate running overcurrent",  // 2
    "decelerate running overcurrent",  // 3
    "constant running overcurrent ",  // 4
    "accelerate running overvoltage",  // 5
    "decelerate running overvoltage",  // 6
    "constant running overvoltage",  // 7
    "overvoltage at standby",  // 8
    "lessvoltage at running",  // 9
    "input missphase",  // 10
    "output missphase",  // 11
    "power units protection",  // 12
    "frequency inverter overhot",  // 13
    "frequency inverter overloading",  // 14
    "motor overloading",  // 15
    "external faulty",  // 16
    "communication abnormal",  // 17
    "test current faulty",  // 18
    "analog input is dropped",  // 19
};

// Indexed by the bit of the alarm word.
const char* const g_strAlarmName2[6] = {
    "motor overloading",  // 0
    "analog input is dropped",  // 1
    "communication abnormal",  // 2
    "saving parameters failure",  // 3
    "DC bus lessvoltage",  // 4
    "参数检查错误",  // 5
};

// 250 rows in flat-index order, 204 in use; the rest are empty.
const char* const g_strParamCode2[250] = {
    "F0-00",
    "F0-01",
    "F0-02",
    "F0-03",
    "F0-04",
    "F0-05",
    "F0-06",
    "F0-07",
    "F0-08",
    "F0-09",
    "F0-10",
    "F0-11",
    "F0-12",
    "F1-00",
    "F1-01",
    "F1-02",
    "F1-03",
    "F1-04",
    "F1-05",
    "F1-06",
    "F1-07",
    "F1-08",
    "F1-09",
    "F1-10",
    "F1-11",
    "F1-12",
    "F2-00",
    "F2-01",
    "F2-02",
    "F2-03",
    "F2-04",
    "F2-05",
    "F2-06",
    "F2-07",
    "F2-08",
    "F2-09",
    "F2-10",
    "F3-00",
    "F3-01",
    "F3-02",
    "F3-03",
    "F3-04",
    "F3-05",
    "F3-06",
    "F3-07",
    "F3-08",
    "F3-09",
    "F4-00",
    "F4-01",
    "F4-02",
    "F4-03",
    "F4-04",
    "F4-05",
    "F4-06",
    "F4-07",
    "F4-08",
    "F4-09",
    "F4-10",
    "F4-11",
    "F4-12",
    "F4-13",
    "F4-14",
    "F4-15",
    "F4-16",
    "F4-17",
    "F4-18",
    "F4-19",
    "F5-00",
    "F5-01",
    "F5-02",
    "F5-03",
    "F5-04",
    "F5-05",
    "F5-06",
    "F5-07",
    "F6-00",
    "F6-01",
    "F6-02",
    "F6-03",
    "F6-04",
    "F6-05",
    "F6-06",
    "F6-07",
    "F6-08",
    "F6-09",
    "F6-10",
    "F6-11",
    "F6-12",
    "F6-13",
    "F6-14",
    "F6-15",
    "F6-16",
    "F6-17",
    "F6-18",
    "F6-19",
    "F6-20",
    "F7-00",
    "F7-01",
    "F7-02",
    "F7-03",
    "F7-04",
    "F7-05",
    "F7-06",
    "F7-07",
    "F7-08",
    "F7-09",
    "F7-10",
    "F7-11",
    "F7-12",
    "F7-13",
    "F7-14",
    "F7-15",
    "F7-16",
    "Fb-00",
    "Fb-01",
    "Fb-02",
    "Fb-03",
    "Fb-04",
    "Fb-05",
    "Fb-06",
    "Fb-07",
    "Fb-08",
    "Fb-09",
    "Fb-10",
    "Fb-11",
    "Fb-12",
    "Fb-13",
    "Fb-14",
    "Fb-15",
    "Fb-16",
    "Fb-17",
    "FC-00",
    "FC-01",
    "FC-02",
    "FC-03",
    "FC-04",
    "FC-05",
    "FC-06",
    "FC-07",
    "FC-08",
    "FF-00",
    "FF-01",
    "FF-02",
    "FF-03",
    "FF-04",
    "Fn-00",
    "Fn-01",
    "Fn-02",
    "Fn-03",
    "Fn-04",
    "Fn-05",
    "Fn-06",
    "Fn-07",
    "Fn-08",
    "Fn-09",
    "Fn-10",
    "Fn-11",
    "Fn-12",
    "Fn-13",
    "Fn-14",
    "Fn-15",
    "Fn-16",
    "Fn-17",
    "Fn-18",
    "Fn-19",
    "Fn-20",
    "Fn-21",
    "Fn-22",
    "Fn-23",
    "FP-00",
    "FP-01",
    "FP-02",
    "FP-03",
    "FP-04",
    "FP-05",
    "FP-06",
    "FP-07",
    "FU-00",
    "FU-01",
    "FU-02",
    "FU-03",
    "FU-04",
    "FU-05",
    "FU-06",
    "FU-07",
    "FU-08",
    "FU-09",
    "FU-10",
    "FU-11",
    "FU-12",
    "FU-13",
    "FU-14",
    "FU-15",
    "FU-16",
    "FU-17",
    "FU-18",
    "FU-19",
    "FU-20",
    "FU-21",
    "FU-22",
    "FU-23",
    "FU-24",
    "FU-25",
    "FU-26",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "",
};

const char* const g_strParamName2[250] = {
    "Digital reference frequency",  // F0-00
    "Main reference channel",  // F0-01
    "Command source",  // F0-02
    "Reference frequency hold mode",  // F0-03
    "Auxiliary reference channel",  // F0-04
    "Direction lock",  // F0-05
    "Max frequency",  // F0-06
    "Upper-limit frequency",  // F0-07
    "Lower-limit frequency",  // F0-08
    "Rated capacity",  // F0-09
    "Software version",  // F0-10
    "Data initialization",  // F0-11
    "User password",  // F0-12
    "Accel time 1",  // F1-00
    "Decel time 1",  // F1-01
    "Accel time 2",  // F1-02
    "Decel time 2",  // F1-03
    "Start mode",  // F1-04
    "Starting frequency",  // F1-05
    "Starting frequency hold time",  // F1-06
    "Stop mode",  // F1-07
    "DC braking frequency(for stop)",  // F1-08
    "DC braking waiting time",  // F1-09
    "DC braking/zero-speed delay time",  // F1-10
    "DC braking current(for stop)",  // F1-11
    "Jog frequency",  // F1-12
    "Manual torque boost level",  // F2-00
    "Manual torque boost cut-off point",  // F2-01
    "Auto torque boost level",  // F2-02
    "Slip compensation gain",  // F2-03
    "Slip compensation filtering time",  // F2-04
    "Torque boost select",  // F2-05
    "Vibration damping",  // F2-06
    "AVR",  // F2-07
    "V/F curve",  // F2-08
    "Base frequency",  // F2-09
    "Max output voltage",  // F2-10
    "Motor rated capacity",  // F3-00
    "Motor pole number",  // F3-01
    "Motor rated current",  // F3-02
    "Motor rated frequency",  // F3-03
    "Motor rated speed",  // F3-04
    "Motor cooling condition",  // F3-05
    "Reserved",  // F3-06
    "Reserved",  // F3-07
    "Reserved",  // F3-08
    "Reserved",  // F3-09
    "X1 terminal",  // F4-00
    "X2 terminal",  // F4-01
    "X3/PFI terminal",  // F4-02
    "X4/AI1 terminal",  // F4-03
    "X5/AI2 terminal",  // F4-04
    "FWD terminal",  // F4-05
    "REV terminal",  // F4-06
    "FWD/REV mode",  // F4-07
    "UP/DOWN regulation mode",  // F4-08
    "UP/DOWN rate/step",  // F4-09
    "UP/DOWN memory select",  // F4-10
    "UP/DOWN upper limit",  // F4-11
    "UP/DOWN lower limit",  // F4-12
    "Multistep frequency 1",  // F4-13
    "Multistep frequency 2",  // F4-14
    "Multistep frequency 3",  // F4-15
    "Multistep frequency 4",  // F4-16
    "Multistep frequency 5",  // F4-17
    "Multistep frequency 6",  // F4-18
    "Multistep frequency 7",  // F4-19
    "Y1/PFO terminal",  // F5-00
    "T1 relay output",  // F5-01
    "T2 relay output",  // F5-02
    "T2 terminal closing delay",  // F5-03
    "T2 terminal closing delay",  // F5-04
    "Frequency reach detection band",  // F5-05
    "Frequency reach detection level",  // F5-06
    "Frequency reach detection hysteresis",  // F5-07
    "AI1 input",  // F6-00
    "AI1 gain",  // F6-01
    "AI1 bias",  // F6-02
    "AI1 filtering time",  // F6-03
    "AI2 input",  // F6-04
    "AI2 gain",  // F6-05
    "AI2 bias",  // F6-06
    "AI2 filtering time",  // F6-07
    "AO function",  // F6-08
    "AO type",  // F6-09
    "AO gain",  // F6-10
    "AO bias",  // F6-11
    "PFI frequency corresponding to 100％",  // F6-12
    "PFI frequency corresponding to 0％",  // F6-13
    "PFI filtering time",  // F6-14
    "PFO function",  // F6-15
    "PFO output pulse modulation method",  // F6-16
    "PFO frequency corresponding to 100％",  // F6-17
    "PFO frequency corresponding to 0％",  // F6-18
    "PFO duty ratio corresponding to 100％",  // F6-19
    "PFO duty ratio corresponding to 0％",  // F6-20
    "PID control function",  // F7-00
    "PID reference channel select",  // F7-01
    "PID feedback channel select",  // F7-02
    "PID digital reference",  // F7-03
    "Proportional gain",  // F7-04
    "Integral time",  // F7-05
    "Differential time",  // F7-06
    "Sampling period",  // F7-07
    "PID upper limit",  // F7-08
    "PID lower limit",  // F7-09
    "Multi-PID reference 1",  // F7-10
    "Multi-PID reference 2",  // F7-11
    "Multi-PID reference 3",  // F7-12
    "Reserved",  // F7-13
    "Reserved",  // F7-14
    "Reserved",  // F7-15
    "Reserved",  // F7-16
    "Motor overload protection level",  // Fb-00
    "Motor overload protection action",  // Fb-01
    "Analog input drop protection",  // Fb-02
    "Phase loss protection",  // Fb-03
    "Overcurrent stall level",  // Fb-04
    "Overvoltage stall level",  // Fb-05
    "DC bus undervoltage protection",  // Fb-06
    "DC bus underfoltage level",  // Fb-07
    "Fault auto-reset times",  // Fb-08
    "Fault auto-reset interval",  // Fb-09
    "Fault output duirng auto-reset",  // Fb-10
    "Power-on auto start",  // Fb-11
    "Built-in braking unit working point",  // Fb-12
    "Carrier frequency",  // Fb-13
    "Carrier frequency auto regulation",  // Fb-14
    "Cooling fan control",  // Fb-15
    "Jump frequency",  // Fb-16
    "Jumping width",  // Fb-17
    "Monitored parameter 1(run & stop)",  // FC-00
    "Monitored parameter 2(run & stop)",  // FC-01
    "Monitored parameter 3(run & stop)",  // FC-02
    "Monitored parameter 4(run & stop)",  // FC-03
    "Monitored parameter 1(run)",  // FC-04
    "Monitored parameter 2(run)",  // FC-05
    "Monitored parameter 3(run)",  // FC-06
    "Speed display coefficient",  // FC-07
    "Line speed display coefficient",  // FC-08
    "Communication data format",  // FF-00
    "Baud rate",  // FF-01
    "Local address",  // FF-02
    "Communication overtime detection time",  // FF-03
    "Communication overtime action",  // FF-04
    "Reserved",  // Fn-00
    "Reserved",  // Fn-01
    "Reserved",  // Fn-02
    "Reserved",  // Fn-03
    "Reserved",  // Fn-04
    "Reserved",  // Fn-05
    "Reserved",  // Fn-06
    "Reserved",  // Fn-07
    "Reserved",  // Fn-08
    "Reserved",  // Fn-09
    "Reserved",  // Fn-10
    "Reserved",  // Fn-11
    "Reserved",  // Fn-12
    "Reserved",  // Fn-13
    "Reserved",  // Fn-14
    "Reserved",  // Fn-15
    "Reserved",  // Fn-16
    "Reserved",  // Fn-17
    "Reserved",  // Fn-18
    "Reserved",  // Fn-19
    "Reserved",  // Fn-20
    "Reserved",  // Fn-21
    "Reserved",  // Fn-22
    "Reserved",  // Fn-23
    "Last fault",  // FP-00
    "2nd last fault",  // FP-01
    "3rd last fault",  // FP-02
    "Operating frequency at last fault",  // FP-03
    "Reference frequency at last fault",  // FP-04
    "Output current at last fault",  // FP-05
    "DC bus voltage at last fault",  // FP-06
    "Heat-sink temperature at last fault",  // FP-07
    "Operating frequency",  // FU-00
    "Reference frequency",  // FU-01
    "Output current",  // FU-02
    "Load current percentage",  // FU-03
    "Output voltage",  // FU-04
    "Operating speed",  // FU-05
    "Reference speed",  // FU-06
    "DC bus voltage",  // FU-07
    "Output capacity",  // FU-08
    "Operating line speed",  // FU-09
    "Reference line speed",  // FU-10
    "PID feedback",  // FU-11
    "PID reference",  // FU-12
    "AI1",  // FU-13
    "AI2",  // FU-14
    "PFI",  // FU-15
    "UP/DOWN value",  // FU-16
    "Digital input terminal status",  // FU-17
    "Digital output terminal status",  // FU-18
    "Heat-sink temperature",  // FU-19
    "Output frequency",  // FU-20
    "Max current hold",  // FU-21
    "Max DC bus voltage hold",  // FU-22
    "Reserved",  // FU-23
    "Reserved",  // FU-24
    "Reserved",  // FU-25
    "Reserved",  // FU-26
    "Reserved",
    "Reserved",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "",
};

const char* const g_strParamNote2[250] = {
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
};

// { kind, signed, decimals, unit, access, rated, min, max, default }; the records
// past the parameters in use are all zero.
const ParamAttr g_ParamAttr2[250] = {
    {0, 0, 2, 2, 2, 0, 0, 65000, 5000},  // F0-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-02
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-03
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-04
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-05
    {0, 0, 2, 2, 1, 0, 0, 65000, 5000},  // F0-06
    {0, 0, 2, 2, 2, 0, 0, 65000, 5000},  // F0-07
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F0-08
    {0, 0, 2, 7, 0, 0, 0, 65535, 0},  // F0-09
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F0-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-11
    {15, 0, 0, 0, 2, 0, 0, 9999, 0},  // F0-12
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-00
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-01
    {0, 0, 3, 8, 2, 1, 0, 65000, 10000},  // F1-02
    {0, 0, 3, 8, 2, 1, 0, 65000, 10000},  // F1-03
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-04
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-05
    {0, 0, 3, 8, 2, 1, 0, 65000, 10},  // F1-06
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-07
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-08
    {0, 0, 3, 8, 2, 1, 0, 65000, 10},  // F1-09
    {0, 0, 1, 8, 2, 1, 0, 36000, 0},  // F1-10
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F1-11
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-12
    {0, 1, 1, 5, 2, 1, -1000, 1000, 0},  // F2-00
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F2-01
    {0, 1, 1, 5, 2, 1, -1000, 1000, 0},  // F2-02
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F2-03
    {0, 0, 3, 8, 2, 1, 0, 65000, 100},  // F2-04
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-05
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-06
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-07
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-08
    {0, 0, 2, 2, 2, 0, 0, 65000, 5000},  // F2-09
    {0, 0, 1, 4, 2, 0, 0, 1000, 380},  // F2-10
    {0, 0, 2, 7, 1, 1, 40, 2200, 550},  // F3-00
    {0, 0, 0, 0, 1, 0, 2, 16, 4},  // F3-01
    {0, 0, 1, 3, 1, 1, 5, 500, 117},  // F3-02
    {0, 0, 2, 2, 1, 1, 2000, 65000, 5000},  // F3-03
    {0, 0, 0, 9, 1, 1, 125, 40000, 1440},  // F3-04
    {0, 0, 0, 0, 2, 0, 0, 1, 0},  // F3-05
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // F3-06
    {0, 0, 1, 8, 0, 0, 0, 65535, 0},  // F3-07
    {0, 0, 1, 8, 0, 0, 0, 65535, 0},  // F3-08
    {0, 0, 1, 8, 0, 0, 0, 65535, 0},  // F3-09
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-02
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-03
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-04
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-05
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-06
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-07
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-08
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F4-09
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-10
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F4-11
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F4-12
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-13
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-14
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-15
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-16
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-17
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-18
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-19
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-02
    {0, 0, 1, 8, 2, 1, 0, 36000, 0},  // F5-03
    {0, 0, 1, 8, 2, 1, 0, 36000, 0},  // F5-04
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-05
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-06
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-07
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-00
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F6-01
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-02
    {0, 0, 3, 8, 2, 1, 0, 65000, 100},  // F6-03
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-04
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F6-05
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-06
    {0, 0, 3, 8, 2, 1, 0, 65000, 100},  // F6-07
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-08
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-09
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F6-10
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-11
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-12
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-13
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F6-14
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-15
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-16
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-17
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-18
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-19
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-20
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-02
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-03
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F7-04
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F7-05
    {0, 0, 3, 8, 2, 0, 0, 65000, 10},  // F7-06
    {0, 0, 3, 8, 2, 0, 0, 65000, 10},  // F7-07
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-08
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-09
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-10
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-11
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-12
    {0, 0, 1, 8, 0, 0, 0, 65535, 0},  // F7-13
    {0, 0, 0, 2, 0, 0, 0, 65535, 0},  // F7-14
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F7-15
    {0, 0, 0, 0, 2, 0, 0, 65535, 0},  // F7-16
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // Fb-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-02
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-03
    {0, 0, 1, 5, 2, 0, 0, 2000, 1500},  // Fb-04
    {0, 0, 1, 4, 2, 0, 0, 1000, 0},  // Fb-05
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-06
    {0, 0, 1, 4, 2, 0, 0, 1000, 0},  // Fb-07
    {0, 0, 0, 0, 1, 0, 0, 10, 0},  // Fb-08
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fb-09
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-11
    {0, 0, 1, 4, 2, 1, 0, 1000, 0},  // Fb-12
    {0, 0, 2, 2, 2, 1, 0, 65000, 0},  // Fb-13
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-14
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-15
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-16
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-17
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-00
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-01
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-02
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-03
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-04
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-05
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-06
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // FC-07
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // FC-08
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FF-00
    {0, 0, 0, 0, 2, 0, 0, 5, 3},  // FF-01
    {0, 0, 0, 0, 2, 0, 0, 247, 1},  // FF-02
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FF-03
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FF-04
    {15, 0, 0, 0, 2, 0, 0, 9999, 8362},  // Fn-00
    {0, 0, 0, 0, 2, 0, 0, 65535, 0},  // Fn-01
    {0, 0, 0, 0, 2, 0, 0, 65535, 0},  // Fn-02
    {0, 0, 0, 0, 2, 0, 0, 65535, 0},  // Fn-03
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-04
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-05
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-06
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-07
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-08
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-09
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-10
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-11
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-12
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-13
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-14
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-15
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-16
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-17
    {0, 1, 0, 3, 2, 0, -32768, 32767, 0},  // Fn-18
    {0, 1, 0, 3, 2, 0, -32768, 32767, 0},  // Fn-19
    {0, 1, 0, 3, 2, 0, -32768, 32767, 0},  // Fn-20
    {0, 1, 2, 4, 2, 0, -32768, 32767, 0},  // Fn-21
    {0, 1, 2, 4, 2, 0, -32768, 32767, 0},  // Fn-22
    {0, 1, 2, 6, 2, 0, -32768, 32767, 0},  // Fn-23
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-00
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-01
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-02
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FP-03
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FP-04
    {0, 0, 1, 3, 0, 0, 0, 65535, 0},  // FP-05
    {0, 0, 1, 4, 0, 0, 0, 65535, 0},  // FP-06
    {0, 1, 1, 0, 0, 0, -32768, 32767, 0},  // FP-07
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FU-00
    {0, 0, 2, 1, 0, 0, 0, 65535, 0},  // FU-01
    {0, 0, 1, 3, 0, 0, 0, 65535, 0},  // FU-02
    {0, 0, 1, 5, 0, 0, 0, 65535, 0},  // FU-03
    {0, 0, 1, 4, 0, 0, 0, 65535, 0},  // FU-04
    {0, 0, 1, 10, 0, 0, 0, 65535, 0},  // FU-05
    {0, 0, 1, 11, 0, 0, 0, 65535, 0},  // FU-06
    {0, 0, 1, 4, 0, 0, 0, 65535, 0},  // FU-07
    {0, 0, 2, 7, 0, 0, 0, 65535, 0},  // FU-08
    {0, 0, 2, 9, 0, 0, 0, 65535, 0},  // FU-09
    {0, 0, 1, 12, 0, 0, 0, 65535, 0},  // FU-10
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // FU-11
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // FU-12
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // FU-13
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // FU-14
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FU-15
    {0, 0, 1, 5, 0, 0, 0, 65535, 0},  // FU-16
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-17
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-18
    {0, 1, 1, 0, 0, 0, -9999, 9999, 0},  // FU-19
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FU-20
    {0, 0, 1, 3, 0, 0, 0, 65535, 0},  // FU-21
    {0, 0, 1, 4, 0, 0, 0, 65535, 0},  // FU-22
    {0, 1, 2, 6, 2, 0, -32768, 32767, 0},  // FU-23
    {0, 1, 2, 7, 2, 0, -32768, 32767, 0},  // FU-24
    {0, 1, 2, 8, 2, 0, -32768, 32767, 0},  // FU-25
    {0, 1, 2, 8, 2, 0, -32768, 32767, 0},  // FU-26
};

}  // namespace

extern const ParamSetTables g_ParamSet2 = {
    "QM150",
    14,
    g_strGroupName2,
    g_strCodePrefix2,
    g_nGroupSize2,
    g_nGroupStart2,
    250,
    g_strParamCode2,
    g_strParamName2,
    g_strParamNote2,
    g_ParamAttr2,
    20,
    g_strFaultName2,
    6,
    g_strAlarmName2,
    6,
    19,
};
