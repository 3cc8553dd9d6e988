// The "Wave shape" page of the tab host: the wave display over three mode
// radios, a settings group and three buttons. A thin window over CTab4Core,
// which its two timers (30 ms and 100 ms) drive.
#pragma once

#include <QWidget>
#include <memory>

#include "views/Tab4Core.h"

class CHexEdit;
class CRoundButton;
class CScope;
class MainFrameState;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

// The ITab4View base is private: only the core, handed the page inside the constructor, calls
// these methods.
class CTab4 : public QWidget, private ITab4View {
    Q_OBJECT
public:
    CTab4(MainFrameState& frame, QWidget* parent = nullptr);
    ~CTab4() override;

    // Valid once the constructor has run, since the core is created there.
    CTab4Core& Core() { return *m_core; }
    CScope& Scope() { return *m_scope; }
    // Any id other than 1 returns the 100 ms timer.
    QTimer* GetTimer(int nIDEvent) const { return nIDEvent == 1 ? m_timer1 : m_timer2; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ITab4View.
    void ApplyMode(int mode) override;
    void SetChooseEnabled(bool enabled) override;
    void SetPauseText(const std::string& text) override;
    void FillInverterList(const std::vector<std::string>& names) override;
    void ShowMembers() override;
    Tab4Controls ReadControls() override;
    void PostMessage(const std::string& text) override;

    void OnSize();

    MainFrameState& m_frame;
    CScope* m_scope = nullptr;              // 1056
    QRadioButton* m_radioMonitor = nullptr; // 1019
    QRadioButton* m_radioTest = nullptr;    // 1020
    QRadioButton* m_radioExample = nullptr; // 1021
    QGroupBox* m_group = nullptr;           // 1069
    QLabel* m_label1081 = nullptr;
    QComboBox* m_comboInverter = nullptr;   // 1058
    CHexEdit* m_editAddress = nullptr;      // 1024
    QLabel* m_label1031 = nullptr;
    QComboBox* m_comboSignal = nullptr;     // 1059
    QLineEdit* m_editLength = nullptr;      // 1025
    QLabel* m_label1082 = nullptr;
    QLineEdit* m_editFilter = nullptr;      // 1026
    CRoundButton* m_btnPause = nullptr;     // 1066
    CRoundButton* m_btnChoose = nullptr;    // 1067
    CRoundButton* m_btnClear = nullptr;     // 1068
    // Created with this page as parent, so Qt deletes them together with the page.
    QTimer* m_timer1 = nullptr;
    QTimer* m_timer2 = nullptr;
    // Declared after the widgets and created after them in the constructor; it holds the frame
    // state, the scope and this page as its view.
    std::unique_ptr<CTab4Core> m_core;
    // The six cells of the settings group.
    QRect m_rcRow1Left, m_rcRow1Right, m_rcRow2Left, m_rcRow2Right, m_rcRow3Left, m_rcRow3Right;
    // True while the page writes the combos itself; the currentIndexChanged handlers ignore
    // changes made then.
    bool m_bFilling = false;
};
