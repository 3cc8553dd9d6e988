// Fault injection of one simulated drive: what happens to its replies on the
// way to the line.
#pragma once

#include "drivesim/Frame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace drivesim {

// One piece of a reply on the wire: wait nDelayMs (from the end of the request
// for the first piece, from the end of the previous piece otherwise), then
// send bytes. The wire time of the bytes is the line's to add when it paces
// them, so a delay is the silence before the piece.
struct Chunk {
    int nDelayMs = 0;
    Bytes bytes;
};

// A reply as it goes out: empty means the drive stays silent.
using Reply = std::vector<Chunk>;

// All bytes of a reply, pieces joined.
Bytes Flatten(const Reply& reply);

enum class KnobKind {
    Delay,     // delay=MS: the reply waits MS ms
    Split,     // split=N/GAP: the reply goes out in N pieces, GAP ms apart
    Crc,       // crc: the last CRC byte is wrong
    Address,   // addr[=A]: the reply carries slave address A (default own + 1), valid CRC
    Truncate,  // truncate[=N]: the last N bytes (default 1) are missing
    Trail,     // trail[=MS]: one extra byte after the CRC, MS ms after the reply (default 0: with it)
    Noise,     // noise[=B]: one byte B (default 0xFF) before the reply
    Length,    // length[=W]: W more data words (default 1, may be negative), valid CRC
    Late,      // late[=MS]: the reply waits MS ms (default 300), past the master's time-out
    Silence,   // silence: no reply
    Babble,    // babble[=N]: N noise bytes (default 300) streamed at the line rate instead of the reply
    Again,     // again[=GAP]: the drive's previous read reply once more before this one, which follows GAP ms later (default 30)
    Twice,     // twice[=GAP]: the reply once more, byte for byte, GAP ms after its end (default 200)
};
inline constexpr int kKnobKinds = static_cast<int>(KnobKind::Twice) + 1;

struct Knob {
    KnobKind kind = KnobKind::Delay;
    int nValue = 0;
    int nValue2 = 0;
    int nRemaining = -1;  // replies still affected; -1 = until cleared
    int nChance = 100;    // percent of replies it acts on (the rest pass untouched)
};

// Parses one knob text "name[=value][@count][%chance]"; "@count" makes it act
// on the next count replies only, "%chance" on that percentage of replies (at
// random; counted only where it acted). Returns false and an error text when
// malformed.
bool ParseKnob(const std::string& text, Knob& knob, std::string& error);

// The knobs in force on one drive. A knob of a kind already present replaces it.
class FaultKnobs {
public:
    void Add(const Knob& knob);
    void Clear();
    bool Empty() const { return m_knobs.empty(); }
    const std::vector<Knob>& List() const { return m_knobs; }

    // Turns a correct reply frame into what goes on the wire, and counts down
    // the one-shot knobs. nAddress is the drive's own slave address, nBaud the
    // line's rate (it paces the babble), seed the state of the babble's noise.
    Reply Apply(const Bytes& frame, int nAddress, int nBaud, std::uint32_t& seed);

private:
    std::vector<Knob> m_knobs;
    Bytes m_lastRead;  // the last normal read reply (what `again` sends once more)
};

}  // namespace drivesim
