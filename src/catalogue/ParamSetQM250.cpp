// QM250 parameter set: function groups, codes, names, notes and attribute
// records of every parameter, and the texts of the fault codes and alarm bits.
#include "catalogue/ParamSet.h"

namespace {

const char* const g_strGroupName3[16] = {
    "F0 Function",
    "F1 Function",
    "F2 Function",
    "F3 Function",
    "F4 Function",
    "F5 Function",
    "F6 Function",
    "F7 Function",
    "F8 Function",
    "F9 Function",
    "Fb Function",
    "FC Function",
    "FF Function",
    "Fn Function",
    "FP Function",
    "Fu Function",
};

// Letter case of the codes, which can differ from the group name.
const char* const g_strCodePrefix3[16] = {
    "F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "Fb", "Fc", "FF", "Fn", "FP", "Fu",
};

const int g_nGroupSize3[16] = {
    16, 21, 22, 5, 27, 35, 44, 29, 51, 20, 61, 48, 9, 100, 21, 51,
};

// Flat index of each group's first parameter: the running sum of the sizes.
const int g_nGroupStart3[16] = {
    0, 16, 37, 59, 64, 91, 126, 170, 199, 250, 270, 331, 379, 388, 488, 509,
};

// Indexed by the fault code; row 0 is never shown.
const char* const g_strFaultName3[32] = {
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
    "motor loading is too heavy",  // 17
    "frequency uinverter missloading",  // 18
    "",  // 19
    "接触器故障",  // 20
    "saving parameters failure",  // 21
    "communication abnormal",  // 22
    "test current faulty",  // 23
    "",  // 24
    "analog input is dropped",  // 25
    "清水池缺水",  // 26
    "thermistor open circuit",  // 27
    "abnormal stop faulty",  // 28
    "",  // 29
    "keypad is dropped",  // 30
    "",  // 31
};

// Indexed by the bit of the alarm word.
const char* const g_strAlarmName3[31] = {
    "motor overloading",  // 0
    "motor loading is too heavy",  // 1
    "frequency uinverter missloading",  // 2
    "",  // 3
    "keypad is dropped",  // 4
    "analog input is dropped",  // 5
    "input missphase",  // 6
    "output missphase",  // 7
    "communication abnormal",  // 8
    "saving parameters failure",  // 9
    "",  // 10
    "DC bus lessvoltage",  // 11
    "",  // 12
    "",  // 13
    "",  // 14
    "",  // 15
    "",  // 16
    "参数检查错误",  // 17
    "操作面板数据不一致",  // 18
    "参数上传失败",  // 19
    "操作面板数据错误",  // 20
    "",  // 21
    "1#水泵禁止",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "5#水泵禁止",  // 26
    "休眠小泵禁止",  // 27
    "排污泵禁止",  // 28
    "",  // 29
    "",  // 30
};

// 850 rows in flat-index order, 560 in use; the rest are empty.
const char* const g_strParamCode3[850] = {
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
    "F0-13",
    "F0-14",
    "F0-15",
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
    "F1-13",
    "F1-14",
    "F1-15",
    "F1-16",
    "F1-17",
    "F1-18",
    "F1-19",
    "F1-20",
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
    "F2-11",
    "F2-12",
    "F2-13",
    "F2-14",
    "F2-15",
    "F2-16",
    "F2-17",
    "F2-18",
    "F2-19",
    "F2-20",
    "F2-21",
    "F3-00",
    "F3-01",
    "F3-02",
    "F3-03",
    "F3-04",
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
    "F4-20",
    "F4-21",
    "F4-22",
    "F4-23",
    "F4-24",
    "F4-25",
    "F4-26",
    "F5-00",
    "F5-01",
    "F5-02",
    "F5-03",
    "F5-04",
    "F5-05",
    "F5-06",
    "F5-07",
    "F5-08",
    "F5-09",
    "F5-10",
    "F5-11",
    "F5-12",
    "F5-13",
    "F5-14",
    "F5-15",
    "F5-16",
    "F5-17",
    "F5-18",
    "F5-19",
    "F5-20",
    "F5-21",
    "F5-22",
    "F5-23",
    "F5-24",
    "F5-25",
    "F5-26",
    "F5-27",
    "F5-28",
    "F5-29",
    "F5-30",
    "F5-31",
    "F5-32",
    "F5-33",
    "F5-34",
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
    "F6-21",
    "F6-22",
    "F6-23",
    "F6-24",
    "F6-25",
    "F6-26",
    "F6-27",
    "F6-28",
    "F6-29",
    "F6-30",
    "F6-31",
    "F6-32",
    "F6-33",
    "F6-34",
    "F6-35",
    "F6-36",
    "F6-37",
    "F6-38",
    "F6-39",
    "F6-40",
    "F6-41",
    "F6-42",
    "F6-43",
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
    "F7-17",
    "F7-18",
    "F7-19",
    "F7-20",
    "F7-21",
    "F7-22",
    "F7-23",
    "F7-24",
    "F7-25",
    "F7-26",
    "F7-27",
    "F7-28",
    "F8-00",
    "F8-01",
    "F8-02",
    "F8-03",
    "F8-04",
    "F8-05",
    "F8-06",
    "F8-07",
    "F8-08",
    "F8-09",
    "F8-10",
    "F8-11",
    "F8-12",
    "F8-13",
    "F8-14",
    "F8-15",
    "F8-16",
    "F8-17",
    "F8-18",
    "F8-19",
    "F8-20",
    "F8-21",
    "F8-22",
    "F8-23",
    "F8-24",
    "F8-25",
    "F8-26",
    "F8-27",
    "F8-28",
    "F8-29",
    "F8-30",
    "F8-31",
    "F8-32",
    "F8-33",
    "F8-34",
    "F8-35",
    "F8-36",
    "F8-37",
    "F8-38",
    "F8-39",
    "F8-40",
    "F8-41",
    "F8-42",
    "F8-43",
    "F8-44",
    "F8-45",
    "F8-46",
    "F8-47",
    "F8-48",
    "F8-49",
    "F8-50",
    "F9-00",
    "F9-01",
    "F9-02",
    "F9-03",
    "F9-04",
    "F9-05",
    "F9-06",
    "F9-07",
    "F9-08",
    "F9-09",
    "F9-10",
    "F9-11",
    "F9-12",
    "F9-13",
    "F9-14",
    "F9-15",
    "F9-16",
    "F9-17",
    "F9-18",
    "F9-19",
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
    "Fb-18",
    "Fb-19",
    "Fb-20",
    "Fb-21",
    "Fb-22",
    "Fb-23",
    "Fb-24",
    "Fb-25",
    "Fb-26",
    "Fb-27",
    "Fb-28",
    "Fb-29",
    "Fb-30",
    "Fb-31",
    "Fb-32",
    "Fb-33",
    "Fb-34",
    "Fb-35",
    "Fb-36",
    "Fb-37",
    "Fb-38",
    "Fb-39",
    "Fb-40",
    "Fb-41",
    "Fb-42",
    "Fb-43",
    "Fb-44",
    "Fb-45",
    "Fb-46",
    "Fb-47",
    "Fb-48",
    "Fb-49",
    "Fb-50",
    "Fb-51",
    "Fb-52",
    "Fb-53",
    "Fb-54",
    "Fb-55",
    "Fb-56",
    "Fb-57",
    "Fb-58",
    "Fb-59",
    "Fb-60",
    "Fc-00",
    "Fc-01",
    "Fc-02",
    "Fc-03",
    "Fc-04",
    "Fc-05",
    "Fc-06",
    "Fc-07",
    "Fc-08",
    "Fc-09",
    "Fc-10",
    "Fc-11",
    "Fc-12",
    "Fc-13",
    "Fc-14",
    "Fc-15",
    "Fc-16",
    "Fc-17",
    "Fc-18",
    "Fc-19",
    "Fc-20",
    "Fc-21",
    "Fc-22",
    "Fc-23",
    "Fc-24",
    "Fc-25",
    "Fc-26",
    "Fc-27",
    "Fc-28",
    "Fc-29",
    "Fc-30",
    "Fc-31",
    "Fc-32",
    "Fc-33",
    "Fc-34",
    "Fc-35",
    "Fc-36",
    "Fc-37",
    "Fc-38",
    "Fc-39",
    "Fc-40",
    "Fc-41",
    "Fc-42",
    "Fc-43",
    "Fc-44",
    "Fc-45",
    "Fc-46",
    "Fc-47",
    "FF-00",
    "FF-01",
    "FF-02",
    "FF-03",
    "FF-04",
    "FF-05",
    "FF-06",
    "FF-07",
    "FF-08",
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
    "Fn-24",
    "Fn-25",
    "Fn-26",
    "Fn-27",
    "Fn-28",
    "Fn-29",
    "Fn-30",
    "Fn-31",
    "Fn-32",
    "Fn-33",
    "Fn-34",
    "Fn-35",
    "Fn-36",
    "Fn-37",
    "Fn-38",
    "Fn-39",
    "Fn-40",
    "Fn-41",
    "Fn-42",
    "Fn-43",
    "Fn-44",
    "Fn-45",
    "Fn-46",
    "Fn-47",
    "Fn-48",
    "Fn-49",
    "Fn-50",
    "Fn-51",
    "Fn-52",
    "Fn-53",
    "Fn-54",
    "Fn-55",
    "Fn-56",
    "Fn-57",
    "Fn-58",
    "Fn-59",
    "Fn-60",
    "Fn-61",
    "Fn-62",
    "Fn-63",
    "Fn-64",
    "Fn-65",
    "Fn-66",
    "Fn-67",
    "Fn-68",
    "Fn-69",
    "Fn-70",
    "Fn-71",
    "Fn-72",
    "Fn-73",
    "Fn-74",
    "Fn-75",
    "Fn-76",
    "Fn-77",
    "Fn-78",
    "Fn-79",
    "Fn-80",
    "Fn-81",
    "Fn-82",
    "Fn-83",
    "Fn-84",
    "Fn-85",
    "Fn-86",
    "Fn-87",
    "Fn-88",
    "Fn-89",
    "Fn-90",
    "Fn-91",
    "Fn-92",
    "Fn-93",
    "Fn-94",
    "Fn-95",
    "Fn-96",
    "Fn-97",
    "Fn-98",
    "Fn-99",
    "FP-00",
    "FP-01",
    "FP-02",
    "FP-03",
    "FP-04",
    "FP-05",
    "FP-06",
    "FP-07",
    "FP-08",
    "FP-09",
    "FP-10",
    "FP-11",
    "FP-12",
    "FP-13",
    "FP-14",
    "FP-15",
    "FP-16",
    "FP-17",
    "FP-18",
    "FP-19",
    "FP-20",
    "Fu-00",
    "Fu-01",
    "Fu-02",
    "Fu-03",
    "Fu-04",
    "Fu-05",
    "Fu-06",
    "Fu-07",
    "Fu-08",
    "Fu-09",
    "Fu-10",
    "Fu-11",
    "Fu-12",
    "Fu-13",
    "Fu-14",
    "Fu-15",
    "Fu-16",
    "Fu-17",
    "Fu-18",
    "Fu-19",
    "Fu-20",
    "Fu-21",
    "Fu-22",
    "Fu-23",
    "Fu-24",
    "Fu-25",
    "Fu-26",
    "Fu-27",
    "Fu-28",
    "Fu-29",
    "Fu-30",
    "Fu-31",
    "Fu-32",
    "Fu-33",
    "Fu-34",
    "Fu-35",
    "Fu-36",
    "Fu-37",
    "Fu-38",
    "Fu-39",
    "Fu-40",
    "Fu-41",
    "Fu-42",
    "Fu-43",
    "Fu-44",
    "Fu-45",
    "Fu-46",
    "Fu-47",
    "Fu-48",
    "Fu-49",
    "Fu-50",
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
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
};

const char* const g_strParamName3[850] = {
    "Digital Frequency Settings",  // F0-00
    "Main Setting Channel Options",  // F0-01
    "Command Execution Channel Options",  // F0-02
    "Frequency Setting Retention Mode",  // F0-03
    "Auxiliary Setting Channel Options",  // F0-04
    "Auxiliary Channel Gain",  // F0-05
    "Max. Frequency",  // F0-06
    "Upper Frequency Limit",  // F0-07
    "Lower Frequency Limit",  // F0-08
    "Direction Lock",  // F0-09
    "Parameter Write Protection",  // F0-10
    "Parameter Initialization",  // F0-11
    "Parameter Copying",  // F0-12
    "Rated Inverter Power",  // F0-13
    "Software Version No.",  // F0-14
    "User Password Settings",  // F0-15
    "Acceleration Time 1",  // F1-00
    "Deceleration Time 1",  // F1-01
    "Acceleration Time 2",  // F1-02
    "Deceleration Time 2",  // F1-03
    "Deceleration Time in an Emergency Shutdown",  // F1-04
    "Auto Switching Point for Acceleration/Deceleration Time",  // F1-05
    "Jog Frequency",  // F1-06
    "Jog Acceleration Time",  // F1-07
    "Jog Deceleration Time",  // F1-08
    "Clockwise/Anticlockwise Rotation Deadband Time",  // F1-09
    "Startup Delay Time",  // F1-10
    "Startup Mode",  // F1-11
    "Startup Frequency",  // F1-12
    "Startup Frequency Maintenance Time",  // F1-13
    "Startup DC Braking Time",  // F1-14
    "Startup DC Braking Current",  // F1-15
    "Shutdown Mode",  // F1-16
    "Shutdown/DC Braking Frequency",  // F1-17
    "Shutdown DC Braking Latency Time",  // F1-18
    "Shutdown DC Braking Time",  // F1-19
    "Shutdown DC Braking Current",  // F1-20
    "V/F Curve Settings",  // F2-00
    "Torque Elevation Options",  // F2-01
    "Amplitude of Manual Torque Elevation",  // F2-02
    "Cut-Off Point of Manual Torque Elevation",  // F2-03
    "Auto Torque Elevation Range",  // F2-04
    "Slip Compensation Gain",  // F2-05
    "Filter Time of Slip Compensation",  // F2-06
    "Clipping of Electric Slip Compensation",  // F2-07
    "Clipping of RegeneratedSlip Compensation",  // F2-08
    "Vibration Dampening",  // F2-09
    "AVR Settings",  // F2-10
    "Auto Energy-Saving Options",  // F2-11
    "Basic Frequency",  // F2-12
    "Max. Output Voltage",  // F2-13
    "V/F Frequency F4",  // F2-14
    "V/F Voltage V4",  // F2-15
    "V/F Frequency F3",  // F2-16
    "V/F Voltage V3",  // F2-17
    "V/F Frequency F2",  // F2-18
    "V/F Voltage V2",  // F2-19
    "V/F Frequency F1",  // F2-20
    "V/F Voltage V1",  // F2-21
    "Rated Power",  // F3-00
    "Number of Poles",  // F3-01
    "Rated Current",  // F3-02
    "Rated Frequency",  // F3-03
    "Rated Rotation Speed",  // F3-04
    "Functions of Digital Input Terminal X1",  // F4-00
    "Functions of Digital Input Terminal X2",  // F4-01
    "Functions of Digital Input Terminal X3",  // F4-02
    "Functions of Digital Input Terminal X4",  // F4-03
    "Functions of Digital Input Terminal X5",  // F4-04
    "Functions of Digital Input Terminal X6/PFI/Pulse Frequency Input",  // F4-05
    "Functions of Digital Input Terminal X7 (Extension Terminal)",  // F4-06
    "Functions of Digital Input Terminal X8 (Extension Terminal)",  // F4-07
    "Functions of Digital Input Terminal X9 (Extension Terminal)",  // F4-08
    "Functions of Digital Input Terminal X10 (Extension Terminal)",  // F4-09
    "Functions of Digital Input Terminal X11 (Extension Terminal)",  // F4-10
    "Functions of FWD Terminal",  // F4-11
    "Functions of REV Terminal",  // F4-12
    "Terminal Working Mode",  // F4-13
    "Debouncing Time of Digital Input Terminal",  // F4-14
    "UP/DOWN Adjustment",  // F4-15
    "UP/DOWN Rate/Step Length",  // F4-16
    "UP/DOWN Memory Options",  // F4-17
    "UP/DOWN Upper Limit",  // F4-18
    "UP/DOWN Lower Limit",  // F4-19
    "Multi-Band Frequency 1",  // F4-20
    "Multi-Band Frequency 2",  // F4-21
    "Multi-Band Frequency 3",  // F4-22
    "Multi-Band Frequency 4",  // F4-23
    "Multi-Band Frequency 5",  // F4-24
    "Multi-Band Frequency 6",  // F4-25
    "Multi-Band Frequency 7",  // F4-26
    "Functions of Digital Output Terminal Y1",  // F5-00
    "Functions of Digital Output Terminal Y2/PFO",  // F5-01
    "Output Functions of Relay T1",  // F5-02
    "Output Functions of Relay T2",  // F5-03
    "Output Functions of Relay T3",  // F5-04
    "Output Functions of Relay T4",  // F5-05
    "Output Functions of Relay T5",  // F5-06
    "Output Functions of T6/Y3",  // F5-07
    "Output Functions of T7/Y4",  // F5-08
    "Output Functions of T8/Y5",  // F5-09
    "Output Functions of T9/Y6",  // F5-10
    "Output Functions of T10/Y7",  // F5-11
    "Output Functions of T11/Y8",  // F5-12
    "Attainment of Frequency to Detection Width",  // F5-13
    "Monitors 1, 2 and 3 Options",  // F5-14
    "Detected Value of Monitor 1",  // F5-15
    "Detection Lag Value of Monitor 1",  // F5-16
    "Detected Value of Monitor 2",  // F5-17
    "Detection Lag Value of Monitor 2",  // F5-18
    "Detected Value of Monitor 3",  // F5-19
    "Detection Lag Value of Monitor 3",  // F5-20
    "Terminal Y1 Closing Delay",  // F5-21
    "Terminal Y1 Opening Delay",  // F5-22
    "Terminal Y2 Closing Delay",  // F5-23
    "Terminal Y2 Opening Delay",  // F5-24
    "Terminal T1 Closing Delay",  // F5-25
    "Terminal T1 Opening Delay",  // F5-26
    "Terminal T2 Closing Delay",  // F5-27
    "Terminal T2 Opening Delay",  // F5-28
    "Terminal T3 Closing Delay",  // F5-29
    "Terminal T3 Opening Delay",  // F5-30
    "Terminal T4 Closing Delay",  // F5-31
    "Terminal T4 Opening Delay",  // F5-32
    "Terminal T5 Closing Delay",  // F5-33
    "Terminal T5 Opening Delay",  // F5-34
    "AI1 Min. Input Analog Quantity",  // F6-00
    "AI1 Max. Input Analog Quantity",  // F6-01
    "Set Value/Feedback Value Corresponding with AI1 Min. Input Analog Quantity",  // F6-02
    "Set Value/Feedback Value Corresponding with AI1 Max. Input Analog Quantity",  // F6-03
    "Input Analog Quantity of AI1 Inflection Point",  // F6-04
    "Deviation from AI1 Inflection Point",  // F6-05
    "Set Value/Feedback Value Corresponding with AI1 Inflection Point",  // F6-06
    "AI1 Offline Threshold",  // F6-07
    "AI1 Input Filter Time",  // F6-08
    "AI2 Min. Input Analog Quantity",  // F6-09
    "AI2 Max. Input Analog Quantity",  // F6-10
    "Set Value/Feedback Value Corresponding with AI2 Min. Input Analog Quantity",  // F6-11
    "Set Value/Feedback Value Corresponding with AI2 Max. Input Analog Quantity",  // F6-12
    "Input Analog Quantity of AI2 Inflection Point",  // F6-13
    "Deviation from AI2 Inflection Point",  // F6-14
    "Set Value/Feedback Value Corresponding with AI2 Inflection Point",  // F6-15
    "AI2 Offline Threshold",  // F6-16
    "AI2 Input Filter Time",  // F6-17
    "AI3 Min. Input Analog Quantity",  // F6-18
    "AI3 Max. Input Analog Quantity",  // F6-19
    "Set Value/Feedback Value of AI3 Min. Input Analog Quantity",  // F6-20
    "Set Value/Feedback Value of AI3 Max. Input Analog Quantity",  // F6-21
    "Input Analog Quantity of AI3 Inflection Point",  // F6-22
    "Deviation from AI3 Inflection Point",  // F6-23
    "Set Value/Feedback Value Corresponding with AI3 Inflection Point",  // F6-24
    "AI3 Offline Threshold",  // F6-25
    "AI3 Input Filter Time",  // F6-26
    "AO1 Function Options",  // F6-27
    "AO1 Type Options",  // F6-28
    "AO1 Gain",  // F6-29
    "AO1 Offset",  // F6-30
    "AO2 Function Options",  // F6-31
    "AO2 Type Options",  // F6-32
    "AO2 Gain",  // F6-33
    "AO2 Offset",  // F6-34
    "PFI Frequency Corresponding with 100%",  // F6-35
    "PFI Frequency Corresponding with 0%",  // F6-36
    "PFI Filter Time",  // F6-37
    "Y2/PFO Function Options",  // F6-38
    "PFO Output Pulse Modulation Mode",  // F6-39
    "PFO Frequency Corresponding with 100%",  // F6-40
    "PFO Frequency Corresponding with 0%",  // F6-41
    "PFO Duty Ratio Corresponding with 100%",  // F6-42
    "PFO Duty Ratio Corresponding with 0%",  // F6-43
    "PID Control Function Options",  // F7-00
    "Channel Setting Options",  // F7-01
    "Feedback Channel Options",  // F7-02
    "PID Reference Scalar",  // F7-03
    "PID Digital Setting",  // F7-04
    "Proportional Gain 1",  // F7-05
    "Integration Time 1",  // F7-06
    "Derivation Time 1",  // F7-07
    "Proportional Gain 2",  // F7-08
    "Integration Time 2",  // F7-09
    "Derivation Time 2",  // F7-10
    "PID Parameter Transition Mode",  // F7-11
    "Sampling Period",  // F7-12
    "Ultimate Deviation",  // F7-13
    "Set Value Increase/Decrease Time",  // F7-14
    "PID Adjustment Characteristics",  // F7-15
    "Integral Control Options",  // F7-16
    "PID Upper Amplitude Limit",  // F7-17
    "PID Lower Amplitude Limit",  // F7-18
    "PID Differential Amplitude Clipping",  // F7-19
    "PID Preset Value",  // F7-20
    "PID Preset Value Hold Time",  // F7-21
    "Multi-PID Setting 1",  // F7-22
    "Multi-PID Setting 2",  // F7-23
    "Multi-PID Setting 3",  // F7-24
    "Multi-PID Setting 4",  // F7-25
    "Multi-PID Setting 5",  // F7-26
    "Multi-PID Setting 6",  // F7-27
    "Multi-PID Setting 7",  // F7-28
    "Water Supply Function Modes",  // F8-00
    "Pump Settings and Sleeping Options",  // F8-01
    "Fault and PID Lower Limit Options",  // F8-02
    "Clean Water Pool/Waste Water Pool Level Signal Options",  // F8-03
    "Clean Water Pool LowerLevel Limit Signal",  // F8-04
    "Clean Water Pool Upper Level Limit Signal",  // F8-05
    "Clean Water Pool Water Shortage Signal",  // F8-06
    "Pressure Settings for Clean Water Pool at the Time of Water Shortage",  // F8-07
    "Waste Water Pool Lower Level Limit Signal",  // F8-08
    "Waste Water Pool Upper Level Limit Signal",  // F8-09
    "Increasing Pump Coming Frequency",  // F8-10
    "Increasing Pump Coming Frequency",  // F8-11
    "Decreasing Pump Deviation Upper Limit Settings",  // F8-12
    "Increasing Pump Deviation Lower Limit Settings",  // F8-13
    "Increasing Pump Coming Frequency",  // F8-14
    "Increasing Pump Coming Frequency",  // F8-15
    "Mechanical Interlock Time",  // F8-16
    "Auxiliary Starter Startup Time",  // F8-17
    "Periodic Rotation Time",  // F8-18
    "Lower Frequency Limit Operation Shutdown Time",  // F8-19
    "Sleeping Frequency",  // F8-20
    "Sleeping Latency Time",  // F8-21
    "Wakeup Deviation Settings",  // F8-22
    "Wakeup Time Delay",  // F8-23
    "Min. Working frequency of Water Pumps #1",  // F8-24
    "Min. Working frequency of Water Pumps #2",  // F8-25
    "Min. Working frequency of Water Pumps #3",  // F8-26
    "Min. Working frequency of Water Pumps #4",  // F8-27
    "Min. Working frequency of Water Pumps #5",  // F8-28
    "Min. Working frequency of Small SleepingPump",  // F8-29
    "Rated Current of Pumps #1",  // F8-30
    "Rated Current of Pumps #2",  // F8-31
    "Rated Current of Pumps #3",  // F8-32
    "Rated Current of Pumps #4",  // F8-33
    "Rated Current of Pumps #5",  // F8-34
    "Rated Current of Small Sleeping Pump",  // F8-35
    "Trial Working frequency",  // F8-36
    "Pump Trial Operation",  // F8-37
    "Pump Trial Operation Timekeeping",  // F8-38
    "Pump Startup/Shutdown Sequence",  // F8-39
    "Firefighting Patrol Interval",  // F8-40
    "Firefighting Patrol Duration",  // F8-41
    "Water Injection Valve/Air Vent Valve Control",  // F8-42
    "Water Injection/Air Vent Duration",  // F8-43
    "Pumps #1",  // F8-44
    "Pumps #2",  // F8-45
    "Pumps #3",  // F8-46
    "Pumps #4",  // F8-47
    "Pumps #5",  // F8-48
    "Small Sleeping Pump Disabled",  // F8-49
    "Standby Pump Number Settings",  // F8-50
    "Time Settings at Point T1",  // F9-00
    "Time Settings at Point T2",  // F9-01
    "Time Settings at Point T3",  // F9-02
    "Time Settings at Point T4",  // F9-03
    "Time Settings at Point T5",  // F9-04
    "Time Settings at Point T6",  // F9-05
    "Time Settings at Point T7",  // F9-06
    "Time Settings at Point T8",  // F9-07
    "Action Options at Point T1",  // F9-08
    "Action Options at Point of Time T2",  // F9-09
    "Action Options at PointT3",  // F9-10
    "Action Options at PointT4",  // F9-11
    "Action Options at PointT5",  // F9-12
    "Action Options at Point T6",  // F9-13
    "Action Options at PointT7",  // F9-14
    "Action Options at Point T8",  // F9-15
    "Functions of Virtual Digital Input 1",  // F9-16
    "Functions of Virtual Digital Input 2",  // F9-17
    "Functions of Virtual Digital Input 3",  // F9-18
    "Functions of Virtual Digital Input 4",  // F9-19
    "Motor Heat Dissipation Conditions",  // Fb-00
    "Motor Overload Protection Value",  // Fb-01
    "Motor Overload Protection Action Options",  // Fb-02
    "Motor Overload Protection Options",  // Fb-03
    "Motor Overload Detection Level",  // Fb-04
    "Motor Overload Detection Time",  // Fb-05
    "Motor Underload Protection",  // Fb-06
    "Motor Underload Protection Level",  // Fb-07
    "Underload Protection Detection Time",  // Fb-08
    "Analog Input Offline Action",  // Fb-09
    "Analog Input Offline Forced Frequency",  // Fb-10
    "Other Protection Action Options",  // Fb-11
    "Acceleration Overcurrent Stall Prevention Options",  // Fb-12
    "Acceleration Overcurrent Stall Point",  // Fb-13
    "Constant Speed Overcurrent Stall Prevention Options",  // Fb-14
    "Constant Speed Overcurrent Stall Point",  // Fb-15
    "Overvoltage Stall Prevention Options",  // Fb-16
    "Overvoltage Stall Point",  // Fb-17
    "DC Busbar Undervotage Action",  // Fb-18
    "DC Busbar Undervoltage Point",  // Fb-19
    "Instantaneous Power Failure Time Allowance",  // Fb-20
    "Instantaneous Power Failure Deceleration Time",  // Fb-21
    "Fault Self-Reset Frequency",  // Fb-22
    "Self-Reset Interval",  // Fb-23
    "Fault Output during Self-Reset",  // Fb-24
    "Restart Mode of Instantaneous Power Failure, Self-Reset and Operation Suspension",  // Fb-25
    "Poweron Self-Restart Enabled",  // Fb-26
    "Braking Unit Working Point",  // Fb-27
    "Modulation Mode",  // Fb-28
    "Carrier Frequency",  // Fb-29
    "Random PWM Settings",  // Fb-30
    "Carrier Frequency Auto Adjustment Options",  // Fb-31
    "Deadband Compensation Enabled",  // Fb-32
    "Space Vector Angle Shutdown Memory",  // Fb-33
    "Overmodulation Enablement",  // Fb-34
    "Cooling Fan Control",  // Fb-35
    "Width of Avoidance Frequency 1",  // Fb-36
    "Avoidance Frequency 1",  // Fb-37
    "Avoidance Frequency 2",  // Fb-38
    "Width of Avoidance Frequency 2",  // Fb-39
    "Avoidance Frequency 3",  // Fb-40
    "Width of Avoidance Frequency 3",  // Fb-41
    "Water Level Transducer Abnormality Options",  // Fb-42
    "Retained",  // Fb-43
    "Retained",  // Fb-44
    "Retained",  // Fb-45
    "Retained",  // Fb-46
    "Retained",  // Fb-47
    "Retained",  // Fb-48
    "Retained",  // Fb-49
    "Retained",  // Fb-50
    "Retained",  // Fb-51
    "Retained",  // Fb-52
    "Retained",  // Fb-53
    "Retained",  // Fb-54
    "Retained",  // Fb-55
    "Retained",  // Fb-56
    "Retained",  // Fb-57
    "Retained",  // Fb-58
    "Retained",  // Fb-59
    "Retained",  // Fb-60
    "Display Parameter Options",  // Fc-00
    "Key Functions and Auto Lock",  // Fc-01
    "Monitoring Parameter Option 1",  // Fc-02
    "Monitoring Parameter 2",  // Fc-03
    "Monitoring Parameter 3",  // Fc-04
    "Monitoring Parameter 4",  // Fc-05
    "Monitoring Parameter 5",  // Fc-06
    "Monitoring Parameter 6",  // Fc-07
    "Monitoring Parameter 7",  // Fc-08
    "Operation Monitoring Parameter 1",  // Fc-09
    "Operation Monitoring Parameter 2",  // Fc-10
    "Operation Monitoring Parameter 3",  // Fc-11
    "Operation Monitoring Parameter 4",  // Fc-12
    "Rotation Speed Display Coefficient",  // Fc-13
    "Linear Velocity Coefficient",  // Fc-14
    "Units of PID Settings and Feedback Values",  // Fc-15
    "User Parameter 1",  // Fc-16
    "User Parameter 2",  // Fc-17
    "User Parameter 3",  // Fc-18
    "User Parameter 4",  // Fc-19
    "User Parameter 5",  // Fc-20
    "User Parameter 6",  // Fc-21
    "User Parameter 7",  // Fc-22
    "User Parameter 8",  // Fc-23
    "User Parameter 9",  // Fc-24
    "User Parameter 10",  // Fc-25
    "User Parameter 11",  // Fc-26
    "User Parameter 12",  // Fc-27
    "User Parameter 13",  // Fc-28
    "User Parameter 14",  // Fc-29
    "User Parameter 15",  // Fc-30
    "User Parameter 16",  // Fc-31
    "User Parameter 17",  // Fc-32
    "User Parameter 18",  // Fc-33
    "User Parameter 19",  // Fc-34
    "User Parameter 20",  // Fc-35
    "User Parameter 21",  // Fc-36
    "User Parameter 22",  // Fc-37
    "User Parameter 23",  // Fc-38
    "User Parameter 24",  // Fc-39
    "User Parameter 25",  // Fc-40
    "User Parameter 26",  // Fc-41
    "User Parameter 27",  // Fc-42
    "User Parameter 28",  // Fc-43
    "User Parameter 29",  // Fc-44
    "User Parameter 30",  // Fc-45
    "User Parameter 31",  // Fc-46
    "User Parameter 32",  // Fc-47
    "Communication Protocol Options",  // FF-00
    "Communication Data Format",  // FF-01
    "Baud Rate Options",  // FF-02
    "Local IP Address",  // FF-03
    "Communication Timeout Detection Time",  // FF-04
    "Local Response Delay",  // FF-05
    "Communication Timeout Action",  // FF-06
    "USS Message PZD Words",  // FF-07
    "Communication Frequency Setting Proportion",  // FF-08
    "Retained",  // Fn-00
    "Retained",  // Fn-01
    "Retained",  // Fn-02
    "Retained",  // Fn-03
    "Retained",  // Fn-04
    "Retained",  // Fn-05
    "Retained",  // Fn-06
    "Retained",  // Fn-07
    "Retained",  // Fn-08
    "Retained",  // Fn-09
    "Retained",  // Fn-10
    "Retained",  // Fn-11
    "Retained",  // Fn-12
    "Retained",  // Fn-13
    "Retained",  // Fn-14
    "Retained",  // Fn-15
    "Retained",  // Fn-16
    "Retained",  // Fn-17
    "Retained",  // Fn-18
    "Retained",  // Fn-19
    "Retained",  // Fn-20
    "Retained",  // Fn-21
    "Retained",  // Fn-22
    "Retained",  // Fn-23
    "Retained",  // Fn-24
    "Retained",  // Fn-25
    "Retained",  // Fn-26
    "Retained",  // Fn-27
    "Retained",  // Fn-28
    "Retained",  // Fn-29
    "Retained",  // Fn-30
    "Retained",  // Fn-31
    "Retained",  // Fn-32
    "Retained",  // Fn-33
    "Retained",  // Fn-34
    "Retained",  // Fn-35
    "Retained",  // Fn-36
    "Retained",  // Fn-37
    "Retained",  // Fn-38
    "Retained",  // Fn-39
    "Retained",  // Fn-40
    "Retained",  // Fn-41
    "Retained",  // Fn-42
    "Retained",  // Fn-43
    "Retained",  // Fn-44
    "Retained",  // Fn-45
    "Retained",  // Fn-46
    "Retained",  // Fn-47
    "Retained",  // Fn-48
    "Retained",  // Fn-49
    "Retained",  // Fn-50
    "Retained",  // Fn-51
    "Retained",  // Fn-52
    "Retained",  // Fn-53
    "Retained",  // Fn-54
    "Retained",  // Fn-55
    "Retained",  // Fn-56
    "Retained",  // Fn-57
    "Retained",  // Fn-58
    "Retained",  // Fn-59
    "Retained",  // Fn-60
    "Retained",  // Fn-61
    "Retained",  // Fn-62
    "Retained",  // Fn-63
    "Retained",  // Fn-64
    "Retained",  // Fn-65
    "Retained",  // Fn-66
    "Retained",  // Fn-67
    "Retained",  // Fn-68
    "Retained",  // Fn-69
    "Retained",  // Fn-70
    "Retained",  // Fn-71
    "Retained",  // Fn-72
    "Retained",  // Fn-73
    "Retained",  // Fn-74
    "Retained",  // Fn-75
    "Retained",  // Fn-76
    "Retained",  // Fn-77
    "Retained",  // Fn-78
    "Retained",  // Fn-79
    "Retained",  // Fn-80
    "Retained",  // Fn-81
    "Retained",  // Fn-82
    "Retained",  // Fn-83
    "Retained",  // Fn-84
    "Retained",  // Fn-85
    "Retained",  // Fn-86
    "Retained",  // Fn-87
    "Retained",  // Fn-88
    "Retained",  // Fn-89
    "Retained",  // Fn-90
    "Retained",  // Fn-91
    "Retained",  // Fn-92
    "Retained",  // Fn-93
    "Retained",  // Fn-94
    "Retained",  // Fn-95
    "Retained",  // Fn-96
    "Retained",  // Fn-97
    "Retained",  // Fn-98
    "Retained",  // Fn-99
    "Type of Last Fault",  // FP-00
    "Cumulative Operation Time during Last Fault",  // FP-01
    "Working frequency during Last Fault",  // FP-02
    "Frequency Settings during Last Fault",  // FP-03
    "Output Current during Last Fault",  // FP-04
    "Output Voltage during Last Fault",  // FP-05
    "Output Power during Last Fault",  // FP-06
    "Busbar Voltage during Last Fault",  // FP-07
    "Inverter Bridge Temperature during Last Fault",  // FP-08
    "Pump Status 1 during Last Fault",  // FP-09
    "Pump Status 2 during Last Fault",  // FP-10
    "Type of Last but One Fault",  // FP-11
    "Cumulative Operation Time during Last but One Fault",  // FP-12
    "Type of Last but Two Fault",  // FP-13
    "Cumulative Operation Time during Last but Two Fault",  // FP-14
    "Type of Last but Three Fault",  // FP-15
    "Cumulative Operation Time during Last but Three Time",  // FP-16
    "Type of Last but Four Fault",  // FP-17
    "Cumulative Operation Time during Last but Four Time",  // FP-18
    "Single Operation Time during a Fault",  // FP-19
    "Fault Logs Cleared",  // FP-20
    "Working frequency",  // Fu-00
    "Frequency Settings",  // Fu-01
    "Output Current",  // Fu-02
    "Load Current Percentage",  // Fu-03
    "Output Voltage",  // Fu-04
    "Rotation Speed",  // Fu-05
    "Rotation Speed Settings",  // Fu-06
    "DC Busbar Voltage",  // Fu-07
    "Output Power",  // Fu-08
    "Working Linear Velocity",  // Fu-09
    "Linear Velocity Settings",  // Fu-10
    "PID Feedback Value",  // Fu-11
    "PID Settings",  // Fu-12
    "AI1",  // Fu-13
    "AI2",  // Fu-14
    "AI3",  // Fu-15
    "PFI",  // Fu-16
    "UP/DOWN Adjustment",  // Fu-17
    "Pump Status 1",  // Fu-18
    "Pump Status 2",  // Fu-19
    "PID Output Value",  // Fu-20
    "Radiator Temperature",  // Fu-21
    "Output Power Factor",  // Fu-22
    "kWh Meter Settings",  // Fu-23
    "KWH Timer",  // Fu-24
    "Digital Input Terminal Status 1",  // Fu-25
    "Digital Input Terminal Status 2",  // Fu-26
    "Digital Output Terminal Status",  // Fu-27
    "Relay Output Terminal Status",  // Fu-28
    "Extension Digital Input Terminal Status",  // Fu-29
    "Extension Digital Output Terminal Status",  // Fu-30
    "Extension Digital Output Terminal Status",  // Fu-31
    "Communication Error Frequency",  // Fu-32
    "Frequency Settings after Acceleration/Deceleration Ramp",  // Fu-33
    "Output frequency",  // Fu-34
    "Retained",  // Fu-35
    "Retained",  // Fu-36
    "Retained",  // Fu-37
    "Retained",  // Fu-38
    "Retained",  // Fu-39
    "Retained",  // Fu-40
    "Retained",  // Fu-41
    "Retained",  // Fu-42
    "Retained",  // Fu-43
    "Retained",  // Fu-44
    "Retained",  // Fu-45
    "Retained",  // Fu-46
    "Retained",  // Fu-47
    "Retained",  // Fu-48
    "Retained",  // Fu-49
    "Retained",  // Fu-50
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
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
};

const char* const g_strParamNote3[850] = {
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
const ParamAttr g_ParamAttr3[850] = {
    {3, 0, 2, 2, 2, 0, 0, 6, 5000},  // F0-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-02
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F0-03
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-04
    {0, 0, 2, 5, 2, 0, 0, 20000, 10000},  // F0-05
    {2, 0, 2, 2, 1, 0, 7, 65000, 5000},  // F0-06
    {9, 0, 2, 2, 1, 0, 8, 6, 5000},  // F0-07
    {3, 0, 2, 2, 1, 0, 0, 7, 0},  // F0-08
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-09
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F0-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-11
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-12
    {0, 0, 2, 7, 0, 0, 0, 65535, 0},  // F0-13
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F0-14
    {15, 0, 0, 0, 2, 0, 0, 9999, 0},  // F0-15
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-00
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-01
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-02
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-03
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-04
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-05
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-06
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-07
    {0, 0, 2, 8, 2, 1, 0, 60000, 1000},  // F1-08
    {0, 0, 2, 8, 2, 1, 0, 60000, 0},  // F1-09
    {0, 0, 2, 8, 2, 1, 0, 60000, 0},  // F1-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-11
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-12
    {0, 0, 3, 8, 2, 1, 0, 65000, 10},  // F1-13
    {0, 0, 3, 8, 2, 1, 0, 65000, 10},  // F1-14
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F1-15
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-16
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-17
    {0, 0, 3, 8, 2, 1, 0, 65000, 10},  // F1-18
    {0, 0, 1, 8, 2, 1, 0, 36000, 0},  // F1-19
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F1-20
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-00
    {0, 0, 0, 0, 1, 1, 0, 9, 0},  // F2-01
    {0, 1, 1, 5, 2, 1, -1000, 1000, 0},  // F2-02
    {0, 1, 1, 5, 2, 1, -1000, 1000, 0},  // F2-03
    {0, 1, 1, 5, 2, 1, -1000, 1000, 0},  // F2-04
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F2-05
    {0, 0, 3, 8, 2, 1, 0, 65000, 100},  // F2-06
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F2-07
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F2-08
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-09
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-11
    {0, 0, 2, 2, 2, 0, 0, 65000, 5000},  // F2-12
    {0, 0, 1, 4, 2, 0, 0, 1000, 380},  // F2-13
    {4, 0, 2, 2, 1, 0, 216, 212, 0},  // F2-14
    {2, 0, 1, 5, 1, 0, 217, 1000, 0},  // F2-15
    {4, 0, 2, 2, 1, 0, 218, 214, 0},  // F2-16
    {4, 0, 1, 5, 1, 0, 219, 215, 0},  // F2-17
    {4, 0, 2, 2, 1, 0, 220, 216, 0},  // F2-18
    {4, 0, 1, 5, 1, 0, 221, 217, 0},  // F2-19
    {3, 0, 2, 2, 1, 0, 0, 218, 0},  // F2-20
    {3, 0, 1, 5, 1, 0, 0, 219, 0},  // F2-21
    {0, 0, 2, 7, 1, 1, 40, 63000, 550},  // F3-00
    {6, 0, 0, 0, 1, 0, 2, 48, 4},  // F3-01
    {0, 0, 1, 3, 1, 1, 5, 12000, 117},  // F3-02
    {0, 0, 2, 2, 1, 1, 100, 65000, 5000},  // F3-03
    {0, 0, 0, 9, 1, 1, 125, 40000, 1440},  // F3-04
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-00
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-01
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-02
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-03
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-04
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-05
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-06
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-07
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-08
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-09
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-10
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-11
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-12
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-13
    {0, 0, 3, 8, 2, 1, 0, 65000, 10},  // F4-14
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F4-15
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F4-16
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-17
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F4-18
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F4-19
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-20
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-21
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-22
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-23
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-24
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-25
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-26
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-02
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-03
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-04
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-05
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-06
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-07
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-08
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-09
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-11
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-12
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-13
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F5-14
    {11, 0, 1, 5, 2, 0, 0, 2000, 0},  // F5-15
    {11, 0, 1, 5, 2, 0, 0, 2000, 0},  // F5-16
    {11, 0, 1, 5, 2, 0, 0, 2000, 0},  // F5-17
    {11, 0, 1, 5, 2, 0, 0, 2000, 0},  // F5-18
    {11, 0, 1, 5, 2, 0, 0, 2000, 0},  // F5-19
    {11, 0, 1, 5, 2, 0, 0, 2000, 0},  // F5-20
    {0, 0, 1, 8, 2, 1, 0, 36000, 0},  // F5-21
    {0, 0, 1, 8, 2, 1, 0, 36000, 0},  // F5-22
    {0, 0, 1, 8, 2, 1, 0, 36000, 0},  // F5-23
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-24
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-25
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-26
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-27
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-28
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-29
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-30
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-31
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-32
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-33
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-34
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-00
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-01
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-02
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-03
    {4, 1, 2, 5, 2, 0, 600, 601, 0},  // F6-04
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-05
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-06
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-07
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F6-08
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-09
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-10
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-11
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-12
    {4, 1, 2, 5, 2, 0, 609, 610, 2000},  // F6-13
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-14
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-15
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-16
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F6-17
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-18
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-19
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-20
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-21
    {4, 1, 2, 5, 2, 0, 618, 619, 0},  // F6-22
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-23
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-24
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-25
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F6-26
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-27
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-28
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F6-29
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-30
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-31
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-32
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F6-33
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-34
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-35
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-36
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F6-37
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-38
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-39
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-40
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-41
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-42
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-43
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-02
    {0, 1, 2, 14, 2, 0, -32768, 32767, 0},  // F7-03
    {12, 1, 2, 14, 2, 0, 703, 10000, 500},  // F7-04
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F7-05
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F7-06
    {0, 0, 3, 8, 2, 0, 0, 65000, 10},  // F7-07
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F7-08
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F7-09
    {0, 0, 3, 8, 2, 0, 0, 65000, 10},  // F7-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-11
    {0, 0, 3, 8, 2, 0, 0, 65000, 10},  // F7-12
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-13
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F7-14
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-15
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-16
    {2, 1, 1, 5, 2, 0, 718, 1000, 1000},  // F7-17
    {3, 1, 1, 5, 2, 0, -1000, 717, 0},  // F7-18
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-19
    {4, 1, 1, 5, 2, 0, 718, 717, 0},  // F7-20
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F7-21
    {12, 1, 2, 14, 2, 0, 703, 10000, 100},  // F7-22
    {12, 1, 2, 14, 2, 0, 703, 10000, 200},  // F7-23
    {12, 1, 2, 14, 2, 0, 703, 10000, 300},  // F7-24
    {12, 1, 2, 14, 2, 0, 703, 10000, 400},  // F7-25
    {12, 1, 2, 14, 2, 0, 703, 10000, 500},  // F7-26
    {12, 1, 2, 14, 2, 0, 703, 10000, 600},  // F7-27
    {12, 1, 2, 14, 2, 0, 703, 10000, 700},  // F7-28
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-00
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-01
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-02
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-03
    {3, 0, 1, 5, 2, 0, 0, 806, 300},  // F8-04
    {2, 0, 1, 5, 2, 0, 806, 1000, 800},  // F8-05
    {4, 0, 1, 5, 2, 0, 804, 805, 500},  // F8-06
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F8-07
    {3, 0, 1, 5, 2, 0, 0, 809, 300},  // F8-08
    {2, 0, 1, 5, 2, 0, 808, 1000, 800},  // F8-09
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F8-10
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F8-11
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F8-12
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F8-13
    {12, 1, 2, 14, 2, 0, 703, 1000, 20},  // F8-14
    {12, 1, 2, 14, 2, 0, 703, 1000, -20},  // F8-15
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-16
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-17
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-18
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-19
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F8-20
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-21
    {12, 1, 2, 14, 2, 0, 703, 10000, -20},  // F8-22
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-23
    {3, 0, 2, 2, 1, 0, 100, 7, 2000},  // F8-24
    {3, 0, 2, 2, 1, 0, 100, 7, 2000},  // F8-25
    {3, 0, 2, 2, 1, 0, 100, 7, 2000},  // F8-26
    {3, 0, 2, 2, 1, 0, 100, 7, 2000},  // F8-27
    {3, 0, 2, 2, 1, 0, 100, 7, 2000},  // F8-28
    {3, 0, 2, 2, 1, 0, 100, 7, 2000},  // F8-29
    {0, 0, 1, 3, 2, 0, 0, 12000, 0},  // F8-30
    {0, 0, 1, 3, 2, 0, 0, 12000, 0},  // F8-31
    {0, 0, 1, 3, 2, 0, 0, 12000, 0},  // F8-32
    {0, 0, 1, 3, 2, 0, 0, 12000, 0},  // F8-33
    {0, 0, 1, 3, 2, 0, 0, 12000, 0},  // F8-34
    {0, 0, 1, 3, 2, 0, 0, 12000, 0},  // F8-35
    {3, 0, 2, 2, 2, 0, 0, 7, 2500},  // F8-36
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-37
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-38
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-39
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-40
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-41
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-42
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-43
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-44
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-45
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-46
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-47
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-48
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-49
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F8-50
    {3, 0, 2, 0, 2, 0, 0, 901, 0},  // F9-00
    {4, 0, 2, 0, 2, 0, 900, 902, 300},  // F9-01
    {4, 0, 2, 0, 2, 0, 901, 903, 600},  // F9-02
    {4, 0, 2, 0, 2, 0, 902, 904, 900},  // F9-03
    {4, 0, 2, 0, 2, 0, 903, 905, 1200},  // F9-04
    {4, 0, 2, 0, 2, 0, 904, 906, 1500},  // F9-05
    {4, 0, 2, 0, 2, 0, 905, 907, 1800},  // F9-06
    {2, 0, 2, 0, 2, 0, 906, 2359, 2100},  // F9-07
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-08
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-09
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-10
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-11
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-12
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-13
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-14
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-15
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F9-16
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F9-17
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F9-18
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F9-19
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-00
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // Fb-01
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // Fb-02
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-03
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // Fb-04
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fb-05
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-06
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // Fb-07
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fb-08
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-09
    {3, 0, 2, 2, 2, 0, 0, 6, 0},  // Fb-10
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // Fb-11
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-12
    {0, 0, 1, 5, 2, 1, 0, 2000, 1500},  // Fb-13
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-14
    {0, 0, 1, 5, 2, 1, 0, 2000, 1500},  // Fb-15
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-16
    {0, 0, 1, 4, 2, 1, 0, 1000, 0},  // Fb-17
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-18
    {0, 0, 1, 4, 2, 0, 0, 1000, 0},  // Fb-19
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fb-20
    {0, 0, 1, 8, 2, 1, 0, 36000, 100},  // Fb-21
    {0, 0, 0, 0, 2, 0, 0, 10, 0},  // Fb-22
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fb-23
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-24
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-25
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-26
    {0, 0, 1, 4, 2, 1, 0, 1000, 0},  // Fb-27
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-28
    {0, 0, 2, 2, 2, 1, 0, 65000, 0},  // Fb-29
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-30
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-31
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-32
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-33
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-34
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-35
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-36
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-37
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-38
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-39
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-40
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-41
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-42
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-43
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-44
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-45
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-46
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-47
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-48
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-49
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-50
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-51
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-52
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-53
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-54
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-55
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-56
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fb-57
    {0, 0, 1, 11, 0, 0, 0, 65535, 0},  // Fb-58
    {0, 0, 1, 12, 0, 0, 0, 65535, 0},  // Fb-59
    {0, 0, 1, 0, 0, 0, 0, 65535, 0},  // Fb-60
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fc-00
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fc-01
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-02
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-03
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-04
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-05
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-06
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-07
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-08
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-09
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-10
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-11
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-12
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // Fc-13
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // Fc-14
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fc-15
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-16
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-17
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-18
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-19
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-20
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-21
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-22
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-23
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-24
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-25
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-26
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-27
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-28
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-29
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-30
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-31
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-32
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-33
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-34
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-35
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-36
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-37
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-38
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-39
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-40
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-41
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-42
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-43
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-44
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-45
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-46
    {10, 0, 0, 0, 2, 0, 0, 1599, 0},  // Fc-47
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FF-00
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FF-01
    {0, 0, 0, 0, 2, 0, 0, 5, 3},  // FF-02
    {0, 0, 0, 0, 2, 0, 0, 247, 1},  // FF-03
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FF-04
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FF-05
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FF-06
    {0, 0, 0, 0, 2, 0, 0, 4, 2},  // FF-07
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // FF-08
    {15, 0, 0, 0, 2, 0, 0, 9999, 8362},  // Fn-00
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-01
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-02
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-03
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-04
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-05
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-06
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-07
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-08
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-09
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-10
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-11
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-12
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-13
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-14
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-15
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-16
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-17
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-18
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-19
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-20
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-21
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-22
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-23
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-24
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-25
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-26
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-27
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-28
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-29
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-30
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-31
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-32
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-33
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-34
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-35
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-36
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-37
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-38
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-39
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-40
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-41
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-42
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-43
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-44
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-45
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-46
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-47
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-48
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-49
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-50
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-51
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-52
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-53
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-54
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-55
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-56
    {0, 1, 0, 0, 2, 0, -32768, 32767, 0},  // Fn-57
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-58
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-59
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-60
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-61
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-62
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-63
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-64
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-65
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-66
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-67
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-68
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-69
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-70
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-71
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-72
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-73
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-74
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-75
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-76
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-77
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-78
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-79
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-80
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-81
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-82
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-83
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-84
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-85
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-86
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-87
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-88
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-89
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-90
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-91
    {0, 1, 2, 0, 0, 0, 0, 65000, 0},  // Fn-92
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-93
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-94
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-95
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-96
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-97
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-98
    {0, 1, 2, 0, 2, 0, -32768, 32767, 0},  // Fn-99
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-00
    {0, 0, 1, 8, 0, 0, 0, 65535, 0},  // FP-01
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FP-02
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FP-03
    {0, 0, 1, 3, 0, 0, 0, 65535, 0},  // FP-04
    {0, 0, 1, 4, 0, 0, 0, 65535, 0},  // FP-05
    {0, 0, 2, 7, 0, 0, 0, 65535, 0},  // FP-06
    {0, 0, 1, 4, 0, 0, 0, 65535, 0},  // FP-07
    {0, 1, 1, 0, 0, 0, -32768, 32767, 0},  // FP-08
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-09
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-10
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-11
    {0, 0, 1, 8, 0, 0, 0, 65535, 0},  // FP-12
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-13
    {0, 0, 1, 8, 0, 0, 0, 65535, 0},  // FP-14
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-15
    {0, 0, 1, 8, 0, 0, 0, 65535, 0},  // FP-16
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-17
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FP-18
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FP-19
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FP-20
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // Fu-00
    {4, 0, 2, 1, 2, 0, 8, 7, 0},  // Fu-01
    {0, 0, 2, 3, 0, 0, 0, 65535, 0},  // Fu-02
    {0, 0, 2, 5, 0, 0, 0, 65535, 0},  // Fu-03
    {0, 0, 1, 4, 0, 0, 0, 65535, 0},  // Fu-04
    {0, 0, 1, 10, 0, 0, 0, 65535, 0},  // Fu-05
    {0, 0, 1, 10, 0, 0, 0, 65535, 0},  // Fu-06
    {0, 0, 1, 4, 0, 0, 0, 65535, 0},  // Fu-07
    {0, 0, 2, 7, 0, 0, 0, 65535, 0},  // Fu-08
    {0, 0, 2, 9, 0, 0, 0, 65535, 0},  // Fu-09
    {0, 0, 2, 9, 0, 0, 0, 65535, 0},  // Fu-10
    {0, 1, 2, 14, 0, 0, -32768, 32767, 0},  // Fu-11
    {0, 1, 2, 14, 0, 0, -32768, 32767, 0},  // Fu-12
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // Fu-13
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // Fu-14
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // Fu-15
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // Fu-16
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // Fu-17
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-18
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-19
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // Fu-20
    {0, 1, 1, 0, 0, 0, -9999, 9999, 0},  // Fu-21
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // Fu-22
    {0, 0, 2, 7, 0, 0, 0, 65535, 0},  // Fu-23
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fu-24
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-25
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-26
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-27
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-28
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-29
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-30
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-31
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fu-32
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // Fu-33
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // Fu-34
    {0, 1, 2, 3, 2, 0, -32768, 32767, 0},  // Fu-35
    {0, 1, 2, 3, 2, 0, -32768, 32767, 0},  // Fu-36
    {0, 1, 2, 3, 2, 0, -32768, 32767, 0},  // Fu-37
    {0, 1, 2, 3, 2, 0, -32768, 32767, 0},  // Fu-38
    {0, 1, 2, 3, 2, 0, -32768, 32767, 0},  // Fu-39
    {0, 1, 2, 3, 2, 0, -32768, 32767, 0},  // Fu-40
    {0, 1, 2, 4, 2, 0, -32768, 32767, 0},  // Fu-41
    {0, 1, 2, 4, 2, 0, -32768, 32767, 0},  // Fu-42
    {0, 1, 2, 4, 2, 0, -32768, 32767, 0},  // Fu-43
    {0, 1, 2, 4, 2, 0, -32768, 32767, 0},  // Fu-44
    {0, 1, 2, 5, 2, 0, -32768, 32767, 0},  // Fu-45
    {0, 1, 2, 5, 2, 0, -32768, 32767, 0},  // Fu-46
    {0, 1, 2, 6, 2, 0, -32768, 32767, 0},  // Fu-47
    {0, 1, 2, 8, 2, 0, -32768, 32767, 0},  // Fu-48
    {0, 1, 2, 8, 2, 0, -32768, 32767, 0},  // Fu-49
    {0, 1, 2, 8, 2, 0, -32768, 32767, 0},  // Fu-50
};

}  // namespace

extern const ParamSetTables g_ParamSet3 = {
    "QM250",
    16,
    g_strGroupName3,
    g_strCodePrefix3,
    g_nGroupSize3,
    g_nGroupStart3,
    850,
    g_strParamCode3,
    g_strParamName3,
    g_strParamNote3,
    g_ParamAttr3,
    32,
    g_strFaultName3,
    31,
    g_strAlarmName3,
    16,
    31,
};
