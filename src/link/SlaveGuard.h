// What the link knows of each slave's replies, so that no reply is ever taken
// for the answer to another request. A read reply does not say which
// registers it holds: only its slave address ties it to a request, so a reply
// that comes late, or twice, could otherwise be stored as the answer to the
// next request to the same drive.
//
// Each slave address is in one of three states:
//  - Clear: no reply of it that nobody awaits may still come. Any frame may
//    go to it.
//  - Owed: a frame sent to it has not been answered (it timed out, or the bad
//    reply that ended it was not the slave's own), so the reply may still
//    come; or the slave's replies have been seen to come late, and less than
//    that lateness has passed since the last frame went to it (a reply to an
//    earlier sending may still follow the one taken). Left for Settling when
//    bytes of the slave come, or for Clear once it owes nothing and its
//    lateness has passed; after kOwedTicks an unanswered frame is taken as
//    never answered.
//  - Settling: bytes of the slave came when nothing of it was awaited (a late
//    reply, a second frame after an accepted one). Left for Clear once the
//    slave has been quiet for as long as its replies have been seen to come
//    late (at least one tick); more of its bytes start the quiet again.
// While a slave is Settling only the frame last sent to it may go to it once
// more (any reply to that frame holds the right values). While it is Owed, a
// write may go too when no owed write has its register and count (a write's
// reply echoes them); a read may not (a read reply says only its length, an
// exception reply not even that, and a drive may send its last read reply
// again after any request). The scheduler starts no operation on a drive
// whose owed replies could pass for the operation's, and serves the other
// drives meanwhile.
//
// Learned per slave: how late its bytes have come after the frame they may
// answer (capped at kLateCapTicks); its replies are waited for that long from
// then on, so a drive that always answers late works, slowly. A slave that
// answers kForgetAfter requests in a row on time is taken to be on time again.
//
// Everything is counted in the link's ticks (Tick, once at the end of each).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

enum class SlaveState {
    Clear,
    Owed,
    Settling,
};

class SlaveGuard {
public:
    static constexpr int kSlaves = 256;      // every value of the address byte
    static constexpr int kLateCapTicks = 40;  // 2 s: the latest a reply is waited for
    static constexpr int kOwedTicks = kLateCapTicks;
    static constexpr int kFrameMax = 32;  // the longest request frame
    static constexpr int kOwedFramesMax = 4;  // owed frames told apart; beyond, any frame may be owed
    static constexpr int kForgetAfter = 50;

    // One tick has passed.
    void Tick();

    // The state of a slave (Clear for an address never sent to).
    SlaveState State(int nAddress) const;
    // Whether this frame may go out now: its slave is Clear, or the frame is
    // the one last sent to it, or (Owed) no owed reply could pass for its.
    bool MaySend(const uint8_t* pFrame, int nLen) const;
    // Whether a new operation whose frames use this function (0x03 or 0x10)
    // may start: its slave is Clear; or, for writes, Owed no write.
    bool MayStart(int nAddress, uint8_t nFunction) const;
    // Ticks a reply of the slave is waited for: nBase, or more once the
    // slave's replies have been seen to come later than that.
    int WaitTicks(int nAddress, int nBase) const;
    // How late the slave's bytes have been seen to come (0: never).
    int LateTicks(int nAddress) const;
    // Frames sent to the slave and not answered yet.
    int OwedCount(int nAddress) const;

    // A frame went out to its slave (byte 0); it owes the answer.
    void Sent(const uint8_t* pFrame, int nLen);
    // The slave answered the frame awaited from it (accepted or not), or the
    // frame never reached the line (the port failed to write it).
    void Answered(int nAddress);
    // Its reply was accepted, on time or late. kForgetAfter replies on time
    // in a row, and nothing out of turn, and what was learned is forgotten.
    void Accepted(int nAddress, bool bOnTime);
    // Bytes came that nothing awaited. They are the slave's when they begin
    // as its frames do (its address, then a function code the master uses,
    // or the address alone); returns that slave, or -1 (noise).
    int OutOfTurn(const uint8_t* pBytes, int nLen);


private:
    static constexpr int64_t kNever = INT64_MIN / 2;
    struct Slave {
        int nOwed = 0;               // frames sent and not answered yet (HasUnanswered)
        int64_t nSentAt = kNever;    // tick the last frame went out
        int64_t nOwedSince = kNever; // tick the oldest unanswered frame went out
        int64_t nSeenAt = kNever;    // tick its bytes last came out of turn
        int nLateTicks = 0;          // learned: how late its bytes have come
        int nOnTime = 0;             // replies accepted on time since, in a row
        std::array<uint8_t, kFrameMax> frame{};  // the frame last sent
        int nFrameLen = 0;
        // The frames sent since it last owed nothing (at most kOwedFramesMax).
        std::array<std::array<uint8_t, 6>, kOwedFramesMax> owed{};
        int nOwedFrames = 0;
    };
    static bool IsAddress(int nAddress) { return nAddress >= 0 && nAddress < kSlaves; }
    int SettleTicks(const Slave& s) const;
    // A frame sent to it is unanswered, and not yet taken as never answered.
    bool HasUnanswered(const Slave& s) const;
    // Its replies have come late, and less than that has passed since its last frame.
    bool InLateWindow(const Slave& s) const;
    bool IsOwed(const Slave& s) const;
    // Whether an owed frame is a write to this register and count (the four
    // bytes after the function code), or to any when null.
    static bool OwesWrite(const Slave& s, const uint8_t* pRegisterAndCount);

    int64_t m_nNow = 0;
    std::array<Slave, kSlaves> m_slaves{};
};
