// The control-setting dialog's model: its lists, what OK applies, the EEPROM
// save request and the export and import flows with their questions.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/MainFrameState.h"
#include "views/ParamBackup.h"
#include "views/Tab5Core.h"

namespace {

// Answers the dialog's boxes from queues and records what it was shown.
struct FakePrompts : ISettingPrompts {
    std::deque<bool> answers;  // Yes/No; No when empty
    std::string savePath;      // "" = Cancel
    std::string openPath;      // "" = Cancel
    std::vector<std::string> asked;
    std::vector<std::string> told;
    std::string defaultName;

    // Hands out the queued answers front first and logs every question in asked, so a test that
    // queues nothing gets No to each question and can still check the question's text.
    bool AskYesNo(const std::string& text, const std::string&, PromptIcon) override
    {
        asked.push_back(text);
        if (answers.empty())
            return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    void Tell(const std::string& text, const std::string&, PromptIcon) override { told.push_back(text); }
    // Records the file name the dialog suggests, so the export test can check how it is built. An
    // empty savePath is a Cancel: the call returns false, though path is still overwritten.
    bool ChooseSaveFile(const std::string&, const std::string& name, std::string& path) override
    {
        defaultName = name;
        path = savePath;
        return !savePath.empty();
    }
    bool ChooseOpenFile(const std::string&, std::string& path) override
    {
        path = openPath;
        return !openPath.empty();
    }
};

// frame and prompts are declared before core, and members are built in declaration order, so both
// exist when core takes them.
struct Setting : ::testing::Test {
    MainFrameState frame;
    FakePrompts prompts;
    CTab5Core core{frame, prompts};

    // Appends a drive and returns the newest entry. m_nIdent[5] carries the series ident (0x1101
    // gives 19 groups below). m_bParamsLoaded decides whether the dialog treats the drive as
    // ready; false gives the bare "setting" caption.
    CStandInfo& Add(const std::string& name, int ident, bool loaded)
    {
        frame.AddInverter(name);
        CStandInfo& d = *frame.m_pInverter[frame.m_nInverterCount - 1];
        d.m_nIdent[5] = ident;
        d.m_bParamsLoaded = loaded ? 1 : 0;
        return d;
    }
};

}  // namespace

// With no drive, each list shows selection + 1: capacity index 25 is "26 row", interval index 0 is
// "1s", and file interval 359 is "360s".
TEST_F(Setting, FrameDefaultsWithoutADrive)
{
    core.OnInitDialog();
    EXPECT_EQ(core.m_strCaption, "setting");
    EXPECT_FALSE(core.m_bBatchEnabled);
    ASSERT_EQ(core.m_listCapacity.items.size(), 100u);
    EXPECT_EQ(core.m_listCapacity.items[25], "26 row");
    EXPECT_EQ(core.m_listCapacity.nSel, 25);
    ASSERT_EQ(core.m_listInterval.items.size(), 360u);
    EXPECT_EQ(core.m_listInterval.items[0], "1s");
    EXPECT_EQ(core.m_listInterval.nSel, 0);
    EXPECT_EQ(core.m_listFileInterval.items[359], "360s");
    EXPECT_EQ(core.m_listFileInterval.nSel, 2);
    EXPECT_TRUE(core.m_bRecordMode);
    EXPECT_TRUE(core.m_listGroup.items.empty());
    EXPECT_TRUE(core.m_listParam.items.empty());
    EXPECT_TRUE(core.m_listLength.items.empty());
}

TEST_F(Setting, GroupListBySeries)
{
    struct {
        const char* name;
        int ident;
        size_t groups;
    } cases[] = {{"QM25", 0x1101, 19}, {"QM250", 0x1104, 16}, {"QM150", 0x1103, 14},
                 {"QM15/16+", 0x1200, 14}, {"QM35", 0x1302, 14}};
    // Each case builds its own frame, prompts and core, so no drive from an earlier case is
    // listed. The caption becomes the drive's name plus " setting".
    for (const auto& c : cases) {
        MainFrameState f;
        FakePrompts p;
        f.AddInverter("d");
        f.m_pInverter[0]->m_nIdent[5] = c.ident;
        f.m_pInverter[0]->m_bParamsLoaded = 1;
        CTab5Core t(f, p);
        t.OnInitDialog();
        EXPECT_EQ(t.m_strCaption, "d setting") << c.name;
        EXPECT_TRUE(t.m_bBatchEnabled) << c.name;
        EXPECT_EQ(t.m_listGroup.items.size(), c.groups) << c.name;
        EXPECT_EQ(t.m_listGroup.nSel, 0) << c.name;
        EXPECT_FALSE(t.m_listParam.items.empty()) << c.name;
        EXPECT_EQ(t.m_listParam.nSel, 0) << c.name;
    }
}

TEST_F(Setting, GroupChangeShowsItsParametersFirstSelected)
{
    CStandInfo& d = Add("pump", 0x1101, true);
    core.OnInitDialog();
    core.OnSelchangeGroup(1);
    ASSERT_EQ(static_cast<int>(core.m_listParam.items.size()), d.GetGroupSize(1));
    EXPECT_EQ(core.m_listParam.items[0], d.GetParamCode(1, 0) + " " + d.GetParamName(1, 0));
    EXPECT_EQ(core.m_listParam.nSel, 0);
}

TEST_F(Setting, WindowLengthsNeverPassTheGroupsEnd)
{
    CStandInfo& d = Add("pump", 0x1101, true);
    // The window length list offers min(30, group size - first index) entries, and nSel is the
    // length minus one. Length 5 is shown as index 4 of 30 entries.
    d.m_nWindowGroup = 1;  // F1, 40 parameters
    d.m_nWindowLength = 5;
    core.OnInitDialog();
    const int size = d.GetGroupSize(1);
    ASSERT_GT(size, 30);
    EXPECT_EQ(core.m_listLength.items.size(), 30u);
    EXPECT_EQ(core.m_listLength.nSel, 4);
    // Three from the end: three lengths, the chosen 5 cut to 3.
    core.OnSelchangeParam(size - 3);
    EXPECT_EQ(core.m_listLength.items.size(), 3u);
    EXPECT_EQ(core.m_listLength.nSel, 2);
    // OK stores group, start and the cut length. With size S and start S-3 the length becomes 3,
    // so start + length = S stays inside the group.
    core.OnOK();
    EXPECT_EQ(d.m_nWindowGroup, 1);
    EXPECT_EQ(d.m_nWindowIndex, size - 3);
    EXPECT_EQ(d.m_nWindowLength, 3);
    EXPECT_LE(d.m_nWindowIndex + d.m_nWindowLength, size);
}

TEST_F(Setting, WindowOffStaysOffAndNothingSelectedChangesNothing)
{
    CStandInfo& d = Add("pump", 0x1101, true);
    // Length 0 means the window is off. The length list has no selection (-1), and OK then leaves
    // both the length and the start index as they were.
    d.m_nWindowLength = 0;
    d.m_nWindowIndex = 2;
    core.OnInitDialog();
    EXPECT_EQ(core.m_listLength.nSel, -1);
    core.OnOK();
    EXPECT_EQ(d.m_nWindowLength, 0);
    EXPECT_EQ(d.m_nWindowIndex, 2);
}

TEST_F(Setting, DriveStillUploadingKeepsItsWindow)
{
    CStandInfo& d = Add("pump", 0x1101, false);
    d.m_nWindowGroup = 2;
    d.m_nWindowIndex = 3;
    d.m_nWindowLength = 4;
    core.OnInitDialog();
    EXPECT_EQ(core.m_strCaption, "setting");
    EXPECT_FALSE(core.m_bBatchEnabled);
    // OK writes selection + 1 to the frame: indexes 9, 4 and 59 become 10, 5 and 60. It does this
    // even for a drive still uploading, but leaves that drive's window fields untouched.
    core.m_listCapacity.nSel = 9;
    core.m_listInterval.nSel = 4;
    core.m_listFileInterval.nSel = 59;
    core.OnOK();
    EXPECT_EQ(frame.m_nListCapacity, 10);
    EXPECT_EQ(frame.m_nListInterval, 5);
    EXPECT_EQ(frame.m_nFileInterval, 60);
    EXPECT_EQ(d.m_nWindowGroup, 2);
    EXPECT_EQ(d.m_nWindowIndex, 3);
    EXPECT_EQ(d.m_nWindowLength, 4);
}

TEST_F(Setting, DisplayRadiosActAtOnce)
{
    core.OnInitDialog();
    core.OnListDisplay();
    EXPECT_EQ(frame.m_bRecordMode, 0);  // Cancel does not undo it
    core.OnRollDisplay();
    EXPECT_EQ(frame.m_bRecordMode, 1);
}

TEST_F(Setting, SaveEepromRaisesOnlyTheSaveRequest)
{
    CStandInfo& d = Add("pump", 0x1101, true);
    core.OnInitDialog();
    // No answer is queued, so the question gets No and the flag stays 0. The second call gets Yes
    // and sets only m_bSaveEeprom, not the control-change or control-write requests.
    core.OnSaveEeprom();  // No
    EXPECT_EQ(d.m_bSaveEeprom, 0);
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0], "If saving the rectified parameters of inverters in the EEPPROM?");
    prompts.answers = {true};
    core.OnSaveEeprom();
    EXPECT_EQ(d.m_bSaveEeprom, 1);
    EXPECT_EQ(d.m_bControlChanged, 0);
    EXPECT_EQ(d.m_bReqWriteControl, 0);
}

class SettingFiles : public Setting {
protected:
    void SetUp() override
    {
        // Each test process gets its own directory named by its pid, and TearDown removes it with
        // every file written.
        m_dir = std::filesystem::temp_directory_path().string() + "/kx-setting-" + std::to_string(getpid());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string m_dir;
};

TEST_F(SettingFiles, ExportWarnsAboutValuesNeverRead)
{
    // The '/' in "pump/1" turns into '_' in the suggested name "QM25_pump_1 backup parameters".
    // The two unread entries give the count of 2 in the warning.
    CStandInfo& d = Add("pump/1", 0x1101, true);
    d.m_bParamUnread[5] = 1;
    d.m_bParamUnread[6] = 1;
    prompts.savePath = m_dir + "/p.csv";
    core.OnExport();  // No to the warning
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0], "2 parameters were never read from the inverter, the file would not hold "
                                "their values. Export anyway?");
    EXPECT_FALSE(std::filesystem::exists(prompts.savePath));
    prompts.answers = {true};
    core.OnExport();
    EXPECT_EQ(prompts.defaultName, "QM25_pump_1 backup parameters");
    EXPECT_TRUE(std::filesystem::exists(prompts.savePath));
    EXPECT_TRUE(prompts.told.empty());
}

TEST_F(SettingFiles, ExportFailureIsReported)
{
    Add("pump", 0x1101, true);
    // The subdirectory does not exist, so the write fails. The message names only the file,
    // "p.csv".
    prompts.savePath = m_dir + "/missing/p.csv";
    core.OnExport();
    ASSERT_EQ(prompts.told.size(), 1u);
    EXPECT_EQ(prompts.told[0], "Writing the file p.csv failed!");
}

TEST_F(SettingFiles, ImportAsksFirstAndRefusesABadFile)
{
    CStandInfo& d = Add("pump", 0x1101, true);
    {
        // The file holds just a "QM250" line while the drive is a QM25. Once the question is
        // answered Yes, the import reports the mismatch and no download is requested.
        std::ofstream out(m_dir + "/q.csv", std::ios::binary);
        out << "QM250\r\n";
    }
    prompts.openPath = m_dir + "/q.csv";
    core.OnImport();  // No: nothing opened
    EXPECT_EQ(prompts.asked.at(0), "Starting the function is solo-located the communication port, if countinue?");
    EXPECT_TRUE(prompts.told.empty());
    prompts.answers = {true};
    core.OnImport();
    ASSERT_EQ(prompts.told.size(), 1u);
    EXPECT_EQ(prompts.told[0], "Imported docufments are not mated with the inverter!");
    EXPECT_EQ(d.m_bReqDownload, 0);
}

TEST_F(SettingFiles, NoParameterSetRefusesBoth)
{
    // Ident 0x1200 lists groups in the dialog but still counts as having nothing to back up.
    // Export and import both end with the same message, no file is written and m_bReqDownload
    // stays 0.
    CStandInfo& d = Add("fan", 0x1200, true);
    prompts.savePath = m_dir + "/f.csv";
    prompts.openPath = m_dir + "/f.csv";
    prompts.answers = {true};
    core.OnExport();
    core.OnImport();
    ASSERT_EQ(prompts.told.size(), 2u);
    EXPECT_EQ(prompts.told[0], "The inverter has no parameters to back up!");
    EXPECT_EQ(prompts.told[1], "The inverter has no parameters to back up!");
    EXPECT_FALSE(std::filesystem::exists(prompts.savePath));
    EXPECT_EQ(d.m_bReqDownload, 0);
}
