#include "link/SlaveGuard.h"

#include <algorithm>
#include <cstring>

namespace {

// Function codes of the frames the master sends, and of their exception replies.
bool IsMasterFunction(uint8_t f)
{
    return f == 0x03 || f == 0x10 || f == 0x83 || f == 0x90;
}

bool SameBytes(const uint8_t* a, int na, const uint8_t* b, int nb)
{
    return na == nb && (na == 0 || std::memcmp(a, b, static_cast<size_t>(na)) == 0);
}

}  // namespace

void SlaveGuard::Tick()
{
    ++m_nNow;
}

bool SlaveGuard::HasUnanswered(const Slave& s) const
{
    // A slave silent for kOwedTicks after the last frame went to it did not
    // answer: nothing of it is on its way.
    return s.nOwed > 0 && m_nNow - s.nSentAt < kOwedTicks;
}

bool SlaveGuard::InLateWindow(const Slave& s) const
{
    return s.nLateTicks > 0 && m_nNow - s.nSentAt < s.nLateTicks;
}

bool SlaveGuard::IsOwed(const Slave& s) const
{
    return HasUnanswered(s) || InLateWindow(s);
}

bool SlaveGuard::OwesWrite(const Slave& s, const uint8_t* pRegisterAndCount)
{
    // A write's reply echoes its register and count: only an owed write to
    // the same ones could pass for it.
    for (int i = 0; i < s.nOwedFrames; ++i) {
        const std::array<uint8_t, 6>& owed = s.owed[static_cast<size_t>(i)];
        if (owed[1] != 0x10)
            continue;
        if (pRegisterAndCount == nullptr || std::memcmp(owed.data() + 2, pRegisterAndCount, 4) == 0)
            return true;
    }
    return false;
}

int SlaveGuard::SettleTicks(const Slave& s) const
{
    return std::max(1, s.nLateTicks);
}

SlaveState SlaveGuard::State(int nAddress) const
{
    if (!IsAddress(nAddress))
        return SlaveState::Clear;
    const Slave& s = m_slaves[static_cast<size_t>(nAddress)];
    if (m_nNow - s.nSeenAt < SettleTicks(s))
        return SlaveState::Settling;
    if (IsOwed(s))
        return SlaveState::Owed;
    return SlaveState::Clear;
}

bool SlaveGuard::MaySend(const uint8_t* pFrame, int nLen) const
{
    const SlaveState state = nLen > 0 ? State(pFrame[0]) : SlaveState::Clear;
    if (state == SlaveState::Clear)
        return true;
    const Slave& s = m_slaves[pFrame[0]];
    if (SameBytes(pFrame, nLen, s.frame.data(), s.nFrameLen))
        return true;
    // Owed (so at least one frame is): a read reply says only its length, and
    // a drive may send its last read reply again after any request, so any
    // owed frame may bring one that passes for a read's.
    if (state == SlaveState::Settling || nLen < 6 || pFrame[1] != 0x10 || s.nOwedFrames > kOwedFramesMax)
        return false;
    return !OwesWrite(s, pFrame + 2);
}

bool SlaveGuard::MayStart(int nAddress, uint8_t nFunction) const
{
    const SlaveState state = State(nAddress);
    if (state == SlaveState::Clear)
        return true;
    // As for MaySend; the operation's registers are not known yet.
    const Slave& s = m_slaves[static_cast<size_t>(nAddress)];
    if (state == SlaveState::Settling || nFunction != 0x10 || s.nOwedFrames > kOwedFramesMax)
        return false;
    return !OwesWrite(s, nullptr);
}

int SlaveGuard::WaitTicks(int nAddress, int nBase) const
{
    return std::max(nBase, LateTicks(nAddress) + 1);
}

int SlaveGuard::OwedCount(int nAddress) const
{
    if (!IsAddress(nAddress))
        return 0;
    const Slave& s = m_slaves[static_cast<size_t>(nAddress)];
    return HasUnanswered(s) ? s.nOwed : 0;
}

int SlaveGuard::LateTicks(int nAddress) const
{
    return IsAddress(nAddress) ? m_slaves[static_cast<size_t>(nAddress)].nLateTicks : 0;
}

void SlaveGuard::Sent(const uint8_t* pFrame, int nLen)
{
    if (nLen <= 0 || nLen > kFrameMax)
        return;
    Slave& s = m_slaves[pFrame[0]];
    // The owed frames are those sent since it last was owed nothing.
    if (!IsOwed(s))
        s.nOwedFrames = 0;
    if (!HasUnanswered(s)) {
        s.nOwed = 0;
        s.nOwedSince = m_nNow;
    }
    ++s.nOwed;
    if (nLen < 6)
        s.nOwedFrames = kOwedFramesMax + 1;  // told apart by nothing
    else if (s.nOwedFrames < kOwedFramesMax)
        std::memcpy(s.owed[static_cast<size_t>(s.nOwedFrames++)].data(), pFrame, 6);
    else
        s.nOwedFrames = kOwedFramesMax + 1;  // more than the list holds: any frame may be owed
    s.nSentAt = m_nNow;
    std::memcpy(s.frame.data(), pFrame, static_cast<size_t>(nLen));
    s.nFrameLen = nLen;
}

void SlaveGuard::Answered(int nAddress)
{
    if (!IsAddress(nAddress))
        return;
    Slave& s = m_slaves[static_cast<size_t>(nAddress)];
    s.nOwed = std::max(0, s.nOwed - 1);
}

void SlaveGuard::Accepted(int nAddress, bool bOnTime)
{
    if (!IsAddress(nAddress))
        return;
    Answered(nAddress);
    Slave& s = m_slaves[static_cast<size_t>(nAddress)];
    s.nOnTime = bOnTime ? s.nOnTime + 1 : 0;
    if (s.nOnTime >= kForgetAfter) {
        s.nLateTicks = 0;
        s.nOnTime = 0;
    }
}

int SlaveGuard::OutOfTurn(const uint8_t* pBytes, int nLen)
{
    if (nLen <= 0 || (nLen >= 2 && !IsMasterFunction(pBytes[1])))
        return -1;
    Slave& s = m_slaves[pBytes[0]];
    if (s.nSentAt == kNever)
        return -1;  // never asked: not a slave the master talks to
    // How late: from the oldest frame it still owed an answer to, or, when it
    // owed none, from the last frame (a second frame soon after its reply).
    // Of a slave known to answer late or twice, a frame out of turn may be
    // one more of an answer already taken: it answers nothing more.
    const bool bAnswers = s.nLateTicks == 0;
    const bool bUnanswered = HasUnanswered(s);
    const int64_t since = m_nNow - (bUnanswered ? s.nOwedSince : s.nSentAt);
    if (bUnanswered || since <= kLateCapTicks)
        s.nLateTicks = std::max(s.nLateTicks, static_cast<int>(std::min<int64_t>(since, kLateCapTicks)));
    if (bAnswers)
        s.nOwed = std::max(0, s.nOwed - 1);
    s.nSeenAt = m_nNow;
    s.nOnTime = 0;
    return pBytes[0];
}
