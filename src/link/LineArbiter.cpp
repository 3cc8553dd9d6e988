#include "link/LineArbiter.h"

#include <algorithm>
#include <cstring>

#include "link/ModbusCrc.h"

using namespace line_bounds;

LineArbiter::LineArbiter() : m_slaves(kSlaves) {}

void LineArbiter::Tick()
{
    ++m_nNow;
    // Unconfirmed words whose window has passed with nothing heard against
    // them stand (they are still put in doubt should their own reply come).
    for (size_t i = 0; i < m_unconfirmed.size();) {
        if (m_unconfirmed[i].nAt > m_nNow) {
            ++i;
            continue;
        }
        m_confirmed.push_back(m_unconfirmed[i].nTag);
        m_unconfirmed.erase(m_unconfirmed.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// ---- frames --------------------------------------------------------------------

uint64_t LineArbiter::Hash(const uint8_t* p, int n)
{
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (int i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

bool LineArbiter::IsMasterFunction(uint8_t f)
{
    return f == 0x03 || f == 0x10 || f == 0x83 || f == 0x90;
}

int LineArbiter::FrameLengthByRule(const uint8_t* p, int n)
{
    // A reply's own length: a read's from its byte count, a write's echo 8,
    // an exception 5.
    if (n < 2 || !IsMasterFunction(p[1]))
        return 0;
    if (p[1] == 0x03)
        return n >= 3 ? p[2] + 5 : 0;
    return p[1] == 0x10 ? 8 : 5;
}

int LineArbiter::WholeFrameLength(const uint8_t* p, int n)
{
    if (n < 5 || !IsMasterFunction(p[1]))
        return 0;
    const int rule = FrameLengthByRule(p, n);
    if (rule >= 5 && rule <= n && ModbusCrc(p, rule) == 0)
        return rule;
    // Otherwise (a request of another master, say) the shortest that holds.
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < n; ++i) {
        crc = ModbusCrcStep(crc, p[i]);
        if (crc == 0 && i + 1 >= 5)
            return i + 1;
    }
    return 0;
}

std::vector<LineArbiter::Piece> LineArbiter::Cut(const uint8_t* p, int n)
{
    std::vector<Piece> pieces;
    int start = 0;
    for (int i = 0; i < n;) {
        const int whole = WholeFrameLength(p + i, n - i);
        if (whole == 0) {
            ++i;
            continue;
        }
        if (i > start)
            pieces.push_back({start, i - start, false});
        pieces.push_back({i, whole, true});
        i += whole;
        start = i;
    }
    if (start < n)
        pieces.push_back({start, n - start, false});
    return pieces;
}

bool LineArbiter::HoldsFrameStart(const uint8_t* p, int n, uint8_t nAddress)
{
    for (int i = 0; i + 1 < n; ++i)
        if (p[i] == nAddress && IsMasterFunction(p[i + 1]))
            return true;
    // Its address as the last byte: a frame of it may be on its way.
    return n > 0 && p[n - 1] == nAddress;
}

bool LineArbiter::Fits(const Key& key, const uint8_t* p, int n)
{
    if (n < 5 || p[0] != key.nAddress || ModbusCrc(p, n) != 0)
        return false;
    if (p[1] == static_cast<uint8_t>(key.nFunction | 0x80))
        return n == 5;
    if (p[1] != key.nFunction || n != key.nReplyLen)
        return false;
    switch (key.nReplyKind) {
    case REPLY_READ: return p[2] == n - 5;
    case REPLY_WRITE: return n == 8 && std::memcmp(p + 2, key.regCount.data(), 4) == 0;
    default: return true;
    }
}

// ---- the books -----------------------------------------------------------------

LineArbiter::Asked* LineArbiter::Awaited()
{
    if (m_window.state == WindowState::Closed)
        return nullptr;
    return &At(m_window.nSlave).asked[static_cast<size_t>(m_window.nIndex)];
}

int64_t LineArbiter::WindowEnd(const Slave& s, const Asked& a) const
{
    return a.nSentAt + std::max(2 * a.nTimeoutTicks, s.nLateTicks + 1);
}

bool LineArbiter::IsTied(const Asked& a) const
{
    return m_nNow - a.nSentAt <= kLateCapTicks;
}

bool LineArbiter::IsOwed(const Asked& a) const
{
    return a.state == Ask::Owed && IsTied(a);
}

bool LineArbiter::OwesOpen(const Slave& s, uint8_t nFunction, const uint8_t* pRegCount) const
{
    for (int i = 0; i < s.nAsked; ++i) {
        const Asked& a = s.asked[static_cast<size_t>(i)];
        if (a.state != Ask::Owed || a.key.nFunction != nFunction || m_nNow >= WindowEnd(s, a))
            continue;
        if (pRegCount == nullptr || std::memcmp(a.key.regCount.data(), pRegCount, 4) == 0)
            return true;
    }
    return false;
}

int LineArbiter::OutstandingLike(const Slave& s, const Key& key, bool bAnyOwed) const
{
    if (key.nFunction != 0x03)
        return -1;
    for (int i = 0; i < s.nAsked; ++i) {
        const Asked& a = s.asked[static_cast<size_t>(i)];
        // One owed although a reply was taken for it (in doubt) stands out
        // only for its window, unless the slave has been heard late: a reply
        // of its own after that is no likelier than after any other request.
        const bool bOwed = IsOwed(a) && (bAnyOwed || a.bUncertain) &&
                           (!a.bTaken || s.nLateTicks > 0 || m_nNow < WindowEnd(s, a));
        const bool bOutstanding = bOwed || (ExpectsOwn(a) && IsTied(a));
        if (bOutstanding && a.key.nFunction == 0x03 && a.key.nReplyLen == key.nReplyLen && !a.key.SameRegisters(key))
            return i;
    }
    return -1;
}

bool LineArbiter::IsUncertain(const Slave& s) const
{
    return s.nLateTicks > 0 || m_nNow - s.nTroubleAt <= kLateCapTicks;
}

bool LineArbiter::ExpectsOwn(const Asked& a)
{
    return a.state == Ask::Unconfirmed && !a.bStored;
}

void LineArbiter::Forget(Slave& s)
{
    // Requests older than the latest a reply is tied to its request.
    int kept = 0;
    for (int i = 0; i < s.nAsked; ++i) {
        const Asked& a = s.asked[static_cast<size_t>(i)];
        if (IsTied(a))
            s.asked[static_cast<size_t>(kept++)] = a;
    }
    s.nAsked = kept;
}

void LineArbiter::Remember(Slave& s, uint64_t nHash, int nLen, const Key& key)
{
    for (int i = 0; i < s.nSeen; ++i) {
        Seen& seen = s.seen[static_cast<size_t>(i)];
        if (seen.nHash == nHash && seen.nLen == nLen) {
            seen.key = key;
            seen.nAt = m_nNow;
            return;
        }
    }
    if (s.nSeen == kSeenMax) {
        std::move(s.seen.begin() + 1, s.seen.end(), s.seen.begin());
        --s.nSeen;
    }
    s.seen[static_cast<size_t>(s.nSeen++)] = {nHash, nLen, key, m_nNow};
}

const LineArbiter::Seen* LineArbiter::RepeatOf(const Slave& s, const uint8_t* p, int n) const
{
    const uint64_t h = Hash(p, n);
    for (int i = s.nSeen - 1; i >= 0; --i) {
        const Seen& seen = s.seen[static_cast<size_t>(i)];
        if (seen.nHash == h && seen.nLen == n)
            return &seen;
    }
    return nullptr;
}

bool LineArbiter::IsLastAnswer(const Slave& s, const uint8_t* p, int n) const
{
    const Seen* last = nullptr;
    for (int i = 0; i < s.nSeen; ++i)
        if (last == nullptr || s.seen[static_cast<size_t>(i)].nAt >= last->nAt)
            last = &s.seen[static_cast<size_t>(i)];
    return last != nullptr && last->nLen == n && last->nHash == Hash(p, n);
}

// ---- evidence ------------------------------------------------------------------

LineArbiter::FrameIs LineArbiter::Explain(Slave& s, const uint8_t* p, int n)
{
    if (AnswerLate(s, p, n))
        return FrameIs::LateReply;
    if (RepeatOf(s, p, n) != nullptr)
        return FrameIs::OldAnswer;
    // Nobody asked for it. Words stored from the slave lately, whose shape
    // it has, may have been the wrong one of two.
    s.nTroubleAt = m_nNow;
    if (m_nUnasked < 0 && !m_bUnaskedTold)
        m_nUnasked = p[0];
    DoubtStoredLike(s, p, n, m_nNow - kLateCapTicks - 1);
    return FrameIs::Unasked;
}

bool LineArbiter::AnswerLate(Slave& s, const uint8_t* p, int n, const Key* pOnly)
{
    // The very bytes taken for a request are not its late reply. A frame the
    // slave answered with once more answers only a request of the registers
    // it answered (the same answer, late), not one of others (a repeater's
    // copy, or a block holding the same words).
    const uint64_t nHash = Hash(p, n);
    const Seen* repeat = RepeatOf(s, p, n);
    for (int i = 0; i < s.nAsked; ++i) {
        Asked& a = s.asked[static_cast<size_t>(i)];
        if (!IsTied(a) || !Fits(a.key, p, n) || (a.bTaken && a.nTakenHash == nHash) ||
            (pOnly != nullptr && !a.key.SameRegisters(*pOnly)))
            continue;
        const bool bMayBeItsOwn = repeat == nullptr || repeat->key.SameRegisters(a.key);
        if ((a.state != Ask::Owed && a.state != Ask::Unconfirmed) || !bMayBeItsOwn)
            continue;
        // The oldest it fits: its reply came this late.
        s.nLateTicks = std::max(s.nLateTicks, static_cast<int>(std::min<int64_t>(m_nNow - a.nSentAt, kLateCapTicks)));
        s.nOnTime = 0;
        s.nMissed = 0;
        s.nTroubleAt = m_nNow;
        a.state = Ask::Answered;
        Remember(s, nHash, n, a.key);
        // Replies of its shape taken since may have been taken one request
        // early (and an unconfirmed one's words were another's).
        DoubtStoredLike(s, p, n, a.nSentAt - 1);
        return true;
    }
    return false;
}

void LineArbiter::DoubtStoredLike(Slave& s, const uint8_t* p, int n, int64_t nSentAfter)
{
    for (int i = 0; i < s.nAsked; ++i) {
        Asked& a = s.asked[static_cast<size_t>(i)];
        if (a.bStored && a.nSentAt > nSentAfter && IsTied(a) && Fits(a.key, p, n))
            PutInDoubt(a);
    }
}

void LineArbiter::DoubtForSpoilt(const uint8_t* p, int n)
{
    for (int i = 0; i + 2 < n; ++i) {
        if (p[i + 1] != 0x03)
            continue;
        // A read reply of this length from slave p[i]: words stored of that
        // shape since the oldest read of it the slave still owes may have
        // been taken from that one's late reply (and this may be their own).
        Slave& s = At(p[i]);
        const int len = p[i + 2] + 5;
        for (int k = 0; k < s.nAsked; ++k) {
            const Asked& owed = s.asked[static_cast<size_t>(k)];
            if (!IsOwed(owed) || owed.key.nFunction != 0x03 || owed.key.nReplyLen != len)
                continue;
            for (int j = k + 1; j < s.nAsked; ++j) {
                Asked& a = s.asked[static_cast<size_t>(j)];
                if (a.bStored && a.key.nFunction == 0x03 && a.key.nReplyLen == len)
                    PutInDoubt(a);
            }
            break;
        }
    }
}

void LineArbiter::DoubtUnconfirmed(Slave& s)
{
    for (int i = 0; i < s.nAsked; ++i) {
        Asked& a = s.asked[static_cast<size_t>(i)];
        if (a.state == Ask::Unconfirmed && a.bStored && IsTied(a))
            PutInDoubt(a);
    }
}

void LineArbiter::PutInDoubt(Asked& a)
{
    m_inDoubt.push_back(a.nTag);
    a.bStored = false;
    const uint32_t tag = a.nTag;
    m_unconfirmed.erase(std::remove_if(m_unconfirmed.begin(), m_unconfirmed.end(),
                                       [tag](const Unconfirmed& u) { return u.nTag == tag; }),
                        m_unconfirmed.end());
}

// ---- the window ----------------------------------------------------------------

void LineArbiter::CloseWindow(Ask state)
{
    if (Asked* a = Awaited()) {
        Slave& s = At(m_window.nSlave);
        a->state = state;
        s.nMissed = state == Ask::Owed ? s.nMissed + 1 : 0;
    }
    m_window = Window{};
}

void LineArbiter::CloseBadly(Ask state)
{
    // An unconfirmed request's own reply may have been spoilt in this window:
    // the words stored for it are not known to be its.
    if (m_window.state != WindowState::Closed) {
        Slave& s = At(m_window.nSlave);
        s.nTroubleAt = m_nNow;
        DoubtUnconfirmed(s);
    }
    CloseWindow(state);
}

LineArbiter::Ask LineArbiter::AnsweredBadly(const Slave& s)
{
    // Spoilt bytes answer a slave never heard late; one whose replies come
    // late may still send its own.
    return s.nLateTicks > 0 ? Ask::Owed : Ask::Answered;
}

void LineArbiter::Accept(const uint8_t* p, int n, int nAt)
{
    Slave& s = At(m_window.nSlave);
    const Asked& a = *Awaited();
    Window& w = m_window;
    w.state = WindowState::Replied;
    w.nHash = Hash(p, n);
    w.nAt = m_nNow;
    w.nOffset = nAt;
    w.nLength = n;
    if (!m_bOn)
        return;
    // An exception is the same few bytes for every refused request: no copy.
    const Seen* seen = RepeatOf(s, p, n);
    w.bOthersAnswer = (p[1] & 0x80) == 0 && seen != nullptr && !seen->key.SameRegisters(a.key);
    // A copy from a slave whose replies are in question is more likely a
    // stray than two blocks holding the same words.
    const bool bUncertain = IsUncertain(s);
    w.nOutstanding = OutstandingLike(s, a.key, bUncertain);
    if (w.nOutstanding >= 0 || (w.bOthersAnswer && bUncertain))
        w.trust = Trust::InDoubt;
    else if (w.bOthersAnswer)
        w.trust = Trust::Unconfirmed;
    w.bUnsure = s.nLateTicks > 0;
}

void LineArbiter::Supersede(Slave& s, const Key& key)
{
    // Its registers read again, with an answer of their own: what was stored
    // for an earlier unconfirmed request of them is gone, and a late reply of
    // that one is no longer looked for.
    for (int i = 0; i < s.nAsked; ++i) {
        Asked& a = s.asked[static_cast<size_t>(i)];
        if (a.state != Ask::Unconfirmed || !a.key.SameRegisters(key))
            continue;
        a.state = Ask::Answered;
        const uint32_t tag = a.nTag;
        m_unconfirmed.erase(std::remove_if(m_unconfirmed.begin(), m_unconfirmed.end(),
                                           [tag](const Unconfirmed& u) { return u.nTag == tag; }),
                            m_unconfirmed.end());
    }
}

void LineArbiter::StartHold()
{
    m_bHold = true;
    m_nHeldTicks = 0;
}

// ---- asking --------------------------------------------------------------------

bool LineArbiter::MaySend(const uint8_t* pFrame, int nLen, bool bCommand) const
{
    if (!m_bOn || nLen < 2)
        return true;
    const Slave& s = At(pFrame[0]);
    if (pFrame[1] == 0x03)
        return !OwesOpen(s, 0x03, nullptr);
    if (pFrame[1] == 0x10)
        return bCommand || nLen < 6 || !OwesOpen(s, 0x10, pFrame + 2);
    return true;
}

bool LineArbiter::MayStart(int nAddress, bool bWrite) const
{
    if (!m_bOn || bWrite)
        return true;
    const Slave& s = At(nAddress);
    // A slave heard late may keep its reads back long: the others are served
    // meanwhile. One never heard late keeps them back one time-out at most,
    // and its read waits for that at its visit, as the whole line once did.
    if (s.nLateTicks > 0 && OwesOpen(s, 0x03, nullptr))
        return false;
    return s.nMissed < kSilentAfter || m_nNow - s.nLastSentAt >= kSilentBackoffTicks;
}

bool LineArbiter::OwesWrite(int nAddress, const uint8_t* pRegCount) const
{
    const Slave& s = At(nAddress);
    for (int i = 0; i < s.nAsked; ++i) {
        const Asked& a = s.asked[static_cast<size_t>(i)];
        if (IsOwed(a) && a.key.nFunction == 0x10 && std::memcmp(a.key.regCount.data(), pRegCount, 4) == 0)
            return true;
    }
    return false;
}

bool LineArbiter::Sent(const uint8_t* pFrame, int nLen, int nReplyLen, int nReplyKind, int nTimeoutTicks, uint32_t nTag)
{
    if (Awaited() != nullptr)
        CloseWindow(m_window.state == WindowState::Replied ? Ask::Answered : Ask::Owed);  // a reply left untaken
    m_nLastSendAt = m_nNow;
    m_nLastTimeoutTicks = nTimeoutTicks;
    if (nLen < 2)
        return false;
    Slave& s = At(pFrame[0]);
    Forget(s);
    Key key;
    key.nAddress = pFrame[0];
    key.nFunction = pFrame[1];
    if (nLen >= 6)
        std::memcpy(key.regCount.data(), pFrame + 2, 4);
    key.nReplyLen = nReplyLen;
    key.nReplyKind = nReplyKind;
    const bool bEchoInDoubt = key.nFunction == 0x10 && nLen >= 6 && OwesWrite(key.nAddress, pFrame + 2);
    if (s.nAsked == kAskedMax) {
        std::move(s.asked.begin() + 1, s.asked.end(), s.asked.begin());
        --s.nAsked;
    }
    Asked& asked = s.asked[static_cast<size_t>(s.nAsked)];
    asked = Asked{};
    asked.key = key;
    asked.nSentAt = m_nNow;
    asked.nTimeoutTicks = nTimeoutTicks;
    asked.nTag = nTag;
    asked.bUncertain = IsUncertain(s);
    m_window = Window{};
    m_window.state = WindowState::Open;
    m_window.nSlave = key.nAddress;
    m_window.nIndex = s.nAsked++;
    s.nLastSentAt = m_nNow;
    return bEchoInDoubt;
}

void LineArbiter::NotSent()
{
    if (Awaited() == nullptr)
        return;
    Slave& s = At(m_window.nSlave);
    if (m_window.nIndex == s.nAsked - 1)
        --s.nAsked;  // it never reached the drive: nothing of it is owed
    m_window = Window{};
}

int LineArbiter::WaitTicks(int nAddress, int nTimeoutTicks) const
{
    const int late = LateTicks(nAddress);
    return m_bOn && late > 0 ? std::max(nTimeoutTicks, late + 1) : nTimeoutTicks;
}

// ---- the awaited reply ---------------------------------------------------------

Heard LineArbiter::Hear(const uint8_t* pBytes, int nLen)
{
    Asked* a = Awaited();
    if (a == nullptr || m_window.state != WindowState::Open)
        return Heard::Bad;
    const Key key = a->key;
    if (!m_bOn) {
        if (Fits(key, pBytes, nLen)) {
            Accept(pBytes, nLen, 0);
            return Heard::Accepted;
        }
        CloseWindow(Ask::Answered);
        StartHold();
        return Heard::Bad;
    }
    Slave& s = At(key.nAddress);
    int at = -1;
    int len = 0;
    bool bSpoilt = false;      // bytes that make it a bad reply and hold the line
    bool bSlaveSpoke = false;  // a frame of the slave, or the start of one, came
    bool bUnasked = false;     // a whole frame nobody asked for came
    bool bSlaveUnasked = false;  // ... of the slave: it may be its own reply, spoilt
    for (const Piece& piece : Cut(pBytes, nLen)) {
        const uint8_t* f = pBytes + piece.nAt;
        if (!piece.bWhole) {
            bSpoilt = true;
            bSlaveSpoke = bSlaveSpoke || HoldsFrameStart(f, piece.nLen, key.nAddress);
            DoubtForSpoilt(f, piece.nLen);
        } else if (f[0] != key.nAddress) {
            // Another slave's late reply, or an answer of it once more: more
            // of that slave may still be on its way. One nobody asked for is
            // all there is.
            if (Explain(At(f[0]), f, piece.nLen) == FrameIs::Unasked)
                bUnasked = true;
            else
                bSpoilt = true;
        } else if (Fits(key, f, piece.nLen)) {
            bSlaveSpoke = true;
            if (at < 0) {
                at = piece.nAt;
                len = piece.nLen;
            } else if (len == piece.nLen && std::memcmp(pBytes + at, f, static_cast<size_t>(len)) == 0) {
                // The same answer once more; it may also be the late reply
                // of an owed request of the same registers.
                AnswerLate(s, f, piece.nLen, &key);
            } else {
                bSpoilt = true;  // two different replies at once
            }
        } else {
            bSlaveSpoke = true;
            switch (Explain(s, f, piece.nLen)) {
            case FrameIs::LateReply: break;  // an owed request's reply: the wait goes on
            case FrameIs::OldAnswer: m_window.bOldAnswerPassed = true; break;
            case FrameIs::Unasked: bUnasked = bSlaveUnasked = true; break;
            }
        }
    }
    if (bSpoilt || bSlaveUnasked || (at < 0 && bUnasked)) {
        // The slave answered, badly; when nothing of it came (noise, others'
        // frames), it still owes its reply, for as long as the hold lasts.
        // Only frames nobody asked for: nothing of theirs is on its way, and
        // holding the line would only meet the next one.
        if (bSlaveSpoke)
            CloseBadly(AnsweredBadly(s));
        else
            CloseWindow(Ask::Owed);
        if (bSpoilt)
            StartHold();
        return Heard::Bad;
    }
    if (at < 0)
        return Heard::Passed;
    Accept(pBytes + at, len, at);
    return Heard::Accepted;
}

bool LineArbiter::WindowEnded()
{
    if (m_window.state != WindowState::Open)
        return false;
    if (m_bOn && m_window.bOldAnswerPassed) {
        // An old answer once more, and nothing else: the slave's own reply
        // may still follow it.
        CloseBadly(Ask::Owed);
        StartHold();
        return true;
    }
    CloseWindow(Ask::Owed);
    if (!m_bOn)
        StartHold();  // the whole line waits for the reply that may come
    return false;
}

void LineArbiter::Spoilt(const uint8_t* pBytes, int nLen)
{
    if (m_window.state == WindowState::Closed) {
        StartHold();
        return;
    }
    // As Hear judges spoilt bytes: the slave answered, badly, when a frame of
    // it begins in them (or its reply was accepted); otherwise it still owes.
    const auto slave = static_cast<uint8_t>(m_window.nSlave);
    bool bSlaveSpoke = m_window.state == WindowState::Replied || !m_bOn;
    for (const Piece& piece : m_bOn ? Cut(pBytes, nLen) : std::vector<Piece>{}) {
        const uint8_t* f = pBytes + piece.nAt;
        if (!piece.bWhole) {
            bSlaveSpoke = bSlaveSpoke || HoldsFrameStart(f, piece.nLen, slave);
            DoubtForSpoilt(f, piece.nLen);
        }
        else if (f[0] != slave)
            Explain(At(f[0]), f, piece.nLen);
        else
            bSlaveSpoke = true;
    }
    if (bSlaveSpoke)
        CloseBadly(AnsweredBadly(At(slave)));
    else
        CloseWindow(Ask::Owed);
    StartHold();
}

AfterReply LineArbiter::HearAfter(const uint8_t* pBytes, int nLen)
{
    Asked* a = Awaited();
    if (!m_bOn || m_window.state != WindowState::Replied || a == nullptr)
        return AfterReply::Stands;
    const Key key = a->key;
    Slave& s = At(key.nAddress);
    bool bBad = false;   // neither is taken
    bool bHold = false;  // and more of the slave may be on its way
    for (const Piece& piece : Cut(pBytes, nLen)) {
        const uint8_t* f = pBytes + piece.nAt;
        if (!piece.bWhole) {
            // A spoilt frame of the slave's in it: a second frame.
            if (HoldsFrameStart(f, piece.nLen, key.nAddress))
                bBad = bHold = true;
            continue;
        }
        if (f[0] != key.nAddress) {
            Explain(At(f[0]), f, piece.nLen);
            continue;
        }
        if (Hash(f, piece.nLen) == m_window.nHash && piece.nLen == m_window.nLength) {
            // The same answer once more; it may also be the late reply of an
            // owed request of the same registers.
            AnswerLate(s, f, piece.nLen, &key);
            continue;
        }
        if (Fits(key, f, piece.nLen)) {
            // Two answers it could be, which cannot be told apart (either may
            // be a stray copy); but the slave's last answer once more, after
            // a fresh reply, is that answer repeated (a repeater on the line).
            if (m_window.bOthersAnswer || !IsLastAnswer(s, f, piece.nLen))
                bBad = bHold = true;
            continue;
        }
        // A late reply or an answer once more; a frame nobody asked for may
        // be the slave's own reply, spoilt into another length, after a copy
        // of an old one taken for it (too old to be known for one): bad, but
        // nothing more of it is on its way.
        if (Explain(s, f, piece.nLen) == FrameIs::Unasked)
            bBad = true;
    }
    if (!bBad)
        return AfterReply::Stands;
    CloseBadly(Ask::Answered);
    if (bHold)
        StartHold();
    return AfterReply::Bad;
}

bool LineArbiter::Quiet(long long nQuietUs, int nBaud, int nBitsPerChar) const
{
    if (!m_bOn || nBaud <= 0)
        return true;
    const long long secondFrameUs =
        static_cast<long long>(kSecondFrameChars) * nBitsPerChar * 1000000LL / nBaud + kSecondFrameSpareUs;
    return nQuietUs >= secondFrameUs;
}

bool LineArbiter::WaitsATickMore() const
{
    // From an unsure slave a second frame may follow further behind.
    return m_bOn && m_window.state == WindowState::Replied && m_window.bUnsure && m_nNow - m_window.nAt < 1;
}

bool LineArbiter::TakesUnsettled() const
{
    // A second frame that still comes puts the words stored from it in doubt
    // (Explain); from a sure slave the first whole frame is all but always
    // the reply.
    return m_bOn && m_window.state == WindowState::Replied && !m_window.bUnsure && m_window.trust == Trust::Fresh;
}

void LineArbiter::Taken(bool bStored)
{
    Asked* a = Awaited();
    if (a == nullptr || m_window.state != WindowState::Replied)
        return;
    Slave& s = At(m_window.nSlave);
    const Window w = m_window;
    // The slave answered with these bytes, for this request (so that a block
    // whose words another's answer held once is known by them when read
    // again); unless they may be an outstanding request's: whose they are is
    // not known.
    const bool bOutstanding = w.trust == Trust::InDoubt && w.nOutstanding >= 0;
    if (!bOutstanding)
        Remember(s, w.nHash, w.nLength, a->key);
    // A request whose copy was put in doubt takes the reply in doubt as its
    // own, late (nothing learned of the slave: it may as well be this one's);
    // an owed one stays owed, its reply may still come.
    if (bOutstanding && ExpectsOwn(s.asked[static_cast<size_t>(w.nOutstanding)]))
        s.asked[static_cast<size_t>(w.nOutstanding)].state = Ask::Answered;
    const bool bOnTime = w.nAt - a->nSentAt <= a->nTimeoutTicks;
    s.nOnTime = bOnTime ? s.nOnTime + 1 : 0;
    if (s.nOnTime >= kForgetLateAfter) {
        s.nLateTicks = 0;
        s.nOnTime = 0;
    }
    a->bTaken = true;
    a->nTakenHash = w.nHash;
    a->bStored = bStored && w.trust != Trust::InDoubt;
    // What the request is now: after a copy, unconfirmed, its own reply still
    // to come (its words confirmed once its window has passed, when stored);
    // after a reply in doubt, owed (its own may still come: reads wait for
    // its window, and a reply of its shape before that is in doubt too);
    // after a fresh reply, answered, and so is an earlier unconfirmed request
    // of its registers.
    Ask state = Ask::Answered;
    if (w.bOthersAnswer) {
        state = Ask::Unconfirmed;
        if (a->bStored)
            m_unconfirmed.push_back({a->nTag, WindowEnd(s, *a)});
    } else if (w.trust == Trust::InDoubt) {
        state = Ask::Owed;
    } else {
        Supersede(s, a->key);
    }
    CloseWindow(Ask::Answered);
    a->state = state;
}

void LineArbiter::Dropped()
{
    if (m_window.state != WindowState::Closed)
        CloseWindow(m_window.state == WindowState::Replied ? Ask::Answered : Ask::Owed);
}

// ---- bytes nobody awaits -------------------------------------------------------

void LineArbiter::Unawaited(const uint8_t* pBytes, int nLen)
{
    if (!m_bOn)
        return;
    for (const Piece& piece : Cut(pBytes, nLen)) {
        const uint8_t* f = pBytes + piece.nAt;
        if (piece.bWhole)
            Explain(At(f[0]), f, piece.nLen);
        else
            DoubtForSpoilt(f, piece.nLen);
    }
}

// ---- the line hold -------------------------------------------------------------

HoldStep LineArbiter::Hold(bool bPending, long long nQuietUs)
{
    if (!m_bHold)
        return HoldStep::Free;
    // Twice the last frame's time-out since it went out, and one time-out quiet.
    const bool bOver = m_nNow - m_nLastSendAt >= 2 * m_nLastTimeoutTicks &&
                       nQuietUs >= static_cast<long long>(m_nLastTimeoutTicks) * kTickMs * 1000;
    if (bOver) {
        EndHold();
        return HoldStep::Free;
    }
    if (!bPending) {
        m_nHeldTicks = 0;
        return HoldStep::Held;
    }
    if (++m_nHeldTicks >= kHoldLimitTicks) {
        m_nHeldTicks = 0;
        return HoldStep::DropFrame;
    }
    return HoldStep::Held;
}

void LineArbiter::EndHold()
{
    m_bHold = false;
    m_nHeldTicks = 0;
}

// ---- what it found -------------------------------------------------------------

std::vector<uint32_t> LineArbiter::TakeInDoubt()
{
    std::vector<uint32_t> out;
    out.swap(m_inDoubt);
    return out;
}

std::vector<uint32_t> LineArbiter::TakeConfirmed()
{
    std::vector<uint32_t> out;
    out.swap(m_confirmed);
    return out;
}

int LineArbiter::TakeUnaskedNotice()
{
    const int slave = m_nUnasked;
    if (slave >= 0)
        m_bUnaskedTold = true;
    m_nUnasked = -1;
    return slave;
}

int LineArbiter::LateTicks(int nAddress) const
{
    return At(nAddress).nLateTicks;
}

int LineArbiter::OwedCount(int nAddress) const
{
    const Slave& s = At(nAddress);
    int owed = 0;
    for (int i = 0; i < s.nAsked; ++i)
        owed += IsOwed(s.asked[static_cast<size_t>(i)]);
    return owed;
}

bool LineArbiter::KeepsReadsBack(int nAddress) const
{
    return m_bOn && OwesOpen(At(nAddress), 0x03, nullptr);
}
