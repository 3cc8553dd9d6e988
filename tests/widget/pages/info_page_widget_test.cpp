// The information page as a user sees it: the prompt, the twenty rows, their
// values for the current drive, colours and the layout on resize.
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include "Artifacts.h"
#include "LayoutFit.h"
#include "app/MainFrameState.h"
#include "link/InfoList.h"
#include "link/MasterHost.h"
#include "link/PortMap.h"
#include "link/ui/Tab1.h"

namespace {

class Host : public IMasterHost {
public:
    MainFrameState frame;
    MainFrameState& Frame() override { return frame; }
    void AddLog(const std::string&) override {}
    void SetProgressRange(int, int) override {}
    void SetProgressPos(int) override {}
    void PostNotice(const std::string&, const std::string&) override {}
    void OnRunAccepted(CStandInfo&) override {}
    void OnDriveAsked(CStandInfo&) override {}
    void OnDriveSilent(CStandInfo&) override {}
};

}  // namespace

class InfoPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void promptLabelsAndColours();
    void valuesOfTheCurrentDrive();
    void layoutFollowsTheSize_data();
    void layoutFollowsTheSize();

private:
    QString Cell(int row) const { return m_page->GetInfoList()->item(row, 1)->text(); }

    PortMap m_map;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<CTab1> m_page;
};

void InfoPageTest::init()
{
    m_map.Set(1, "/nonexistent/kx-info-page");  // the port stays closed
    m_host = std::make_unique<Host>();
    m_page = std::make_unique<CTab1>(m_host->frame.m_CommSet, nullptr, &m_map);
    m_page->Core().SetHost(m_host.get());
    m_page->resize(260, 560);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

void InfoPageTest::cleanup()
{
    m_page->Core().SetHost(nullptr);
    m_page.reset();
    m_host.reset();
}

void InfoPageTest::promptLabelsAndColours()
{
    QCOMPARE(m_page->GetPrompt()->text(),
             QStringLiteral("Tevanor prompt you  \n monitor equipment as the following information"));
    QTableWidget* list = m_page->GetInfoList();
    QCOMPARE(list->rowCount(), 20);
    QCOMPARE(list->columnCount(), 2);
    QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Note"));
    QVERIFY(list->horizontalHeader()->isHidden());
    for (int row = 0; row < 20; ++row)
        QCOMPARE(list->item(row, 0)->text(), QString::fromUtf8(kInfoLabels[static_cast<size_t>(row)]));
    QCOMPARE(list->item(3, 1)->foreground().color(), QColor(0, 94, 31));
    QCOMPARE(m_page->palette().color(QPalette::Window), QColor(160, 180, 220));
    // Without a drive every value reads "-----" within a tick or two.
    QTRY_COMPARE(Cell(6), QStringLiteral("-----"));
    QCOMPARE(Cell(19), QStringLiteral("-----"));
    QCOMPARE(Cell(4), QString());
}

void InfoPageTest::valuesOfTheCurrentDrive()
{
    MainFrameState& f = m_host->frame;
    QVERIFY(f.AddInverter("Pump 1"));
    CStandInfo& d = f.m_Inverter[0];
    d.m_nIdent[3] = 220;
    d.m_nIdent[4] = 103;
    d.m_nIdent[5] = 0x0103;
    d.m_nAddress = 3;
    d.m_strCondition = "run at clockwise";
    d.m_nStatus[0] = SW_RUNNING | SW_FORWARD;
    d.m_nStatus[4] = 5000;
    d.m_nStatus[1] = 2512;
    d.m_nStatus[7] = 3800;
    d.m_nStatus[5] = 57;
    d.m_Setting.m_nStopCountdown = 59;
    QTRY_COMPARE(Cell(0), QStringLiteral("QM150"));
    QCOMPARE(Cell(1), QStringLiteral("22.0KW"));
    QCOMPARE(Cell(2), QStringLiteral("400V"));
    QCOMPARE(Cell(3), QStringLiteral("1.03"));
    QCOMPARE(Cell(5), QStringLiteral("Pump 1"));
    QCOMPARE(Cell(6), QStringLiteral("Modbus RTU"));
    QCOMPARE(Cell(7), QStringLiteral("3"));
    QCOMPARE(Cell(8), QStringLiteral("COM1"));
    QCOMPARE(Cell(9), QStringLiteral("9600"));
    QCOMPARE(Cell(11), QStringLiteral("run at clockwise"));
    QCOMPARE(Cell(12), QStringLiteral("50.00Hz"));
    QCOMPARE(Cell(13), QStringLiteral("25.12Hz"));
    QCOMPARE(Cell(14), QStringLiteral("380.0V"));
    QCOMPARE(Cell(15), QStringLiteral("5.7A"));
    QCOMPARE(Cell(17), QStringLiteral("shut"));
    QCOMPARE(Cell(18), QStringLiteral("59second"));
    QCOMPARE(Cell(19), QStringLiteral("no"));

    // An idle page writes nothing.
    const int writes = m_page->GetCellWrites();
    QTest::qWait(200);
    QCOMPARE(m_page->GetCellWrites(), writes);
    QVERIFY(m_page->grab().save(ArtifactPath("info_page.png")));
}

void InfoPageTest::layoutFollowsTheSize_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<bool>("twoLines");  // the prompt's two lines fit its 40 px
    QTest::newRow("401x300") << 401 << 300 << true;
    QTest::newRow("260x560") << 260 << 560 << false;
    // The sizes the tab host gives the page in a frame of 1150 x 801,
    // 1280 x 800 and 1400 x 900.
    QTest::newRow("195x585") << 195 << 585 << false;
    QTest::newRow("228x584") << 228 << 584 << false;
    QTest::newRow("258x659") << 258 << 659 << false;
    QTest::newRow("80x90") << 80 << 90 << false;
}

void InfoPageTest::layoutFollowsTheSize()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(bool, twoLines);
    m_page->resize(w, h);
    QTRY_COMPARE(m_page->size(), QSize(w, h));
    // The prompt shows its every word, from 10 px below the top over the
    // whole width; 40 px high where its two lines fit, else as high as it needs.
    const QLabel* prompt = m_page->GetPrompt();
    const QString out = LabelTextOutside(*prompt);
    QVERIFY2(out.isEmpty(), qPrintable(out));
    QCOMPARE(prompt->geometry().topLeft(), QPoint(0, 10));
    QCOMPARE(prompt->width(), w);
    if (twoLines)
        QCOMPARE(prompt->height(), 40);
    else
        QVERIFY(prompt->height() > 40);
    // The list 8 px below the prompt, down to 2 px above the bottom; the two
    // columns share the width less 5 px.
    const int top = prompt->geometry().bottom() + 1 + 8;
    QCOMPARE(m_page->GetInfoList()->geometry(), QRect(0, top, w, std::max(h - 2 - top, 0)));
    const int col = static_cast<int>((w - 5) * 0.5);
    QCOMPARE(m_page->GetInfoList()->columnWidth(0), col);
    QCOMPARE(m_page->GetInfoList()->columnWidth(1), col);
}

QTEST_MAIN(InfoPageTest)
#include "info_page_widget_test.moc"
