/*
 * Ties the core supervision to the main window: it owns the clock, files and Supervision core,
 * forwards the frame's timers, and implements the host calls the core makes. The connection wizard
 * is a chain of non-blocking windows, advice box, scan page, naming page, each deleted on close
 * and tracked by a QPointer that clears itself. Each window's finished handler decides the next
 * step, so the chain never waits inside a timer tick.
 */
#include "app/ui/FrameSupervision.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QMetaObject>
#include <QStandardPaths>

#include "app/ui/FrameParts.h"
#include "app/ui/Guide2.h"
#include "app/ui/Guide3.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MyStatusBar.h"
#include "app/ui/MessageBoxes.h"

const char* const kAdviceText =
    "\n"
    "We suggest you should check if the following configrations are correct before using "
    "connection function:\n"
    "1. Check if RS485 terniminal is correctly transformed into RS232 and connected with current "
    "computer?\n"
    "2. Check if connecting the sending and receiving wire on the terminal of RS485 is correct?\n"
    "3. When connecting more inverters, the communication address of inverter cannot be repeat "
    "set.\n"
    "4. Check if the communication format and baud rate of inverter is consistent with COM "
    "terminal setting of computer?\n"
    "5. Software only support QM25,150,250 series inverters at present.  ";

namespace {

// Error, and any value not listed, maps to Critical.
QMessageBox::Icon ToQt(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Warning: return QMessageBox::Warning;
    case BoxIcon::Error: break;
    }
    return QMessageBox::Critical;
}

}  // namespace

// m_clock and m_files are declared before m_core, so they exist when the core takes references to
// them; the frame as QObject parent deletes this object.
CFrameSupervision::CFrameSupervision(CMainFrame& frame)
    : QObject(&frame), m_frame(frame), m_core(frame, *this, m_clock, m_files),
      m_strFolder(DefaultRecordFolder())
{
    setObjectName("CFrameSupervision");
}

QMessageBox* CFrameSupervision::GetAdviceBox() const
{
    return m_advice;
}

CGuide2* CFrameSupervision::GetGuide2() const
{
    return m_guide2;
}

CGuide3* CFrameSupervision::GetGuide3() const
{
    return m_guide3;
}

QString CFrameSupervision::DefaultRecordFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder exists.
    if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
    return folder;
}

void CFrameSupervision::OnTimer(int nIDEvent)
{
    m_core.OnTimer(nIDEvent);
}

// ---- the wizard ------------------------------------------------------------------------

void CFrameSupervision::OnConnectionSetup()
{
    // The wizard is open already (its busy box included).
    if (m_advice != nullptr || m_guide2 != nullptr || m_busyBox != nullptr) return;
    ShowAdvice();
}

void CFrameSupervision::ShowAdvice()
{
    // No is default and escape button, so Enter or Esc declines the advice.
    auto* box = new QMessageBox(QMessageBox::Question, kAdviceCaption, kAdviceText,
                                QMessageBox::Yes | QMessageBox::No, &m_frame);
    box->setObjectName("adviceBox");
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    m_advice = box;
    // clickedButton is read while the box still exists; m_advice is cleared before ShowGuide2 so a
    // later OnConnectionSetup is not blocked.
    connect(box, &QMessageBox::finished, this, [this, box] {
        const bool yes = box->clickedButton() == box->button(QMessageBox::Yes);
        m_advice = nullptr;
        if (yes) ShowGuide2();
    });
    // open shows the box window-modal and returns at once.
    box->open();
}

void CFrameSupervision::ShowGuide2()
{
    auto* page = new CGuide2(m_core.Scan(), &m_frame);
    page->setAttribute(Qt::WA_DeleteOnClose);
    m_guide2 = page;
    // Only the page's result and busy box are read here, while the page still exists.
    connect(page, &QDialog::finished, this, [this, page](int result) {
        m_guide2 = nullptr;
        // Anything but Next (Back, the close box, Esc, or a scan that runs
        // already) leads back to the advice; after a refused Next, once the
        // user has closed the error box.
        if (result == CGuide2::Next) {
            // Next is given only after the scan accepted the addresses in the page's OnNext.
            m_core.Scan().RequestScan();
        } else if (QMessageBox* box = page->GetBusyBox(); result == CGuide2::Busy && box != nullptr) {
            m_busyBox = box;
            connect(box, &QDialog::finished, this, [this] {
                m_busyBox = nullptr;
                ShowAdvice();
            });
        } else {
            ShowAdvice();
        }
    });
    page->open();
}

void CFrameSupervision::ShowGuide3()
{
    // The naming page gets the frame, the scan and the folder where it proposes record files.
    auto* page = new CGuide3(m_frame, m_core.Scan(), m_strFolder, &m_frame);
    page->setAttribute(Qt::WA_DeleteOnClose);
    m_guide3 = page;
    connect(page, &QDialog::finished, this, [this](int result) {
        m_guide3 = nullptr;
        // The host contract requires OnNamingClosed on every close; only Accepted counts as
        // confirmed.
        m_core.Scan().OnNamingClosed(result == QDialog::Accepted);
    });
    page->open();
    // Emitted after open, so a receiver finds the page already shown.
    emit namingPageOpened(page);
}

// ---- ISupervisionHost ------------------------------------------------------------------

void CFrameSupervision::PostMessageBox(const std::string& strText, const std::string& strCaption,
                                       BoxIcon icon)
{
    const QString text = QString::fromStdString(strText);
    const QString caption = QString::fromStdString(strCaption);
    ::PostMessageBox(&m_frame, text, caption, ToQt(icon));
}

void CFrameSupervision::PostNamingPage()
{
    // Queued, so the naming page opens after the tick that found the drive has returned.
    QMetaObject::invokeMethod(this, [this] { ShowGuide3(); }, Qt::QueuedConnection);
}

void CFrameSupervision::FillTree()
{
    // The tree view may be null; then nothing is rebuilt.
    if (IDriveTree* tree = m_frame.GetViews().pTree) tree->FillTree();
}

void CFrameSupervision::RefreshList()
{
    if (IListView* list = m_frame.GetViews().pList) list->RefreshList();
}

void CFrameSupervision::SetStatusPane(int nPane, const std::string& strText)
{
    CMyStatusBar* bar = m_frame.GetStatusBar();
    if (bar == nullptr) return;
    const QString text = QString::fromStdString(strText);
    // The core sets both panes on every 100 ms tick; an unchanged text is not set again.
    if (bar->GetPaneText(nPane) != text) bar->SetPaneText(nPane, text);
}

void CFrameSupervision::RaiseForFault()
{
    // A minimised window is restored first so that raising it shows it.
    if (m_frame.isMinimized()) m_frame.showNormal();
    m_frame.raise();
    m_frame.activateWindow();
    // The open modal pop-up, if any, is raised above the frame; the frame itself is skipped.
    QWidget* popup = QApplication::activeModalWidget();
    if (popup != nullptr && popup != &m_frame) {
        popup->raise();
        popup->activateWindow();
    }
}
