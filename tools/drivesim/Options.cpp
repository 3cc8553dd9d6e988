/*
 * Turns the command line into an Options value for the simulator. ParseOptions walks the arguments
 * left to right, and each flag that takes a value consumes the next argument through the local
 * next lambda. Numbers are range-checked by ParseInt, and each --drive spec goes to ParseDriveSpec
 * and is appended to opt.drives in the order given. Any error prints its reason on stderr and
 * returns Refused at once, which can leave opt partly filled. --help prints the usage on stdout
 * and stops at that point. A run needs at least one drive.
 */
#include "drivesim/Options.h"

#include "drivesim/Command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace drivesim {

namespace {

// Printed on stdout for --help, and on stderr after an unknown option or when no drive is given.
const char* const kUsage =
    "usage: drivesim --drive ADDR:IDENT[:OPTION]... [--drive ...] [options]\n"
    "\n"
    "  --drive ADDR:IDENT[:OPTION]...  a drive at slave address ADDR (1-247) with identity\n"
    "                  word IDENT (e.g. 0x1101: QM25, 400V). Options:\n"
    "                    older       identification block reads 0 (older QM25/QM150 drive)\n"
    "                    power=N     rated power in 0.1 kW (default 75)\n"
    "                    version=N   software version in 0.01 (default 100)\n"
    "                    ramp=N      acceleration in 0.01 Hz per second (default 2500)\n"
    "                    startdelay=MS  a run command takes effect MS ms later (default 0)\n"
    "                    strict      read-only writes answer exception 04\n"
    "                    KNOB        a fault knob, see below\n"
    "  --baud N        line rate for pacing and frame silence (default 9600)\n"
    "  --pace          send reply bytes at the line rate, 11 bits a character\n"
    "  --link PATH     make PATH a symbolic link to the pseudo-terminal\n"
    "  --control PATH  UNIX socket for control commands (one text line each)\n"
    "  --free-area N   N (1-1000) read-only registers from 0x4000 with a moving sine wave\n"
    "  --strict-readonly  every drive answers writes to read-only registers with exception 04\n"
    "  --seed N        start of the babble's noise and of the knobs' chances (0 to 2147483647)\n"
    "  --trace         log requests and replies on stderr\n"
    "\n"
    "Fault knobs, NAME[=VALUE][@COUNT][%CHANCE]. Without @COUNT a knob is persistent (until\n"
    "the control command 'clear'); with @COUNT it acts on the next COUNT replies (one-shot: @1);\n"
    "with %CHANCE only on that percentage of replies, at random.\n"
    "  delay=MS      reply delayed by MS ms       split=N/GAP  reply in N pieces, GAP ms apart\n"
    "  crc           wrong CRC                    addr[=A]     reply from address A (own+1), valid CRC\n"
    "  truncate[=N]  last N bytes missing (1)     trail[=MS]   extra byte after the CRC, MS ms later (0)\n"
    "  noise[=B]     leading byte B (0xFF)        length[=W]   W more data words (1), valid CRC\n"
    "  late[=MS]     reply after MS ms (300)      silence      no reply\n"
    "  babble[=N]    N noise bytes (300) at the line rate instead of the reply\n"
    "  again[=GAP]   the previous read reply once more, then the reply GAP ms after it began (30)\n"
    "  twice[=GAP]   the reply once more, byte for byte, GAP ms after its end (200)\n"
    "\n"
    "Control commands: ping; get ADDR REG [COUNT]; set ADDR REG VALUE...; release ADDR [REG];\n"
    "fault ADDR CODE; alarm ADDR WORD; knob ADDR KNOB...; clear ADDR; counters ADDR; line\n";

// strtol with base 0 accepts decimal, 0x hex and leading-zero octal, so "0x10" gives 16 and "010"
// gives 8. "12abc" fails because end stops short of '\0', and "" fails because end == text. The
// range check runs on the long before narrowing, and value is left untouched on any failure.
bool ParseInt(const char* text, long lo, long hi, int& value)
{
    char* end = nullptr;
    // strtol does not clear errno itself, so it is reset here; otherwise a stale ERANGE from
    // earlier code would refuse a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi)
        return false;
    value = static_cast<int>(v);
    return true;
}

}  // namespace

ParseOutcome ParseOptions(int argc, char** argv, Options& opt)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Fails when the flag is the last argument. Otherwise it advances i past the value, so the
        // loop does not read the value as a flag.
        auto next = [&](const char*& out) {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "drivesim: %s needs a value\n", a.c_str());
                return false;
            }
            out = argv[++i];
            return true;
        };
        const char* v = nullptr;
        // Returns before later arguments are looked at, so any errors after --help are never
        // reported.
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return ParseOutcome::Help;
        } else if (a == "--drive") {
            if (!next(v))
                return ParseOutcome::Refused;
            // A fresh config for each --drive. Duplicate addresses are not checked here; main
            // rejects them when AddDrive returns null.
            DriveConfig cfg;
            std::string error;
            if (!ParseDriveSpec(v, cfg, error)) {
                std::fprintf(stderr, "drivesim: --drive %s: %s\n", v, error.c_str());
                return ParseOutcome::Refused;
            }
            opt.drives.push_back(cfg);
        } else if (a == "--baud") {
            // A missing value prints both "needs a value" and "bad --baud". The rate must be 50 to
            // 4000000.
            if (!next(v) || !ParseInt(v, 50, 4000000, opt.line.nBaud)) {
                std::fprintf(stderr, "drivesim: bad --baud\n");
                return ParseOutcome::Refused;
            }
        } else if (a == "--free-area") {
            if (!next(v) || !ParseInt(v, 1, FREE_AREA_MAX, opt.line.nFreeArea)) {
                std::fprintf(stderr, "drivesim: --free-area wants 1 to %d\n", FREE_AREA_MAX);
                return ParseOutcome::Refused;
            }
        } else if (a == "--link") {
            if (!next(v))
                return ParseOutcome::Refused;
            opt.link = v;
        } else if (a == "--control") {
            if (!next(v))
                return ParseOutcome::Refused;
            opt.control = v;
        } else if (a == "--seed") {
            // Parsed as an int with an upper bound of INT_MAX, so the conversion to uint32 below
            // never sees a negative number.
            int seed = 0;
            if (!next(v) || !ParseInt(v, 0, 2147483647L, seed)) {
                std::fprintf(stderr, "drivesim: bad --seed\n");
                return ParseOutcome::Refused;
            }
            opt.line.nSeed = static_cast<std::uint32_t>(seed);
        } else if (a == "--pace") {
            opt.pace = true;
        } else if (a == "--strict-readonly") {
            opt.line.bStrictReadOnly = true;
        } else if (a == "--trace") {
            opt.trace = true;
        } else {
            // This also catches a stray value that follows a flag taking none, such as "--pace 3".
            std::fprintf(stderr, "drivesim: unknown option %s\n%s", a.c_str(), kUsage);
            return ParseOutcome::Refused;
        }
    }
    // Other options can all be valid and the run is still refused without a drive.
    if (opt.drives.empty()) {
        std::fprintf(stderr, "drivesim: no --drive given\n%s", kUsage);
        return ParseOutcome::Refused;
    }
    return ParseOutcome::Run;
}

}  // namespace drivesim
