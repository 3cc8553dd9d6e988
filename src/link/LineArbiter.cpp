#include "link/LineArbiter.h"

#include <algorithm>
#include <cstring>

#include "link/ModbusCrc.h"

using namespace line_bounds;

LineArbiter::LineArbiter() : m_slaves(kSlaves) {}

void LineArbiter::Tick()
{
    ++m_nNow;
    // Doubtful words whose own reply did not come in their window stand
    // (they are still found in doubt should it come later).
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
    if (m_nAwaited < 0)
        return nullptr;
    return &At(m_nAwaited).asked[static_cast<size_t>(m_nAwaitedIndex)];
}

int64_t LineArbiter::WindowEnd(const Slave& s, const Asked& a) const
{
    return a.nSentAt + std::max(2 * a.nTimeoutTicks, s.nLateTicks + 1);
}

bool LineArbiter::IsOwed(const Asked& a) const
{
    return a.state == Ask::Owed && m_nNow - a.nSentAt <= kLateCapTicks;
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

void LineArbiter::Forget(Slave& s)
{
    // Requests older than the latest a reply is tied to its request.
    int kept = 0;
    for (int i = 0; i < s.nAsked; ++i) {
        const Asked& a = s.asked[static_cast<size_t>(i)];
        if (m_nNow - a.nSentAt <= kLateCapTicks)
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

bool LineArbiter::AnswerLate(Slave& s, const uint8_t* p, int n, const Key* pOtherThan, bool bDoubtfulToo)
{
    // A frame the slave answered with once more, or the very bytes taken for
    // it, is no doubtful request's own reply (a repeater's copy, or a block
    // that holds the same words).
    const uint64_t nHash = Hash(p, n);
    const bool bRepeat = RepeatOf(s, p, n) != nullptr;
    for (int i = 0; i < s.nAsked; ++i) {
        Asked& a = s.asked[static_cast<size_t>(i)];
        // In another request's window, only a reply a request left owing with
        // no frame at all in its own window (or, when asked to, a doubtful
        // one's) is looked for: others spoilt or answered by others teach
        // nothing there.
        const bool bAwaiting = pOtherThan != nullptr;
        const bool bOwed = a.state == Ask::Owed && (!bAwaiting || a.bSilent);
        const bool bDoubtful =
            a.state == Ask::Doubtful && !bRepeat && a.nTakenHash != nHash && (!bAwaiting || bDoubtfulToo);
        if (!(bOwed || bDoubtful) ||
            m_nNow - a.nSentAt > kLateCapTicks || !Fits(a.key, p, n) ||
            (bAwaiting && a.key.SameRegisters(*pOtherThan)))
            continue;
        // The oldest owed request it fits: its reply came this late.
        s.nLateTicks = std::max(s.nLateTicks, static_cast<int>(std::min<int64_t>(m_nNow - a.nSentAt, kLateCapTicks)));
        s.nOnTime = 0;
        s.nMissed = 0;
        s.nTroubleAt = m_nNow;
        a.state = Ask::Answered;
        Remember(s, nHash, n, a.key);
        // What was stored for it was another answer; later replies of the
        // slave may have been taken one request early.
        SuspectAfter(s, a.nSentAt - 1);
        return true;
    }
    return false;
}

void LineArbiter::SuspectAfter(Slave& s, int64_t nSentAfter)
{
    for (int i = 0; i < s.nAsked; ++i) {
        Asked& a = s.asked[static_cast<size_t>(i)];
        if (a.bStored && a.nSentAt > nSentAfter)
            Suspect(a);
    }
}

void LineArbiter::Suspect(Asked& a)
{
    m_suspects.push_back(a.nTag);
    a.bStored = false;
    const uint32_t tag = a.nTag;
    m_unconfirmed.erase(std::remove_if(m_unconfirmed.begin(), m_unconfirmed.end(),
                                       [tag](const Unconfirmed& u) { return u.nTag == tag; }),
                        m_unconfirmed.end());
}

bool LineArbiter::NoteFrame(const uint8_t* p, int n)
{
    Slave& s = At(p[0]);
    if (AnswerLate(s, p, n) || RepeatOf(s, p, n) != nullptr)
        return true;
    // Nobody asked for it. A reply stored from the slave lately, whose
    // shape it has, may have been the wrong one of two.
    s.nTroubleAt = m_nNow;
    if (m_nUnasked < 0 && !m_bUnaskedTold)
        m_nUnasked = p[0];
    for (int i = 0; i < s.nAsked; ++i) {
        Asked& a = s.asked[static_cast<size_t>(i)];
        if (a.bStored && m_nNow - a.nSentAt <= kLateCapTicks && Fits(a.key, p, n))
            Suspect(a);
    }
    return false;
}

void LineArbiter::CloseWindow(Ask state, bool bSilent)
{
    if (Asked* a = Awaited()) {
        Slave& s = At(m_nAwaited);
        a->state = state;
        a->bSilent = bSilent;
        s.nMissed = state == Ask::Owed ? s.nMissed + 1 : 0;
        if (state == Ask::Owed)
            s.nTroubleAt = m_nNow;
    }
    m_nAwaited = -1;
    m_nAwaitedIndex = -1;
    m_bAccepted = false;
}

void LineArbiter::CloseBadly(Ask state, bool bSilent)
{
    // A doubtful request's own reply may have been spoilt in this window:
    // the words stored for it are not known to be its.
    if (m_nAwaited >= 0) {
        Slave& s = At(m_nAwaited);
        s.nTroubleAt = m_nNow;
        for (int i = 0; i < s.nAsked; ++i) {
            Asked& a = s.asked[static_cast<size_t>(i)];
            if (a.state == Ask::Doubtful && a.bStored && m_nNow - a.nSentAt <= kLateCapTicks)
                Suspect(a);
        }
    }
    CloseWindow(state, bSilent);
}

void LineArbiter::Accept(const uint8_t* p, int n, int nAt)
{
    Slave& s = At(m_nAwaited);
    const Asked* a = Awaited();
    const Seen* seen = m_bOn ? RepeatOf(s, p, n) : nullptr;
    m_bAccepted = true;
    m_bOthersAnswer = seen != nullptr && a != nullptr && !seen->key.SameRegisters(a->key);
    // A slave is unsure when its replies have come late, when it owes a reply
    // that would look like this one, or when this frame went before without
    // a reply taken (the first sending's may follow): its reply waits a tick
    // more, and from it a doubtful request's own reply is looked for too.
    const bool bUnsure = m_bOn && a != nullptr && (s.nLateTicks > 0 || OwesLike(s, a->key) || m_bResent);
    // In doubt (not stored): the late reply of an owed request of other
    // registers, taken as that; or, from a slave that owes a reply of this
    // shape, another request's answer once more, a late duplicate more likely
    // than this one's words. From a slave that owes none it is only doubtful
    // (stored unconfirmed): two blocks may hold the same words, and a slave
    // once seen late would otherwise never have them stored.
    const bool bOwedsReply = m_bOn && a != nullptr && AnswerLate(s, p, n, &a->key, bUnsure);
    m_bInDoubt = bOwedsReply || (m_bOthersAnswer && OwesLike(s, a->key));
    m_bSettleLonger = bUnsure;
    m_nAcceptedHash = Hash(p, n);
    m_nAcceptedLen = n;
    m_nAcceptedAt = m_nNow;
    m_nOffset = nAt;
    m_nLength = n;
}

bool LineArbiter::OwesLike(const Slave& s, const Key& key) const
{
    // Its reply would have the same function and length (a write's echo:
    // the same register and count).
    for (int i = 0; i < s.nAsked; ++i) {
        const Asked& a = s.asked[static_cast<size_t>(i)];
        if (IsOwed(a) && a.key.nFunction == key.nFunction && a.key.nReplyLen == key.nReplyLen &&
            (key.nFunction != 0x10 || a.key.regCount == key.regCount))
            return true;
    }
    return false;
}

LineArbiter::Ask LineArbiter::AnsweredBadly(const Slave& s, bool bOthersOnly)
{
    // Spoilt bytes answer a slave never seen late; one whose replies come
    // late may still send its own.
    return bOthersOnly || s.nLateTicks > 0 ? Ask::Owed : Ask::Answered;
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
    if (OwesOpen(s, 0x03, nullptr))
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
    if (m_nAwaited >= 0)
        CloseWindow(m_bAccepted ? Ask::Answered : Ask::Owed);  // a reply left untaken
    m_bRepeatPassed = false;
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
    const Asked* last = s.nAsked > 0 ? &s.asked[static_cast<size_t>(s.nAsked - 1)] : nullptr;
    m_bResent = last != nullptr && !last->bTaken && last->key.SameRegisters(key) && last->key.nReplyLen == key.nReplyLen;
    if (s.nAsked == kAskedMax) {
        std::move(s.asked.begin() + 1, s.asked.end(), s.asked.begin());
        --s.nAsked;
    }
    s.asked[static_cast<size_t>(s.nAsked)] = {key, m_nNow, nTimeoutTicks, nTag, Ask::Awaited, false};
    m_nAwaited = key.nAddress;
    m_nAwaitedIndex = s.nAsked++;
    s.nLastSentAt = m_nNow;
    return bEchoInDoubt;
}

void LineArbiter::NotSent()
{
    if (m_nAwaited < 0)
        return;
    Slave& s = At(m_nAwaited);
    if (m_nAwaitedIndex == s.nAsked - 1)
        --s.nAsked;  // it never reached the drive: nothing of it is owed
    m_nAwaited = -1;
    m_nAwaitedIndex = -1;
    m_bAccepted = false;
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
    if (a == nullptr)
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
    bool bSpoilt = false;
    bool bOthersOnly = true;  // spoilt only by whole frames of other slaves
    bool bNoiseOnly = true;   // ... or by bytes in which no frame of it begins
    bool bUnasked = false;    // a whole frame nobody asked for came
    for (const Piece& piece : Cut(pBytes, nLen)) {
        const uint8_t* f = pBytes + piece.nAt;
        if (!piece.bWhole) {
            bSpoilt = true;
            bOthersOnly = false;
            if (HoldsFrameStart(f, piece.nLen, key.nAddress))
                bNoiseOnly = false;
        } else if (f[0] != key.nAddress) {
            // Another slave's late reply, or an answer of it once more: more
            // of that slave may still be on its way.
            if (NoteFrame(f, piece.nLen))
                bSpoilt = true;
            else
                bUnasked = true;
        } else if (Fits(key, f, piece.nLen)) {
            bOthersOnly = false;
            bNoiseOnly = false;
            if (at >= 0 && !(len == piece.nLen && std::memcmp(pBytes + at, f, static_cast<size_t>(len)) == 0))
                bSpoilt = true;  // two different replies at once
            at = piece.nAt;
            len = piece.nLen;
        } else {
            bOthersOnly = false;
            bNoiseOnly = false;
            if (AnswerLate(s, f, piece.nLen)) {
                // An owed request's reply: the wait goes on.
            } else if (RepeatOf(s, f, piece.nLen) != nullptr) {
                m_bRepeatPassed = true;  // an old answer once more: the wait goes on
            } else {
                NoteFrame(f, piece.nLen);
                bUnasked = true;
            }
        }
    }
    if (bSpoilt) {
        // The slave answered, badly; when only others did, or only noise in
        // which no frame of it begins came, it still owes its reply (the
        // hold lasts as long as that window).
        if (bOthersOnly || bNoiseOnly)
            CloseBadly(Ask::Owed, bNoiseOnly && !bOthersOnly);
        else
            CloseBadly(AnsweredBadly(s, false));
        StartHold();
        return Heard::Bad;
    }
    if (at < 0 && bUnasked) {
        // Only frames nobody asked for: its answer, bad. Nothing of theirs is
        // on its way; holding the line would only meet the next one.
        CloseBadly(AnsweredBadly(s, bOthersOnly));
        return Heard::Bad;
    }
    if (at < 0)
        return Heard::Passed;
    Accept(pBytes + at, len, at);
    return Heard::Accepted;
}

bool LineArbiter::WindowEnded()
{
    if (Awaited() == nullptr)
        return false;
    if (m_bOn && m_bRepeatPassed) {
        // Another request's answer once more, and nothing else: the slave's
        // own reply may still follow it.
        CloseBadly(Ask::Owed);
        StartHold();
        return true;
    }
    CloseWindow(Ask::Owed, true);
    if (!m_bOn)
        StartHold();  // the whole line waits for the reply that may come
    return false;
}

void LineArbiter::Spoilt(const uint8_t* pBytes, int nLen)
{
    if (m_bOn)
        for (const Piece& piece : Cut(pBytes, nLen))
            if (piece.bWhole && pBytes[piece.nAt] != m_nAwaited)
                NoteFrame(pBytes + piece.nAt, piece.nLen);
    if (m_nAwaited >= 0)
        CloseBadly(AnsweredBadly(At(m_nAwaited), false));
    StartHold();
}

AfterReply LineArbiter::HearAfter(const uint8_t* pBytes, int nLen)
{
    Asked* a = Awaited();
    if (!m_bOn || !m_bAccepted || a == nullptr)
        return AfterReply::Stands;
    const Key key = a->key;
    Slave& s = At(key.nAddress);
    bool bBad = false;      // a second frame: the line is held
    bool bUnasked = false;  // a whole frame of it nobody asked for
    for (const Piece& piece : Cut(pBytes, nLen)) {
        const uint8_t* f = pBytes + piece.nAt;
        if (!piece.bWhole) {
            // A spoilt frame of the slave's in it: a second frame.
            if (HoldsFrameStart(f, piece.nLen, key.nAddress))
                bBad = true;
            continue;
        }
        if (f[0] != key.nAddress) {
            NoteFrame(f, piece.nLen);
            continue;
        }
        if (Hash(f, piece.nLen) == m_nAcceptedHash && piece.nLen == m_nAcceptedLen) {
            // The same answer once more; it may also be the late reply of an
            // owed request of the same registers.
            AnswerLate(s, f, piece.nLen);
            continue;
        }
        if (Fits(key, f, piece.nLen)) {
            // Two answers it could be, which cannot be told apart (either may
            // be a stray copy); but the slave's last answer once more, after
            // a reply that repeats nothing, is that answer repeated (a
            // repeater on the line).
            if (m_bOthersAnswer || !IsLastAnswer(s, f, piece.nLen))
                bBad = true;
            continue;
        }
        // A late reply or an answer once more; a frame nobody asked for may
        // be the slave's own reply, spoilt, after a copy of an old one: bad,
        // but nothing more of it is on its way.
        if (!NoteFrame(f, piece.nLen))
            bUnasked = true;
    }
    if (bBad || bUnasked) {
        CloseBadly(Ask::Answered);
        if (bBad)
            StartHold();
        return AfterReply::Bad;
    }
    return AfterReply::Stands;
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
    // From a slave whose replies come late or that owes one, a second frame
    // may follow further behind.
    return m_bOn && m_bAccepted && m_bSettleLonger && m_nNow - m_nAcceptedAt < 1;
}

bool LineArbiter::TakesUnsettled() const
{
    // A second frame that still comes suspects the block stored from it
    // (NoteFrame); from a sure slave the first whole frame is all but always
    // the reply.
    return m_bOn && m_bAccepted && !m_bSettleLonger && !m_bOthersAnswer && !m_bInDoubt;
}

void LineArbiter::Taken(bool bStored)
{
    Asked* a = Awaited();
    if (a == nullptr || !m_bAccepted) {
        m_bAccepted = false;
        return;
    }
    Slave& s = At(m_nAwaited);
    Remember(s, m_nAcceptedHash, m_nAcceptedLen, a->key);
    const bool bOnTime = m_nAcceptedAt - a->nSentAt <= a->nTimeoutTicks;
    s.nOnTime = bOnTime ? s.nOnTime + 1 : 0;
    if (s.nOnTime >= kForgetLateAfter) {
        s.nLateTicks = 0;
        s.nOnTime = 0;
    }
    a->bStored = bStored;
    a->bTaken = true;
    a->nTakenHash = m_nAcceptedHash;
    // Words taken from another request's answer once more wait for the
    // request's window to pass; from a slave that is unsure or has been in
    // trouble lately (a late, spoilt, missing or unasked frame) they are
    // read again at once: such a frame is more likely a stray copy than two
    // blocks holding the same words.
    if (bStored && AcceptedDoubtful()) {
        if (m_bSettleLonger || m_nNow - s.nTroubleAt <= kLateCapTicks)
            Suspect(*a);
        else
            m_unconfirmed.push_back({a->nTag, WindowEnd(s, *a)});
    }
    // Taken in doubt, it still owes its own reply: its window brought another's.
    if (m_bInDoubt) {
        CloseWindow(Ask::Owed, true);
        return;
    }
    if (!m_bOthersAnswer)
        Supersede(s, a->key);
    CloseWindow(m_bOthersAnswer ? Ask::Doubtful : Ask::Answered);
}

void LineArbiter::Supersede(Slave& s, const Key& key)
{
    // Its registers read again, with an answer of their own: what was stored
    // for an earlier doubtful request of them is gone, and a late reply of
    // that one is no longer looked for.
    for (int i = 0; i < s.nAsked; ++i) {
        Asked& a = s.asked[static_cast<size_t>(i)];
        if (a.state == Ask::Doubtful && a.key.SameRegisters(key))
            a.state = Ask::Answered;
    }
}

void LineArbiter::Dropped()
{
    if (m_nAwaited >= 0)
        CloseWindow(m_bAccepted ? Ask::Answered : Ask::Owed);
}

// ---- bytes nobody awaits -------------------------------------------------------

void LineArbiter::Unawaited(const uint8_t* pBytes, int nLen)
{
    if (!m_bOn)
        return;
    for (const Piece& piece : Cut(pBytes, nLen))
        if (piece.bWhole)
            NoteFrame(pBytes + piece.nAt, piece.nLen);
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

std::vector<uint32_t> LineArbiter::TakeSuspects()
{
    std::vector<uint32_t> out;
    out.swap(m_suspects);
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
    for (int i = 0; i < s.nAsked; ++i) {
        const Asked& a = s.asked[static_cast<size_t>(i)];
        owed += IsOwed(a);
    }
    return owed;
}

bool LineArbiter::KeepsReadsBack(int nAddress) const
{
    return m_bOn && OwesOpen(At(nAddress), 0x03, nullptr);
}
