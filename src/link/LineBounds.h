// Every wait the Modbus master takes on a faulty line, in one place, with how
// the waits relate. Times are in the link's 50 ms ticks unless named
// otherwise. None of them is open-ended. What a slave owes never holds a
// command back (a control write: run, stop, reset, direction, reference);
// only the line itself does, while it may still be carrying spoilt bytes or
// another device's frame, and for no longer than the bounds below
// (CommandAtMostTicks and StopAtMostTicks sum them).
//
// A request's own wait (LineArbiter, Tab1Core):
//  - its time-out: the first byte of its reply is waited for kMinTimeoutTicks,
//    or longer when the frame itself takes long on the wire
//    (Tab1Core::TimeoutTicks); for a slave whose replies have been heard to
//    come late, for its learned lateness + 1 tick (LineArbiter::WaitTicks).
//    A time-out alone teaches nothing: silence is no evidence.
//  - its settling: an accepted reply is taken once no byte has come for
//    kSecondFrameChars characters + kSecondFrameSpareUs, reckoned from when
//    its last byte arrived (a second frame of the slave would have begun by
//    then): at most one tick; from a slave heard late one tick more, unless a
//    command waits for that drive. A fresh reply of a sure slave with no byte
//    after it is taken at once (a frame of it still to come has the block
//    read again).
//  - a frame still arriving on the line: the next frame, a command too,
//    waits for it to end, at most kHoldLimitTicks (a line that never falls
//    quiet).
//
// What a slave owes. A request whose window ended without its reply is owed:
// the reply may still come. It is tied to its request for at most
// kLateCapTicks; no lateness larger than that is ever learned. Meanwhile:
//  - a read to that slave is kept back until the owed read's window has
//    passed: max(2 x its time-out, lateness + 1) after it was sent. As the
//    owed read itself was waited for max(time-out, lateness + 1), a read is
//    kept back at most KeptBackAtMost(time-out, lateness) <= kLateCapTicks + 1
//    after its slave's last time-out: for a slave never heard late, one
//    time-out more, as the whole line was held before each slave had books;
//    its read waits for that at its visit. A slave heard late is passed over
//    instead and the others are served; a command for a drive whose read
//    waits goes first.
//  - a write is never kept back for an owed read (its reply carries another
//    function code). A parameter write is kept back like a read while a write
//    of the same register and count is owed (its echo would be the same);
//    a command is not: it goes, and when its echo is taken the command word
//    is written once more, once the slave owes no such write.
//  - a drive that left its last kSilentAfter requests unanswered starts a new
//    read operation at most every kSilentBackoffTicks (the scheduler passes
//    over it and serves the others); an operation already running, and every
//    command, goes on at once.
//
// The whole line. After spoilt bytes (a bad reply, or a second frame that
// makes an accepted reply bad) every frame, a command too, is held until
// twice the time-out has passed since the send and no byte has come for one
// time-out: the rest of a spoilt frame may still be on the wire. A line that
// never falls quiet ends the held frame as a time-out unsent after
// kHoldLimitTicks.
//
// The run watchdog (Supervision, on the frame's 100 ms tick) withdraws a run
// the drive does not report within its grace (Supervision::kRunGraceMs),
// counted from the first status read the drive answered after the run write
// went out. So no wait above can run it out: while the line cannot ask, it
// does not count.
#pragma once

namespace line_bounds {

inline constexpr int kTickMs = 50;
inline constexpr int kMinTimeoutTicks = 3;
inline constexpr int kLateCapTicks = 40;         // 2 s
inline constexpr int kForgetLateAfter = 50;      // replies on time in a row make a late slave on time again
inline constexpr int kHoldLimitTicks = 20;       // 1 s
inline constexpr int kSilentAfter = 2;           // requests left unanswered in a row
inline constexpr int kSilentBackoffTicks = kLateCapTicks;
inline constexpr int kSecondFrameChars = 5;      // 3.5 characters of silence, the frame's first, rounded up
inline constexpr int kSecondFrameSpareUs = 1000;

// A bound on how long a read is kept back for what its slave owes, counted
// from the owed request's time-out (nLateTicks: the slave's learned
// lateness, 0 if none): the keep-back ends max(2 x time-out, lateness + 1)
// after the send, the time-out came max(time-out, lateness + 1) after it.
constexpr int KeptBackAtMost(int nTimeoutTicks, int nLateTicks)
{
    return nTimeoutTicks > nLateTicks + 1 ? nTimeoutTicks : nLateTicks + 1;
}

// The line held after spoilt bytes, counted from the send of the request
// they answered: twice its time-out (nTimeoutTicks), and one time-out quiet
// after the last byte, which came within the reply's window at the latest.
constexpr int HoldAtMostTicks(int nTimeoutTicks)
{
    return 3 * nTimeoutTicks - 1;
}

// The ticks from the user's action to a command's frame on the wire, for
// the drive whose visit comes next, on a line that spoils nothing: the
// transaction on the line ends (its time-out at the latest; for a slave
// heard late, nTimeoutTicks is its wait, lateness + 1), the idle visit
// turns the change into a write, and the write goes in the next tick. A
// read the drive's slave keeps back gives way to it.
constexpr int CommandAtMostTicks(int nTimeoutTicks)
{
    return nTimeoutTicks + 1;
}

// A reply made bad without holding the line (a frame nobody asked for came
// with it) is asked for again in the next tick and answered in the one
// after: a command for its drive waits that much more.
inline constexpr int kAskAgainTicks = 2;

// The worst a command waits when the transaction on the line is spoilt: the
// line hold, then the request it held, and the command's own turn.
constexpr int StopAtMostTicks(int nTimeoutTicks)
{
    return HoldAtMostTicks(nTimeoutTicks) + CommandAtMostTicks(nTimeoutTicks);
}

static_assert(KeptBackAtMost(kMinTimeoutTicks, 0) == kMinTimeoutTicks);
static_assert(KeptBackAtMost(kMinTimeoutTicks, kLateCapTicks) == kLateCapTicks + 1);
static_assert(kHoldLimitTicks * kTickMs <= 1000, "a babbling line holds a frame for a second at most");
static_assert(kSilentBackoffTicks <= kLateCapTicks, "a silent drive is asked at least as often as a reply is tied");
static_assert(HoldAtMostTicks(kMinTimeoutTicks) < kHoldLimitTicks, "the hold after spoilt bytes ends before a frame is dropped");

}  // namespace line_bounds
