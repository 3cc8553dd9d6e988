/*
 * Parses knob texts into Knob values, keeps at most one knob of each kind per drive, and rewrites
 * a correct reply frame into timed chunks according to the knobs that act on it. Apply first rolls
 * the chance knobs, then either drops the reply, replaces it with noise, or edits it in a fixed
 * order: length, address, CRC, truncate, noise, split, trail, twice. It can also put the previous
 * read reply in front, and last it counts down the one-shot knobs and removes the spent ones. The
 * seed is advanced in place, so chance rolls and noise carry on from one reply to the next.
 */
#include "drivesim/Knobs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drivesim {

namespace {

// Accepts an optional leading '-' and then an optional 0x prefix, decimal otherwise. The whole
// text must be consumed, so a bare "0x" fails on its 'x'. A magnitude above 1e9 is rejected so the
// int cast stays in range; "-0x10" gives -16.
bool ToInt(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    int base = 10;
    bool negative = false;
    if (*first == '-') {
        negative = true;
        ++first;
    }
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        base = 16;
        first += 2;
    }
    long long v = 0;
    const auto res = std::from_chars(first, last, v, base);
    if (res.ec != std::errc() || res.ptr != last || v > 1000000000LL)
        return false;
    value = static_cast<int>(negative ? -v : v);
    return true;
}

// takesValue allows "=value", needsValue requires it, and defaultValue is what a bare name gets;
// the -1 of addr makes Apply pick the next address.
struct KnobName {
    const char* name;
    KnobKind kind;
    bool takesValue;
    bool needsValue;
    int defaultValue;
};

const KnobName kNames[] = {
    {"delay", KnobKind::Delay, true, true, 0},
    {"split", KnobKind::Split, true, true, 0},
    {"crc", KnobKind::Crc, false, false, 0},
    {"addr", KnobKind::Address, true, false, -1},
    {"truncate", KnobKind::Truncate, true, false, 1},
    {"trail", KnobKind::Trail, true, false, 0},
    {"noise", KnobKind::Noise, true, false, 0xFF},
    {"length", KnobKind::Length, true, false, 1},
    {"late", KnobKind::Late, true, false, 300},
    {"silence", KnobKind::Silence, false, false, 0},
    {"babble", KnobKind::Babble, true, false, 300},
    {"again", KnobKind::Again, true, false, 30},
    {"twice", KnobKind::Twice, true, false, 200},
};

// Takes the body by value and appends a fresh CRC, so an edited frame still checks as valid.
Bytes Reframe(Bytes frame)
{
    AppendCrc(frame);
    return frame;
}

}  // namespace

// Joins the chunks in order and drops their delays.
Bytes Flatten(const Reply& reply)
{
    Bytes all;
    for (const Chunk& c : reply)
        all.insert(all.end(), c.bytes.begin(), c.bytes.end());
    return all;
}

bool ParseKnob(const std::string& text, Knob& knob, std::string& error)
{
    std::string body = text;
    // Reset first so a failed parse leaves defaults rather than the caller's old contents.
    knob = Knob{};
    // The chance is cut off first, then the count, so "late=500@3%50" gives chance 50, count 3 and
    // value 500, while "late%50@3" fails because "50@3" is not a number.
    const auto pct = body.find('%');
    if (pct != std::string::npos) {
        int chance = 0;
        if (!ToInt(body.substr(pct + 1), chance) || chance < 1 || chance > 100) {
            error = "bad chance in knob '" + text + "' (1 to 100 %)";
            return false;
        }
        knob.nChance = chance;
        body.resize(pct);
    }
    const auto at = body.find('@');
    if (at != std::string::npos) {
        int count = 0;
        if (!ToInt(body.substr(at + 1), count) || count < 1) {
            error = "bad count in knob '" + text + "'";
            return false;
        }
        knob.nRemaining = count;
        body.resize(at);
    }
    std::string name = body;
    std::string value;
    const auto eq = body.find('=');
    if (eq != std::string::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
    }
    const KnobName* entry = nullptr;
    for (const KnobName& n : kNames)
        if (name == n.name)
            entry = &n;
    if (entry == nullptr) {
        error = "unknown knob '" + name + "'";
        return false;
    }
    knob.kind = entry->kind;
    // Set before the '=' check so a bare name such as "truncate" carries its default of 1.
    knob.nValue = entry->defaultValue;
    if (eq == std::string::npos) {
        if (entry->needsValue) {
            error = "knob '" + name + "' needs a value";
            return false;
        }
        return true;
    }
    if (!entry->takesValue) {
        error = "knob '" + name + "' takes no value";
        return false;
    }
    // "4/20" gives 4 pieces in nValue and a 20 ms gap in nValue2.
    if (entry->kind == KnobKind::Split) {
        const auto slash = value.find('/');
        int pieces = 0;
        int gap = 0;
        if (slash == std::string::npos || !ToInt(value.substr(0, slash), pieces) ||
            !ToInt(value.substr(slash + 1), gap) || pieces < 2 || pieces > 255 || gap < 0) {
            error = "split wants PIECES/GAP_MS, pieces 2 to 255";
            return false;
        }
        knob.nValue = pieces;
        knob.nValue2 = gap;
        return true;
    }
    int v = 0;
    if (!ToInt(value, v)) {
        error = "bad value in knob '" + text + "'";
        return false;
    }
    bool ok = true;
    // Crc and Silence never get here, and Split returned above, so the default branch covers the
    // times of delay, trail, late, again and twice.
    switch (entry->kind) {
    case KnobKind::Address: ok = v >= 0 && v <= 255; break;
    case KnobKind::Noise: ok = v >= 0 && v <= 255; break;
    case KnobKind::Truncate: ok = v >= 1 && v <= 300; break;
    // Zero is refused because it would leave the frame unchanged.
    case KnobKind::Length: ok = v >= -127 && v <= 127 && v != 0; break;
    case KnobKind::Babble: ok = v >= 1 && v <= 100000; break;
    default: ok = v >= 0 && v <= 600000; break;  // times in ms
    }
    if (!ok) {
        error = "value out of range in knob '" + text + "'";
        return false;
    }
    knob.nValue = v;
    return true;
}

void FaultKnobs::Add(const Knob& knob)
{
    // A knob of the same kind is overwritten in place, so each kind appears at most once.
    for (Knob& k : m_knobs) {
        if (k.kind == knob.kind) {
            k = knob;
            return;
        }
    }
    m_knobs.push_back(knob);
}

void FaultKnobs::Clear()
{
    m_knobs.clear();
}

Reply FaultKnobs::Apply(const Bytes& frame, int nAddress, int nBaud, std::uint32_t& seed)
{
    // The knobs that act on this reply: those left to chance roll for it.
    const Knob* byKind[kKnobKinds] = {};
    std::vector<Knob*> acting;
    for (Knob& k : m_knobs) {
        // One step of a linear congruential generator per chance knob; with chance 30 the knob
        // acts when bits 16 and up, taken mod 100, give 0 to 29. Knobs at 100 % leave the seed
        // alone.
        if (k.nChance < 100) {
            seed = seed * 1664525u + 1013904223u;
            if (static_cast<int>((seed >> 16) % 100) >= k.nChance)
                continue;
        }
        byKind[static_cast<int>(k.kind)] = &k;
        acting.push_back(&k);
    }
    auto get = [&](KnobKind kind) { return byKind[static_cast<int>(kind)]; };

    Reply reply;
    // Delay and late add up: delay=100 with late at its default gives 400 ms before the first
    // chunk.
    int delay = 0;
    if (const Knob* k = get(KnobKind::Delay))
        delay += k->nValue;
    if (const Knob* k = get(KnobKind::Late))
        delay += k->nValue;

    // Silence wins over babble and over every frame edit, and the reply stays empty.
    if (get(KnobKind::Silence) != nullptr) {
        // no reply at all
    } else if (const Knob* babble = get(KnobKind::Babble)) {
        // Noise streamed at the line's own rate, in pieces of about 10 ms.
        const int perPiece = std::max(1, static_cast<int>(10.0 / CharTimeMs(nBaud)));
        const int gap = WireTimeMs(static_cast<std::size_t>(perPiece), nBaud);
        // The default 300 bytes at 9600 baud come out as 37 pieces of 8 and one of 4.
        int left = babble->nValue;
        bool first = true;
        while (left > 0) {
            Chunk c;
            c.nDelayMs = first ? delay : gap;
            first = false;
            const int n = std::min(left, perPiece);
            for (int i = 0; i < n; ++i) {
                seed = seed * 1664525u + 1013904223u;
                // The top byte of each generator step is one noise byte.
                c.bytes.push_back(static_cast<std::uint8_t>(seed >> 24));
            }
            left -= n;
            reply.push_back(std::move(c));
        }
    } else {
        Bytes bytes = frame;
        if (const Knob* k = get(KnobKind::Length); k != nullptr && bytes.size() >= 4) {
            // A well-formed frame of another length: data words added or taken
            // away before the CRC, the byte count of a read reply kept consistent.
            Bytes body(bytes.begin(), bytes.end() - 2);
            const bool isRead = body.size() >= 3 && body[1] == 0x03;
            // The fixed head of a read reply is address, function and byte count; of any other
            // reply, address and function.
            const std::size_t fixed = isRead ? 3 : 2;
            if (k->nValue > 0) {
                for (int i = 0; i < k->nValue; ++i) {
                    body.push_back(0x12);
                    body.push_back(static_cast<std::uint8_t>(0x34 + i));
                }
            } else {
                const std::size_t drop = static_cast<std::size_t>(-k->nValue) * 2;
                // Bytes are never dropped into the fixed head: a read reply body of 7 bytes keeps
                // 5 with length=-1, but only 3 with length=-5.
                const std::size_t keep = body.size() > fixed + drop ? body.size() - drop : fixed;
                body.resize(std::min(body.size(), keep));
            }
            if (isRead)
                body[2] = static_cast<std::uint8_t>(body.size() - 3);
            bytes = Reframe(body);
        }
        if (const Knob* k = get(KnobKind::Address); k != nullptr && bytes.size() >= 4) {
            // The default picks the drive's own address plus one, wrapping 247 round to 1.
            const int other = k->nValue >= 0 ? k->nValue : (nAddress >= kLastAddress ? kFirstAddress : nAddress + 1);
            Bytes body(bytes.begin(), bytes.end() - 2);
            body[0] = static_cast<std::uint8_t>(other);
            bytes = Reframe(body);
        }
        // Comes after the length and address rewrites so their fresh CRCs do not repair it.
        if (get(KnobKind::Crc) != nullptr && !bytes.empty())
            bytes.back() = static_cast<std::uint8_t>(bytes.back() ^ 0x5A);
        if (const Knob* k = get(KnobKind::Truncate)) {
            const std::size_t drop = static_cast<std::size_t>(k->nValue);
            // At least one byte always stays: truncate=300 on an 8-byte frame leaves 1.
            bytes.resize(bytes.size() > drop ? bytes.size() - drop : 1);
        }
        if (const Knob* k = get(KnobKind::Noise))
            bytes.insert(bytes.begin(), static_cast<std::uint8_t>(k->nValue));

        const Knob* split = get(KnobKind::Split);
        // Capped at the frame size so no piece is empty; split=4/20 on 10 bytes ends pieces at 2,
        // 5, 7 and 10. Without split there is one piece, so split is never dereferenced when it is
        // null.
        const std::size_t pieces = split ? std::min<std::size_t>(static_cast<std::size_t>(split->nValue), bytes.size()) : 1;
        std::size_t pos = 0;
        for (std::size_t p = 0; p < pieces; ++p) {
            const std::size_t end = bytes.size() * (p + 1) / pieces;
            Chunk c;
            c.nDelayMs = p == 0 ? delay : split->nValue2;
            c.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(pos), bytes.begin() + static_cast<std::ptrdiff_t>(end));
            pos = end;
            reply.push_back(std::move(c));
        }
        if (const Knob* k = get(KnobKind::Trail)) {
            // With 0 the extra byte rides on the last piece; otherwise it is its own chunk MS ms
            // later.
            if (k->nValue == 0)
                reply.back().bytes.push_back(0x00);
            else
                reply.push_back(Chunk{k->nValue, Bytes{0x00}});
        }
        // A repeater: the reply as it went out, its pieces joined, once more.
        // A piece's delay counts from the end of the one before, so GAP from
        // the last piece is GAP after the reply's last byte.
        if (const Knob* k = get(KnobKind::Twice))
            reply.push_back(Chunk{k->nValue, Flatten(reply)});
    }

    // Only before a reply that goes out as the drive's own: alone, or before
    // another address's, it would be nothing but a reply of wrong values.
    const bool bOwnReply = get(KnobKind::Silence) == nullptr && get(KnobKind::Babble) == nullptr &&
                           get(KnobKind::Address) == nullptr;
    if (const Knob* k = get(KnobKind::Again); k != nullptr && bOwnReply && !m_lastRead.empty()) {
        // The previous read reply goes out first; this one begins GAP ms after
        // it began, or 3.5 characters after its end when it takes longer.
        const int wire = WireTimeMs(m_lastRead.size(), nBaud);
        const int silence = static_cast<int>(std::ceil(3.5 * CharTimeMs(nBaud)));
        // At 9600 baud a previous 9-byte reply takes 11 ms and the minimum silence is 5 ms, so
        // again=30 gives this reply a 19 ms delay.
        reply.front().nDelayMs = std::max(silence, k->nValue - wire);
        // The request's delay moves to the repeated reply, which now goes first.
        reply.insert(reply.begin(), Chunk{delay, m_lastRead});
    }
    // Stored from the unedited frame even when silence or babble replaced it; exception replies
    // carry 0x83 and are not stored.
    if (frame.size() >= 5 && frame[1] == 0x03)
        m_lastRead = frame;

    // Only knobs that acted count down. A count of -1 never reaches 0, so those knobs stay until
    // Clear.
    for (Knob* k : acting)
        if (k->nRemaining > 0)
            --k->nRemaining;
    m_knobs.erase(std::remove_if(m_knobs.begin(), m_knobs.end(), [](const Knob& k) { return k.nRemaining == 0; }),
                  m_knobs.end());
    return reply;
}

}  // namespace drivesim
