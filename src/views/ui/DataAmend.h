// The parameter edit dialog "Parameter rectifying": the parameter's name,
// range, value and unit, and the new value. OK checks the value, stores it in
// the drive's record and queues it for the drive; the dialog never talks to
// the line itself.
#pragma once

#include <QDialog>

#include "views/DataAmendCore.h"

class CMainFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CDataAmend : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidthDu = 171;
    static constexpr int kHeightDu = 116;
    static constexpr QRgb kListTextColor = 0xFF5574FF;  // RGB(85, 116, 255)

    // target: the drive and parameter taken when the dialog was asked for.
    CDataAmend(CMainFrame& frame, const AmendTarget& target, QWidget* parent = nullptr);

    void OnButtonOk();
    void OnButtonCancel();

    // The dialog's controls, never null once it is built (for tests).
    QLineEdit* GetValueEdit() const { return m_editValue; }
    QTableWidget* GetList() const { return m_list; }
    QPushButton* GetOkButton() const { return m_btnOk; }
    QPushButton* GetCancelButton() const { return m_btnCancel; }
    QLabel* GetUnitStatic() const { return m_staticUnit; }
    // The outcome of the last OK.
    AmendOutcome GetLastOutcome() const { return m_lastOutcome; }

private:
    void OnInitDialog();

    CMainFrame& m_frame;
    AmendTarget m_target;
    QLineEdit* m_editValue = nullptr;
    QLabel* m_staticUnit = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QTableWidget* m_list = nullptr;
    AmendOutcome m_lastOutcome = AmendOutcome::Closed;
};
