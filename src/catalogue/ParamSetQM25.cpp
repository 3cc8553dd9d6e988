// QM25 parameter set: function groups, codes, names, notes and attribute
// records of every parameter, and the texts of the fault codes and alarm bits.
#include "catalogue/ParamSet.h"

namespace {

const char* const g_strGroupName1[19] = {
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
    "FA Function",
    "Fb Function",
    "FC Function",
    "Fd Function",
    "FE Function",
    "FF Function",
    "Fn Function",
    "FP Function",
    "Fu Function",
};

// Letter case of the codes, which can differ from the group name.
const char* const g_strCodePrefix1[19] = {
    "F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "FA", "Fb", "FC", "Fd", "FE", "FF", "Fn", "FP", "FU",
};

const int g_nGroupSize1[19] = {
    16, 40, 25, 27, 66, 18, 31, 29, 99, 35, 16, 42, 47, 61, 75, 9, 95, 21, 60,
};

// Flat index of each group's first parameter: the running sum of the sizes.
const int g_nGroupStart1[19] = {
    0, 16, 56, 81, 108, 174, 192, 223, 252, 351, 386, 402, 444, 491, 552, 627, 636, 731, 752,
};

// Indexed by the fault code; row 0 is never shown.
const char* const g_strFaultName1[32] = {
    "Without faulty",  // 0
    "starting instant overcurrent",  // 1
    "accelerate running overcurrent",  // 2
    "decelerate running overcurrent",  // 3
    "constant running overcurrent",  // 4
    "accelerate running overvoltage",  // 5
    "decelerate running overvoltage",  // 6
    "constant running overvoltage",  // 7
    "overvoltage at standby",  // 8
    "lessvoltage at running",  // 9
    "input missphase ",  // 10
    "output missphase ",  // 11
    "power units protection",  // 12
    "frequency inverter overhot",  // 13
    "frequency inverter overloading",  // 14
    "motor overloading",  // 15
    "external faulty ",  // 16
    "motor loading too heavy,",  // 17
    "frequency inverter lessloading",  // 18
    "output protect signal from comparator 1",  // 19
    "output protect signal from comparator 2",  // 20
    "saving paramters failure",  // 21
    "communication abnormal",  // 22
    "test current faulty",  // 23
    "auto-tuning is not good",  // 24
    "analog input is dropped",  // 25
    "PG broken line",  // 26
    "thermistor open circuit",  // 27
    "abnormal stop faulty",  // 28
    "reserve",  // 29
    "reserve",  // 30
    "keypad is dropped",  // 31
};

// Indexed by the bit of the alarm word.
const char* const g_strAlarmName1[32] = {
    "motor overloading",  // 0
    "motor loading is too heavy",  // 1
    "frequency uinverter missloading",  // 2
    "",  // 3
    "keypad is dropped",  // 4
    " analog input is dropped",  // 5
    "input missphase",  // 6
    "output missphase",  // 7
    "communication abnormal",  // 8
    "saving parameters failure",  // 9
    "",  // 10
    "DC bus lessvoltage",  // 11
    "output protect signal from comparator 1",  // 12
    "output protect signal from comparator 2",  // 13
    "PG is dropped",  // 14
    "",  // 15
    "",  // 16
    "",  // 17
    "",  // 18
    "",  // 19
    "",  // 20
    "",  // 21
    "",  // 22
    "",  // 23
    "",  // 24
    "",  // 25
    "",  // 26
    "",  // 27
    "",  // 28
    "",  // 29
    "",  // 30
    "",  // 31
};

// 850 rows in flat-index order, 812 in use; the rest are empty.
const char* const g_strParamCode1[850] = {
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
    "F1-21",
    "F1-22",
    "F1-23",
    "F1-24",
    "F1-25",
    "F1-26",
    "F1-27",
    "F1-28",
    "F1-29",
    "F1-30",
    "F1-31",
    "F1-32",
    "F1-33",
    "F1-34",
    "F1-35",
    "F1-36",
    "F1-37",
    "F1-38",
    "F1-39",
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
    "F2-22",
    "F2-23",
    "F2-24",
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
    "F3-10",
    "F3-11",
    "F3-12",
    "F3-13",
    "F3-14",
    "F3-15",
    "F3-16",
    "F3-17",
    "F3-18",
    "F3-19",
    "F3-20",
    "F3-21",
    "F3-22",
    "F3-23",
    "F3-24",
    "F3-25",
    "F3-26",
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
    "F4-27",
    "F4-28",
    "F4-29",
    "F4-30",
    "F4-31",
    "F4-32",
    "F4-33",
    "F4-34",
    "F4-35",
    "F4-36",
    "F4-37",
    "F4-38",
    "F4-39",
    "F4-40",
    "F4-41",
    "F4-42",
    "F4-43",
    "F4-44",
    "F4-45",
    "F4-46",
    "F4-47",
    "F4-48",
    "F4-49",
    "F4-50",
    "F4-51",
    "F4-52",
    "F4-53",
    "F4-54",
    "F4-55",
    "F4-56",
    "F4-57",
    "F4-58",
    "F4-59",
    "F4-60",
    "F4-61",
    "F4-62",
    "F4-63",
    "F4-64",
    "F4-65",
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
    "F8-51",
    "F8-52",
    "F8-53",
    "F8-54",
    "F8-55",
    "F8-56",
    "F8-57",
    "F8-58",
    "F8-59",
    "F8-60",
    "F8-61",
    "F8-62",
    "F8-63",
    "F8-64",
    "F8-65",
    "F8-66",
    "F8-67",
    "F8-68",
    "F8-69",
    "F8-70",
    "F8-71",
    "F8-72",
    "F8-73",
    "F8-74",
    "F8-75",
    "F8-76",
    "F8-77",
    "F8-78",
    "F8-79",
    "F8-80",
    "F8-81",
    "F8-82",
    "F8-83",
    "F8-84",
    "F8-85",
    "F8-86",
    "F8-87",
    "F8-88",
    "F8-89",
    "F8-90",
    "F8-91",
    "F8-92",
    "F8-93",
    "F8-94",
    "F8-95",
    "F8-96",
    "F8-97",
    "F8-98",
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
    "F9-20",
    "F9-21",
    "F9-22",
    "F9-23",
    "F9-24",
    "F9-25",
    "F9-26",
    "F9-27",
    "F9-28",
    "F9-29",
    "F9-30",
    "F9-31",
    "F9-32",
    "F9-33",
    "F9-34",
    "FA-00",
    "FA-01",
    "FA-02",
    "FA-03",
    "FA-04",
    "FA-05",
    "FA-06",
    "FA-07",
    "FA-08",
    "FA-09",
    "FA-10",
    "FA-11",
    "FA-12",
    "FA-13",
    "FA-14",
    "FA-15",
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
    "FC-00",
    "FC-01",
    "FC-02",
    "FC-03",
    "FC-04",
    "FC-05",
    "FC-06",
    "FC-07",
    "FC-08",
    "FC-09",
    "FC-10",
    "FC-11",
    "FC-12",
    "FC-13",
    "FC-14",
    "FC-15",
    "FC-16",
    "FC-17",
    "FC-18",
    "FC-19",
    "FC-20",
    "FC-21",
    "FC-22",
    "FC-23",
    "FC-24",
    "FC-25",
    "FC-26",
    "FC-27",
    "FC-28",
    "FC-29",
    "FC-30",
    "FC-31",
    "FC-32",
    "FC-33",
    "FC-34",
    "FC-35",
    "FC-36",
    "FC-37",
    "FC-38",
    "FC-39",
    "FC-40",
    "FC-41",
    "FC-42",
    "FC-43",
    "FC-44",
    "FC-45",
    "FC-46",
    "Fd-00",
    "Fd-01",
    "Fd-02",
    "Fd-03",
    "Fd-04",
    "Fd-05",
    "Fd-06",
    "Fd-07",
    "Fd-08",
    "Fd-09",
    "Fd-10",
    "Fd-11",
    "Fd-12",
    "Fd-13",
    "Fd-14",
    "Fd-15",
    "Fd-16",
    "Fd-17",
    "Fd-18",
    "Fd-19",
    "Fd-20",
    "Fd-21",
    "Fd-22",
    "Fd-23",
    "Fd-24",
    "Fd-25",
    "Fd-26",
    "Fd-27",
    "Fd-28",
    "Fd-29",
    "Fd-30",
    "Fd-31",
    "Fd-32",
    "Fd-33",
    "Fd-34",
    "Fd-35",
    "Fd-36",
    "Fd-37",
    "Fd-38",
    "Fd-39",
    "Fd-40",
    "Fd-41",
    "Fd-42",
    "Fd-43",
    "Fd-44",
    "Fd-45",
    "Fd-46",
    "Fd-47",
    "Fd-48",
    "Fd-49",
    "Fd-50",
    "Fd-51",
    "Fd-52",
    "Fd-53",
    "Fd-54",
    "Fd-55",
    "Fd-56",
    "Fd-57",
    "Fd-58",
    "Fd-59",
    "Fd-60",
    "FE-00",
    "FE-01",
    "FE-02",
    "FE-03",
    "FE-04",
    "FE-05",
    "FE-06",
    "FE-07",
    "FE-08",
    "FE-09",
    "FE-10",
    "FE-11",
    "FE-12",
    "FE-13",
    "FE-14",
    "FE-15",
    "FE-16",
    "FE-17",
    "FE-18",
    "FE-19",
    "FE-20",
    "FE-21",
    "FE-22",
    "FE-23",
    "FE-24",
    "FE-25",
    "FE-26",
    "FE-27",
    "FE-28",
    "FE-29",
    "FE-30",
    "FE-31",
    "FE-32",
    "FE-33",
    "FE-34",
    "FE-35",
    "FE-36",
    "FE-37",
    "FE-38",
    "FE-39",
    "FE-40",
    "FE-41",
    "FE-42",
    "FE-43",
    "FE-44",
    "FE-45",
    "FE-46",
    "FE-47",
    "FE-48",
    "FE-49",
    "FE-50",
    "FE-51",
    "FE-52",
    "FE-53",
    "FE-54",
    "FE-55",
    "FE-56",
    "FE-57",
    "FE-58",
    "FE-59",
    "FE-60",
    "FE-61",
    "FE-62",
    "FE-63",
    "FE-64",
    "FE-65",
    "FE-66",
    "FE-67",
    "FE-68",
    "FE-69",
    "FE-70",
    "FE-71",
    "FE-72",
    "FE-73",
    "FE-74",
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
    "FU-27",
    "FU-28",
    "FU-29",
    "FU-30",
    "FU-31",
    "FU-32",
    "FU-33",
    "FU-34",
    "FU-35",
    "FU-36",
    "FU-37",
    "FU-38",
    "FU-39",
    "FU-40",
    "FU-41",
    "FU-42",
    "FU-43",
    "FU-44",
    "FU-45",
    "FU-46",
    "FU-47",
    "FU-48",
    "FU-49",
    "FU-50",
    "FU-51",
    "FU-52",
    "FU-53",
    "FU-54",
    "FU-55",
    "FU-56",
    "FU-57",
    "FU-58",
    "FU-59",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
};

const char* const g_strParamName1[850] = {
    "Digital reference frequency",  // F0-00
    "Main reference channel",  // F0-01
    "Command source",  // F0-02
    "Frequency holding",  // F0-03
    "Auxiliary reference channel",  // F0-04
    "Auxiliary reference gain",  // F0-05
    "Max. frequency",  // F0-06
    "Upper-limit frequency",  // F0-07
    "Lower-limit frequency",  // F0-08
    "Direction lock",  // F0-09
    "Parameter protection",  // F0-10
    "Parameter initialization",  // F0-11
    "Motor control mode",  // F0-12
    "Inverter rated capacity",  // F0-13
    "Software version",  // F0-14
    "User password",  // F0-15
    "Accel time 1 ",  // F1-00
    "Decel time 1 ",  // F1-01
    "Accel time 2 ",  // F1-02
    "Decel time 2 ",  // F1-03
    "Accel time 3 ",  // F1-04
    "Decel time 3 ",  // F1-05
    "Accel time 4 ",  // F1-06
    "Decel time 4 ",  // F1-07
    "Accel time 5 ",  // F1-08
    "Decel time 5 ",  // F1-09
    "Accel time 6 ",  // F1-10
    "Decel time 6 ",  // F1-11
    "Accel time 7 ",  // F1-12
    "Decel time 7 ",  // F1-13
    "Accel time 8 ",  // F1-14
    "Decel time 8 ",  // F1-15
    "Accel/decel time minimum unit",  // F1-16
    "Accel/decel time auto switching point",  // F1-17
    "Decel time for emergency stop",  // F1-18
    "Starting mode",  // F1-19
    "Starting frequency",  // F1-20
    "Starting frequency duration",  // F1-21
    "Voltage soft start",  // F1-22
    "DC braking time(at start)",  // F1-23
    "DC braking current(at start)",  // F1-24
    "Stop mode",  // F1-25
    "DC braking frequency(at stop)",  // F1-26
    "DC braking waiting time(at stop)",  // F1-27
    "DC braking time(at stop)",  // F1-28
    "DC braking current(at stop)",  // F1-29
    "Zero-speed delay time",  // F1-30
    "Accel/decel mode",  // F1-31
    "S-curve accel start-stage time",  // F1-32
    "S-curve accel end-stage time",  // F1-33
    "S-curve decel start-stage time",  // F1-34
    "S-curve decel end-stage time",  // F1-35
    "Deadband time",  // F1-36
    "Jog frequency",  // F1-37
    "Jog accel time",  // F1-38
    "Jog decel time",  // F1-39
    "V/F curve",  // F2-00
    "Torque boost ",  // F2-01
    "Manual torque boost level",  // F2-02
    "Manual torque boost cut-off point ",  // F2-03
    "Auto torque boost level",  // F2-04
    "Slip compensation gain",  // F2-05
    "Slip compensation filtering time",  // F2-06
    "Electromotive slip compensation limit",  // F2-07
    "Regenerative slip compensation limit",  // F2-08
    "Vibration damping",  // F2-09
    "AVR ",  // F2-10
    "Auto energy-saving operation",  // F2-11
    "Base frequency",  // F2-12
    "Max. output voltage ",  // F2-13
    "V/F frequency F4",  // F2-14
    "V/F voltage V4",  // F2-15
    "V/F frequency F3",  // F2-16
    "V/F voltage V3",  // F2-17
    "V/F frequency F2",  // F2-18
    "V/F voltage V2",  // F2-19
    "V/F frequency F1",  // F2-20
    "V/F voltage V1",  // F2-21
    "V/F separate voltage input ",  // F2-22
    "V/F separate digital setting",  // F2-23
    "V/F voltage factor",  // F2-24
    "High-speed ASR proportional gain",  // F3-00
    "High-speed ASR integral time",  // F3-01
    "Low-speed ASR proportional gain ",  // F3-02
    "Low-speed ASR integral time",  // F3-03
    "ASR parameter switching point",  // F3-04
    "ASR filtering time",  // F3-05
    "Accel compensation differential time",  // F3-06
    "Torque limit select ",  // F3-07
    "Electromotive torque limit ",  // F3-08
    "Regenerative torque limit",  // F3-09
    "ASR output frequency limit ",  // F3-10
    "Droop level",  // F3-11
    "Droop starting torque",  // F3-12
    "Torque control select",  // F3-13
    "Torque reference select",  // F3-14
    "Digital torque reference",  // F3-15
    "Torque control speed limit select ",  // F3-16
    "Torque control speed forward limit",  // F3-17
    "Torque control speed reverse limit",  // F3-18
    "Torque reference UP/DOWN time",  // F3-19
    "Speed/torque control switching delay time",  // F3-20
    "Pre-excitation time ",  // F3-21
    "Flux density ",  // F3-22
    "Low-speed flux boost",  // F3-23
    "Flux-weakening regulator integral time ",  // F3-24
    "Electromotive power limit",  // F3-25
    "Regenerative power limit",  // F3-26
    "X1 terminal",  // F4-00
    "X2 terminal",  // F4-01
    "X3 terminal",  // F4-02
    "X4 terminal",  // F4-03
    "X5 terminal",  // F4-04
    "X6 terminal",  // F4-05
    "FWD terminal ",  // F4-06
    "REV terminal ",  // F4-07
    "FWD/REV mode ",  // F4-08
    "Input terminal logic 1(positive & negative)",  // F4-09
    "Input terminal logic 2(positive & negative)",  // F4-10
    "Digital input terminal anti-jitter time",  // F4-11
    "UP/DOWN regulation mode",  // F4-12
    "UP/DOWN speed/step",  // F4-13
    "UP/DOWN memory select",  // F4-14
    "UP/DOWN upper limit ",  // F4-15
    "UP/DOWN lower limit ",  // F4-16
    "Multi-speed select mode",  // F4-17
    "Multistep frequency 1",  // F4-18
    "Multistep frequency 2",  // F4-19
    "Multistep frequency 3",  // F4-20
    "Multistep frequency 4",  // F4-21
    "Multistep frequency 5",  // F4-22
    "Multistep frequency 6",  // F4-23
    "Multistep frequency 7",  // F4-24
    "Multistep frequency 8",  // F4-25
    "Multistep frequency 9",  // F4-26
    "Multistep frequency 10",  // F4-27
    "Multistep frequency 11",  // F4-28
    "Multistep frequency 12",  // F4-29
    "Multistep frequency 13",  // F4-30
    "Multistep frequency 14",  // F4-31
    "Multistep frequency 15",  // F4-32
    "Multistep frequency 16",  // F4-33
    "Multistep frequency 17",  // F4-34
    "Multistep frequency 18",  // F4-35
    "Multistep frequency 19",  // F4-36
    "Multistep frequency 20",  // F4-37
    "Multistep frequency 21",  // F4-38
    "Multistep frequency 22",  // F4-39
    "Multistep frequency 23",  // F4-40
    "Multistep frequency 24",  // F4-41
    "Multistep frequency 25",  // F4-42
    "Multistep frequency 26",  // F4-43
    "Multistep frequency 27",  // F4-44
    "Multistep frequency 28",  // F4-45
    "Multistep frequency 29",  // F4-46
    "Multistep frequency 30",  // F4-47
    "Multistep frequency 31",  // F4-48
    "Multistep frequency 32",  // F4-49
    "Multistep frequency 33",  // F4-50
    "Multistep frequency 34",  // F4-51
    "Multistep frequency 35",  // F4-52
    "Multistep frequency 36",  // F4-53
    "Multistep frequency 37",  // F4-54
    "Multistep frequency 38",  // F4-55
    "Multistep frequency 39",  // F4-56
    "Multistep frequency 40",  // F4-57
    "Multistep frequency 41",  // F4-58
    "Multistep frequency 42",  // F4-59
    "Multistep frequency 43",  // F4-60
    "Multistep frequency 44",  // F4-61
    "Multistep frequency 45",  // F4-62
    "Multistep frequency 46",  // F4-63
    "Multistep frequency 47",  // F4-64
    "Multistep frequency 48",  // F4-65
    "Y1 terminal",  // F5-00
    "Y2 terminal",  // F5-01
    "T1 relay output",  // F5-02
    "T2 relay output",  // F5-03
    "Y output logic(positive & negative)",  // F5-04
    "Frequency reach detection band",  // F5-05
    "Frequency reach detection level 1 ",  // F5-06
    "Frequency reach detection hysteresis 1 ",  // F5-07
    "Frequency reach detection level 2 ",  // F5-08
    "Frequency reach detection hysteresis 2 ",  // F5-09
    "Y1 terminal closing delay",  // F5-10
    "Y1 terminal opening delay",  // F5-11
    "Y2 terminal closing delay",  // F5-12
    "Y2 terminal opening delay",  // F5-13
    "T1 terminal closing delay",  // F5-14
    "T1 terminal opening delay",  // F5-15
    "T2 terminal closing delay",  // F5-16
    "T2 terminal opening delay",  // F5-17
    "AI1 input type",  // F6-00
    "AI1 gain",  // F6-01
    "AI1 bias",  // F6-02
    "AI1 filtering time",  // F6-03
    "AI1 zero-point threshold",  // F6-04
    "AI1 zero-point hysteresis error ",  // F6-05
    "AI1 disconnection threshold",  // F6-06
    "AI2 input type",  // F6-07
    "AI2 gain",  // F6-08
    "AI2 bias",  // F6-09
    "AI2 filtering time",  // F6-10
    "AI2 zero-point threshold",  // F6-11
    "AI2 zero-point hysteresis error ",  // F6-12
    "AI2 disconnection threshold",  // F6-13
    "AO1 function ",  // F6-14
    "AO1 type",  // F6-15
    "AO1 gain",  // F6-16
    "AO1 bias",  // F6-17
    "AO2 function ",  // F6-18
    "AO2 type",  // F6-19
    "AO2 gain",  // F6-20
    "AO2 bias",  // F6-21
    "PFI frequency corresponding to 100%",  // F6-22
    "PFI frequency corresponding to 0% ",  // F6-23
    "PFI filtering time",  // F6-24
    "PFO function ",  // F6-25
    "PFO output pulse modulation method",  // F6-26
    "PFO frequency corresponding to 100%",  // F6-27
    "PFO frequency corresponding to 0% ",  // F6-28
    "PFO duty ratio corresponding to 100%",  // F6-29
    "PFO duty ratio corresponding to 0%",  // F6-30
    "PID control select",  // F7-00
    "PID reference channel",  // F7-01
    "PID feedback channel",  // F7-02
    "PID display coefficient",  // F7-03
    "PID digital reference",  // F7-04
    "Proportional gain 1 ",  // F7-05
    "Integral time 1",  // F7-06
    "Differential time 1 ",  // F7-07
    "Proportional gain 2 ",  // F7-08
    "Integral time 2",  // F7-09
    "Differential time 2 ",  // F7-10
    "PID parameter switching mode",  // F7-11
    "Sampling period",  // F7-12
    "Error limit",  // F7-13
    "Setpoint up/down time",  // F7-14
    "PID regulation characteristic",  // F7-15
    "Integral regulation ",  // F7-16
    "PID upper limit",  // F7-17
    "Pid lower limit",  // F7-18
    "PID differential limit",  // F7-19
    "Pid preset",  // F7-20
    "PID preset holding time",  // F7-21
    "Multi-PID setpoint 1",  // F7-22
    "Multi-PID setpoint 2",  // F7-23
    "Multi-PID setpoint 3",  // F7-24
    "Multi-PID setpoint 4",  // F7-25
    "Multi-PID setpoint 5",  // F7-26
    "Multi-PID setpoint 6",  // F7-27
    "Multi-PID setpoint 7",  // F7-28
    "PLC operation setting",  // F8-00
    "PLC mode",  // F8-01
    "PLC cycle number",  // F8-02
    "Stage 1 setting",  // F8-03
    "Stage 1 time ",  // F8-04
    "Stage 2 setting",  // F8-05
    "Stage 2 time ",  // F8-06
    "Stage 3 setting",  // F8-07
    "Stage 3 time ",  // F8-08
    "Stage 4 setting",  // F8-09
    "Stage 4 time ",  // F8-10
    "Stage 5 setting",  // F8-11
    "Stage 5 time ",  // F8-12
    "Stage 6 setting",  // F8-13
    "Stage 6 time ",  // F8-14
    "Stage 7 setting",  // F8-15
    "Stage 7 time ",  // F8-16
    "Stage 8 setting",  // F8-17
    "Stage 8 time ",  // F8-18
    "Stage 9 setting",  // F8-19
    "Stage 9 time ",  // F8-20
    "Stage 10 setting",  // F8-21
    "Stage 10 time",  // F8-22
    "Stage 11 setting",  // F8-23
    "Stage 11 time",  // F8-24
    "Stage 12 setting",  // F8-25
    "Stage 12 time",  // F8-26
    "Stage 13 setting",  // F8-27
    "Stage 13 time",  // F8-28
    "Stage 14 setting",  // F8-29
    "Stage 14 time",  // F8-30
    "Stage 15 setting",  // F8-31
    "Stage 15 time",  // F8-32
    "Stage 16 setting",  // F8-33
    "Stage 16 time",  // F8-34
    "Stage 17 setting",  // F8-35
    "Stage 17 time",  // F8-36
    "Stage 18 setting",  // F8-37
    "Stage 18 time",  // F8-38
    "Stage 19 setting",  // F8-39
    "Stage 19 time",  // F8-40
    "Stage 20 setting",  // F8-41
    "Stage 20 time",  // F8-42
    "Stage 21 setting",  // F8-43
    "Stage 21 time",  // F8-44
    "Stage 22 setting",  // F8-45
    "Stage 22 time",  // F8-46
    "Stage 23 setting",  // F8-47
    "Stage 23 time",  // F8-48
    "Stage 24 setting",  // F8-49
    "Stage 24 time",  // F8-50
    "Stage 25 setting",  // F8-51
    "Stage 25 time",  // F8-52
    "Stage 26 setting",  // F8-53
    "Stage 26 time",  // F8-54
    "Stage 27 setting",  // F8-55
    "Stage 27 time",  // F8-56
    "Stage 28 setting",  // F8-57
    "Stage 28 time",  // F8-58
    "Stage 29 setting",  // F8-59
    "Stage 29 time",  // F8-60
    "Stage 30 setting",  // F8-61
    "Stage 30 time",  // F8-62
    "Stage 31 setting",  // F8-63
    "Stage 31 time",  // F8-64
    "Stage 32 setting",  // F8-65
    "Stage 32 time",  // F8-66
    "Stage 33 setting",  // F8-67
    "Stage 33 time",  // F8-68
    "Stage 34 setting",  // F8-69
    "Stage 34 time",  // F8-70
    "Stage 35 setting",  // F8-71
    "Stage 35 time",  // F8-72
    "Stage 36 setting",  // F8-73
    "Stage 36 time",  // F8-74
    "Stage 37 setting",  // F8-75
    "Stage 37 time",  // F8-76
    "Stage 38 setting",  // F8-77
    "Stage 38 time",  // F8-78
    "Stage 39 setting",  // F8-79
    "Stage 39 time",  // F8-80
    "Stage 40 setting",  // F8-81
    "Stage 40 time",  // F8-82
    "Stage 41 setting",  // F8-83
    "Stage 41 time",  // F8-84
    "Stage 42 setting",  // F8-85
    "Stage 42 time",  // F8-86
    "Stage 43 setting",  // F8-87
    "Stage 43 time",  // F8-88
    "Stage 44 setting",  // F8-89
    "Stage 44 time",  // F8-90
    "Stage 45 setting",  // F8-91
    "Stage 45 time",  // F8-92
    "Stage 46 setting",  // F8-93
    "Stage 46 time",  // F8-94
    "Stage 47 setting",  // F8-95
    "Stage 47 time",  // F8-96
    "Stage 48 setting",  // F8-97
    "Stage 48 time",  // F8-98
    "Wobble frequency injection mode ",  // F9-00
    "Wobble amplitude control",  // F9-01
    "Preset wobble frequency",  // F9-02
    "Preset wobble frequency waiting time",  // F9-03
    "Wobble amplitude",  // F9-04
    "Sudden jump frequency",  // F9-05
    "Sudden jump time",  // F9-06
    "Wobble period",  // F9-07
    "Rising time",  // F9-08
    "Wobble randomness",  // F9-09
    "Wobble restart and power-off setting",  // F9-10
    "Counter UP command select",  // F9-11
    "Counter DOWN command select",  // F9-12
    "Counter preset value",  // F9-13
    "Setpoint count",  // F9-14
    "Designated count",  // F9-15
    "Counter frequency-deviding coefficient ",  // F9-16
    "Meter-counter input command select",  // F9-17
    "Meter-counter setpoint length",  // F9-18
    "Meter-counter pulse number per meter",  // F9-19
    "Zero servo control",  // F9-20
    "Zero-speed level",  // F9-21
    "Zero servo ending level",  // F9-22
    "Zero control gain",  // F9-23
    "Position control digital reference",  // F9-24
    "Reserved",  // F9-25
    "Reserved",  // F9-26
    "Reserved",  // F9-27
    "Reserved",  // F9-28
    "Reserved",  // F9-29
    "Reserved",  // F9-30
    "Reserved",  // F9-31
    "Reserved",  // F9-32
    "Reserved",  // F9-33
    "Reserved",  // F9-34
    "Auto-tuning",  // FA-00
    "Motor rated capacity",  // FA-01
    "Pole number",  // FA-02
    "Motor rated current ",  // FA-03
    "Motor rated frequency",  // FA-04
    "Motor rated speed",  // FA-05
    "Motor rated voltage ",  // FA-06
    "Motor no-load current",  // FA-07
    "Motor stator resistance",  // FA-08
    "Motor leakage inductive reactance ",  // FA-09
    "Motor rotor resistance",  // FA-10
    "Motor mutual inductive reactance",  // FA-11
    "Motor core saturation coefficient 1",  // FA-12
    "Motor core saturation coefficient 2",  // FA-13
    "Motor core saturation coefficient 3",  // FA-14
    "Motor core saturation coefficient 2",  // FA-15
    "Motor cooling condition",  // Fb-00
    "Motor overload protection level ",  // Fb-01
    "Motor overload protection action",  // Fb-02
    "Motor load overweight protection",  // Fb-03
    "Motor load overweight detection level",  // Fb-04
    "Motor load overweight detection time",  // Fb-05
    "Inverter underload protection",  // Fb-06
    "Inverter underload protection level",  // Fb-07
    "underload protection detection time",  // Fb-08
    "Analog input disconnection action ",  // Fb-09
    "Frequency after analog input disconnection",  // Fb-10
    "Other protection actions",  // Fb-11
    "Accel overcurrent stall prevention",  // Fb-12
    "Accel overcurrent stall point",  // Fb-13
    "Constant-speed overcurrent stall prevention",  // Fb-14
    "Constant-speed overcurrent stall point ",  // Fb-15
    "Overvoltage stall prevention",  // Fb-16
    "Overvoltage stall point",  // Fb-17
    "DC link undervoltage action",  // Fb-18
    "DC link undervoltage point ",  // Fb-19
    "Allowable time for momentary power failure",  // Fb-20
    "Momentary power failure decel time",  // Fb-21
    "Auto reset times",  // Fb-22
    "Auto reset interval ",  // Fb-23
    "Fault output during auto reset",  // Fb-24
    "Restart after momentary power failure, auto reset or interruption",  // Fb-25
    "Power-on auto restart",  // Fb-26
    "Built-in braking unit working threshold",  // Fb-27
    "Modulation mode",  // Fb-28
    "Carrier frequency",  // Fb-29
    "Random PWM setting",  // Fb-30
    "Carrier frequency auto adjustment ",  // Fb-31
    "Deadband compensation",  // Fb-32
    "Space vector angle memory",  // Fb-33
    "Overmodulation",  // Fb-34
    "Cooling fan control ",  // Fb-35
    "Jump frequency 1",  // Fb-36
    "Jumping width 1",  // Fb-37
    "Jump frequency 2",  // Fb-38
    "Jumping width 2",  // Fb-39
    "Jump frequency 3",  // Fb-40
    "Jumping width 3",  // Fb-41
    "Display parameter select",  // FC-00
    "Key function and auto lockup",  // FC-01
    "Monitored parameter 1 (in run and standby)",  // FC-02
    "Monitored parameter 2 (in run and standby)",  // FC-03
    "Monitored parameter 3 (in run and standby)",  // FC-04
    "Monitored parameter 4 (in run and standby)",  // FC-05
    "Monitored parameter 5 (in run and standby)",  // FC-06
    "Monitored parameter 6 (in run and standby)",  // FC-07
    "Monitored parameter 7 (in run and standby)",  // FC-08
    "Monitored parameter 1 (in run)",  // FC-09
    "Monitored parameter 2 (in run)",  // FC-10
    "Monitored parameter 3 (in run)",  // FC-11
    "Monitored parameter 4 (in run)",  // FC-12
    "Speed display coefficient",  // FC-13
    "Line speed display coefficient",  // FC-14
    "User parameter 1",  // FC-15
    "User parameter 2",  // FC-16
    "User parameter 3",  // FC-17
    "User parameter 4",  // FC-18
    "User parameter 5",  // FC-19
    "User parameter 6",  // FC-20
    "User parameter 7",  // FC-21
    "User parameter 8",  // FC-22
    "User parameter 9",  // FC-23
    "User parameter 10",  // FC-24
    "User parameter 11",  // FC-25
    "User parameter 12",  // FC-26
    "User parameter 13",  // FC-27
    "User parameter 14",  // FC-28
    "User parameter 15",  // FC-29
    "User parameter 16",  // FC-30
    "User parameter 17",  // FC-31
    "User parameter 18",  // FC-32
    "User parameter 19",  // FC-33
    "User parameter 20",  // FC-34
    "User parameter 21",  // FC-35
    "User parameter 22",  // FC-36
    "User parameter 23",  // FC-37
    "User parameter 24",  // FC-38
    "User parameter 25",  // FC-39
    "User parameter 26",  // FC-40
    "User parameter 27",  // FC-41
    "User parameter 28",  // FC-42
    "User parameter 29",  // FC-43
    "User parameter 30",  // FC-44
    "User parameter 31",  // FC-45
    "User parameter 32",  // FC-46
    "Parameter copying",  // Fd-00
    "PG pulse number per revolution",  // Fd-01
    "PG type",  // Fd-02
    "PG direction ",  // Fd-03
    "PG disconnection reaction",  // Fd-04
    "PG disconnection detection time ",  // Fd-05
    "PG speed ratio denominator ",  // Fd-06
    "PG speed ratio numerator",  // Fd-07
    "PG speed test filtering time",  // Fd-08
    "Expansion input terminal X7",  // Fd-09
    "Expansion input terminal X8",  // Fd-10
    "Expansion input terminal X9",  // Fd-11
    "Expansion input terminal X10",  // Fd-12
    "Expansion input terminal X11",  // Fd-13
    "Expansion output terminal Y3",  // Fd-14
    "Expansion output terminal Y4",  // Fd-15
    "Expansion output terminal Y5",  // Fd-16
    "Expansion output terminal Y6",  // Fd-17
    "Expansion output terminal Y7",  // Fd-18
    "Counting method",  // Fd-19
    "Designated count 2",  // Fd-20
    "Logic unit 5 input 1",  // Fd-21
    "Logic unit 5 input 2",  // Fd-22
    "Logit unit 5 config ",  // Fd-23
    "Logic unit 5 output ",  // Fd-24
    "Logic unit 6 input 1",  // Fd-25
    "Logic unit 6 input 2",  // Fd-26
    "Logic unit 6 config ",  // Fd-27
    "Logic unit 6 output ",  // Fd-28
    "Electronic gear numerator",  // Fd-29
    "Electronic gear denominator",  // Fd-30
    "Fan life expectancy ",  // Fd-31
    "Reserved",  // Fd-32
    "Reserved",  // Fd-33
    "Reserved",  // Fd-34
    "Reserved",  // Fd-35
    "Reserved",  // Fd-36
    "Reserved",  // Fd-37
    "Reserved",  // Fd-38
    "Reserved",  // Fd-39
    "Reserved",  // Fd-40
    "Reserved",  // Fd-41
    "Reserved",  // Fd-42
    "Reserved",  // Fd-43
    "Reserved",  // Fd-44
    "Reserved",  // Fd-45
    "Reserved",  // Fd-46
    "Reserved",  // Fd-47
    "Reserved",  // Fd-48
    "Reserved",  // Fd-49
    "Reserved",  // Fd-50
    "Reserved",  // Fd-51
    "Reserved",  // Fd-52
    "Reserved",  // Fd-53
    "Reserved",  // Fd-54
    "Reserved",  // Fd-55
    "Reserved",  // Fd-56
    "Reserved",  // Fd-57
    "Reserved",  // Fd-58
    "Reserved",  // Fd-59
    "Reserved",  // Fd-60
    "Comparator 1 in-phase input",  // FE-00
    "Comparator 1 opposite-phase input ",  // FE-01
    "Comparator 1 config ",  // FE-02
    "Comparator 1 digital setting",  // FE-03
    "Comparator 1 error band",  // FE-04
    "Comparator 1 output select ",  // FE-05
    "Comparator 2 in-phase input select",  // FE-06
    "Comparator 2 opposite-phase input select ",  // FE-07
    "Comparator 2 config ",  // FE-08
    "Comparator 2 digital setting",  // FE-09
    "Comparator 2 error band",  // FE-10
    "Comparator 2 output select ",  // FE-11
    "Logic unit 1 input 1 select",  // FE-12
    "Logic unit 1 input 2 select",  // FE-13
    "Logic unit 1 config ",  // FE-14
    "Logic unit 1 output select ",  // FE-15
    "Logic unit 2 input 1 select",  // FE-16
    "Logic unit 2 input 2 select",  // FE-17
    "Logic unit 2 config ",  // FE-18
    "Logic unit 2 output select ",  // FE-19
    "Logic unit 3 input 1 select",  // FE-20
    "Logic unit 3 input 2 select",  // FE-21
    "Logic unit 3 config ",  // FE-22
    "Logic unit 3 output select ",  // FE-23
    "Logic unit 4 input 1 select",  // FE-24
    "Logic unit 4 input 2 select",  // FE-25
    "Logic unit 4 config ",  // FE-26
    "Logic unit 4 output select ",  // FE-27
    "Timer 1 input select",  // FE-28
    "Timer 1 config",  // FE-29
    "Timer 1 set time",  // FE-30
    "Timer 1 output select",  // FE-31
    "Timer 2 input select",  // FE-32
    "Timer 2 config",  // FE-33
    "Timer 2 set time",  // FE-34
    "Timer 2 output select",  // FE-35
    "Timer 3 input select",  // FE-36
    "Timer 3 config",  // FE-37
    "Timer 3 set time",  // FE-38
    "Timer 3 output select",  // FE-39
    "Timer 4 input select",  // FE-40
    "Timer 4 config",  // FE-41
    "Timer 4 set time",  // FE-42
    "Timer 4 output select",  // FE-43
    "Arithmetic unit 1 input 1 select",  // FE-44
    "Arithmetic unit 1 input 2 select",  // FE-45
    "Arithmetic unit 1 config",  // FE-46
    "Arithmetic unit 1 digital setting ",  // FE-47
    "Arithmetic unit 2 input 1 select",  // FE-48
    "Arithmetic unit 2 input 2 select",  // FE-49
    "Arithmetic unit 2 config",  // FE-50
    "Arithmetic unit 2 digital setting ",  // FE-51
    "Arithmetic unit 3 input 1 select",  // FE-52
    "Arithmetic unit 3 input 2 select",  // FE-53
    "Arithmetic unit 3 config",  // FE-54
    "Arithmetic unit 3 digital setting ",  // FE-55
    "Arithmetic unit 4 input 1 select",  // FE-56
    "Arithmetic unit 4 input 2 select",  // FE-57
    "Arithmetic unit 4 config",  // FE-58
    "Arithmetic unit 4 digital setting ",  // FE-59
    "Arithmetic unit 5 input 1 select",  // FE-60
    "Arithmetic unit 5 input 2 select",  // FE-61
    "Arithmetic unit 5 config",  // FE-62
    "Arithmetic unit 5 digital setting ",  // FE-63
    "Arithmetic unit 6 input 1 select",  // FE-64
    "Arithmetic unit 6 input 2 select",  // FE-65
    "Arithmetic unit 6 config",  // FE-66
    "Arithmetic unit 6 digital setting ",  // FE-67
    "Low-pass filter 1 input select",  // FE-68
    "Low-pass filter 1 filtering time",  // FE-69
    "Low-pass filter 2 input select",  // FE-70
    "Low-pass filter 2 filtering time",  // FE-71
    "Analog multi-switch input 1",  // FE-72
    "Analog multi-switch input 2",  // FE-73
    "Analog multi-switch control singal",  // FE-74
    "Communication protocol",  // FF-00
    "Data format",  // FF-01
    "Baud rate",  // FF-02
    "Local address",  // FF-03
    "Overtime detection time",  // FF-04
    "Response delay",  // FF-05
    "Overtime reaction",  // FF-06
    "USS message PZD word number",  // FF-07
    "Communication reference frequency magnification ",  // FF-08
    "Factory password input",  // Fn-00
    "Factory operation",  // Fn-01
    "Inverter capacity class",  // Fn-02
    "Rated voltage",  // Fn-03
    "Rated current",  // Fn-04
    "Auto torque filter frequency R",  // Fn-05
    "Auto torque filter frequency L",  // Fn-06
    "DC link overvoltage protection point",  // Fn-07
    "Power phase loss protection sensitivity",  // Fn-08
    "Heat sink protection temp",  // Fn-09
    "VCE ",  // Fn-10
    "Deadband time",  // Fn-11
    "Output conpensation ",  // Fn-12
    "同步频率滤波截止频率",  // Fn-13
    "矢量控制同步频率滤波截止频率",  // Fn-14
    "Phase U deadband compensation",  // Fn-15
    "Phasadband compensation",  // Fn-16
    "Phase W deadband compensation",  // Fn-17
    "Phase α DC compensation",  // Fn-18
    "Phase β DC compensation",  // Fn-19
    "AфR response parameter",  // Fn-20
    "Flux control gain",  // Fn-21
    "电势滤波频率倍率",  // Fn-22
    "Flux compensation coefficient",  // Fn-23
    "Back electromotive force auto clear",  // Fn-24
    "Motor iron loss",  // Fn-25
    "Motor iron loss compensation permit",  // Fn-26
    "Decoupling compensation permit",  // Fn-27
    "Current loop cut-off frequency",  // Fn-28
    "iu full-scale value ",  // Fn-29
    "iv full-scale value ",  // Fn-30
    "iw full-scale value ",  // Fn-31
    "vdc full-scale value",  // Fn-32
    "ai1 calibration coefficient",  // Fn-33
    "ai2 calibration coefficient",  // Fn-34
    "TD calibration coefficient ",  // Fn-35
    "Wref",  // Fn-36
    "iu zero drift",  // Fn-37
    "iv zero drift",  // Fn-38
    "iw zero drift",  // Fn-39
    "vde zero drift",  // Fn-40
    "ail zero drift",  // Fn-41
    "ai2 zero drift",  // Fn-42
    "TD zero drift",  // Fn-43
    "Wref zero drift",  // Fn-44
    "Change attribute of all parameters",  // Fn-45
    "强制范围的参数号",  // Fn-46
    "Compulsory minimum value",  // Fn-47
    "Compulsory maximum value",  // Fn-48
    "Anti-vibration damping filtering frequency",  // Fn-49
    "Anti-vibration damping method",  // Fn-50
    "NTC thermistor select",  // Fn-51
    "Output voltage recovery time",  // Fn-52
    "Factory analog output 1 address ",  // Fn-53
    "Factory analog output 1 gain",  // Fn-54
    "Factory analog output 2 address ",  // Fn-55
    "Factory analog output 2 gain",  // Fn-56
    "Energy-saving search time",  // Fn-57
    "Energy-saving search waiting time ",  // Fn-58
    "Energy-saving search scope ",  // Fn-59
    "Reserved",  // Fn-60
    "载频自动调整最小值",  // Fn-61
    "风扇待机关闭延时",  // Fn-62
    "运行频率显示滤波",  // Fn-63
    "是否包含厂家参数",  // Fn-64
    "Rated junction-to-case temperature",  // Fn-65
    "Rated case-to-heatsink temperature",  // Fn-66
    "Junction-to-case thermal time constant ",  // Fn-67
    "Case-to-heatsink thermal time constant ",  // Fn-68
    "通态与开关相等时的fs",  // Fn-69
    "Junction temperature protection point",  // Fn-70
    "Deadband compensation advance angle",  // Fn-71
    "Deadband turning point",  // Fn-72
    "载频自动调整滤波时间",  // Fn-73
    "Reserved",  // Fn-74
    "Reserved",  // Fn-75
    "Reserved",  // Fn-76
    "Reserved",  // Fn-77
    "Reserved",  // Fn-78
    "Frequency change by UP/DOWN key ",  // Fn-79
    "Total run time(hours)",  // Fn-80
    "Total run time(minutes)",  // Fn-81
    "Watt-hour meter kWh ",  // Fn-82
    "Watt-hour meter timer",  // Fn-83
    "Space vector angle at power-off ",  // Fn-84
    "Counter count at power-off ",  // Fn-85
    "Meter-counter length at power-off ",  // Fn-86
    "掉电时刻摆频状态",  // Fn-87
    "UP/DOWN save value",  // Fn-88
    "PLC cycle number at power-off",  // Fn-89
    "PLC mode and stage at power-off ",  // Fn-90
    "PLC stage remaining time at power-off",  // Fn-91
    "PLC operating frequency at power-off",  // Fn-92
    "运行显示参数序号",  // Fn-93
    "停机显示参数序号",  // Fn-94
    "Last fault type",  // FP-00
    "Cumulated run time at last fault",  // FP-01
    "Operating frequency at last fault ",  // FP-02
    "Reference frequency at last fault ",  // FP-03
    "Output current at last fault",  // FP-04
    "Output voltage at last fault",  // FP-05
    "Output capacity at last fault",  // FP-06
    "DC link voltage at last fault",  // FP-07
    "Bridge temperature at last fault",  // FP-08
    "Terminal input status 1 at last fault",  // FP-09
    "Terminal input status 2 at last fault",  // FP-10
    "2nd last fault type ",  // FP-11
    "Cumulated run time at 2nd last fault",  // FP-12
    "3rd last fault type ",  // FP-13
    "Cumulated run time at 3rd last fault",  // FP-14
    "4th last fault type ",  // FP-15
    "Cumulated run time at 4th last fault",  // FP-16
    "5th last fault type ",  // FP-17
    "Cumulated run time at 5th last fault",  // FP-18
    "Single-time run time at fault",  // FP-19
    "Fault history clear ",  // FP-20
    "Operating frequency ",  // FU-00
    "Reference frequency ",  // FU-01
    "Output current",  // FU-02
    "Load current percentage",  // FU-03
    "Output voltage",  // FU-04
    "Operating speed",  // FU-05
    "Reference speed",  // FU-06
    "DC link voltage",  // FU-07
    "Output capacity",  // FU-08
    "Output torque",  // FU-09
    "Reference torque",  // FU-10
    "Operating line speed",  // FU-11
    "Reference line speed",  // FU-12
    "PID feedback ",  // FU-13
    "PID reference",  // FU-14
    "Counter count",  // FU-15
    "Meter-counter actual length",  // FU-16
    "AI1 ",  // FU-17
    "AI2 ",  // FU-18
    "PFI ",  // FU-19
    "UP/DOWN value",  // FU-20
    "PLC current mode and stage ",  // FU-21
    "PLC cycle number",  // FU-22
    "Remaining time of PLC current stage",  // FU-23
    "Arithmetic unit 1 output",  // FU-24
    "Arithmetic unit 2 output",  // FU-25
    "Arithmetic unit 3 output",  // FU-26
    "Arithmetic unit 4 output",  // FU-27
    "Arithmetic unit 5 output",  // FU-28
    "Arithmetic unit 6 output",  // FU-29
    "Low-pass filter 1 output",  // FU-30
    "Low-pass filter 2 output",  // FU-31
    "Analog multi-switch output ",  // FU-32
    "PID output",  // FU-33
    "Counter error",  // FU-34
    "PG detection frequency",  // FU-35
    "Heat sink temperature",  // FU-36
    "Output power factor ",  // FU-37
    "Watt-hour meter kWh ",  // FU-38
    "Watt-hour meter timer",  // FU-39
    "Digital input terminal status 1 ",  // FU-40
    "Digital input terminal status 2 ",  // FU-41
    "Digital output terminal status",  // FU-42
    "Expansion digital input terminal status",  // FU-43
    "Expansion digital output terminal status ",  // FU-44
    "Communication error times",  // FU-45
    "Reference frequency after accel/decel",  // FU-46
    "Output frequency",  // FU-47
    "1ms interruption max.usage rate ",  // FU-48
    "EV interruption max.usage rate",  // FU-49
    "Encoder position high word ",  // FU-50
    "Encoder position low word",  // FU-51
    "Communication poll cycle",  // FU-52
    "Counter 2 count high word",  // FU-53
    "Counter 2 count low word",  // FU-54
    "Max.current holding ",  // FU-55
    "3-phase current effective value max",  // FU-56
    "High-precision PG detection frequency",  // FU-57
    "Actual carrier frequency",  // FU-58
    "Observed junction temperature",  // FU-59
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
};

const char* const g_strParamNote1[850] = {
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
const ParamAttr g_ParamAttr1[850] = {
    {3, 0, 2, 2, 2, 0, 0, 6, 5000},  // F0-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-01
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F0-02
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F0-03
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F0-04
    {0, 0, 3, 0, 2, 0, 0, 30000, 1000},  // F0-05
    {5, 0, 2, 2, 1, 0, 7, 65000, 5000},  // F0-06
    {9, 0, 2, 2, 1, 0, 8, 6, 5000},  // F0-07
    {3, 0, 2, 2, 1, 0, 0, 7, 0},  // F0-08
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-09
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F0-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-11
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F0-12
    {0, 0, 2, 7, 0, 0, 0, 65535, 0},  // F0-13
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F0-14
    {15, 0, 0, 0, 2, 0, 0, 9999, 0},  // F0-15
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-00
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-01
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-02
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-03
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-04
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-05
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-06
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-07
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-08
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-09
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-10
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-11
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-12
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-13
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-14
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-15
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-16
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-17
    {7, 0, 1, 8, 2, 1, 0, 36000, 100},  // F1-18
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-19
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-20
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-21
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-22
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-23
    {0, 0, 1, 3, 2, 0, 0, 12000, 0},  // F1-24
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-25
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-26
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-27
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-28
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F1-29
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-30
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F1-31
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-32
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-33
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-34
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-35
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F1-36
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F1-37
    {0, 0, 1, 8, 2, 0, 0, 36000, 100},  // F1-38
    {0, 0, 1, 8, 2, 0, 0, 36000, 100},  // F1-39
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-01
    {0, 1, 2, 0, 2, 1, -10000, 10000, 0},  // F2-02
    {0, 1, 2, 0, 2, 0, -10000, 10000, 0},  // F2-03
    {0, 1, 2, 0, 2, 1, -10000, 10000, 0},  // F2-04
    {0, 0, 3, 0, 2, 0, 0, 30000, 1000},  // F2-05
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F2-06
    {0, 1, 2, 0, 2, 0, -10000, 10000, 0},  // F2-07
    {0, 1, 2, 0, 2, 0, -10000, 10000, 0},  // F2-08
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-09
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-11
    {0, 0, 2, 2, 2, 0, 0, 65000, 5000},  // F2-12
    {0, 0, 0, 4, 2, 0, 0, 1000, 380},  // F2-13
    {4, 0, 2, 2, 1, 0, 216, 212, 0},  // F2-14
    {2, 0, 1, 5, 1, 0, 217, 1000, 0},  // F2-15
    {4, 0, 2, 2, 1, 0, 218, 214, 0},  // F2-16
    {4, 0, 1, 5, 1, 0, 219, 215, 0},  // F2-17
    {4, 0, 2, 2, 1, 0, 220, 216, 0},  // F2-18
    {4, 0, 1, 5, 1, 0, 221, 217, 0},  // F2-19
    {3, 0, 2, 2, 1, 0, 0, 218, 0},  // F2-20
    {3, 0, 1, 5, 1, 0, 0, 219, 0},  // F2-21
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F2-22
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F2-23
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F2-24
    {0, 0, 3, 0, 2, 0, 0, 30000, 1000},  // F3-00
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F3-01
    {0, 0, 3, 0, 2, 0, 0, 30000, 1000},  // F3-02
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F3-03
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F3-04
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F3-05
    {0, 0, 3, 8, 2, 1, 0, 65000, 10000},  // F3-06
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F3-07
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F3-08
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F3-09
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F3-10
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F3-11
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F3-12
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F3-13
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F3-14
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F3-15
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F3-16
    {3, 0, 2, 2, 2, 0, 0, 7, 500},  // F3-17
    {3, 0, 2, 2, 2, 0, 0, 7, 500},  // F3-18
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F3-19
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F3-20
    {0, 0, 1, 8, 2, 1, 0, 36000, 0},  // F3-21
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F3-22
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F3-23
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F3-24
    {0, 0, 2, 7, 2, 0, 0, 65000, 0},  // F3-25
    {0, 0, 2, 7, 2, 0, 0, 65000, 0},  // F3-26
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-00
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-01
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-02
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-03
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-04
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-05
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-06
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F4-07
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-08
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F4-09
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F4-10
    {0, 0, 3, 8, 2, 0, 0, 65000, 10},  // F4-11
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-12
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F4-13
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-14
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F4-15
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F4-16
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F4-17
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-18
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-19
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-20
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-21
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-22
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-23
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-24
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-25
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-26
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-27
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-28
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-29
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-30
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-31
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-32
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-33
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-34
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-35
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-36
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-37
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-38
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-39
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-40
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-41
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-42
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-43
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-44
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-45
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-46
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-47
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-48
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-49
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-50
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-51
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-52
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-53
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-54
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-55
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-56
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-57
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-58
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-59
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-60
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-61
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-62
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-63
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-64
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F4-65
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F5-00
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F5-01
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F5-02
    {8, 0, 0, 0, 1, 0, 0, 60, 0},  // F5-03
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F5-04
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-05
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-06
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-07
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-08
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F5-09
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-10
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-11
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-12
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-13
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-14
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-15
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-16
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F5-17
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-00
    {0, 0, 3, 0, 2, 0, 0, 30000, 1000},  // F6-01
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-02
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F6-03
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-04
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-05
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-06
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-07
    {0, 0, 3, 0, 2, 0, 0, 30000, 1000},  // F6-08
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-09
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F6-10
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-11
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-12
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F6-13
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-14
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-15
    {0, 0, 3, 0, 2, 0, 0, 30000, 1000},  // F6-16
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-17
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-18
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-19
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // F6-20
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F6-21
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-22
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-23
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // F6-24
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-25
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F6-26
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-27
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F6-28
    {0, 0, 1, 6, 2, 0, 0, 2000, 0},  // F6-29
    {0, 0, 1, 6, 2, 0, 0, 2000, 0},  // F6-30
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-01
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F7-02
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // F7-03
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-04
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // F7-05
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F7-06
    {0, 0, 3, 8, 2, 0, 0, 65000, 10},  // F7-07
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // F7-08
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
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-22
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-23
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-24
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-25
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-26
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-27
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F7-28
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-00
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-01
    {0, 0, 0, 0, 1, 0, 0, 65535, 0},  // F8-02
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-03
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-04
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-05
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-06
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-07
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-08
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-09
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-10
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-11
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-12
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-13
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-14
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-15
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-16
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-17
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-18
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-19
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-20
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-21
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-22
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-23
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-24
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-25
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-26
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-27
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-28
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-29
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-30
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-31
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-32
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-33
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-34
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-35
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-36
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-37
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-38
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-39
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-40
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-41
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-42
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-43
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-44
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-45
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-46
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-47
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-48
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-49
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-50
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-51
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-52
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-53
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-54
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-55
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-56
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-57
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-58
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-59
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-60
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-61
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-62
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-63
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-64
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-65
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-66
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-67
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-68
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-69
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-70
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-71
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-72
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-73
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-74
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-75
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-76
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-77
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-78
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-79
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-80
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-81
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-82
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-83
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-84
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-85
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-86
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-87
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-88
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-89
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-90
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-91
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-92
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-93
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-94
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-95
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-96
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F8-97
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F8-98
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F9-00
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F9-01
    {4, 0, 2, 2, 2, 0, 8, 7, 0},  // F9-02
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F9-03
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F9-04
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // F9-05
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F9-06
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F9-07
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // F9-08
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // F9-09
    {1, 0, 0, 0, 1, 0, 0, 9999, 0},  // F9-10
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F9-11
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F9-12
    {0, 0, 0, 0, 1, 0, 0, 65535, 0},  // F9-13
    {2, 0, 0, 0, 2, 0, 915, 65535, 10000},  // F9-14
    {3, 0, 0, 0, 2, 0, 0, 914, 0},  // F9-15
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // F9-16
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F9-17
    {0, 0, 0, 12, 2, 0, 0, 65000, 0},  // F9-18
    {0, 0, 0, 0, 1, 0, 1, 60000, 1024},  // F9-19
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // F9-20
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F9-21
    {0, 0, 1, 5, 2, 0, 0, 2000, 1000},  // F9-22
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // F9-23
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // F9-24
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-25
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-26
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-27
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-28
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-29
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-30
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-31
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-32
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-33
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // F9-34
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // FA-00
    {0, 0, 2, 7, 1, 1, 40, 50000, 550},  // FA-01
    {6, 0, 0, 0, 1, 0, 2, 48, 4},  // FA-02
    {0, 0, 1, 3, 1, 1, 5, 12000, 113},  // FA-03
    {0, 0, 2, 2, 1, 1, 100, 65000, 5000},  // FA-04
    {0, 0, 0, 9, 1, 1, 125, 40000, 1440},  // FA-05
    {0, 0, 0, 4, 1, 1, 150, 500, 380},  // FA-06
    {3, 0, 1, 3, 1, 1, 1, 1003, 51},  // FA-07
    {0, 0, 2, 5, 2, 1, 0, 5000, 365},  // FA-08
    {0, 0, 2, 5, 2, 1, 0, 5000, 1775},  // FA-09
    {0, 0, 2, 5, 2, 1, 0, 5000, 345},  // FA-10
    {0, 0, 1, 5, 2, 1, 0, 20000, 2070},  // FA-11
    {0, 0, 2, 0, 1, 1, 0, 10000, 100},  // FA-12
    {3, 0, 3, 0, 1, 1, 1000, 1012, 1100},  // FA-13
    {2, 0, 3, 0, 1, 1, 1015, 1000, 900},  // FA-14
    {0, 0, 2, 0, 1, 1, 0, 10000, 100},  // FA-15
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
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-16
    {0, 0, 0, 4, 2, 1, 0, 1000, 0},  // Fb-17
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-18
    {0, 0, 0, 4, 2, 0, 0, 1000, 0},  // Fb-19
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fb-20
    {0, 0, 1, 8, 2, 0, 0, 36000, 100},  // Fb-21
    {0, 0, 0, 0, 1, 0, 0, 10, 0},  // Fb-22
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fb-23
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-24
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-25
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-26
    {0, 0, 0, 4, 2, 0, 0, 1000, 0},  // Fb-27
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-28
    {0, 0, 1, 0, 2, 1, 5, 160, 80},  // Fb-29
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-30
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-31
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // Fb-32
    {0, 0, 0, 0, 1, 0, 0, 9, 0},  // Fb-33
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-34
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fb-35
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-36
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-37
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-38
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-39
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-40
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // Fb-41
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FC-00
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FC-01
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-02
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-03
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-04
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-05
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-06
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-07
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-08
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-09
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-10
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-11
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FC-12
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // FC-13
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // FC-14
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-15
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-16
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-17
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-18
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-19
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-20
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-21
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-22
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-23
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-24
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-25
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-26
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-27
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-28
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-29
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-30
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-31
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-32
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-33
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-34
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-35
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-36
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-37
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-38
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-39
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-40
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-41
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-42
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-43
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-44
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-45
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // FC-46
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fd-00
    {0, 0, 0, 0, 2, 0, 1, 60000, 1024},  // Fd-01
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fd-02
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fd-03
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fd-04
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fd-05
    {0, 0, 0, 0, 2, 0, 1, 10000, 1},  // Fd-06
    {0, 0, 0, 0, 2, 0, 1, 10000, 1},  // Fd-07
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // Fd-08
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-09
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-10
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-11
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-12
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-13
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-14
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-15
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-16
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-17
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // Fd-18
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fd-19
    {0, 0, 0, 0, 2, 0, 0, 65535, 0},  // Fd-20
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fd-21
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fd-22
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fd-23
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fd-24
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fd-25
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fd-26
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fd-27
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fd-28
    {0, 0, 0, 0, 2, 0, 1, 10000, 1},  // Fd-29
    {0, 0, 0, 0, 2, 0, 1, 10000, 1},  // Fd-30
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fd-31
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fd-32
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fd-33
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fd-34
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-35
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-36
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-37
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-38
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-39
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-40
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-41
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-42
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-43
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-44
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-45
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-46
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-47
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-48
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-49
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-50
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-51
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-52
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-53
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-54
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-55
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-56
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-57
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-58
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-59
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fd-60
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-00
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-01
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-02
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-03
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-04
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-05
    {8, 0, 0, 0, 2, 0, 0, 60, 0},  // FE-06
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-07
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-08
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-09
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-10
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-11
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-12
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-13
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-14
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-15
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-16
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-17
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-18
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-19
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-20
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-21
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-22
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-23
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-24
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-25
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-26
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-27
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-28
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-29
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FE-30
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-31
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-32
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-33
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FE-34
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-35
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-36
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-37
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FE-38
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-39
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-40
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-41
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FE-42
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-43
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-44
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-45
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-46
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-47
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-48
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-49
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-50
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-51
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-52
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-53
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-54
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-55
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-56
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-57
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-58
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-59
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-60
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-61
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-62
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-63
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-64
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-65
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FE-66
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // FE-67
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-68
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // FE-69
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-70
    {0, 0, 3, 8, 2, 0, 0, 65000, 100},  // FE-71
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-72
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-73
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FE-74
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FF-00
    {1, 0, 0, 0, 2, 0, 0, 9999, 0},  // FF-01
    {0, 0, 0, 0, 2, 0, 0, 5, 3},  // FF-02
    {0, 0, 0, 0, 2, 0, 0, 247, 1},  // FF-03
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FF-04
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // FF-05
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FF-06
    {0, 0, 0, 0, 2, 0, 0, 4, 2},  // FF-07
    {0, 0, 2, 2, 2, 0, 0, 65000, 0},  // FF-08
    {15, 0, 0, 0, 2, 0, 0, 9999, 0},  // Fn-00
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-01
    {0, 0, 2, 0, 2, 1, 0, 10000, 100},  // Fn-02
    {0, 0, 0, 4, 2, 1, 0, 1000, 380},  // Fn-03
    {0, 0, 1, 3, 2, 1, 0, 12000, 0},  // Fn-04
    {0, 0, 2, 0, 2, 0, 0, 65000, 0},  // Fn-05
    {0, 0, 2, 0, 2, 0, 0, 65000, 0},  // Fn-06
    {0, 0, 0, 4, 2, 0, 0, 1000, 0},  // Fn-07
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-08
    {0, 1, 1, 0, 2, 0, -200, 1500, 850},  // Fn-09
    {0, 0, 0, 4, 2, 0, 0, 1000, 0},  // Fn-10
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fn-11
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // Fn-12
    {0, 0, 2, 0, 2, 0, 0, 65000, 0},  // Fn-13
    {0, 0, 2, 0, 2, 0, 0, 65000, 0},  // Fn-14
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // Fn-15
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // Fn-16
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // Fn-17
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // Fn-18
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // Fn-19
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // Fn-20
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // Fn-21
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // Fn-22
    {0, 1, 1, 5, 2, 0, -1000, 1000, 0},  // Fn-23
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-24
    {0, 0, 2, 7, 2, 0, 0, 65000, 0},  // Fn-25
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-26
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-27
    {0, 0, 2, 0, 2, 0, 0, 65000, 0},  // Fn-28
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // Fn-29
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // Fn-30
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // Fn-31
    {0, 0, 0, 4, 2, 0, 0, 1000, 0},  // Fn-32
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // Fn-33
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // Fn-34
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // Fn-35
    {0, 0, 2, 0, 2, 0, 0, 65000, 0},  // Fn-36
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-37
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-38
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-39
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-40
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-41
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-42
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-43
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-44
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-45
    {10, 0, 0, 0, 2, 0, 0, 1899, 0},  // Fn-46
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // Fn-47
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // Fn-48
    {0, 0, 2, 0, 2, 0, 0, 65000, 0},  // Fn-49
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-50
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-51
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fn-52
    {0, 0, 0, 0, 2, 0, 0, 247, 1},  // Fn-53
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // Fn-54
    {0, 0, 0, 0, 2, 0, 0, 247, 1},  // Fn-55
    {0, 0, 2, 0, 2, 0, 0, 10000, 100},  // Fn-56
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fn-57
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fn-58
    {0, 0, 1, 5, 2, 0, 0, 2000, 0},  // Fn-59
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-60
    {0, 0, 1, 0, 2, 1, 5, 160, 80},  // Fn-61
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fn-62
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fn-63
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // Fn-64
    {0, 1, 1, 0, 2, 0, -200, 1500, 0},  // Fn-65
    {0, 1, 1, 0, 2, 0, -200, 1500, 0},  // Fn-66
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fn-67
    {0, 0, 1, 8, 2, 0, 0, 36000, 0},  // Fn-68
    {0, 0, 2, 0, 2, 0, 0, 65000, 0},  // Fn-69
    {0, 1, 1, 0, 2, 0, -200, 1500, 850},  // Fn-70
    {0, 1, 1, 5, 0, 0, -32768, 32767, 0},  // Fn-71
    {0, 0, 2, 5, 0, 0, 0, 65535, 0},  // Fn-72
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fn-73
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-74
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-75
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-76
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-77
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // Fn-78
    {0, 0, 2, 0, 0, 0, 0, 65535, 0},  // Fn-79
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-80
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-81
    {0, 0, 0, 13, 0, 0, 0, 65535, 0},  // Fn-82
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-83
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // Fn-84
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-85
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-86
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-87
    {0, 0, 2, 5, 0, 0, 0, 65535, 0},  // Fn-88
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-89
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-90
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // Fn-91
    {0, 1, 2, 0, 0, 0, 0, 65000, 0},  // Fn-92
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-93
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // Fn-94
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-00
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FP-01
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FP-02
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FP-03
    {0, 0, 2, 3, 0, 0, 0, 65535, 0},  // FP-04
    {0, 0, 0, 4, 0, 0, 0, 65535, 0},  // FP-05
    {0, 0, 2, 5, 0, 0, 0, 65535, 0},  // FP-06
    {0, 0, 0, 4, 0, 0, 0, 65535, 0},  // FP-07
    {0, 1, 1, 0, 0, 0, -32768, 32767, 0},  // FP-08
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-09
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-10
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-11
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FP-12
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-13
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FP-14
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-15
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FP-16
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FP-17
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FP-18
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FP-19
    {0, 0, 0, 0, 2, 0, 0, 9, 0},  // FP-20
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FU-00
    {4, 0, 2, 1, 2, 0, 8, 7, 0},  // FU-01
    {0, 0, 2, 3, 0, 0, 0, 65535, 0},  // FU-02
    {0, 0, 2, 6, 0, 0, 0, 65535, 0},  // FU-03
    {0, 0, 0, 4, 0, 0, 0, 65535, 0},  // FU-04
    {0, 0, 0, 10, 0, 0, 0, 65535, 0},  // FU-05
    {0, 0, 0, 11, 0, 0, 0, 65535, 0},  // FU-06
    {0, 0, 0, 4, 0, 0, 0, 65535, 0},  // FU-07
    {0, 0, 2, 5, 0, 0, 0, 65535, 0},  // FU-08
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-09
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-10
    {0, 0, 0, 9, 0, 0, 0, 65535, 0},  // FU-11
    {0, 0, 0, 9, 0, 0, 0, 65535, 0},  // FU-12
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-13
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-14
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-15
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-16
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-17
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-18
    {0, 0, 2, 0, 0, 0, 0, 65535, 0},  // FU-19
    {0, 0, 2, 5, 0, 0, 0, 65535, 0},  // FU-20
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-21
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-22
    {0, 0, 2, 8, 0, 0, 0, 65535, 0},  // FU-23
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-24
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-25
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-26
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-27
    {0, 1, 2, 5, 0, 0, -32768, 32767, 0},  // FU-28
    {0, 1, 2, 0, 0, 0, -32768, 32767, 0},  // FU-29
    {0, 1, 2, 0, 0, 0, -32768, 32767, 0},  // FU-30
    {0, 1, 2, 0, 0, 0, -32768, 32767, 0},  // FU-31
    {0, 1, 2, 0, 0, 0, -32768, 32767, 0},  // FU-32
    {0, 1, 2, 0, 0, 0, -32768, 32767, 0},  // FU-33
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-34
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FU-35
    {0, 1, 1, 0, 0, 0, -9999, 9999, 0},  // FU-36
    {0, 1, 2, 0, 0, 0, -32768, 32767, 0},  // FU-37
    {0, 0, 0, 13, 0, 0, 0, 65535, 0},  // FU-38
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-39
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-40
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-41
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-42
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-43
    {1, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-44
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-45
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FU-46
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FU-47
    {0, 0, 2, 0, 0, 0, 0, 65535, 0},  // FU-48
    {0, 0, 2, 0, 0, 0, 0, 65535, 0},  // FU-49
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-50
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-51
    {0, 0, 3, 8, 0, 0, 0, 65535, 0},  // FU-52
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-53
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-54
    {0, 0, 2, 3, 0, 0, 0, 65535, 0},  // FU-55
    {0, 0, 2, 3, 0, 0, 0, 65535, 0},  // FU-56
    {0, 0, 2, 2, 0, 0, 0, 65535, 0},  // FU-57
    {0, 0, 0, 0, 0, 0, 0, 65535, 0},  // FU-58
    {0, 1, 0, 0, 0, 0, -32768, 32767, 0},  // FU-59
};

}  // namespace

extern const ParamSetTables g_ParamSet1 = {
    "QM25",
    19,
    g_strGroupName1,
    g_strCodePrefix1,
    g_nGroupSize1,
    g_nGroupStart1,
    850,
    g_strParamCode1,
    g_strParamName1,
    g_strParamNote1,
    g_ParamAttr1,
    32,
    g_strFaultName1,
    32,
    g_strAlarmName1,
    16,
    31,
};
