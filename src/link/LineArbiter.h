// Which frame on the wire answers which request, and when a slave may be
// asked. A read reply says only which slave sends it and how long it is, so a
// reply that comes late, or twice, or a slave's earlier reply sent once more,
// could be stored as the answer to another request. The arbiter keeps the
// books that tell them apart; the link (Tab1Core) moves the bytes and asks it,
// the scheduler asks it before it starts an operation. Its bounds, and how
// they relate to the time-outs and the run watchdog, are in LineBounds.h.
//
// Silence is no evidence. A whole frame of the awaited slave that fits the
// awaited request and comes in its window is that request's reply, unless
// something heard says otherwise. A request whose window ended without a
// reply is owed (its reply may still come, late), but owing teaches nothing:
// only a frame heard teaches a slave's lateness or puts stored words in doubt.
//
// Two words for what a reply's words become: in doubt, not stored (or no
// longer trusted once stored), and read again; unconfirmed, stored but
// waiting to be confirmed, until the request's window has passed with nothing
// heard against them.
//
// The books, per slave address:
//  - its recent requests (kept kLateCapTicks), each in one of four states:
//      Awaited      sent, its reply window open (one at a time on the line);
//      Answered     a reply was taken for it, or a spoilt frame of it came in
//                   its window (from a slave never heard late), or its late
//                   reply came since;
//      Owed         its window ended with no reply of its own: its reply may
//                   still come, late;
//      Unconfirmed  the reply taken for it was byte for byte the slave's
//                   answer to other registers (a copy, or two blocks holding
//                   the same words): its own reply may still come. Stored
//                   unconfirmed, confirmed once its window has passed
//                   (TakeConfirmed), in doubt if its own reply comes or a
//                   window of the slave goes bad meanwhile; from a slave
//                   whose replies are in question, in doubt at once;
//  - the last frames it answered with, to know a frame sent once more;
//  - how late its replies have been heard to come, how many requests in a
//    row it left unanswered, and when a frame of it last put its replies in
//    question (its trouble: a late, spoilt, second or unasked frame). Its
//    replies are in question while it has been heard late or was in trouble
//    within kLateCapTicks: only then does what it owes put a reply in doubt.
//
// The rules of evidence, in the order they are looked at. Frames are whole
// (their CRC holds) unless named otherwise; "the slave" is the awaited one.
//
//  heard                               | the awaited reply          | teaches, puts in doubt
//  ------------------------------------+----------------------------+-------------------------------
//  in its window, a frame of the slave | its reply, taken once it   | nothing
//  that fits the awaited request       | has settled (Settling)     |
//   ... byte for byte the slave's      | its reply, unconfirmed; in | nothing
//   answer to other registers          | doubt from a slave whose   |
//                                      | replies are in question    |
//   ... while another request of the   | in doubt: not stored; its  | nothing; a copy's request takes
//   slave could still bring a reply of | request owed, a reply of   | it as its own reply, an owed one
//   its shape: owed while the slave's  | its shape in doubt for its | stays owed
//   replies are in question (now, or   | window (from a slave heard |
//   when it went out), or a copy's own | late, while it is tied)    |
//  while it settles, the same bytes    | stands (a repeater)        | nothing
//  once more                           |                            |
//  while it settles, another frame of  | bad: neither taken, the    | the slave's unconfirmed words
//  its shape (after a fresh reply: not | line held                  |
//  the slave's last answer once more)  |                            |
//  a frame of the slave that fits an   | the wait goes on (it       | that request answered, late:
//  owed or unconfirmed request, not    | stands, while it settles)  | lateness learned; the slave's
//  the awaited one (late reply, below) |                            | words stored of its shape since
//  a frame the slave answered with     | passed over; a window with | an owed request of the registers
//  once more                           | nothing else: bad, its own | it answered is answered, late;
//                                      | reply still owed           | a window with nothing else puts
//                                      |                            | the unconfirmed words in doubt
//  any other frame of the slave        | bad, the line not held     | the slave's words stored of its
//  (nobody asked for it), in the       | (nothing more of it is     | shape within kLateCapTicks; told
//  window or while the reply settles   | coming): it may be the own | once (TakeUnaskedNotice)
//                                      | reply, spoilt, after a     |
//                                      | copy too old to be known   |
//  a frame of another slave            | bad; the line held unless  | for that slave, as outside
//                                      | nobody asked for it        |
//  bytes of no whole frame, in which   | bad, the line held         | the slave's unconfirmed words;
//  a frame of the slave begins         |                            | from a slave heard late its
//                                      |                            | request stays owed
//  bytes of no whole frame, anywhere,  |                            | words that slave stored of that
//  in which a read reply of a slave    |                            | shape since a read of that
//  begins                              |                            | length it owes
//  other bytes of no whole frame       | bad, the line held         | nothing: the request stays
//  (noise)                             |                            | owed for as long as the hold
//  nothing by the time-out             | a time-out: owed           | nothing
//  outside any window, a frame of a    |                            | as the three rows "fits an
//  slave                               |                            | owed", "answered with once
//                                      |                            | more" and "any other frame"
//
// A late reply answers the oldest owed or unconfirmed request of the slave
// that it fits (never the one those very bytes were taken for; a frame the
// slave answered with once more answers only an owed request of the
// registers it answered); lateness is learned from it, at most kLateCapTicks.
//
// Settling: an accepted reply is taken once no byte has come for as long as
// a second frame would take to begin (Quiet); from an unsure slave one tick
// more (WaitsATickMore); a fresh reply of a sure slave as soon as no byte
// has followed it (TakesUnsettled). A slave is unsure while it has been heard
// late (kForgetLateAfter replies on time in a row make it sure again).
//
// When a slave may be asked:
//  - a read, not while it owes a read whose window has not passed (twice its
//    time-out, or its lateness + 1 tick once heard late); the scheduler does
//    not pass over a slave never heard late for this (its read waits, as the
//    whole line once did), but serves others while a slave heard late waits;
//  - a command (a control write), always; when its echo could be an owed
//    write's, Sent says so, and once its reply is taken the scheduler writes
//    the command word once more when the slave owes no such write (OwesWrite);
//  - another write, not while a write of the same register and count is owed
//    and its window has not passed;
//  - a new read operation on a drive that left its last kSilentAfter requests
//    unanswered, not before kSilentBackoffTicks since it was last asked.
// The line itself (all slaves, commands too: it may still be sending) is
// held after spoilt bytes: until twice the sent frame's time-out has passed
// and no byte has come for one time-out; a frame held kHoldLimitTicks ends as
// a time-out unsent.
//
// Switched off (SetOn(false); only tests do, to show what it prevents) it
// accepts the first frame of the reply's shape, asks any slave at any time
// and holds the whole line after a time-out as after spoilt bytes.
//
// Everything is counted in the link's ticks (Tick, once at the end of each);
// how long ago the last byte came is read from the serial control's clock.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "link/LineBounds.h"

// What the reply to a frame must look like.
enum : int {
    REPLY_LENGTH_ONLY = 0,  // only its length is checked
    REPLY_READ = 1,         // function 0x03: byte count 2n, length 2n + 5
    REPLY_WRITE = 2,        // function 0x10: echoes the request's register and count
};

// What the bytes heard in the awaited request's window are.
enum class Heard {
    Accepted,  // its reply (at Offset, Length of the bytes): taken once settled
    Passed,    // frames that answer something else: passed over, the wait goes on
    Bad,       // spoilt, or another slave's: a bad reply (IsHeld: the line is held)
};

// What bytes after an accepted reply, before it is taken, make of it.
enum class AfterReply {
    Stands,    // nothing of its slave, or the same answer again
    Bad,       // a second frame: neither is taken
};

// How far the accepted reply's words may be trusted.
enum class Trust {
    Fresh,        // its own: stored as read
    Unconfirmed,  // stored, waiting to be confirmed (see the rules above)
    InDoubt,      // not stored: it may be another request's; read again
};

// How the line hold stands at a tick.
enum class HoldStep {
    Free,      // no hold, or it has just ended
    Held,      // the line is held this tick
    DropFrame, // held too long: the pending frame ends as a time-out unsent
};

class LineArbiter {
public:
    static constexpr int kSlaves = 256;  // every value of the address byte

    LineArbiter();

    // Switched off, the link takes the first reply of the right shape (tests).
    void SetOn(bool on) { m_bOn = on; }
    bool IsOn() const { return m_bOn; }

    // One tick has passed.
    void Tick();

    // ---- asking ------------------------------------------------------------
    // Whether this frame may go now as far as its slave is concerned (the
    // line hold is asked apart: Hold). bCommand: a control write.
    bool MaySend(const uint8_t* pFrame, int nLen, bool bCommand) const;
    // Whether a new operation whose frames read (or write) may start on the
    // slave now; false while the scheduler had better serve other drives.
    bool MayStart(int nAddress, bool bWrite) const;
    // Whether the slave owes a write of this register and count (the four
    // bytes after the function code) that was sent within kLateCapTicks.
    bool OwesWrite(int nAddress, const uint8_t* pRegCount) const;
    // The frame went out; its reply is awaited. nReplyLen, nReplyKind: what
    // its reply must look like; nTimeoutTicks: its time-out; nTag: the
    // master's name for it (TakeInDoubt, TakeConfirmed). Returns true when
    // its echo could be an owed write's (same register and count).
    bool Sent(const uint8_t* pFrame, int nLen, int nReplyLen, int nReplyKind, int nTimeoutTicks, uint32_t nTag);
    // The frame never reached the line (the port refused it).
    void NotSent();
    // Ticks the first byte of the slave's reply is waited for: the time-out,
    // or the slave's lateness + 1 once it has been heard to answer later.
    int WaitTicks(int nAddress, int nTimeoutTicks) const;

    // ---- the awaited reply -------------------------------------------------
    // The bytes that ended the awaited request's window (its reply's length
    // reached, or a tick without a new byte). Accepted: the reply lies at
    // Offset(), Length() in them.
    Heard Hear(const uint8_t* pBytes, int nLen);
    // The window ended without a byte: false, a time-out (the request is
    // owed); true, the slave answered with an old answer only: a bad reply.
    bool WindowEnded();
    // Bytes in the window the link ended as a bad reply without hearing
    // them (more than the reply's length, or longer than it may take).
    void Spoilt(const uint8_t* pBytes, int nLen);
    // Bytes that came after the accepted reply, read once the line was quiet.
    AfterReply HearAfter(const uint8_t* pBytes, int nLen);
    // Whether the line has been quiet long enough (nQuietUs since its last
    // byte, at nBaud baud and nBitsPerChar bits a character) for a second
    // frame to have begun: bytes read now are whole frames, an accepted
    // reply has settled.
    bool Quiet(long long nQuietUs, int nBaud, int nBitsPerChar) const;
    // The accepted reply, of an unsure slave, waits one tick more before it
    // is taken.
    bool WaitsATickMore() const;
    // The accepted reply is fresh and its slave sure: it may be taken before
    // the line has been quiet for a second frame's gap (a whole tick lost
    // otherwise when it ends just before one).
    bool TakesUnsettled() const;
    // How far the accepted reply's words may be trusted.
    Trust AcceptedTrust() const { return m_window.trust; }
    // The accepted reply was taken (bStored: its words went somewhere).
    void Taken(bool bStored);
    // The accepted reply is dropped unjudged (the port closed under it).
    void Dropped();
    // Where Hear found the reply in the bytes.
    int Offset() const { return m_window.nOffset; }
    int Length() const { return m_window.nLength; }

    // ---- bytes nobody awaits -----------------------------------------------
    void Unawaited(const uint8_t* pBytes, int nLen);

    // ---- the line hold -----------------------------------------------------
    bool IsHeld() const { return m_bHold; }
    // One tick of the hold, with a frame pending or not; nQuietUs: how long
    // ago the last byte came.
    HoldStep Hold(bool bPending, long long nQuietUs);
    void EndHold();

    // ---- what it found -----------------------------------------------------
    // The tags of requests whose stored words are now in doubt (each once).
    std::vector<uint32_t> TakeInDoubt();
    // The tags of unconfirmed requests whose window has passed with nothing
    // heard against them: their words stand (each once).
    std::vector<uint32_t> TakeConfirmed();
    // The slave of the first frame nobody asked for, once; -1 otherwise.
    int TakeUnaskedNotice();
    // Told again from the next such frame on (the port was opened again).
    void RearmUnaskedNotice() { m_bUnaskedTold = false; }

    // ---- what it knows of a slave (the link, tests, the soak's trace) --------
    int LateTicks(int nAddress) const;
    // Requests of the slave owed now.
    int OwedCount(int nAddress) const;
    // Whether a read to it would be kept back now.
    bool KeepsReadsBack(int nAddress) const;

    // A whole frame's length at p (n bytes there): by its function's rule,
    // else the shortest CRC that holds; 0 when none begins at p.
    static int WholeFrameLength(const uint8_t* p, int n);
    // The length the frame beginning at p will have by its function's rule
    // (a read reply's byte count, a write's echo, an exception), when the n
    // bytes there begin as one of the slaves' replies; 0 otherwise.
    static int FrameLengthByRule(const uint8_t* p, int n);

private:
    // At most one frame goes out a tick: every request sent within
    // kLateCapTicks stays in the books.
    static constexpr int kAskedMax = line_bounds::kLateCapTicks + 1;
    static constexpr int kSeenMax = 4;  // answers a repeat is looked for among
    enum class Ask : uint8_t { Awaited, Answered, Owed, Unconfirmed };
    // A request as its reply can tell it: address, function, register and
    // count (bytes 2-5), and the reply's length and kind.
    struct Key {
        uint8_t nAddress = 0;
        uint8_t nFunction = 0;
        std::array<uint8_t, 4> regCount{};
        int nReplyLen = 0;
        int nReplyKind = REPLY_LENGTH_ONLY;
        bool SameRegisters(const Key& k) const { return nFunction == k.nFunction && regCount == k.regCount; }
    };
    struct Asked {
        Key key;
        int64_t nSentAt = 0;
        int nTimeoutTicks = 0;
        uint32_t nTag = 0;
        Ask state = Ask::Awaited;
        bool bStored = false;     // words of a reply taken for it are stored
        bool bUncertain = false;  // its slave's replies were in question when it went out
        bool bTaken = false;      // a reply was taken for it:
        uint64_t nTakenHash = 0;  // these bytes
    };
    // A frame the slave answered with.
    struct Seen {
        uint64_t nHash = 0;
        int nLen = 0;
        Key key;  // of the request it answered
        int64_t nAt = 0;
    };
    struct Slave {
        std::array<Asked, kAskedMax> asked{};
        int nAsked = 0;  // oldest first
        std::array<Seen, kSeenMax> seen{};
        int nSeen = 0;   // oldest first
        int nLateTicks = 0;
        int nOnTime = 0;   // replies taken on time in a row
        int nMissed = 0;   // requests left unanswered in a row
        int64_t nLastSentAt = INT64_MIN / 2;
        int64_t nTroubleAt = INT64_MIN / 2;  // a late, spoilt, second or unasked frame of it last came
    };
    // A piece of received bytes: a whole frame, or bytes of none.
    struct Piece {
        int nAt = 0;
        int nLen = 0;
        bool bWhole = false;
    };
    // The reply window of the request on the line.
    enum class WindowState : uint8_t {
        Closed,   // no request awaited
        Open,     // awaited: no reply accepted yet
        Replied,  // a reply accepted, not yet taken
    };
    struct Window {
        WindowState state = WindowState::Closed;
        int nSlave = -1;   // the awaited request's slave
        int nIndex = -1;   // and its place in the slave's books
        bool bOldAnswerPassed = false;  // a frame the slave answered with once more came, passed over
        // Replied: the accepted reply.
        Trust trust = Trust::Fresh;
        bool bOthersAnswer = false;  // byte for byte the slave's answer to other registers
        bool bUnsure = false;        // its slave is unsure: it settles a tick longer
        int nOutstanding = -1;       // in doubt: the request whose reply it may be (place in the books)
        uint64_t nHash = 0;
        int64_t nAt = 0;
        int nOffset = 0;
        int nLength = 0;
    };
    // What a whole frame of a slave that its awaited request does not
    // explain is (Explain).
    enum class FrameIs { LateReply, OldAnswer, Unasked };

    static uint64_t Hash(const uint8_t* p, int n);
    static bool Fits(const Key& key, const uint8_t* p, int n);
    static bool IsMasterFunction(uint8_t f);
    // Somewhere in the bytes a frame of the slave begins (its address, then
    // a function code of the master's, or its address as the last byte).
    static bool HoldsFrameStart(const uint8_t* p, int n, uint8_t nAddress);
    // Cuts bytes into whole frames and the bytes between them.
    static std::vector<Piece> Cut(const uint8_t* p, int n);

    Slave& At(int nAddress) { return m_slaves[static_cast<size_t>(nAddress & 0xFF)]; }
    const Slave& At(int nAddress) const { return m_slaves[static_cast<size_t>(nAddress & 0xFF)]; }
    Asked* Awaited();
    // The tick a request's window is over for what it may still bring.
    int64_t WindowEnd(const Slave& s, const Asked& a) const;
    // Sent within kLateCapTicks: a reply is still tied to it.
    bool IsTied(const Asked& a) const;
    // Owed, and still tied to its request.
    bool IsOwed(const Asked& a) const;
    bool OwesOpen(const Slave& s, uint8_t nFunction, const uint8_t* pRegCount) const;
    // Its replies are in question: it has been heard late, or a late,
    // spoilt, second or unasked frame of it came within kLateCapTicks.
    bool IsUncertain(const Slave& s) const;
    // The reply taken for it was a copy, put in doubt: its own reply is
    // still to come.
    static bool ExpectsOwn(const Asked& a);
    // The oldest request of the slave that owes a reply (any with bAnyOwed,
    // else one sent while its replies were in question) or expects its own,
    // tied to its request still, whose reply would look like the reply to a
    // read of this key (other registers): its place in the books, or -1.
    int OutstandingLike(const Slave& s, const Key& key, bool bAnyOwed) const;
    void Forget(Slave& s);
    void Remember(Slave& s, uint64_t nHash, int nLen, const Key& key);
    // The frame repeats one the slave answered with.
    const Seen* RepeatOf(const Slave& s, const uint8_t* p, int n) const;
    // The frame is the last one the slave answered with.
    bool IsLastAnswer(const Slave& s, const uint8_t* p, int n) const;

    // ---- evidence ----
    // A whole frame of the slave its awaited request does not explain: a
    // late reply, an old answer once more, or a frame nobody asked for.
    FrameIs Explain(Slave& s, const uint8_t* p, int n);
    // The frame is the late reply of the oldest owed or unconfirmed request
    // it fits (of the same registers as pOnly when given): answered,
    // lateness learned, the words stored of its shape since in doubt.
    bool AnswerLate(Slave& s, const uint8_t* p, int n, const Key* pOnly = nullptr);
    // Words stored from the slave, of the frame's shape, for requests sent
    // after nSentAfter (and within kLateCapTicks), are in doubt.
    void DoubtStoredLike(Slave& s, const uint8_t* p, int n, int64_t nSentAfter);
    // Spoilt bytes in which a read reply of a slave begins: when that slave
    // owes a read of that reply's length, the words it stored of that shape
    // since may have been taken from that one's late reply (and these bytes
    // may be their own, spoilt): they are in doubt.
    void DoubtForSpoilt(const uint8_t* p, int n);
    // The slave's unconfirmed words are in doubt (a window of it went bad).
    void DoubtUnconfirmed(Slave& s);
    void PutInDoubt(Asked& a);

    // ---- the window ----
    void Accept(const uint8_t* p, int n, int nAt);
    // Closes the awaited request's window, leaving the request in state.
    void CloseWindow(Ask state);
    // The window brought a bad answer (spoilt, a second frame, a frame
    // nobody asked for): the slave's unconfirmed words are in doubt too.
    void CloseBadly(Ask state);
    // What a window that brought only spoilt bytes of the slave leaves.
    static Ask AnsweredBadly(const Slave& s);
    // A reply of its own was taken for a request of this key: earlier
    // unconfirmed requests of the same registers are answered.
    void Supersede(Slave& s, const Key& key);
    void StartHold();

    bool m_bOn = true;
    int64_t m_nNow = 0;
    std::vector<Slave> m_slaves;
    Window m_window;
    // The line hold.
    bool m_bHold = false;
    int m_nHeldTicks = 0;
    int64_t m_nLastSendAt = INT64_MIN / 2;
    int m_nLastTimeoutTicks = line_bounds::kMinTimeoutTicks;
    // Found, not yet taken.
    std::vector<uint32_t> m_inDoubt;
    // Unconfirmed requests whose words wait for their window to pass.
    struct Unconfirmed {
        uint32_t nTag = 0;
        int64_t nAt = 0;  // the tick they are confirmed
    };
    std::vector<Unconfirmed> m_unconfirmed;
    std::vector<uint32_t> m_confirmed;
    int m_nUnasked = -1;
    bool m_bUnaskedTold = false;
};
