/*
 * Turns text into simulator actions. ParseDriveSpec reads a colon-separated --drive value into a
 * DriveConfig. RunCommand reads one whitespace-separated control-channel command, applies it to a
 * Drive found on the Line and formats the answer line. Both rely on the helpers in the anonymous
 * namespace, which parse decimal or 0x numbers with inclusive range checks and split text. Drive
 * commands check their arguments before the drive is touched, and answer with an "error" line at
 * the first problem found.
 */
#include "drivesim/Command.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace drivesim {

namespace {

// Takes an optional leading minus, then decimal digits or 0x/0X and hex digits. The whole rest of
// the text must be consumed, so "12a", "0x", "-" and "" all fail. The sign is applied after
// parsing, so "-0x10" gives -16. On failure value is left as it was.
bool ToLong(const std::string& text, long long& value)
{
    const char* first = text.data();
    const char* last = text.data() + text.size();
    bool negative = false;
    if (first != last && *first == '-') {
        negative = true;
        ++first;
    }
    int base = 10;
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        base = 16;
        first += 2;
    }
    if (first == last)
        return false;
    long long v = 0;
    const auto res = std::from_chars(first, last, v, base);
    if (res.ec != std::errc() || res.ptr != last)
        return false;
    value = negative ? -v : v;
    return true;
}

// The inclusive range is checked on the 64-bit value before narrowing to int, so an out-of-range
// number cannot wrap into range. value is written only on success.
bool ToRange(const std::string& text, long long lo, long long hi, int& value)
{
    long long v = 0;
    if (!ToLong(text, v) || v < lo || v > hi)
        return false;
    value = static_cast<int>(v);
    return true;
}

// Keeps empty fields, so "1::2" gives three parts with an empty middle one. An empty text gives
// one empty part, never an empty vector.
std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : text) {
        if (c == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

// Splits on runs of whitespace and drops leading and trailing blanks, so a blank line yields no
// words.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

}  // namespace

// config is reset to defaults first, so on failure it holds only what was parsed before the error.
// Example: "5:0x0103:power=75:strict" gives address 5, identity 0x0103, nPower 75 and
// bStrictReadOnly set.
bool ParseDriveSpec(const std::string& text, DriveConfig& config, std::string& error)
{
    const std::vector<std::string> parts = Split(text, ':');
    config = DriveConfig{};
    int value = 0;
    if (parts.size() < 2) {
        error = "drive wants ADDR:IDENT[:OPTION]...";
        return false;
    }
    if (!ToRange(parts[0], kFirstAddress, kLastAddress, value)) {
        error = "slave address '" + parts[0] + "' is not 1 to 247";
        return false;
    }
    config.nAddress = value;
    if (!ToRange(parts[1], 0, 0xFFFF, value)) {
        error = "identity word '" + parts[1] + "' is not 0 to 0xFFFF";
        return false;
    }
    config.nIdentity = static_cast<std::uint16_t>(value);
    for (std::size_t i = 2; i < parts.size(); ++i) {
        const std::string& opt = parts[i];
        // Each option splits at its first '='. An option without '=' gets an empty arg, so a bare
        // "startdelay" fails the range check instead of reaching ParseKnob.
        const auto eq = opt.find('=');
        const std::string name = opt.substr(0, eq);
        const std::string arg = eq == std::string::npos ? std::string() : opt.substr(eq + 1);
        // older and strict must match the whole option, so "strict=1" is not this flag and falls
        // through to ParseKnob.
        if (opt == "older") {
            config.bOlder = true;
        } else if (opt == "strict") {
            config.bStrictReadOnly = true;
        } else if (name == "startdelay") {
            if (!ToRange(arg, 0, 600000, value)) {
                error = "bad value in '" + opt + "'";
                return false;
            }
            config.nStartDelayMs = value;
        } else if (name == "power" || name == "version" || name == "ramp") {
            // ramp must be at least 1, while power and version may be 0. power stops at 6553 so
            // that the drive's tenfold copy into its rated-capacity parameter still fits in 16
            // bits.
            const long long lo = name == "ramp" ? 1 : 0;
            const long long hi = name == "ramp" ? 1000000 : (name == "power" ? 6553 : 0xFFFF);
            if (!ToRange(arg, lo, hi, value)) {
                error = "bad value in '" + opt + "'";
                return false;
            }
            (name == "power" ? config.nPower : name == "version" ? config.nVersion : config.nRamp) = value;
        } else {
            // Any other option is taken as a fault knob, and ParseKnob's error text is passed
            // through unchanged.
            Knob knob;
            if (!ParseKnob(opt, knob, error))
                return false;
            config.knobs.push_back(knob);
        }
    }
    return true;
}

std::string RunCommand(Line& line, const std::string& command)
{
    // ping and line need no address and ignore extra words.
    const std::vector<std::string> w = Words(command);
    if (w.empty())
        return "error empty command";
    const std::string& verb = w[0];
    if (verb == "ping")
        return "ok";
    if (verb == "line") {
        const LineCounters& c = line.Counters();
        return "ok frames=" + std::to_string(c.nFrames) + " bad=" + std::to_string(c.nBadFrames) +
               " broadcasts=" + std::to_string(c.nBroadcasts) + " nodrive=" + std::to_string(c.nNoDrive);
    }

    // The verb is checked against this list before the address, so an unknown verb is reported as
    // unknown even when no address follows. counters is handled by falling through at the end,
    // because every other listed verb returns earlier.
    static const char* const kDriveVerbs[] = {"get", "set", "release", "fault", "alarm", "knob", "clear", "counters"};
    bool known = false;
    for (const char* v : kDriveVerbs)
        known = known || verb == v;
    if (!known)
        return "error unknown command '" + verb + "'";
    int address = 0;
    if (w.size() < 2 || !ToRange(w[1], kFirstAddress, kLastAddress, address))
        return "error " + verb + " wants a slave address 1 to 247";
    Drive* drive = line.Find(address);
    if (drive == nullptr)
        return "error no drive at address " + std::to_string(address);

    int reg = 0;
    int value = 0;
    if (verb == "get") {
        // Reads count consecutive registers and stops at the first one that passes 0xFFFF or that
        // Peek rejects, dropping the words already read. Example: "get 5 0x100 3" answers "ok"
        // with registers 0x100, 0x101 and 0x102.
        int count = 1;
        if (w.size() < 3 || w.size() > 4 || !ToRange(w[2], 0, 0xFFFF, reg) ||
            (w.size() == 4 && !ToRange(w[3], 1, 1000, count)))
            return "error get wants ADDR REG [COUNT 1 to 1000]";
        std::string out = "ok";
        for (int k = 0; k < count; ++k) {
            std::uint16_t word = 0;
            if (reg + k > 0xFFFF || !drive->Peek(static_cast<std::uint16_t>(reg + k), word))
                return "error no register " + std::to_string(reg + k);
            out += " " + std::to_string(word);
        }
        return out;
    }
    if (verb == "set") {
        if (w.size() < 4 || !ToRange(w[2], 0, 0xFFFF, reg))
            return "error set wants ADDR REG VALUE...";
        std::vector<std::uint16_t> values;
        // Values from -32768 to 0xFFFF are accepted, and a negative one is stored as its 16-bit
        // two's-complement pattern, so -1 is written as 65535.
        for (std::size_t i = 3; i < w.size(); ++i) {
            if (!ToRange(w[i], -32768, 0xFFFF, value))
                return "error bad value '" + w[i] + "'";
            values.push_back(static_cast<std::uint16_t>(value));
        }
        // Each target register is checked with Peek before the first Poke, so a run that goes past
        // 0xFFFF or into an unknown register is refused before any write.
        for (std::size_t k = 0; k < values.size(); ++k) {
            std::uint16_t old = 0;
            const long long r = reg + static_cast<long long>(k);
            if (r > 0xFFFF || !drive->Peek(static_cast<std::uint16_t>(r), old))
                return "error no register " + std::to_string(r);
        }
        // Poke writes raw words without the access checks, limit checks or command-word effects of
        // a Modbus write.
        for (std::size_t k = 0; k < values.size(); ++k)
            if (!drive->Poke(static_cast<std::uint16_t>(reg + static_cast<int>(k)), values[k]))
                return "error register " + std::to_string(reg + static_cast<int>(k)) + " cannot be set";
        return "ok";
    }
    if (verb == "release") {
        // With no register given, every pinned monitor word is released.
        if (w.size() == 2) {
            drive->ReleaseAll();
            return "ok";
        }
        if (w.size() != 3 || !ToRange(w[2], 0, 0xFFFF, reg))
            return "error release wants ADDR [REG]";
        drive->Release(static_cast<std::uint16_t>(reg));
        return "ok";
    }
    if (verb == "fault" || verb == "alarm") {
        if (w.size() != 3 || !ToRange(w[2], 0, 0xFFFF, value))
            return "error " + verb + " wants ADDR VALUE 0 to 0xFFFF";
        if (verb == "fault")
            drive->InjectFault(static_cast<std::uint16_t>(value));
        else
            drive->SetAlarm(static_cast<std::uint16_t>(value));
        return "ok";
    }
    if (verb == "knob") {
        if (w.size() < 3)
            return "error knob wants ADDR KNOB...";
        std::vector<Knob> knobs;
        // All knobs are parsed before any is added, so one bad knob adds none.
        for (std::size_t i = 2; i < w.size(); ++i) {
            Knob k;
            std::string error;
            if (!ParseKnob(w[i], k, error))
                return "error " + error;
            knobs.push_back(k);
        }
        for (const Knob& k : knobs)
            drive->Knobs().Add(k);
        return "ok";
    }
    if (verb == "clear") {
        drive->Knobs().Clear();
        return "ok";
    }
    // counters
    const DriveCounters& c = drive->Counters();
    return "ok requests=" + std::to_string(c.nRequests) + " exceptions=" + std::to_string(c.nExceptions) +
           " writes=" + std::to_string(c.nWrites) + " saves=" + std::to_string(c.nSaves);
}

}  // namespace drivesim
