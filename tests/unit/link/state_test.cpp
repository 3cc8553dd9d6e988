// The master's state: what each reset clears and what it keeps, and the
// request kinds and operations kept apart by their types.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "FakeSerial.h"
#include "catalogue/StandInfo.h"
#include "link/Tab1Core.h"

namespace {

// Mixing a request kind with an operation or a plain number does not compile.
template <typename I>
concept IndexesKinds = requires(KindArray<int> a, I i) { a[i]; };
static_assert(IndexesKinds<ReqKind>);
static_assert(!IndexesKinds<int>);
static_assert(!IndexesKinds<Op>);
static_assert(!std::is_convertible_v<Op, ReqKind>);
static_assert(!std::is_convertible_v<ReqKind, Op>);
static_assert(!std::is_convertible_v<int, ReqKind>);
static_assert(!std::is_convertible_v<ReqResult, int>);

CStandInfo g_drive;

// One field: it is set to a value that is not its default, ResetLink runs,
// and the field must hold that value still (kept) or its default (cleared).
struct FieldCase {
    const char* name;
    bool bKept;
    std::function<void(Tab1Core&)> set;
    std::function<bool(const Tab1Core&)> holdsValue;
    std::function<bool(const Tab1Core&)> holdsDefault;
};

#define KX_FIELD(Group, field, value, kept)                                        \
    FieldCase                                                                      \
    {                                                                              \
        #field, kept, [](Tab1Core& c) { c.field = value; },                        \
            [](const Tab1Core& c) { return c.field == value; },                    \
            [](const Tab1Core& c) { return c.field == Group{}.field; }             \
    }

constexpr bool kKept = true;
constexpr bool kCleared = false;

const FieldCase kResetLinkCases[] = {
    // The transaction in progress and the line hold are cleared.
    KX_FIELD(LinkTransaction, m_nReplyLen, 27, kCleared),
    KX_FIELD(LinkTransaction, m_nReplyKind, REPLY_WRITE, kCleared),
    KX_FIELD(LinkTransaction, m_bSendPending, 1, kCleared),
    KX_FIELD(LinkTransaction, m_bWaiting, 1, kCleared),
    KX_FIELD(LinkTransaction, m_nWaitTicks, 5, kCleared),
    KX_FIELD(LinkTransaction, m_bReplyOk, 1, kCleared),
    KX_FIELD(LinkTransaction, m_nSettleTicks, 5, kCleared),
    KX_FIELD(LinkTransaction, m_bReplyWaits, 1, kCleared),
    // Buffers, the last outcome and the last frame's timing are kept.
    KX_FIELD(LinkKept, m_TxBuf[0], 7, kKept),
    KX_FIELD(LinkKept, m_nTxLen, 8, kKept),
    KX_FIELD(LinkKept, m_RxBuf[0], 7, kKept),
    KX_FIELD(LinkKept, m_nRxLen, 27, kKept),
    KX_FIELD(LinkKept, m_nLastInCount, 5, kKept),
    KX_FIELD(LinkKept, m_nTimeoutTicks, 9, kKept),
    KX_FIELD(LinkKept, m_nRxTicks, 2, kKept),
    KX_FIELD(LinkKept, m_nRxLimitTicks, 6, kKept),
    KX_FIELD(LinkKept, m_bBadReply, 1, kKept),
    KX_FIELD(LinkKept, m_bTimeout, 1, kKept),
    KX_FIELD(LinkKept, m_bWriteFailed, 1, kKept),
    KX_FIELD(LinkKept, m_bRepeat, 1, kKept),
    KX_FIELD(LinkKept, m_nWaitLimitTicks, 12, kKept),
    KX_FIELD(LinkKept, m_nSendTag, 11u, kKept),
    KX_FIELD(LinkKept, m_bEchoInDoubt, 1, kKept),
    // The replies stored lately outlive every reset (the arbiter may still
    // find them in doubt).
    KX_FIELD(LinkBooks, m_nStoredNext, 5, kKept),
    // The engine's requests, of every kind, and its cursors are cleared.
    KX_FIELD(EngineRequests, m_bRequest[ReqKind::ReadIdentity], 1, kCleared),
    KX_FIELD(EngineRequests, m_bRequest[ReqKind::ReadParams], 1, kCleared),
    KX_FIELD(EngineRequests, m_nResult[ReqKind::ReadIdentity], ReqResult::Active, kCleared),
    KX_FIELD(EngineRequests, m_nResult[ReqKind::WriteParams], ReqResult::Failed, kCleared),
    KX_FIELD(EngineRequests, m_nException[ReqKind::ReadRegisterBlock], 2, kCleared),
    KX_FIELD(EngineRequests, m_pTarget, &g_drive, kCleared),
    KX_FIELD(EngineRequests, m_nRetry, 2, kCleared),
    KX_FIELD(EngineRequests, m_bResend, 1, kCleared),
    KX_FIELD(EngineRequests, m_bSaveFrame, 1, kCleared),
    KX_FIELD(EngineCursors, m_nTarget, 3, kCleared),
    KX_FIELD(EngineCursors, m_nGroup, 2, kCleared),
    KX_FIELD(EngineCursors, m_nIndex, 5, kCleared),
    KX_FIELD(EngineCursors, m_nEnd, 13, kCleared),
    KX_FIELD(FrameBinding, m_nFrameKind, ReqKind::ReadMonitor, kCleared),
    KX_FIELD(FrameBinding, m_pFrameDrive, &g_drive, kCleared),
    // The probe's and the download's cursors and the frame's contents are kept.
    KX_FIELD(EngineKept, m_nProbeAddr, 17, kKept),
    KX_FIELD(EngineKept, m_nProbeStep, 2, kKept),
    KX_FIELD(EngineKept, m_nBlock, 9, kKept),
    KX_FIELD(EngineKept, m_nWriteWord, 500, kKept),
    KX_FIELD(FrameContent, m_nFrameGroup, 1, kKept),
    KX_FIELD(FrameContent, m_nFrameIndex, 4, kKept),
    KX_FIELD(FrameContent, m_nFrameCount, 9, kKept),
    KX_FIELD(FrameContent, m_nFrameFlat, 40, kKept),
    KX_FIELD(FrameContent, m_nFrameCommand, 1, kKept),
    KX_FIELD(FrameContent, m_bFrameSave, 1, kKept),
    KX_FIELD(FrameWire, m_nFrameTxLen, 8, kKept),
    KX_FIELD(FrameWire, m_nFrameReplyLen, 27, kKept),
    KX_FIELD(FrameWire, m_nFrameReplyKind, REPLY_READ, kKept),
    // The scheduler's visit and its busy operation are cleared.
    KX_FIELD(SchedulerVisit, m_nPoll, 3, kCleared),
    KX_FIELD(SchedulerVisit, m_bProbing, 1, kCleared),
    KX_FIELD(SchedulerVisit, m_nLeftOut, 4, kCleared),
    KX_FIELD(SchedulerVisit, m_nRefreshTicks, 9, kCleared),
    KX_FIELD(SchedulerVisit, m_nPassedOver, 4, kCleared),
    KX_FIELD(OperationState, m_bPolling, 1, kCleared),
    KX_FIELD(OperationState, m_bReadingWindow, 1, kCleared),
    KX_FIELD(OperationState, m_bExtracting, 1, kCleared),
    KX_FIELD(OperationState, m_bWritingControl, 1, kCleared),
    KX_FIELD(OperationState, m_bWritingParam, 1, kCleared),
    KX_FIELD(OperationState, m_bSavingEeprom, 1, kCleared),
    KX_FIELD(OperationState, m_bReadingControl, 1, kCleared),
    KX_FIELD(OperationState, m_bUploading, 1, kCleared),
    KX_FIELD(OperationState, m_bRefreshingGroup, 1, kCleared),
    KX_FIELD(OperationState, m_bRereading, 1, kCleared),
    KX_FIELD(OperationState, m_bDownloading, 1, kCleared),
    KX_FIELD(OperationState, m_pOpDrive, &g_drive, kCleared),
    KX_FIELD(OperationState, m_strOpName, std::string("QM150"), kCleared),
    KX_FIELD(OperationState, m_nWritePhase, Tab1Core::kPhaseReadBack, kCleared),
    KX_FIELD(OperationState, m_nDownOne, 4, kCleared),
    KX_FIELD(OperationState, m_nDownUnwritten, 0x21, kCleared),
    KX_FIELD(OperationState, m_bBlockUnanswered, 1, kCleared),
    KX_FIELD(OperationState, m_nDownOneJudged, 2, kCleared),
    KX_FIELD(OperationState, m_bDownSilent, 1, kCleared),
    // The upload's and download's cursors, the write, the parked wave read
    // and the port watch are kept.
    KX_FIELD(SchedulerKept, m_nUpGroup, 3, kKept),
    KX_FIELD(SchedulerKept, m_nDownGroup, 2, kKept),
    KX_FIELD(SchedulerKept, m_nDownIndex, 7, kKept),
    KX_FIELD(SchedulerKept, m_CurWrite.nValue, 50, kKept),
    KX_FIELD(SchedulerKept, m_pWaveDrive, &g_drive, kKept),
    KX_FIELD(SchedulerKept, m_strWaveName, std::string("QM25"), kKept),
    KX_FIELD(SchedulerKept, m_nWaveSerial, 5u, kKept),
    KX_FIELD(PortWatch, m_bPortUp, 1, kKept),
    KX_FIELD(PortWatch, m_bReopening, 1, kKept),
    KX_FIELD(PortWatch, m_bPortReported, 1, kKept),
    KX_FIELD(PortWatch, m_nReopenTicks, 12, kKept),
    KX_FIELD(PortWatch, m_bWriteFailLogged, 1, kKept),
    KX_FIELD(PortWatch, m_bTerminalHold, 1, kKept),
};

#undef KX_FIELD

TEST(MasterState, ResetLinkClearsWhatItOwnsAndKeepsTheRest)
{
    FakeSerial port;
    CommSetting set;
    for (const FieldCase& c : kResetLinkCases) {
        SCOPED_TRACE(c.name);
        Tab1Core core(port, set);
        c.set(core);
        ASSERT_FALSE(c.holdsDefault(core)) << "the case's value is the field's default";
        core.ResetLink();
        if (c.bKept)
            EXPECT_TRUE(c.holdsValue(core)) << "ResetLink cleared a field it keeps";
        else
            EXPECT_TRUE(c.holdsDefault(core)) << "ResetLink kept a field it clears";
    }
    FakeSerial port2;
    Tab1Core core(port2, set);
    core.m_Refused.push_back({1, 2, 3, 4});
    // What the line arbiter learned of a late slave outlives the reset; its
    // line hold does not.
    LineArbiter& arbiter = core.m_Arbiter;
    const std::vector<uint8_t> read = WithCrc({0x05, 0x03, 0x32, 0x10, 0x00, 0x01});
    const std::vector<uint8_t> reply = WithCrc({0x05, 0x03, 0x02, 0x12, 0x34});
    arbiter.Sent(read.data(), 8, 7, REPLY_READ, 3, 1);
    for (int i = 0; i < 3; ++i)
        arbiter.Tick();
    ASSERT_FALSE(arbiter.WindowEnded());
    for (int i = 3; i < 7; ++i)
        arbiter.Tick();
    arbiter.Unawaited(reply.data(), static_cast<int>(reply.size()));
    arbiter.Sent(read.data(), 8, 7, REPLY_READ, 3, 2);
    arbiter.Spoilt(reply.data(), 2);
    ASSERT_TRUE(arbiter.IsHeld());
    core.ResetLink();
    EXPECT_TRUE(core.m_Refused.empty());
    EXPECT_EQ(arbiter.LateTicks(5), 7);
    EXPECT_FALSE(arbiter.IsHeld());
}

}  // namespace
