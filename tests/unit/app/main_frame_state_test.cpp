// Main frame state: starting values and the ordered drive list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MainFrameState.h"

namespace {

// Each test gets its own default-constructed MainFrameState, so no state carries over between
// tests.
std::unique_ptr<MainFrameState> Frame() { return std::make_unique<MainFrameState>(); }

// Reads the names in list order through the public getter, so a test can compare the whole list
// order as one vector.
std::vector<std::string> Names(const MainFrameState& f) {
    std::vector<std::string> names;
    for (int i = 0; i < f.GetInverterCount(); ++i)
        names.push_back(f.GetInverterName(static_cast<unsigned>(i)));
    return names;
}

// Turns the record at list position index into its slot number in m_Inverter by pointer
// subtraction, e.g. a list position pointing at m_Inverter[1] gives 1; -1 when GetInverterAt
// refuses the position.
int SlotOf(MainFrameState& f, unsigned index) {
    CStandInfo* r = nullptr;
    if (!f.GetInverterAt(index, r)) return -1;
    return static_cast<int>(r - &f.m_Inverter[0]);
}

void Fill(MainFrameState& f, int count) {
    // Names the drives "d0", "d1", ...; an ASSERT_TRUE inside this void helper only leaves the
    // helper, so the calling test goes on after a refused add.
    for (int i = 0; i < count; ++i) ASSERT_TRUE(f.AddInverter("d" + std::to_string(i)));
}

// Every slot with a name is listed exactly once, every listed record has a name,
// and every entry past the count points at slot 0.
void ExpectListInvariants(const MainFrameState& f) {
    int named = 0;
    // Counts names over the whole array, listed or not, so a removed slot must lose its name even
    // where it keeps other fields: after removing B in the removal test, slot 1 still holds
    // address 22 but must be unnamed for this count to equal 2.
    for (const CStandInfo& r : f.m_Inverter) named += r.m_strName.empty() ? 0 : 1;
    EXPECT_EQ(named, f.GetInverterCount());
    for (int i = 0; i < f.GetInverterCount(); ++i) {
        EXPECT_FALSE(f.m_pInverter[i]->m_strName.empty());
        for (int j = 0; j < i; ++j) EXPECT_NE(f.m_pInverter[i], f.m_pInverter[j]);
    }
    // Entries from the count up to MAX_INVERTERS are the unused tail of the pointer list.
    for (int i = f.GetInverterCount(); i < MainFrameState::MAX_INVERTERS; ++i)
        EXPECT_EQ(f.m_pInverter[i], &f.m_Inverter[0]);
}

}  // namespace

TEST(FrameState, StartingValues) {
    auto f = Frame();
    EXPECT_EQ(f->GetInverterCount(), 0);
    for (const CStandInfo& r : f->m_Inverter) {
        EXPECT_EQ(r.m_strName, "");
        EXPECT_EQ(r.m_nAddress, 1);
        EXPECT_EQ(r.m_bReqMonitor, 1);
        EXPECT_EQ(r.m_Setting.m_nRunCountdown, -1);
    }
    ExpectListInvariants(*f);
    EXPECT_EQ(f->m_CommSet.nPort, 0);
    EXPECT_EQ(f->m_CommSet.strBaud, "9600");
    EXPECT_EQ(f->m_CommSet.strParity, "N");
    EXPECT_EQ(f->m_CommSet.strDataBits, "8");
    EXPECT_EQ(f->m_CommSet.strStopBits, "1");
    EXPECT_EQ(f->m_nControlLock, CtrlAllowAll);
    EXPECT_EQ(f->m_nCurPage, PageMonitor);
    EXPECT_EQ(f->m_bListChanged, 1);
    EXPECT_EQ(f->m_bRecordMode, 1);
    EXPECT_EQ(f->m_nListInterval, 1);
    EXPECT_EQ(f->m_nListCapacity, 26);
    EXPECT_EQ(f->m_nFileInterval, 3);
    // Each sum gathers fields that must all start at zero into one assertion.
    EXPECT_EQ(f->m_bReopenPort + f->m_bPortOK + f->m_bFaultNow + f->m_bFaultBefore +
                  f->m_bInfoShown + f->m_bControlShown + f->m_bWaveShown + f->m_bWaveBusy +
                  f->m_bWaveStart,
              0);
    EXPECT_EQ(f->m_nCurInverter + f->m_nCurGroup + f->m_nEditParam + f->m_nWriteValue +
                  f->m_nWaveDone + f->m_nWaveAddress + f->m_nWaveLength,
              0);
    EXPECT_EQ(f->m_strLogFile, "");
    // The wave register list starts as 0, 1, 2, ... up to WAVE_REGS - 1; ASSERT_EQ stops at the
    // first mismatch instead of reporting every entry.
    for (int i = 0; i < MainFrameState::WAVE_REGS; ++i) ASSERT_EQ(f->m_nWave[i], i);
    EXPECT_EQ(f->m_Scan.nFoundAddr, 1);
    EXPECT_EQ(f->m_Scan.nStartAddr, 1);
    EXPECT_EQ(f->m_Scan.bScanning + f->m_Scan.bFound + f->m_Scan.bNoReply + f->m_Scan.bRecord +
                  f->m_Scan.bScanRequest,
              0);
    EXPECT_EQ(f->m_Scan.nFound + f->m_Scan.nTried + f->m_Scan.nCount + f->m_Scan.nMode, 0);
    for (int w : f->m_Scan.nIdent) EXPECT_EQ(w, 0);
    // Pins the numeric values of the control-lock and page constants.
    EXPECT_EQ(CtrlProhibitAll, 1);
    EXPECT_EQ(CtrlFrequencyOnly, 2);
    EXPECT_EQ(CtrlRunStopOnly, 3);
    EXPECT_EQ(PageParameters, 3);
}

TEST(FrameState, AddTakesTheLowestFreeSlotAndResetsIt) {
    auto f = Frame();
    // Slot 0 is dirtied first, so the add is shown to reset the whole record and not only to set
    // its name: address back to 1, parameter 5 back to 0.
    f->m_Inverter[0].m_nAddress = 9;  // left over from an earlier drive
    f->m_Inverter[0].m_nParam[5] = 3;
    ASSERT_TRUE(f->AddInverter("A"));
    EXPECT_EQ(SlotOf(*f, 0), 0);
    EXPECT_EQ(f->m_Inverter[0].m_nAddress, 1);
    EXPECT_EQ(f->m_Inverter[0].m_nParam[5], 0);
    ExpectListInvariants(*f);
}

TEST(FrameState, RemovalClosesTheGapAndTheFreedSlotIsReused) {
    auto f = Frame();
    ASSERT_TRUE(f->AddInverter("A"));
    ASSERT_TRUE(f->AddInverter("B"));
    ASSERT_TRUE(f->AddInverter("C"));
    f->m_Inverter[1].m_nAddress = 22;
    // Removing list position 1 takes B out of slot 1; C moves up to position 1.
    ASSERT_TRUE(f->RemoveInverterAt(1));
    EXPECT_EQ(Names(*f), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(f->m_Inverter[1].m_nAddress, 22);  // kept until the slot is reused
    ExpectListInvariants(*f);
    // D goes to the end of the list (position 2) but into slot 1, the lowest free slot, whose
    // address is reset from 22 to 1.
    ASSERT_TRUE(f->AddInverter("D"));
    EXPECT_EQ(Names(*f), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(SlotOf(*f, 2), 1);
    EXPECT_EQ(f->m_Inverter[1].m_nAddress, 1);
    ExpectListInvariants(*f);
}

TEST(FrameState, FullList) {
    auto f = Frame();
    // Thirty-two adds fill the list; the thirty-third is refused and the count stays at 32.
    Fill(*f, 32);
    EXPECT_FALSE(f->AddInverter("extra"));
    EXPECT_EQ(f->GetInverterCount(), 32);
    ExpectListInvariants(*f);

    // Removing position 0 shifts every name up by one, so position i now holds "d(i+1)", and the
    // vacated tail entry 31 falls back to slot 0.
    ASSERT_TRUE(f->RemoveInverterAt(0));
    EXPECT_EQ(f->GetInverterCount(), 31);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(f->GetInverterName(i), "d" + std::to_string(i + 1));
    EXPECT_EQ(f->m_pInverter[31], &f->m_Inverter[0]);
    ExpectListInvariants(*f);

    // Position 30 is the last entry of a 31-long list, so nothing shifts; this checks the edge
    // with no entries after the removed one.
    ASSERT_TRUE(f->RemoveInverterAt(30));  // last entry of the list
    EXPECT_EQ(f->GetInverterCount(), 30);
    ExpectListInvariants(*f);
}

TEST(FrameState, EmptyNameNeverEntersTheList) {
    auto f = Frame();
    // A refused empty name takes no slot, so B still lands in slot 1 right after A in slot 0.
    EXPECT_FALSE(f->AddInverter(""));
    EXPECT_EQ(f->GetInverterCount(), 0);
    ASSERT_TRUE(f->AddInverter("A"));
    EXPECT_FALSE(f->AddInverter(""));
    ASSERT_TRUE(f->AddInverter("B"));
    EXPECT_EQ(SlotOf(*f, 1), 1);
    ExpectListInvariants(*f);
}

TEST(FrameState, IndexesOutsideTheListAreRefused) {
    auto f = Frame();
    Fill(*f, 3);
    CStandInfo sentinel;
    // Positions from the count (3) upward are refused; static_cast<unsigned>(-1) is the largest
    // unsigned value, so a wrapped negative index is refused too.
    for (unsigned index : {3u, 4u, 31u, 32u, 1000u, static_cast<unsigned>(-1)}) {
        CStandInfo* r = &sentinel;
        EXPECT_FALSE(f->GetInverterAt(index, r)) << index;
        // On refusal the out-parameter is left as it was, so it still points at the sentinel.
        EXPECT_EQ(r, &sentinel);
        EXPECT_EQ(f->GetInverterName(index), "");
        EXPECT_FALSE(f->RemoveInverterAt(index));
    }
    EXPECT_EQ(f->GetInverterCount(), 3);
    // ResetInverterSlot takes a signed slot number over the whole array (0 to 31) regardless of
    // the list: slot 31 is unlisted here and still resets, while -1 and 32 are refused.
    for (int slot : {-1, 32, 1000, -1000}) EXPECT_FALSE(f->ResetInverterSlot(slot)) << slot;
    f->m_Inverter[31].m_nAddress = 5;
    EXPECT_TRUE(f->ResetInverterSlot(31));
    EXPECT_EQ(f->m_Inverter[31].m_nAddress, 1);
    EXPECT_TRUE(f->ResetInverterSlot(0));
}

TEST(FrameState, CurrentInverter) {
    auto f = Frame();
    CStandInfo* r = nullptr;
    // With an empty list every current index is refused, 0 included, and r stays null.
    for (int cur : {0, 1, -1, 31, 32}) {
        f->m_nCurInverter = cur;
        EXPECT_FALSE(f->GetCurrentInverter(r)) << cur;
    }
    EXPECT_EQ(r, nullptr);
    Fill(*f, 2);
    f->m_nCurInverter = 1;
    ASSERT_TRUE(f->GetCurrentInverter(r));
    EXPECT_EQ(r->m_strName, "d1");
    // -1 and 2 (equal to the count) lie outside the two-entry list.
    f->m_nCurInverter = -1;
    EXPECT_FALSE(f->GetCurrentInverter(r));
    f->m_nCurInverter = 2;
    EXPECT_FALSE(f->GetCurrentInverter(r));
}

TEST(FrameState, FindByNameAndAddress) {
    auto f = Frame();
    ASSERT_TRUE(f->AddInverter("Pump"));
    ASSERT_TRUE(f->AddInverter("Fan"));
    ASSERT_TRUE(f->AddInverter("Fan"));  // no duplicate test here
    f->m_pInverter[0]->m_nAddress = 5;
    f->m_pInverter[1]->m_nAddress = 7;
    f->m_pInverter[2]->m_nAddress = 9;
    int index = 99;
    // The name search is case-sensitive and finds no empty name; on a miss the index keeps its old
    // value 99.
    EXPECT_FALSE(f->FindInverterByName("pump", index));
    EXPECT_EQ(index, 99);
    EXPECT_FALSE(f->FindInverterByName("", index));
    EXPECT_EQ(index, 99);
    // With "Fan" listed twice, the first listed position, 1, is returned.
    EXPECT_TRUE(f->FindInverterByName("Fan", index));
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(f->IsAddressInList(9));
    // Free slots keep the default address 1, yet only listed entries are searched, so 1 is not
    // found; after position 2 is removed, its address 9 is gone as well.
    EXPECT_FALSE(f->IsAddressInList(1));  // free slots are not listed
    ASSERT_TRUE(f->RemoveInverterAt(2));
    EXPECT_FALSE(f->IsAddressInList(9));
    EXPECT_TRUE(f->IsAddressInList(7));
}

// A slot handed to a new drive never passes for the drive it held before.
TEST(FrameState, SerialsTellDrivesApartInAReusedSlot) {
    auto f = Frame();
    ASSERT_TRUE(f->AddInverter("A"));
    ASSERT_TRUE(f->AddInverter("B"));
    // Serials are nonzero and differ per drive; a position past the count gives 0.
    const std::uint32_t a = f->GetInverterSerial(0);
    const std::uint32_t b = f->GetInverterSerial(1);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(f->GetInverterSerial(2), 0u);
    CStandInfo* slotOfA = f->m_pInverter[0];
    ASSERT_TRUE(f->RemoveInverterAt(0));
    EXPECT_EQ(f->GetInverterSerial(0), b);  // B moved up with its serial
    // Re-adding A reuses A's old slot (the pointer matches) but gets a serial unlike both A's and
    // B's, so a serial stands for one add and not for a slot or a name.
    ASSERT_TRUE(f->AddInverter("A"));       // same name, same slot
    EXPECT_EQ(f->m_pInverter[1], slotOfA);
    EXPECT_NE(f->GetInverterSerial(1), a);
    EXPECT_NE(f->GetInverterSerial(1), b);
}
