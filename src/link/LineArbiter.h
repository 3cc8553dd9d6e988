// Which frame on the wire answers which request, and when a slave may be
// asked. A read reply says only which slave sends it and how long it is, so a
// reply that comes late, or twice, or a slave's earlier reply sent once more,
// could be stored as the answer to another request. The arbiter keeps the
// books that tell them apart; the link (Tab1Core) moves the bytes and asks it,
// the scheduler asks it before it starts an operation. Its bounds, and how
// they relate to the time-outs and the run watchdog, are in LineBounds.h.
//
// The books, per slave address:
//  - its recent requests (kept kLateCapTicks), each in one of four states:
//      Awaited   sent, its reply window open (one at a time on the line);
//      Answered  a reply of it was taken, or a spoilt frame of it came in
//                its window (a slave never seen late answered, badly), or
//                its late reply came since;
//      Owed      its window ended with no reply of the slave (silent; only
//                noise in which no frame of it begins; a spoilt frame from a
//                slave seen late; another slave's frame; or only another
//                request's answer once more): its reply may still come, late;
//      Doubtful  the reply taken for it was byte for byte the slave's answer
//                to another request (other registers): stored, as two blocks
//                may hold the same words, but unconfirmed until its window
//                has passed with the slave clean (TakeConfirmed), or, from a
//                slave that is unsure or was in trouble within kLateCapTicks
//                before (a late, spoilt, missing or unasked frame), suspect
//                at once; its own
//                reply may still come: while the request is remembered, its
//                words are suspect once that comes, or once a window of the
//                slave is answered badly (the reply may have been lost in it);
//                answered once its registers are read again and answered
//                with words of their own;
//  - the last frames it answered with (however long ago: a drive may send
//    its last reply again at any time), to know a frame sent once more;
//  - how late its replies have been seen to come (learned only from a whole
//    frame of it that answers one of its owed or doubtful requests), and how
//    many requests in a row it left unanswered.
//
// A slave is unsure while its replies have been seen to come late, while it
// owes a reply that would look like the awaited one's, or when the awaited
// frame went before without a reply taken (the first sending's may follow).
//
// What a whole frame of a slave (its CRC holds) is, in this order:
//  1. in a request's window, of the request's shape (address, function or
//     exception, length, byte count or echo): its reply, accepted; taken once
//     it has settled: no byte since for as long as a second frame would take
//     to begin, and from an unsure slave one tick more; a fresh reply (one
//     that repeats no other request's answer) from a slave that is sure, as
//     soon as no byte has followed it (TakesUnsettled): a frame of it that
//     still comes is one nobody asked for (4.). Before it is taken, a
//     second frame of the slave that is the same bytes (which may also answer
//     an owed request of the same registers, late), or an owed request's late
//     reply of another shape, or (after a reply that repeats nothing) the
//     slave's last answer once more, as a repeater sends it, leaves it
//     standing; another frame of its shape (either may be a stray copy)
//     makes it bad: neither is taken, the line is held and the request goes
//     again; so does a frame of it nobody asked for (it may be its own
//     reply, spoilt, after a copy of an old one), but the line is not held:
//     nothing more of it is on its way.
//     Taken in doubt (AcceptedInDoubt: its words are not stored, what it
//     would have brought is read again): one that fits a silently owed
//     request of other registers (taken as that one's late reply); from an
//     unsure slave, one that fits a doubtful request of other registers; and,
//     from a slave that owes a reply of its shape, one that repeats another
//     request's answer.
//  2. the late reply of one of its owed or doubtful requests (of that
//     request's shape): the oldest such is answered; the slave's lateness is
//     learned from it (at most kLateCapTicks); the block stored for a
//     doubtful one, and every block stored since from that slave, is
//     suspect (TakeSuspects), as its replies may have been taken one request
//     early.
//     A frame the slave answered with once more, or the bytes taken for a
//     doubtful request once more, is not its own reply.
//  3. a repeat: byte for byte a frame it answered with. The same answer once
//     more: it changes nothing; in a request's window it is passed over
//     while the wait goes on (a window that brings nothing else was answered
//     badly: the request goes again, and its own reply is still owed).
//  4. anything else: a frame no request of ours asked for (another master on
//     the line, or a slave's own second frame). It teaches nothing and holds
//     nothing back; the first one is told once (TakeUnaskedNotice), and every
//     block of its shape stored from that slave within kLateCapTicks is
//     suspect. In a request's window, it is the slave's answer, bad: the
//     request goes again at once, as nothing more of it is on its way.
// Other bytes in a request's window (no whole frame, or another slave's late
// reply or answer once more) are its answer, spoilt: a bad reply, and the
// line goes on after the normal hold (when no frame of the slave begins in
// them, its own reply is still owed, for no longer than that hold lasts).
// Bytes of no whole frame outside any window are noise: passed over.
//
// When a slave may be asked:
//  - a read, not while it owes a read whose window has not passed (twice its
//    time-out for a slave never seen late, its lateness + 1 tick otherwise);
//  - a command (a control write), always; when its echo could be an owed
//    write's, Sent says so, and once its reply is taken the scheduler writes
//    the command word once more when the slave owes no such write (OwesWrite);
//  - another write, not while a write of the same register and count is owed
//    and its window has not passed;
//  - a new read operation on a drive that left its last kSilentAfter requests
//    unanswered, not before kSilentBackoffTicks since it was last asked.
// The line itself (all slaves) is held after spoilt bytes: until twice the
// sent frame's time-out has passed and no byte has come for one time-out;
// a frame held kHoldLimitTicks ends as a time-out unsent.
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
    Bad,       // spoilt, or another slave's: a bad reply; the line is held
};

// What bytes after an accepted reply, before it is taken, make of it.
enum class AfterReply {
    Stands,    // nothing of its slave, or the same answer again
    Bad,       // a second frame: neither is taken; the line is held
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
    // slave now.
    bool MayStart(int nAddress, bool bWrite) const;
    // Whether the slave owes a write of this register and count (the four
    // bytes after the function code) that was sent within kLateCapTicks.
    bool OwesWrite(int nAddress, const uint8_t* pRegCount) const;
    // The frame went out; its reply is awaited. nReplyLen, nReplyKind: what
    // its reply must look like; nTimeoutTicks: its time-out; nTag: the
    // master's name for it (TakeSuspects). Returns true when its echo could
    // be an owed write's (same register and count).
    bool Sent(const uint8_t* pFrame, int nLen, int nReplyLen, int nReplyKind, int nTimeoutTicks, uint32_t nTag);
    // The frame never reached the line (the port refused it).
    void NotSent();
    // Ticks the first byte of the slave's reply is waited for: the time-out,
    // or the slave's lateness + 1 once it has been seen to answer later.
    int WaitTicks(int nAddress, int nTimeoutTicks) const;

    // ---- the awaited reply -------------------------------------------------
    // The bytes that ended the awaited request's window (its reply's length
    // reached, or a tick without a new byte). Accepted: the reply lies at
    // Offset(), Length() in them.
    Heard Hear(const uint8_t* pBytes, int nLen);
    // The window ended without a byte: false, a time-out (the request is
    // owed); true, the slave answered with a repeat only: a bad reply.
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
    // The accepted reply, of a slave whose replies come late or that owes
    // one, waits one tick more before it is taken.
    bool WaitsATickMore() const;
    // The accepted reply repeats no other request's answer and its slave is
    // sure: it may be taken before the line has been quiet for a second
    // frame's gap (a whole tick lost otherwise when it ends just before one).
    bool TakesUnsettled() const;
    // The accepted reply was taken (bStored: its words went somewhere).
    void Taken(bool bStored);
    // The accepted reply is dropped unjudged (the port closed under it).
    void Dropped();
    // The accepted reply could be an owed request's (other registers): its
    // words must not be stored.
    bool AcceptedInDoubt() const { return m_bAccepted && m_bInDoubt; }
    // The accepted reply repeats the slave's answer to another request: its
    // words are stored unconfirmed (TakeConfirmed names them later).
    bool AcceptedDoubtful() const { return m_bAccepted && !m_bInDoubt && m_bOthersAnswer; }
    // Where Hear found the reply in the bytes.
    int Offset() const { return m_nOffset; }
    int Length() const { return m_nLength; }

    // ---- bytes nobody awaits -----------------------------------------------
    void Unawaited(const uint8_t* pBytes, int nLen);

    // ---- the line hold -----------------------------------------------------
    bool IsHeld() const { return m_bHold; }
    // One tick of the hold, with a frame pending or not; nQuietUs: how long
    // ago the last byte came.
    HoldStep Hold(bool bPending, long long nQuietUs);
    void EndHold();

    // ---- what it found -----------------------------------------------------
    // The tags of requests whose stored replies are now in doubt (each once).
    std::vector<uint32_t> TakeSuspects();
    // The tags of doubtful requests whose window has passed without their
    // own reply, the slave clean since: their words stand (each once).
    std::vector<uint32_t> TakeConfirmed();
    // The slave of the first frame nobody asked for, once; -1 otherwise.
    int TakeUnaskedNotice();
    // Told again from the next such frame on (the port was opened again).
    void RearmUnaskedNotice() { m_bUnaskedTold = false; }

    // ---- what it knows of a slave (tests, the soak's trace) ------------------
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
    static constexpr int kAskedMax = 8;
    static constexpr int kSeenMax = 4;  // answers a repeat is looked for among
    enum class Ask : uint8_t { Awaited, Answered, Owed, Doubtful };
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
        bool bStored = false;
        bool bSilent = false;  // owed: no frame of the slave came in its window
        bool bTaken = false;   // a reply was taken for it
        uint64_t nTakenHash = 0;  // ... of these bytes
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
        int64_t nTroubleAt = INT64_MIN / 2;  // its last late, spoilt, missing or unasked frame
    };
    // A piece of received bytes: a whole frame, or bytes of none.
    struct Piece {
        int nAt = 0;
        int nLen = 0;
        bool bWhole = false;
    };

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
    // Owed, and still tied to its request (sent within kLateCapTicks).
    bool IsOwed(const Asked& a) const;
    bool OwesOpen(const Slave& s, uint8_t nFunction, const uint8_t* pRegCount) const;
    // It owes a reply (tied to its request still) that could look like the
    // reply to a request of this key.
    bool OwesLike(const Slave& s, const Key& key) const;
    // What a window that brought only spoilt bytes, or others' frames, leaves.
    static Ask AnsweredBadly(const Slave& s, bool bOthersOnly);
    void Forget(Slave& s);
    void Remember(Slave& s, uint64_t nHash, int nLen, const Key& key);
    // The frame repeats one the slave answered with.
    const Seen* RepeatOf(const Slave& s, const uint8_t* p, int n) const;
    // The frame is the last one the slave answered with.
    bool IsLastAnswer(const Slave& s, const uint8_t* p, int n) const;
    // The frame is an owed (or doubtful) request's late reply: answered,
    // lateness learned, later stored blocks suspect. False when it answers
    // none; with pOtherThan (in that request's window), only one of other
    // registers, and a doubtful one only with bDoubtfulToo.
    bool AnswerLate(Slave& s, const uint8_t* p, int n, const Key* pOtherThan = nullptr, bool bDoubtfulToo = false);
    // A whole frame nobody awaited: false when no request of ours asked
    // for it (neither a late reply nor an answer once more).
    bool NoteFrame(const uint8_t* p, int n);
    void SuspectAfter(Slave& s, int64_t nSentAfter);
    // Its stored reply is in doubt (told by TakeSuspects).
    void Suspect(Asked& a);
    void CloseWindow(Ask state, bool bSilent = false);
    // A reply of its own was taken for a request of this key: earlier
    // doubtful requests of the same registers are answered.
    void Supersede(Slave& s, const Key& key);
    // The window brought a bad answer (spoilt, a second frame, a frame
    // nobody asked for): the slave's doubtful words are suspect too.
    void CloseBadly(Ask state, bool bSilent = false);
    void Accept(const uint8_t* p, int n, int nAt);
    void StartHold();

    bool m_bOn = true;
    int64_t m_nNow = 0;
    std::vector<Slave> m_slaves;
    // The window open, if any.
    int m_nAwaited = -1;         // its slave
    int m_nAwaitedIndex = -1;    // its request in the slave's books
    bool m_bRepeatPassed = false;  // a repeat came in it and was passed over
    bool m_bResent = false;        // its frame went before and brought no reply taken
    // The accepted reply, until taken.
    bool m_bAccepted = false;
    bool m_bOthersAnswer = false;  // it repeats an answer of its slave to another request (other registers)
    bool m_bInDoubt = false;       // it could be the late reply of an owed request (other registers)
    bool m_bSettleLonger = false;  // its slave answers late or owes a reply: it waits a tick more
    uint64_t m_nAcceptedHash = 0;
    int m_nAcceptedLen = 0;
    int64_t m_nAcceptedAt = 0;
    int m_nOffset = 0;
    int m_nLength = 0;
    // The line hold.
    bool m_bHold = false;
    int m_nHeldTicks = 0;
    int64_t m_nLastSendAt = INT64_MIN / 2;
    int m_nLastTimeoutTicks = line_bounds::kMinTimeoutTicks;
    // Found, not yet taken.
    std::vector<uint32_t> m_suspects;
    // Doubtful requests whose words wait for their window to pass.
    struct Unconfirmed {
        uint32_t nTag = 0;
        int64_t nAt = 0;  // the tick they are confirmed
    };
    std::vector<Unconfirmed> m_unconfirmed;
    std::vector<uint32_t> m_confirmed;
    int m_nUnasked = -1;
    bool m_bUnaskedTold = false;
};
