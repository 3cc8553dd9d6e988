// The main window's side of the supervision: runs the core on the frame's
// timers, opens the connection wizard, and shows what the core posts (message
// boxes, the naming page) after the tick that asked for it has returned.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "app/Supervision.h"
#include "app/SupervisionHost.h"

class CGuide2;
class CGuide3;
class CMainFrame;
class QMessageBox;

// The advice box of the connection command.
inline constexpr const char* kAdviceCaption = "Hello, thank you for using Tevanor!";
extern const char* const kAdviceText;

class CFrameSupervision : public QObject, public ISupervisionHost {
    Q_OBJECT
public:
    explicit CFrameSupervision(CMainFrame& frame);

    Supervision& Core() { return m_core; }

    // Timer 1 (1000 ms) and timer 2 (100 ms) of the frame.
    void OnTimer(int nIDEvent);
    // "Connection setup": the advice box, then the first wizard page.
    void OnConnectionSetup();

    // Where the naming page proposes record files; the user's documents
    // folder (or the home folder) unless set.
    void SetRecordFolder(const QString& strFolder) { m_strFolder = strFolder; }
    const QString& GetRecordFolder() const { return m_strFolder; }
    static QString DefaultRecordFolder();

    // The open wizard windows, if any (for tests and the fault alert).
    QMessageBox* GetAdviceBox() const;
    CGuide2* GetGuide2() const;
    CGuide3* GetGuide3() const;

    // ISupervisionHost.
    void PostMessageBox(const std::string& strText, const std::string& strCaption,
                        BoxIcon icon) override;
    void PostNamingPage() override;
    void FillTree() override;
    void RefreshList() override;
    void SetStatusPane(int nPane, const std::string& strText) override;
    void RaiseForFault() override;

signals:
    // A naming page was opened (it is shown, waiting for the user).
    void namingPageOpened(CGuide3* page);

private:
    void ShowAdvice();
    void ShowGuide2();
    void ShowGuide3();

    CMainFrame& m_frame;
    SystemWallClock m_clock;
    DiskRecordFiles m_files;
    Supervision m_core;
    QString m_strFolder;
    QPointer<QMessageBox> m_advice;
    QPointer<CGuide2> m_guide2;
    QPointer<QMessageBox> m_busyBox;  // the refused Next's error box, the advice after it
    QPointer<CGuide3> m_guide3;
};
