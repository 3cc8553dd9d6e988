/*
 * Builds the control page's widgets and passes each user action to Tab2Core. The core drives the
 * widgets back through the show and set methods below. Edits commit on Enter, or on leaving them
 * after typing. Sliders commit when the left mouse button is released, and an event filter on the
 * edits and sliders routes these cases. A precise timer ticks the core every Tab2Core::kTickMs
 * from construction on, shown or not. The layout comes from ComputeControlPageLayout, which gets
 * the page size and the group boxes' frame margins.
 */
#include "views/ui/Tab2.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QMouseEvent>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>

#include "app/ui/MainFrm.h"
#include "app/ui/MessageBoxes.h"
#include "app/ui/PageLook.h"
#include "controls/ui/FloatEdit.h"
#include "controls/ui/RoundButton.h"
#include "link/InfoList.h"

namespace {

// Colours of the page: the page and its static kinds on the pages' ground,
// editable fields on RGB(233, 233, 220), black text throughout.
const QColor kEditBack(233, 233, 220);
// Face of the command buttons, 0x00BBGGRR.
constexpr ColorRef kButtonFill = 0x00FCBDA2;

// The order matches the rectangles OnSize gives the boxes: authority, frequency, analog, command
// and delay.
const char* const kBoxTitles[5] = {"Control authority", "Communication frequency", "Commnunication analog",
                                   "Inverter control", "Delay control"};
// The index is each radio's id in the button group, the value that OnAuthority receives and that
// ShowAuthority checks.
const char* const kRadioTexts[4] = {"Allow all control rights", "Prohibit all control rights",
                                    "Only allow adjusting frequency", "Only allow run/stop control"};
// By PageCommand.
const char* const kButtonTexts[6] = {"FWD", "REV", "STOP", "EM-STOP", "FR-STOP", "RESET"};

QRect ToQRect(const ClientRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

// The room the style's group box frame takes above and below its contents:
// the style keeps the boxes' contents margins, the title's height among them.
BoxFrame BoxFrameOf(QGroupBox* const (&boxes)[5])
{
    // Takes the largest top and bottom margins over the five boxes, so one frame size fits all of
    // them.
    BoxFrame frame;
    for (const QGroupBox* b : boxes) {
        const QMargins m = b->contentsMargins();
        frame.nTitle = std::max(frame.nTitle, m.top());
        frame.nBottom = std::max(frame.nBottom, m.bottom());
    }
    return frame;
}

}  // namespace

CTab2::CTab2(CMainFrame& frame, QWidget* parent) : QWidget(parent), m_frame(frame), m_core(frame, *this)
{
    setObjectName("CTab2");
    OnInitDialog();
}

void CTab2::OnInitDialog()
{
    setFont(DialogFont(10));
    PaintPage(*this);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, kEditBack);
    // Disabled edits take the page background instead of the edit colour, so a locked field looks
    // like part of the page.
    pal.setColor(QPalette::Disabled, QPalette::Base, kPageBack);
    setPalette(pal);

    CreateControls();
    ConnectControls();

    // The buttons' look: REV first, then FWD, STOP, RESET, FR-STOP, EM-STOP.
    m_button[static_cast<int>(PageCommand::Rev)]->SetRoundCorners(true, true);
    for (PageCommand cmd : {PageCommand::Rev, PageCommand::Fwd, PageCommand::Stop, PageCommand::Reset,
                            PageCommand::FrStop, PageCommand::EmStop}) {
        CRoundButton* b = m_button[static_cast<int>(cmd)];
        b->ShiftColor(ColorHoverBack, 30, true);
        b->SetFillColor(kButtonFill);
    }
    // The delay edits start disabled; SetDelayState enables them later as the core decides.
    m_editRunDelay->setEnabled(false);
    m_editStopDelay->setEnabled(false);
    m_sliderAnalog->setRange(0, kAnalogMax);
    // The frequency slider starts with kFrequencySliderStart as its maximum until
    // SetFrequencyRange gives the drive's range.
    m_sliderFreq->setRange(0, kFrequencySliderStart);
    m_radio[CtrlAllowAll]->setChecked(true);
    CStandInfo* d = nullptr;
    // The frequency edit starts from the current drive's m_nControl[1] as ScaledText formats it;
    // without a current drive it stays empty.
    if (m_frame.GetCurrentInverter(d))
        m_editFreq->setText(QString::fromStdString(ScaledText(ReadParamWord(d->m_nControl[1], false), 2)));
    m_editRunDelay->setText("0");
    m_editStopDelay->setText("0");

    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(Tab2Core::kTickMs);
    // Each timeout calls OnTimer with 1. The timer starts here, so the core keeps ticking while
    // the page is hidden.
    connect(&m_timer, &QTimer::timeout, this, [this] { m_core.OnTimer(1); });
    m_timer.start();
}

void CTab2::CreateControls()
{
    for (int i = 0; i < 5; ++i)
        m_box[i] = new QGroupBox(QString::fromUtf8(kBoxTitles[i]), this);
    m_radioGroup = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        m_radio[i] = new QRadioButton(QString::fromUtf8(kRadioTexts[i]), this);
        // The id equals the index, so idClicked hands the authority value straight to the core.
        m_radioGroup->addButton(m_radio[i], i);
    }
    m_editFreq = new CFloatEdit(this);
    m_editFreq->setObjectName("m_editFreq");
    m_labelHz = new QLabel(QStringLiteral("Hz"), this);
    m_sliderFreq = new QSlider(Qt::Horizontal, this);
    m_editAnalog = new CFloatEdit(this);
    m_editAnalog->setObjectName("m_editAnalog");
    m_labelPercent = new QLabel(QStringLiteral("%"), this);
    m_sliderAnalog = new QSlider(Qt::Horizontal, this);
    for (QSlider* s : {m_sliderFreq, m_sliderAnalog}) {
        s->setTickPosition(QSlider::NoTicks);
        // The filter sees the sliders' mouse releases, which are their only commits.
        s->installEventFilter(this);
    }
    for (int i = 0; i < 6; ++i) {
        m_button[i] = new CRoundButton(QString::fromUtf8(kButtonTexts[i]), this);
        m_button[i]->setAutoDefault(false);
    }
    m_checkStopDelay = new QCheckBox(QStringLiteral("Stop delay time"), this);
    m_editStopDelay = new QLineEdit(this);
    m_editStopDelay->setObjectName("m_editStopDelay");
    m_checkRunDelay = new QCheckBox(QStringLiteral("Run delay time"), this);
    m_editRunDelay = new QLineEdit(this);
    m_editRunDelay->setObjectName("m_editRunDelay");
    for (QWidget* w : {static_cast<QWidget*>(m_editFreq), static_cast<QWidget*>(m_editAnalog),
                       static_cast<QWidget*>(m_editRunDelay), static_cast<QWidget*>(m_editStopDelay)})
        w->installEventFilter(this);
    // The group boxes lie behind the controls they frame.
    for (QGroupBox* b : m_box)
        b->lower();
}

void CTab2::ConnectControls()
{
    connect(m_radioGroup, &QButtonGroup::idClicked, this, [this](int id) { m_core.OnAuthority(id); });
    for (int i = 0; i < 6; ++i)
        connect(m_button[i], &QPushButton::clicked, this,
                [this, i] { m_core.OnCommand(static_cast<PageCommand>(i)); });
    // Frequency and analog commit on leaving through the edit's own signal; the delay edits commit
    // on focus-out in eventFilter instead.
    connect(m_editFreq, &CFilterEdit::editingLeft, this, [this] { CommitField(PageField::Frequency, false); });
    connect(m_editAnalog, &CFilterEdit::editingLeft, this, [this] { CommitField(PageField::Analog, false); });
    for (PageField f : {PageField::Frequency, PageField::Analog, PageField::RunDelay, PageField::StopDelay})
        connect(EditOf(f), &QLineEdit::returnPressed, this, [this, f] { CommitField(f, true); });
    // clicked, unlike toggled, is not emitted by setChecked, so SetDelayState changing the boxes
    // never reaches the core.
    connect(m_checkRunDelay, &QCheckBox::clicked, this, [this](bool checked) {
        m_core.OnDelayCheck(PageField::RunDelay, checked, m_editRunDelay->text().toStdString());
    });
    connect(m_checkStopDelay, &QCheckBox::clicked, this, [this](bool checked) {
        m_core.OnDelayCheck(PageField::StopDelay, checked, m_editStopDelay->text().toStdString());
    });
}

QLineEdit* CTab2::EditOf(PageField f) const
{
    switch (f) {
    case PageField::Frequency: return m_editFreq;
    case PageField::Analog: return m_editAnalog;
    case PageField::RunDelay: return m_editRunDelay;
    case PageField::StopDelay: return m_editStopDelay;
    }
    // Reached only for a value outside the enum.
    return nullptr;
}

void CTab2::CommitField(PageField f, bool bEnter)
{
    QLineEdit* edit = EditOf(f);
    // Leaving an edit because another window (a message box) took the focus
    // is not leaving it; neither is leaving it without having typed.
    if (!bEnter && (QApplication::activeWindow() != window() || !edit->isModified()))
        return;
    // The flag is cleared before the core runs, so a refusal that calls FocusField can set it
    // again.
    edit->setModified(false);
    const std::string text = edit->text().toStdString();
    switch (f) {
    case PageField::Frequency: m_core.OnCommitFrequency(text); break;
    case PageField::Analog: m_core.OnCommitAnalog(text); break;
    case PageField::RunDelay:
    case PageField::StopDelay: m_core.OnCommitDelay(f, text); break;
    }
}

bool CTab2::eventFilter(QObject* watched, QEvent* event)
{
    // A slider commits where the mouse lets go of it, after a drag or a
    // click on its channel; the keyboard moves it without committing.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_sliderFreq || watched == m_sliderAnalog) {
            auto* slider = static_cast<QSlider*>(watched);
            // Queued so the core reads the value after the slider has handled the release itself;
            // the filter returns false, so the slider still gets the event.
            QMetaObject::invokeMethod(
                this,
                [this, slider] {
                    if (slider == m_sliderFreq)
                        m_core.OnFrequencySlider(slider->value());
                    else
                        m_core.OnAnalogSlider(slider->value());
                },
                Qt::QueuedConnection);
        }
        // Every left-button release ends here, whatever object is watched, and goes on to its
        // target.
        return false;
    }
    for (PageField f : {PageField::Frequency, PageField::Analog, PageField::RunDelay, PageField::StopDelay}) {
        if (watched != EditOf(f))
            continue;
        if (event->type() == QEvent::FocusIn) {
            // Entering an edit shows the drive's value; the focus coming back
            // from another window or a menu is not entering.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_core.OnEnterField(f);
        } else if (event->type() == QEvent::FocusOut && (f == PageField::RunDelay || f == PageField::StopDelay)) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost to a popup such as a menu is not leaving. The queued call runs after the
            // focus has moved, so CommitField's active-window check sees where it went.
            if (reason != Qt::PopupFocusReason)
                QMetaObject::invokeMethod(this, [this, f] { CommitField(f, false); }, Qt::QueuedConnection);
        }
    }
    // The filter never consumes an event.
    return false;
}

// ---- what the core shows -------------------------------------------------------------

void CTab2::ShowAuthority(int lock, bool bFrequencyEnabled)
{
    // A lock outside 0 to 3 checks no radio. setChecked does not emit idClicked, so showing the
    // core's value does not send it back.
    if (lock >= 0 && lock < 4 && !m_radio[lock]->isChecked())
        m_radio[lock]->setChecked(true);
    m_editFreq->setEnabled(bFrequencyEnabled);
    m_sliderFreq->setEnabled(bFrequencyEnabled);
}

void CTab2::SetCommandEnabling(const CommandEnabling& e)
{
    m_button[static_cast<int>(PageCommand::Fwd)]->setEnabled(e.bFwd);
    m_button[static_cast<int>(PageCommand::Rev)]->setEnabled(e.bRev);
    m_button[static_cast<int>(PageCommand::Stop)]->setEnabled(e.bStop);
    m_button[static_cast<int>(PageCommand::FrStop)]->setEnabled(e.bFrStop);
    m_button[static_cast<int>(PageCommand::EmStop)]->setEnabled(e.bEmStop);
    m_button[static_cast<int>(PageCommand::Reset)]->setEnabled(e.bReset);
}

void CTab2::SetFrequencyRange(int nMax)
{
    // Signals are blocked, so a value clamped by the new range emits nothing.
    const QSignalBlocker block(m_sliderFreq);
    m_sliderFreq->setRange(0, nMax);
}

void CTab2::SetSliderPos(PageField f, int nPos)
{
    // Any field other than Frequency moves the analog slider.
    QSlider* s = f == PageField::Frequency ? m_sliderFreq : m_sliderAnalog;
    const QSignalBlocker block(s);
    s->setValue(nPos);
}

void CTab2::SetFieldText(PageField f, const std::string& text)
{
    QLineEdit* edit = EditOf(f);
    const QString q = QString::fromStdString(text);
    // The text is replaced only when it differs, so an unchanged value keeps the cursor and
    // selection.
    if (edit->text() != q)
        edit->setText(q);
    // Marked unmodified, so leaving the edit afterwards does not commit the core's own text.
    edit->setModified(false);
}

void CTab2::SetDelayState(const DelayState& s)
{
    m_checkRunDelay->setChecked(s.bRunChecked);
    m_checkStopDelay->setChecked(s.bStopChecked);
    m_checkRunDelay->setEnabled(s.bRunCheckEnabled);
    m_checkStopDelay->setEnabled(s.bStopCheckEnabled);
    m_editRunDelay->setEnabled(s.bRunEditEnabled);
    m_editStopDelay->setEnabled(s.bStopEditEnabled);
}

void CTab2::ShowMessage(const std::string& text, const std::string& caption, PageIcon icon)
{
    // Any icon other than Error shows as a warning.
    OpenMessageBox(this, QString::fromStdString(text), QString::fromStdString(caption),
                   icon == PageIcon::Error ? QMessageBox::Critical : QMessageBox::Warning);
}

void CTab2::FocusField(PageField f)
{
    QLineEdit* edit = EditOf(f);
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    // The refused text stays for the user to mend; leaving it again checks it again.
    edit->setModified(true);
}

// ---- layout ----------------------------------------------------------------------------

void CTab2::resizeEvent(QResizeEvent* event)
{
    // The controls are placed before the base class handles the event.
    OnSize(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

void CTab2::OnSize(int cx, int cy)
{
    // The margins come from the live group boxes, so the layout follows the style's title height.
    const ControlPageLayout l = ComputeControlPageLayout(cx, cy, BoxFrameOf(m_box));
    const ClientRect* boxes[5] = {&l.rcAuthorityBox, &l.rcFrequencyBox, &l.rcAnalogBox, &l.rcCommandBox,
                                  &l.rcDelayBox};
    for (int i = 0; i < 5; ++i)
        m_box[i]->setGeometry(ToQRect(*boxes[i]));
    for (int i = 0; i < 4; ++i)
        m_radio[i]->setGeometry(ToQRect(l.rcRadio[i]));
    m_editFreq->setGeometry(ToQRect(l.rcFreqEdit));
    m_labelHz->setGeometry(ToQRect(l.rcFreqUnit));
    m_sliderFreq->setGeometry(ToQRect(l.rcFreqSlider));
    m_editAnalog->setGeometry(ToQRect(l.rcAnalogEdit));
    m_labelPercent->setGeometry(ToQRect(l.rcAnalogUnit));
    m_sliderAnalog->setGeometry(ToQRect(l.rcAnalogSlider));
    // Layout order: FWD, REV, STOP, FR-STOP, EM-STOP, RESET.
    const PageCommand order[6] = {PageCommand::Fwd,    PageCommand::Rev,    PageCommand::Stop,
                                  PageCommand::FrStop, PageCommand::EmStop, PageCommand::Reset};
    // rcButton is in layout order, and order maps each slot to the button indexed by PageCommand:
    // slot 3 places FR-STOP.
    for (int i = 0; i < 6; ++i)
        m_button[static_cast<int>(order[i])]->setGeometry(ToQRect(l.rcButton[i]));
    m_checkStopDelay->setGeometry(ToQRect(l.rcStopCheck));
    m_editStopDelay->setGeometry(ToQRect(l.rcStopEdit));
    m_checkRunDelay->setGeometry(ToQRect(l.rcRunCheck));
    m_editRunDelay->setGeometry(ToQRect(l.rcRunEdit));
}
