// drivesim's command line: the drives, the line rate, pacing, the terminal's
// link, the control socket and tracing.
#pragma once

#include "drivesim/Line.h"

#include <string>
#include <vector>

namespace drivesim {

struct Options {
    LineConfig line;
    std::vector<DriveConfig> drives;
    std::string link;     // symbolic link to the terminal; empty: none
    std::string control;  // control socket path; empty: none
    bool pace = false;
    bool trace = false;
};

enum class ParseOutcome {
    Run,      // options complete
    Help,     // --help: the usage was printed on stdout
    Refused,  // a bad option or value: the reason (and usage) went to stderr
};

ParseOutcome ParseOptions(int argc, char** argv, Options& opt);

}  // namespace drivesim
