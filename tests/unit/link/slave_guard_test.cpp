// The slave guard on its own: what each slave owes, what may go to it, and
// what is learned of its lateness, tick by tick.
#include <gtest/gtest.h>

#include <vector>

#include "link/SlaveGuard.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Frames to slave 5 (the CRC plays no part here).
const Bytes kReadMonitor = {5, 0x03, 0x32, 0x10, 0x00, 0x0B, 0, 0};
const Bytes kReadF0 = {5, 0x03, 0x00, 0x00, 0x00, 0x0D, 0, 0};
const Bytes kWriteControl = {5, 0x10, 0x32, 0x00, 0x00, 0x04, 8, 0, 1, 0, 2, 0, 3, 0, 4, 0, 0};
const Bytes kWriteControlOther = {5, 0x10, 0x32, 0x00, 0x00, 0x04, 8, 0, 9, 0, 9, 0, 9, 0, 9, 0, 0};
const Bytes kWriteF0 = {5, 0x10, 0x00, 0x02, 0x00, 0x01, 2, 0, 7, 0, 0};
const Bytes kReplyOf5 = {5, 0x03, 0x02, 0x00, 0x01, 0, 0};

struct Guard {
    SlaveGuard g;
    void Send(const Bytes& f) { g.Sent(f.data(), static_cast<int>(f.size())); }
    bool May(const Bytes& f) const { return g.MaySend(f.data(), static_cast<int>(f.size())); }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            g.Tick();
    }
    int Stray(const Bytes& b) { return g.OutOfTurn(b.data(), static_cast<int>(b.size())); }
};

}  // namespace

TEST(SlaveGuard, AnsweredSlaveIsClear)
{
    Guard s;
    s.Send(kReadMonitor);
    EXPECT_EQ(s.g.State(5), SlaveState::Owed) << "while its reply is awaited";
    s.Ticks(1);
    s.g.Accepted(5, true);
    EXPECT_EQ(s.g.State(5), SlaveState::Clear);
    EXPECT_TRUE(s.May(kReadF0));
    EXPECT_EQ(s.g.WaitTicks(5, 3), 3);
    EXPECT_EQ(s.g.State(6), SlaveState::Clear) << "never asked";
}

TEST(SlaveGuard, UnansweredReadIsOwedTwoSeconds)
{
    Guard s;
    s.Send(kReadMonitor);
    s.Ticks(3);  // timed out
    EXPECT_EQ(s.g.State(5), SlaveState::Owed);
    EXPECT_TRUE(s.May(kReadMonitor)) << "the same frame: any reply holds its values";
    EXPECT_FALSE(s.May(kReadF0)) << "another read: the owed reply could pass for its";
    EXPECT_TRUE(s.May(kWriteControl)) << "a write's reply echoes its register";
    EXPECT_FALSE(s.g.MayStart(5, 0x03));
    EXPECT_TRUE(s.g.MayStart(5, 0x10));
    s.Ticks(SlaveGuard::kOwedTicks - 4);
    EXPECT_EQ(s.g.State(5), SlaveState::Owed);
    s.Ticks(1);
    EXPECT_EQ(s.g.State(5), SlaveState::Clear) << "2 s after it went out: it never answered";
    EXPECT_EQ(s.g.LateTicks(5), 0);
}

TEST(SlaveGuard, UnansweredWriteKeepsReadsAndItsOwnRegisters)
{
    // A drive may send its last read reply again after any request, so no
    // read goes while a write is owed; a write to other registers may.
    Guard s;
    s.Send(kWriteControl);
    s.Ticks(3);
    EXPECT_TRUE(s.May(kWriteControl));
    EXPECT_FALSE(s.May(kWriteControlOther)) << "the same register and count: the same echo";
    EXPECT_TRUE(s.May(kWriteF0));
    EXPECT_FALSE(s.May(kReadMonitor));
    EXPECT_FALSE(s.g.MayStart(5, 0x10));
    EXPECT_FALSE(s.g.MayStart(5, 0x03));
}

TEST(SlaveGuard, LateReplyIsLearnedAndSettles)
{
    Guard s;
    s.Send(kReadMonitor);
    s.Ticks(8);
    EXPECT_EQ(s.Stray(kReplyOf5), 5);
    EXPECT_EQ(s.g.LateTicks(5), 8);
    EXPECT_EQ(s.g.State(5), SlaveState::Settling);
    EXPECT_FALSE(s.May(kWriteControl)) << "settling: nothing but the frame last sent";
    EXPECT_TRUE(s.May(kReadMonitor));
    EXPECT_EQ(s.g.WaitTicks(5, 3), 9) << "its replies are waited for that long from now on";
    s.Ticks(7);
    EXPECT_EQ(s.g.State(5), SlaveState::Settling);
    s.Ticks(1);
    EXPECT_EQ(s.g.State(5), SlaveState::Clear) << "quiet as long as it was late";
    // More of its bytes start the quiet again.
    s.Stray(kReplyOf5);
    EXPECT_EQ(s.g.State(5), SlaveState::Settling);
}

TEST(SlaveGuard, LateSlaveOwesItsFramesForItsLateness)
{
    // A slave known to answer 10 ticks late: a reply taken at once may be
    // followed by an earlier sending's, so other reads wait 10 ticks.
    Guard s;
    s.Send(kReadMonitor);
    s.Ticks(10);
    s.Stray(kReplyOf5);
    s.Ticks(10);
    ASSERT_EQ(s.g.State(5), SlaveState::Clear);
    s.Send(kReadMonitor);
    s.Ticks(1);
    s.g.Accepted(5, true);
    EXPECT_EQ(s.g.State(5), SlaveState::Owed);
    EXPECT_FALSE(s.May(kReadF0));
    s.Ticks(9);
    EXPECT_EQ(s.g.State(5), SlaveState::Clear);
    EXPECT_TRUE(s.May(kReadF0));
}

TEST(SlaveGuard, ManyRepliesOnTimeForgetTheLateness)
{
    Guard s;
    s.Send(kReadMonitor);
    s.Ticks(6);
    s.Stray(kReplyOf5);
    ASSERT_EQ(s.g.LateTicks(5), 6);
    for (int i = 0; i < SlaveGuard::kForgetAfter; ++i) {
        EXPECT_EQ(s.g.LateTicks(5), 6) << i;
        s.Send(kReadMonitor);
        s.Ticks(1);
        s.g.Accepted(5, i != 10);  // one late reply starts the count again
    }
    EXPECT_EQ(s.g.LateTicks(5), 6);
    for (int i = 0; i < 11; ++i) {
        s.Send(kReadMonitor);
        s.Ticks(1);
        s.g.Accepted(5, true);
    }
    EXPECT_EQ(s.g.LateTicks(5), 0);
}

TEST(SlaveGuard, NoiseAndStrangersAreNobodys)
{
    Guard s;
    s.Send(kReadMonitor);
    EXPECT_EQ(s.Stray({0xFF, 0x12, 0x34}), -1) << "no slave's function code";
    EXPECT_EQ(s.Stray({6, 0x03, 0x02, 0, 1}), -1) << "a slave never asked";
    EXPECT_EQ(s.Stray({5}), 5) << "its address alone";
    EXPECT_EQ(s.g.State(6), SlaveState::Clear);
}
