/*
 * Builds the wave page's widgets, hands every user event and both timer ticks to CTab4Core, and
 * carries out the core's requests through the ITab4View methods. The constructor works in a fixed
 * order: widgets first, then the core (given the frame state, the scope and this page as its
 * view), then the signal connections, then the core's OnInitDialog, and only then the 30 ms and
 * 100 ms timers. OnSize computes six row cells of the settings group, and ApplyMode reuses them to
 * move the filter label and edit between row 1 and row 3 by mode. m_bFilling is raised while the
 * page itself writes the two combos, so their change signals do not reach the core.
 */
#include "views/ui/Tab4.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTimer>

#include "app/MainFrameState.h"
#include "app/ui/MessageBoxes.h"
#include "app/ui/PageLook.h"
#include "controls/ui/HexEdit.h"
#include "controls/ui/RoundButton.h"
#include "controls/ui/Scope.h"

namespace {

// The field colour, used as the base of the page itself and of every list and edit.
const QColor kFieldColor(233, 233, 220);
constexpr ColorRef kButtonFill = MakeColorRef(162, 189, 252);

// Page, labels, radios and group on the page colour; fields and lists on theirs.
void Paint(QWidget* w, const QColor& base)
{
    // Window always gets kPageBack whatever base is passed; base only colours Base and Button, so
    // a call with kPageBack gives the widget one flat colour.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, kPageBack);
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Button, base);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    w->setPalette(pal);
    // Without auto-fill a child widget would not paint its Window colour and the parent's
    // background would show through.
    w->setAutoFillBackground(true);
}

}  // namespace

CTab4::CTab4(MainFrameState& frame, QWidget* parent) : QWidget(parent), m_frame(frame)
{
    setObjectName("CTab4");
    setFont(DialogFont(10));
    Paint(this, kFieldColor);

    m_scope = new CScope(this);
    m_scope->setObjectName("scope1056");
    m_group = new QGroupBox(QString::fromUtf8("监控信号选择"), this);
    m_group->setObjectName("group1069");
    m_radioMonitor = new QRadioButton("Monitor", this);
    m_radioMonitor->setObjectName("radio1019");
    m_radioTest = new QRadioButton("Test data", this);
    m_radioTest->setObjectName("radio1020");
    m_radioExample = new QRadioButton("Example", this);
    m_radioExample->setObjectName("radio1021");
    // The group is only used to make the three radios exclusive with one another.
    auto* radios = new QButtonGroup(this);
    radios->addButton(m_radioMonitor);
    radios->addButton(m_radioTest);
    radios->addButton(m_radioExample);

    m_label1081 = new QLabel(QString::fromUtf8("数据地址(HEX)"), this);
    m_label1081->setObjectName("label1081");
    m_comboInverter = new QComboBox(this);
    m_comboInverter->setObjectName("combo1058");
    m_editAddress = new CHexEdit(this);
    m_editAddress->setObjectName("edit1024");
    m_label1031 = new QLabel(QString::fromUtf8("长度（10～1000）"), this);
    m_label1031->setObjectName("label1031");
    m_comboSignal = new QComboBox(this);
    m_comboSignal->setObjectName("combo1059");
    m_comboSignal->addItems({"output frequency", "output current", "output voltage", "bus voltage"});
    m_editLength = new QLineEdit(this);
    m_editLength->setObjectName("edit1025");
    m_label1082 = new QLabel("Display filter time", this);
    m_label1082->setObjectName("label1082");
    m_editFilter = new QLineEdit(this);
    m_editFilter->setObjectName("edit1026");
    // The filter edit's focus loss is caught in eventFilter and sent to the core's
    // OnKillfocusFilter.
    m_editFilter->installEventFilter(this);
    m_btnPause = new CRoundButton("Pause", this);
    m_btnPause->setObjectName("button1066");
    m_btnChoose = new CRoundButton(QString::fromUtf8("切换数据"), this);
    m_btnChoose->setObjectName("button1067");
    m_btnClear = new CRoundButton("Clear", this);
    m_btnClear->setObjectName("button1068");

    for (QWidget* w : std::initializer_list<QWidget*>{m_group, m_radioMonitor, m_radioTest, m_radioExample,
                                                       m_label1081, m_label1031, m_label1082})
        Paint(w, kPageBack);
    for (QWidget* w : std::initializer_list<QWidget*>{m_comboInverter, m_editAddress, m_comboSignal,
                                                       m_editLength, m_editFilter})
        Paint(w, kFieldColor);
    // The group box is a sibling of the controls laid over it, not their parent; lowering it keeps
    // it beneath them in stacking order so it cannot hide them.
    m_group->lower();

    // The core is handed this page through its private ITab4View base, and this conversion
    // compiles only inside the class.
    ITab4View& view = *this;
    m_core = std::make_unique<CTab4Core>(m_frame, *m_scope, view, &CTab4Core::SteadySeconds);

    connect(m_radioMonitor, &QRadioButton::clicked, this, [this] { m_core->OnMonitor(); });
    connect(m_radioTest, &QRadioButton::clicked, this, [this] { m_core->OnTestData(); });
    connect(m_radioExample, &QRadioButton::clicked, this, [this] { m_core->OnExample(); });
    connect(m_btnPause, &QPushButton::clicked, this, [this] { m_core->OnPause(); });
    connect(m_btnChoose, &QPushButton::clicked, this, [this] { m_core->OnChoose(); });
    connect(m_btnClear, &QPushButton::clicked, this, [this] { m_core->OnClear(); });
    connect(m_comboSignal, &QComboBox::currentIndexChanged, this, [this] {
        // Filling or reselecting the combo from ShowMembers or FillInverterList also emits
        // currentIndexChanged; the flag drops those so only the user's changes reach the core.
        if (!m_bFilling)
            m_core->OnSelchangeSignal();
    });
    connect(m_comboInverter, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_bFilling)
            m_core->OnSelchangeInverter();
    });

    // OnInitDialog: display and members, the timers, the buttons, Monitor.
    m_core->OnInitDialog();
    // Started after the core's OnInitDialog so no tick can reach the core before it is set up;
    // PreciseTimer asks Qt for millisecond accuracy.
    m_timer1 = new QTimer(this);
    m_timer1->setTimerType(Qt::PreciseTimer);
    connect(m_timer1, &QTimer::timeout, this, [this] { m_core->OnTimer(1); });
    m_timer1->start(30);
    m_timer2 = new QTimer(this);
    m_timer2->setTimerType(Qt::PreciseTimer);
    connect(m_timer2, &QTimer::timeout, this, [this] { m_core->OnTimer(2); });
    m_timer2->start(100);
    for (CRoundButton* b : {m_btnPause, m_btnChoose, m_btnClear}) {
        b->ShiftColor(0, 30, true);
        b->SetFillColor(kButtonFill);
    }
    // setChecked does not emit clicked, so this marks Monitor without calling the core's
    // OnMonitor.
    m_radioMonitor->setChecked(true);
}

CTab4::~CTab4() = default;

bool CTab4::eventFilter(QObject* watched, QEvent* event)
{
    // The event is passed on through the base filter, so the edit still receives its focus loss.
    if (watched == m_editFilter && event->type() == QEvent::FocusOut)
        m_core->OnKillfocusFilter();
    return QWidget::eventFilter(watched, event);
}

void CTab4::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    OnSize();
}

void CTab4::OnSize()
{
    const int w = width();
    const int h = height();
    // For a 620×600 page: u = 10, y1 = 360, t = 200, so the radios start at x 5, 210 and 415; the
    // group starts at g = 390 with height 110, c = 595 × 3 / 5 = 357, the rows sit at 410, 440 and
    // 470, and the buttons at 510.
    const int u = h / 60;
    // 1. The display.
    const int y1 = static_cast<int>(0.6 * h);
    m_scope->setGeometry(0, 0, w, y1);
    // 2. The radios.
    const int t = (w - 20) / 3;
    m_radioMonitor->setGeometry(5, y1, t, 20);
    m_radioTest->setGeometry(10 + t, y1, t, 20);
    // The third radio takes the remaining width, so its right edge is always at w − 5 even when (w
    // − 20) does not divide by 3.
    m_radioExample->setGeometry(15 + 2 * t, y1, w - 5 - (15 + 2 * t), 20);
    // 3. The group.
    const int g = y1 + 20 + u;
    // The group is 11u high and the buttons start at g + 12u, leaving one unit between them.
    m_group->setGeometry(5, g, w - 10, 11 * u);
    // 4. Its rows.
    const int c = (w - 25) * 3 / 5;
    const int r1 = g + 2 * u;
    const int r2 = r1 + 20 + u;
    const int r3 = r2 + 20 + u;
    auto left = [&](int top) { return QRect(10, top, c, 20); };
    auto right = [&](int top) { return QRect(15 + c, top, w - 10 - (15 + c), 20); };
    m_rcRow1Left = left(r1);
    m_rcRow1Right = right(r1);
    m_rcRow2Left = left(r2);
    m_rcRow2Right = right(r2);
    m_rcRow3Left = left(r3);
    m_rcRow3Right = right(r3);
    // 5. Lists and edits.
    m_comboInverter->setGeometry(m_rcRow1Right);
    // The inverter list and the address edit share one cell, as do the signal list and the length
    // edit; ApplyMode shows only one of each pair.
    m_editAddress->setGeometry(m_rcRow1Right);
    m_comboSignal->setGeometry(m_rcRow2Right);
    m_editLength->setGeometry(m_rcRow2Right);
    m_label1031->setGeometry(m_rcRow2Left);
    // 6. The buttons.
    const int b = g + 12 * u;
    m_btnPause->setGeometry(5, b, t, 25);
    m_btnChoose->setGeometry(10 + t, b, t, 25);
    m_btnClear->setGeometry(15 + 2 * t, b, w - 5 - (15 + 2 * t), 25);
    // 7. By the mode.
    if (m_core->m_nMode == WaveModeExample) {
        m_label1082->setGeometry(m_rcRow1Left);
        m_editFilter->setGeometry(m_rcRow1Right);
    } else {
        m_label1081->setGeometry(m_rcRow1Left);
        m_label1082->setGeometry(m_rcRow3Left);
        m_editFilter->setGeometry(m_rcRow3Right);
    }
}

void CTab4::ApplyMode(int mode)
{
    const bool monitor = mode == WaveModeMonitor;
    const bool test = mode == WaveModeTestData;
    const bool example = mode == WaveModeExample;
    // Monitor and Test data pick their titles directly; any other mode gets the Example title.
    m_group->setTitle(monitor ? "Signal setting" : test ? "Datas setting" : "Instruction signal setting");
    m_label1081->setVisible(!example);
    if (!example) {
        m_label1081->setText(monitor ? "Choose inverter" : "Data address(Hex)");
        // Placed again because the label may have been hidden and left unplaced during Example
        // layouts.
        m_label1081->setGeometry(m_rcRow1Left);
    }
    m_comboInverter->setVisible(monitor);
    m_editAddress->setVisible(test);
    m_label1031->setVisible(!example);
    m_label1031->setText(monitor ? "Choose signal" : "Data length");
    m_comboSignal->setVisible(monitor);
    m_editLength->setVisible(test);
    // Test data is the only mode without the filter row; Example moves it up into row 1, which its
    // hidden inverter and address controls leave free.
    m_label1082->setVisible(!test);
    m_editFilter->setVisible(!test);
    if (example) {
        m_label1082->setGeometry(m_rcRow1Left);
        m_editFilter->setGeometry(m_rcRow1Right);
    } else {
        m_label1082->setGeometry(m_rcRow3Left);
        m_editFilter->setGeometry(m_rcRow3Right);
    }
    m_btnChoose->setVisible(!example);
    if (!example)
        m_btnChoose->setText(monitor ? "Choose" : "Update datas");
}

void CTab4::SetChooseEnabled(bool enabled)
{
    m_btnChoose->setEnabled(enabled);
}

void CTab4::SetPauseText(const std::string& text)
{
    m_btnPause->setText(QString::fromStdString(text));
}

void CTab4::FillInverterList(const std::vector<std::string>& names)
{
    m_bFilling = true;
    m_comboInverter->clear();
    for (const std::string& name : names)
        m_comboInverter->addItem(QString::fromStdString(name));
    m_bFilling = false;
}

void CTab4::ShowMembers()
{
    m_bFilling = true;
    // A stored inverter index past the list's end gives -1, no selection; for example index 3 with
    // two inverters shows no inverter.
    m_comboInverter->setCurrentIndex(m_core->m_nInverterSel < m_comboInverter->count() ? m_core->m_nInverterSel : -1);
    m_comboSignal->setCurrentIndex(m_core->m_nSignalSel);
    m_editAddress->setText(QString::fromStdString(m_core->m_strAddress));
    m_editLength->setText(QString::number(m_core->m_nLength));
    m_editFilter->setText(QString::number(m_core->m_nFilterTime));
    m_bFilling = false;
}

// Edit texts are returned raw; checking and converting them is left to the core.
Tab4Controls CTab4::ReadControls()
{
    Tab4Controls c;
    c.nInverterSel = m_comboInverter->currentIndex();
    c.nSignalSel = m_comboSignal->currentIndex();
    c.strAddress = m_editAddress->text().toStdString();
    c.strLength = m_editLength->text().toStdString();
    c.strFilter = m_editFilter->text().toStdString();
    return c;
}

void CTab4::PostMessage(const std::string& text)
{
    // Shown with the caption "note" and a warning icon.
    PostMessageBox(this, QString::fromStdString(text), "note", QMessageBox::Warning);
}
