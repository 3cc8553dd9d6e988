// The control-setting dialog: display and recording settings, the monitor
// window of the current drive, and parameter export, import and EEPROM save.
// A thin window over CTab5Core; its boxes and file dialogs go through
// ISettingPrompts so that tests can answer them.
#pragma once

#include <QDialog>
#include <memory>

#include "views/Tab5Core.h"

class CMainFrame;
class MainFrameState;
class QButtonGroup;
class QComboBox;
class QPushButton;
class QRadioButton;

// The boxes and file dialogs of the running program.
class CQtSettingPrompts : public ISettingPrompts {
public:
    explicit CQtSettingPrompts(QWidget* parent) : m_parent(parent) {}
    bool AskYesNo(const std::string& text, const std::string& caption, PromptIcon icon) override;
    void Tell(const std::string& text, const std::string& caption, PromptIcon icon) override;
    bool ChooseSaveFile(const std::string& title, const std::string& defaultName, std::string& path) override;
    bool ChooseOpenFile(const std::string& title, std::string& path) override;

private:
    QWidget* m_parent;
};

class CTab5 : public QDialog {
    Q_OBJECT
public:
    // prompts: nullptr opens the program's own boxes and file dialogs.
    CTab5(MainFrameState& frame, QWidget* parent = nullptr, ISettingPrompts* prompts = nullptr);
    ~CTab5() override;

    void OnInitDialog();
    void OnRollDisplay();
    void OnListDisplay();
    void OnSelchangeGroup();
    void OnSelchangeParam();
    void OnExport();
    void OnImport();
    void OnSaveEeprom();
    void OnOK();
    void OnCancel();

    CTab5Core& Core() { return m_core; }

private:
    QComboBox* MakeList(int id, int x, int y, int w);
    static void ShowList(QComboBox* combo, const SettingList& list);

    std::unique_ptr<CQtSettingPrompts> m_ownPrompts;
    CTab5Core m_core;
    QRadioButton* m_radioRoll = nullptr;
    QRadioButton* m_radioList = nullptr;
    QComboBox* m_comboInterval = nullptr;      // 1088
    QComboBox* m_comboCapacity = nullptr;      // 1090
    QComboBox* m_comboFileInterval = nullptr;  // 1089
    QComboBox* m_comboGroup = nullptr;         // 1086
    QComboBox* m_comboParam = nullptr;         // 1087
    QComboBox* m_comboLength = nullptr;        // 1091
    QPushButton* m_btnImport = nullptr;
    QPushButton* m_btnExport = nullptr;
    QPushButton* m_btnSave = nullptr;
    bool m_bFilling = false;
};
