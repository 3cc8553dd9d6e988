// The control page of the tab host: control authority, the frequency and
// analog references, the six command buttons and the delayed run and stop of
// the current drive. A thin shell over Tab2Core: it forwards the user's
// events and its 100 ms timer, and shows what the core tells it.
#pragma once

#include <QTimer>
#include <QWidget>

#include "views/ControlPage.h"

class CMainFrame;
class CFloatEdit;
class CRoundButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class CTab2 : public QWidget, private IControlPageView {
    Q_OBJECT
public:
    CTab2(CMainFrame& frame, QWidget* parent = nullptr);

    Tab2Core& Core() { return m_core; }

    // The page's controls, for the tab host's tests.
    QRadioButton* GetRadio(int lock) const { return m_radio[lock]; }
    CFloatEdit* GetFrequencyEdit() const { return m_editFreq; }
    CFloatEdit* GetAnalogEdit() const { return m_editAnalog; }
    QSlider* GetFrequencySlider() const { return m_sliderFreq; }
    QSlider* GetAnalogSlider() const { return m_sliderAnalog; }
    CRoundButton* GetButton(PageCommand cmd) const { return m_button[static_cast<int>(cmd)]; }
    QCheckBox* GetRunDelayCheck() const { return m_checkRunDelay; }
    QCheckBox* GetStopDelayCheck() const { return m_checkStopDelay; }
    QLineEdit* GetRunDelayEdit() const { return m_editRunDelay; }
    QLineEdit* GetStopDelayEdit() const { return m_editStopDelay; }
    QGroupBox* GetGroupBox(int n) const { return m_box[n]; }
    QTimer& Timer() { return m_timer; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // IControlPageView.
    void ShowAuthority(int lock, bool bFrequencyEnabled) override;
    void SetCommandEnabling(const CommandEnabling& e) override;
    void SetFrequencyRange(int nMax) override;
    void SetSliderPos(PageField f, int nPos) override;
    void SetFieldText(PageField f, const std::string& text) override;
    void SetDelayState(const DelayState& s) override;
    void ShowMessage(const std::string& text, const std::string& caption, PageIcon icon) override;
    void FocusField(PageField f) override;

    void OnInitDialog();
    void CreateControls();
    void ConnectControls();
    void OnSize(int cx, int cy);
    QLineEdit* EditOf(PageField f) const;
    // The edit was left or Enter was pressed in it: its text is committed.
    void CommitField(PageField f, bool bEnter);

    CMainFrame& m_frame;
    Tab2Core m_core;
    QTimer m_timer;
    QGroupBox* m_box[5] = {};
    QRadioButton* m_radio[4] = {};
    QButtonGroup* m_radioGroup = nullptr;
    CFloatEdit* m_editFreq = nullptr;
    CFloatEdit* m_editAnalog = nullptr;
    QLabel* m_labelHz = nullptr;
    QLabel* m_labelPercent = nullptr;
    QSlider* m_sliderFreq = nullptr;
    QSlider* m_sliderAnalog = nullptr;
    CRoundButton* m_button[6] = {};  // by PageCommand
    QCheckBox* m_checkStopDelay = nullptr;
    QCheckBox* m_checkRunDelay = nullptr;
    QLineEdit* m_editStopDelay = nullptr;
    QLineEdit* m_editRunDelay = nullptr;
};
