// Hooks for the benchmark (bench/master_bench), off unless their environment
// variables are set; a user's run never sees them.
//
//   KX_BENCH_STAMPS=1       stamps on stderr, each "kestrav-bench: " and a
//                           CLOCK_MONOTONIC time in whole microseconds:
//                             "kestrav-bench: shown T"        the main window's first show event
//                             "kestrav-bench: loaded N of M T" N of the M listed drives hold
//                                                            their parameters (on each change)
//                             "kestrav-bench: group page T"  the first function group of the
//                                                            first drive selected (KX_BENCH_SCAN)
//   KX_BENCH_SCAN=FIRST,COUNT  once the main window is shown, a scan of the whole range
//                           FIRST .. FIRST+COUNT-1 as the connection wizard starts it; each
//                           naming page is taken with its default name and "No save". Once
//                           every listed drive holds its parameters, the first drive's first
//                           function group is selected in the tree.
#pragma once

#include <string>

class CMainFrame;
class QApplication;

struct BenchHookSettings {
    bool bStamps = false;
    int nScanFirst = 0;  // 0: no scan
    int nScanCount = 0;
};

// Reads the environment; false with a message on a malformed KX_BENCH_SCAN.
bool ReadBenchHooks(BenchHookSettings& settings, std::string& error);

// Before the main window is created: the show stamp watches every window.
void InstallBenchShowHook(QApplication& app, const BenchHookSettings& settings);

// After the main window exists: the scan, the loaded stamps and the group page.
void InstallBenchFrameHooks(CMainFrame& frame, const BenchHookSettings& settings);
