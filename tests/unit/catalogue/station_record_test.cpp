// Station record: reset values, register accessors and the parameter write queue.
#include <gtest/gtest.h>

#include <memory>

#include "catalogue/StandInfo.h"

namespace {

// Fills every field with something other than its reset value.
void Dirty(CStandInfo& r) {
    r.m_strName = "pump";
    r.m_strCondition = "normal standby";
    // m_bReqMonitor is the one request flag whose reset value is 1, so dirtying it means clearing
    // it while the other requests are set.
    r.m_bParamsLoaded = 1;
    r.m_bReqMonitor = 0;
    // Nine request flags are set three per line; ExpectReset checks them only through their sum,
    // so any one that Reset misses makes the sum non-zero.
    r.m_bReqMonitorWindow = r.m_bReqControlBlock = r.m_bReqUpload = 1;
    r.m_bReqRefreshGroup = r.m_bReqWriteControl = r.m_bReqWriteParam = 1;
    r.m_bReqDownload = r.m_bReqRegisterBlock = r.m_bSaveEeprom = 1;
    r.m_nWindowGroup = 3;
    r.m_nWindowIndex = 4;
    // Window length resets to 1, not 0, so any value other than 1 proves that Reset wrote it.
    r.m_nWindowLength = 30;
    r.m_bControlChanged = 1;
    r.m_nNoReply = 77;
    r.m_nRunWait = 5;
    r.m_Setting.m_bSaveRecord = 1;
    r.m_Setting.m_strRecordFile = "/tmp/x.csv";
    r.m_Setting.m_fSetting1 = 1.0f;
    r.m_Setting.m_fSetting2 = 2.0f;
    r.m_Setting.m_bStopDelay = r.m_Setting.m_bRunDelay = 1;
    r.m_Setting.m_nStopDelay = r.m_Setting.m_nRunDelay = 9;
    // Both countdowns reset to -1, so a non-negative count is the dirty value.
    r.m_Setting.m_nStopCountdown = r.m_Setting.m_nRunCountdown = 12;
    r.m_Setting.m_bSpare = 1;
    r.m_Setting.m_strSpare = "s";
    r.m_Setting.m_nSpare1 = r.m_Setting.m_nSpare2 = 3;
    r.m_nAddress = 17;
    for (int& v : r.m_nControl) v = 0x1234;
    // -1 is how a reply word with every bit set sits in this signed mirror.
    for (int& v : r.m_nStatus) v = -1;
    for (int& v : r.m_nIdent) v = 0x0101;
    for (int& v : r.m_nParam) v = 42;
    // QueueParamWrite accepts a parameter only when the identification word in m_nIdent[5] names a
    // parameter set, so that word must hold such a value before the next line.
    r.m_nIdent[5] = 0x0101;
    // Leaves one entry stored in the write queue, so Reset has to empty the queue and zero its
    // slots, not only the count.
    ASSERT_TRUE(r.QueueParamWrite(0, 0));
    // What the Modbus master keeps in the record goes with the slot as well.
    r.m_bLastAskFailed = 0;
    for (std::uint8_t& b : r.m_bParamUnread) b = 1;
    r.m_nControlTries = 2;
    r.m_nUploadTries = 3;
}

// Expected reset values are empty strings and zeros except for a few defaults: monitor request 1,
// window length 1, settings 50 and 100, countdowns -1, address 1 and the last-ask-failed flag 1.
void ExpectReset(const CStandInfo& r) {
    EXPECT_EQ(r.m_strName, "");
    EXPECT_EQ(r.m_strCondition, "");
    EXPECT_EQ(r.m_bParamsLoaded, 0);
    EXPECT_EQ(r.m_bReqMonitor, 1);
    EXPECT_EQ(r.m_bReqMonitorWindow + r.m_bReqControlBlock + r.m_bReqUpload +
                  r.m_bReqRefreshGroup + r.m_bReqWriteControl + r.m_bReqWriteParam +
                  r.m_bReqDownload + r.m_bReqRegisterBlock + r.m_bSaveEeprom,
              0);
    EXPECT_EQ(r.m_nWindowGroup, 0);
    EXPECT_EQ(r.m_nWindowIndex, 0);
    EXPECT_EQ(r.m_nWindowLength, 1);
    EXPECT_EQ(r.m_bControlChanged, 0);
    EXPECT_EQ(r.m_nNoReply, 0u);
    EXPECT_EQ(r.m_nRunWait, 0u);
    EXPECT_EQ(r.m_Setting.m_bSaveRecord, 0);
    EXPECT_EQ(r.m_Setting.m_strRecordFile, "");
    EXPECT_EQ(r.m_Setting.m_fSetting1, 50.0f);
    EXPECT_EQ(r.m_Setting.m_fSetting2, 100.0f);
    EXPECT_EQ(r.m_Setting.m_bStopDelay, 0);
    EXPECT_EQ(r.m_Setting.m_bRunDelay, 0);
    EXPECT_EQ(r.m_Setting.m_nStopDelay, 0);
    EXPECT_EQ(r.m_Setting.m_nRunDelay, 0);
    EXPECT_EQ(r.m_Setting.m_nStopCountdown, -1);
    EXPECT_EQ(r.m_Setting.m_nRunCountdown, -1);
    EXPECT_EQ(r.m_Setting.m_bSpare, 0);
    EXPECT_EQ(r.m_Setting.m_strSpare, "");
    EXPECT_EQ(r.m_Setting.m_nSpare1, 0);
    EXPECT_EQ(r.m_Setting.m_nSpare2, 0);
    EXPECT_EQ(r.m_nAddress, 1);
    for (int v : r.m_nControl) EXPECT_EQ(v, 0);
    for (int v : r.m_nStatus) EXPECT_EQ(v, 0);
    for (int v : r.m_nIdent) EXPECT_EQ(v, 0);
    for (int v : r.m_nParam) ASSERT_EQ(v, 0);
    EXPECT_EQ(r.GetParamWriteCount(), 0);
    // Each slot of the queue's storage, used or not, must be zeroed, so a stale group, index or
    // value cannot survive a Reset.
    for (const ParamWrite& w : r.m_ParamWrite) EXPECT_EQ(w.nGroup + w.nIndex + w.nValue, 0);
    EXPECT_EQ(r.m_bLastAskFailed, 1);
    for (std::uint8_t b : r.m_bParamUnread) ASSERT_EQ(b, 0);
    EXPECT_EQ(r.m_nControlTries, 0);
    EXPECT_EQ(r.m_nUploadTries, 0);
}

}  // namespace

TEST(StationRecord, ConstructedRecordHasResetValues) {
    auto r = std::make_unique<CStandInfo>();
    ExpectReset(*r);
}

// Dirty changes every field that ExpectReset checks, so each one must be written back by Reset.
TEST(StationRecord, ResetRestoresEveryField) {
    auto r = std::make_unique<CStandInfo>();
    Dirty(*r);
    r->Reset();
    ExpectReset(*r);
}

// Status word 0 carries flag bits: 0x0004 running, 0x0002 bit 1, 0x0008 fault and 0x4000 forward;
// 0x3FF1 shows that the other bits are ignored, and -1 sets them all.
TEST(StationRecord, StatusBitsAndMonitorEntries) {
    struct Case {
        int word;
        bool running, bit1, fault, forward;
    };
    const Case cases[] = {
        {0x0000, false, false, false, false}, {0x0002, false, true, false, false},
        {0x0004, true, false, false, false},  {0x0008, false, false, true, false},
        {0x4004, true, false, false, true},   {-1, true, true, true, true},  // 0xFFFF held as -1
        {0x3FF1, false, false, false, false},
    };
    CStandInfo r;
    for (const Case& c : cases) {
        r.m_nStatus[0] = c.word;
        EXPECT_EQ(r.IsRunning(), c.running) << c.word;
        EXPECT_EQ(r.IsStatusBit1(), c.bit1) << c.word;
        EXPECT_EQ(r.IsFault(), c.fault) << c.word;
        EXPECT_EQ(r.IsForward(), c.forward) << c.word;
    }
    // Status words 1 to 10 feed the getters in order, from output frequency to alarm word, so 100
    // + i tells which index each getter reads.
    for (int i = 1; i <= 10; ++i) r.m_nStatus[i] = 100 + i;
    r.m_nStatus[1] = -1;  // 0xFFFF as the mirror holds it; the frequency is the unsigned word
    EXPECT_EQ(r.GetOutFrequency(), 65535);
    EXPECT_EQ(r.GetStatusReg2(), 102);
    EXPECT_EQ(r.GetStatusReg3(), 103);
    EXPECT_EQ(r.GetSetFrequency(), 104);
    EXPECT_EQ(r.GetOutCurrent(), 105);
    EXPECT_EQ(r.GetStatusReg6(), 106);
    EXPECT_EQ(r.GetOutVoltage(), 107);
    EXPECT_EQ(r.GetBusVoltage(), 108);
    EXPECT_EQ(r.GetFaultCode(), 109);
    EXPECT_EQ(r.GetAlarmWord(), 110);
}

// Replies are held sign-extended, so each getter reads the low 16 bits as unsigned: -28412 becomes
// 65536 - 28412 = 0x9104, whose top four bits give 9.
TEST(StationRecord, IdentificationWordsReadAsUnsigned) {
    struct Case {
        int stored;  // as held from a reply (sign-extended)
        int word;    // unsigned reading
        int high;    // bits 12 to 15
    };
    const Case cases[] = {
        {0x0103, 0x0103, 0}, {0x2104, 0x2104, 2}, {-2, 0xFFFE, 15},
        {-28412, 0x9104, 9}, {0x7FFF, 0x7FFF, 7},
    };
    CStandInfo r;
    for (const Case& c : cases) {
        r.m_nIdent[3] = c.stored;
        r.m_nIdent[4] = c.stored;
        r.m_nIdent[5] = c.stored;
        EXPECT_EQ(r.GetRatedPower(), c.word) << c.stored;
        EXPECT_EQ(r.GetVersion(), c.word) << c.stored;
        EXPECT_EQ(r.GetIdentWord(), c.word) << c.stored;
        EXPECT_EQ(r.GetIdentHigh(), c.high) << c.stored;
    }
}

// The address is printed in plain decimal with no range check, so 0 and -5 come out as they are.
TEST(StationRecord, AddressText) {
    const std::pair<int, const char*> cases[] = {{1, "1"}, {247, "247"}, {0, "0"}, {-5, "-5"}};
    CStandInfo r;
    for (const auto& [address, text] : cases) {
        r.m_nAddress = address;
        EXPECT_EQ(r.GetAddressText(), text);
    }
}

// ---- single-parameter write queue ------------------------------------------------------

class ParamWriteQueue : public ::testing::Test {
protected:
    // Each test starts from an identification word that names a parameter set; without it every
    // QueueParamWrite would be refused.
    void SetUp() override { r.m_nIdent[5] = 0x0101; }  // QM25, set 1
    CStandInfo r;
};

// Writes are served first in, first out, each keeping the raw value its parameter had when queued,
// and the same parameter may be queued more than once.
TEST_F(ParamWriteQueue, KeepsEachEditWithItsOwnParameterAndValueInOrder) {
    r.SetParamRaw(1234, 2, 14);
    ASSERT_TRUE(r.QueueParamWrite(2, 14));
    EXPECT_EQ(r.m_bReqWriteParam, 1);
    r.m_bReqWriteParam = 0;  // taken by the scheduler
    r.SetParamRaw(-7, 7, 18);
    ASSERT_TRUE(r.QueueParamWrite(7, 18));
    r.SetParamRaw(99, 2, 14);  // a later change does not alter what was queued
    ASSERT_TRUE(r.QueueParamWrite(2, 14));

    ParamWrite w;
    // GetNextParamWrite reads the head without removing it; PopParamWrite removes it and raises
    // m_bReqWriteParam again while entries remain.
    ASSERT_TRUE(r.GetNextParamWrite(w));
    EXPECT_EQ(w.nGroup, 2);
    EXPECT_EQ(w.nIndex, 14);
    EXPECT_EQ(w.nValue, 1234);
    r.m_bReqWriteParam = 0;  // taken for the first write
    r.PopParamWrite();
    EXPECT_EQ(r.m_bReqWriteParam, 1);  // raised again while writes remain
    ASSERT_TRUE(r.GetNextParamWrite(w));
    EXPECT_EQ(w.nGroup, 7);
    EXPECT_EQ(w.nIndex, 18);
    EXPECT_EQ(w.nValue, -7);
    r.PopParamWrite();
    ASSERT_TRUE(r.GetNextParamWrite(w));
    EXPECT_EQ(w.nValue, 99);
    r.m_bReqWriteParam = 0;
    r.PopParamWrite();
    EXPECT_EQ(r.m_bReqWriteParam, 0);
    EXPECT_FALSE(r.GetNextParamWrite(w));
    r.PopParamWrite();  // popping an empty queue is harmless
    EXPECT_EQ(r.GetParamWriteCount(), 0);
}

// A full queue refuses the new write with false and keeps its earlier entries and their order.
TEST_F(ParamWriteQueue, FullQueueRefusesTheNewEditAndKeepsTheOthers) {
    for (int i = 0; i < CStandInfo::PARAM_WRITE_QUEUE; ++i) {
        r.SetParamRaw(i, 1, i);
        ASSERT_TRUE(r.QueueParamWrite(1, i));
    }
    EXPECT_TRUE(r.IsParamWriteQueueFull());
    EXPECT_FALSE(r.QueueParamWrite(1, 20));
    EXPECT_EQ(r.GetParamWriteCount(), CStandInfo::PARAM_WRITE_QUEUE);
    ParamWrite w;
    for (int i = 0; i < CStandInfo::PARAM_WRITE_QUEUE; ++i) {
        ASSERT_TRUE(r.GetNextParamWrite(w));
        EXPECT_EQ(w.nIndex, i);
        EXPECT_EQ(w.nValue, i);
        r.PopParamWrite();
    }
    EXPECT_FALSE(r.IsParamWriteQueueFull());
}

// Negative group or index, group 19, index 16 and index 60 lie outside the set named by the
// identification word and are refused.
TEST_F(ParamWriteQueue, ParameterOutsideTheSetIsNotQueued) {
    const std::pair<int, int> bad[] = {{-1, 0}, {19, 0}, {0, 16}, {0, -1}, {18, 60}};
    for (const auto& [g, i] : bad) EXPECT_FALSE(r.QueueParamWrite(g, i)) << g << "," << i;
    CStandInfo noSet;
    noSet.m_nIdent[5] = 0x0002;  // QM35
    EXPECT_FALSE(noSet.QueueParamWrite(0, 0));
    // A refused write adds no entry and does not raise the write request.
    EXPECT_EQ(r.GetParamWriteCount() + noSet.GetParamWriteCount(), 0);
    EXPECT_EQ(r.m_bReqWriteParam + noSet.m_bReqWriteParam, 0);
}
