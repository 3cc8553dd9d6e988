// The control-setting dialog without its window: the contents of its lists,
// the display and recording settings of the frame, the monitor window of the
// current drive, and the three batch actions on that drive (parameter export,
// parameter import, EEPROM save).
//
// States: the dialog opens filled (OnInitDialog) either for a current drive
// whose parameters are loaded (caption "<name> setting", batch actions on,
// window lists filled) or without one (caption "setting", batch actions off,
// window lists empty). It then stays open until OnOK applies the lists or the
// dialog is cancelled (nothing of the lists applied). The radios and the
// batch actions act at once, whatever ends the dialog.
#pragma once

#include <string>
#include <vector>

class CStandInfo;
class MainFrameState;

// Icons of the boxes the dialog opens.
enum class PromptIcon { Question, Warning, Error };

// The message boxes and file dialogs the dialog opens, each modal; the
// window opens real ones, tests answer them.
class ISettingPrompts {
public:
    virtual ~ISettingPrompts() = default;
    // A question with Yes and No, No the default; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption, PromptIcon icon) = 0;
    // A message with OK.
    virtual void Tell(const std::string& text, const std::string& caption, PromptIcon icon) = 0;
    // A save dialog with the backup file's filter and extension; false on Cancel.
    virtual bool ChooseSaveFile(const std::string& title, const std::string& defaultName,
                                std::string& path) = 0;
    // An open dialog for an existing file; false on Cancel.
    virtual bool ChooseOpenFile(const std::string& title, std::string& path) = 0;
};

inline constexpr const char* kSettingCaption = "setting";
inline constexpr const char* kSettingCaptionSuffix = " setting";
inline constexpr const char* kSettingEepromQuestion =
    "If saving the rectified parameters of inverters in the EEPPROM?";
inline constexpr const char* kSettingNote = "note";

// One drop-down list: its entries and its selection (-1 = none).
struct SettingList {
    std::vector<std::string> items;
    int nSel = -1;
    bool HasSelection() const { return nSel >= 0 && nSel < static_cast<int>(items.size()); }
};

class CTab5Core {
public:
    static constexpr int kCapacityMax = 100;  // rows
    static constexpr int kIntervalMax = 360;  // seconds
    static constexpr int kWindowMax = 30;     // registers

    CTab5Core(MainFrameState& frame, ISettingPrompts& prompts);

    // Fills the lists from the frame and the current drive.
    void OnInitDialog();
    // The display radios: record rows (1) or overview (0), at once.
    void OnRollDisplay();
    void OnListDisplay();
    // A new group: its parameters, the first selected; the lengths follow.
    void OnSelchangeGroup(int sel);
    // A new first parameter: the lengths offered never pass the group's end.
    void OnSelchangeParam(int sel);
    void OnExport();
    void OnImport();
    void OnSaveEeprom();
    // Applies the lists: the two cycles and the capacity always; the monitor
    // window of the drive the lists were filled for, field by field where a
    // list has a selection.
    void OnOK();

    // Notice text of an export whose file would hold values never read.
    static std::string UnreadWarning(int count);

    // What the window shows.
    std::string m_strCaption = kSettingCaption;
    bool m_bBatchEnabled = false;
    bool m_bRecordMode = true;
    SettingList m_listCapacity;      // 1090
    SettingList m_listInterval;      // 1088
    SettingList m_listFileInterval;  // 1089
    SettingList m_listGroup;         // 1086
    SettingList m_listParam;         // 1087
    SettingList m_listLength;        // 1091

private:
    // The current drive, or nullptr.
    CStandInfo* CurrentDrive() const;
    // The current drive when it has a parameter set, for a backup; nullptr
    // without a current drive, and after telling kBackupNoSetText without a set.
    CStandInfo* BackupDrive();
    // The record the window lists were filled for while it stays listed.
    CStandInfo* WindowDrive() const;
    // Group size in the table the group list was filled from.
    int GroupSize(int group) const;
    void FillParams(int group, int sel);
    void FillLengths(int keepLength);

    MainFrameState& m_frame;
    ISettingPrompts& m_prompts;
    CStandInfo* m_pWindowDrive = nullptr;  // filled for this record ...
    std::string m_strWindowDrive;          // ... under this name
};
