// drivesim: the simulated drive line on a pseudo-terminal.
//
// Opens a pseudo-terminal pair, prints "pty <slave path>" as the first line on
// stdout, and answers Modbus RTU requests written to the slave side as the
// drives given with --drive. See README.md. The pieces: Options (the command
// line), ControlChannel (the control socket), PtyLine (the line loop).
#include "drivesim/ControlChannel.h"
#include "drivesim/Options.h"
#include "drivesim/PtyLine.h"

#include <csignal>
#include <cstdio>

using namespace drivesim;

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int)
{
    g_stop = 1;
}

void CatchSignals()
{
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

int main(int argc, char** argv)
{
    // 1. The command line.
    Options opt;
    switch (ParseOptions(argc, argv, opt)) {
    case ParseOutcome::Help: return 0;
    case ParseOutcome::Refused: return 2;
    case ParseOutcome::Run: break;
    }

    // 2. The drives on their line.
    Line line(opt.line);
    for (const DriveConfig& cfg : opt.drives) {
        if (line.AddDrive(cfg) == nullptr) {
            std::fprintf(stderr, "drivesim: slave address %d given twice\n", cfg.nAddress);
            return 2;
        }
    }

    // 3. The terminal, its link and the control socket.
    PtyLine pty(line, opt);
    if (!pty.Open())
        return 1;
    ControlChannel control;
    if (!opt.control.empty() && !control.Open(opt.control))
        return 1;
    CatchSignals();
    std::printf("pty %s\n", pty.SlavePath().c_str());
    std::fflush(stdout);

    // 4. Served until a signal; the link and the socket are removed on the way out.
    pty.Run(control, g_stop);
    return 0;
}
