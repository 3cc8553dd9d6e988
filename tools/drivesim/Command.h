// Text interfaces of the simulated line: the --drive option and the commands
// of the control channel.
#pragma once

#include "drivesim/Line.h"

#include <string>

namespace drivesim {

// Parses "ADDR:IDENT[:OPTION]...", OPTION being one of older, power=N (0.1 kW),
// version=N (0.01), ramp=N (0.01 Hz per second), startdelay=MS (a run command
// takes effect MS ms later), strict, or a fault knob
// (see ParseKnob). Numbers are decimal or 0x hexadecimal.
bool ParseDriveSpec(const std::string& text, DriveConfig& config, std::string& error);

// Carries out one control-channel command and returns its answer line,
// "ok ..." or "error ..." (no line end). Commands:
//   ping
//   get ADDR REG [COUNT]        words as unsigned decimals
//   set ADDR REG VALUE...       raw words from REG on (monitor words stay set)
//   release ADDR [REG]          monitor words follow the drive again
//   fault ADDR CODE             trip with CODE, 0 clears
//   alarm ADDR WORD             alarm word
//   knob ADDR KNOB...           add fault knobs
//   clear ADDR                  remove every fault knob
//   counters ADDR               requests= exceptions= writes= saves=
//   line                        frames= bad= broadcasts= nodrive=
std::string RunCommand(Line& line, const std::string& command);

}  // namespace drivesim
