// The connection wizard's first page: search one drive or all drives in an
// address range. Its template is laid out in dialog units of the page's font.
#pragma once

#include <QDialog>
#include <QPointer>

class BusScan;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QRadioButton;

class CGuide2 : public QDialog {
    Q_OBJECT
public:
    // How the page ended: Back (also its close box and Esc), Next with the
    // addresses stored in the scan state, or closed because a scan runs.
    enum { Back = QDialog::Rejected, Next = QDialog::Accepted, Busy = 2 };

    static constexpr int IDD = 139;
    static constexpr int kWidthDu = 183;
    static constexpr int kHeightDu = 139;

    CGuide2(BusScan& scan, QWidget* parent = nullptr);

    int m_nStartAddress = 1;  // edit 1024
    int m_nRange = 5;         // edit 1025
    int m_nSearchMode = 0;    // 0 "Searching one", 1 "Searching all"

    QLineEdit* GetStartEdit() const { return m_editStart; }
    QLineEdit* GetRangeEdit() const { return m_editRange; }
    QRadioButton* GetSearchOne() const { return m_radioOne; }
    QRadioButton* GetSearchAll() const { return m_radioAll; }
    QPushButton* GetNextButton() const { return m_btnNext; }
    QPushButton* GetBackButton() const { return m_btnBack; }
    // The error box of a Next refused because a scan runs: open on the
    // page's parent after the page has ended Busy, until the user closes it.
    QMessageBox* GetBusyBox() const { return m_busyBox; }

    void OnSearchOne();
    void OnSearchAll();
    void OnNext();
    void OnBack();

private:
    // Writes the stored start address and range into the edits.
    void ShowStored();

    BusScan& m_scan;
    QLineEdit* m_editStart = nullptr;
    QLineEdit* m_editRange = nullptr;
    QRadioButton* m_radioOne = nullptr;
    QRadioButton* m_radioAll = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnBack = nullptr;
    QPointer<QMessageBox> m_busyBox;
};
