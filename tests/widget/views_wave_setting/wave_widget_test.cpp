// The wave page offscreen: its controls in each mode, the layout, and a
// picture of each mode under the artifacts folder.
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <cmath>

#include "app/MainFrameState.h"
#include "controls/ui/Scope.h"
#include "views/ui/Tab4.h"

namespace {

void Save(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("KX_ARTIFACTS", QStringLiteral("."));
    QVERIFY(w.grab().save(dir + "/" + name));
}

// Looks up a named child of the given type and aborts the whole run, printing the name, when it is
// missing. A renamed control therefore fails loudly instead of being dereferenced as null.
template <class T>
T* Child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(name);
    if (c == nullptr)
        qFatal("no child %s", name);
    return c;
}

}  // namespace

class WaveWidget : public QObject {
    Q_OBJECT
private slots:
    // One row per mode. The visible column holds seven 0/1 flags in the order of the control names
    // listed beside it. An empty label or button text means that text is not checked.
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("label1081");
        QTest::addColumn<QString>("label1031");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("visible");  // of 1058 1024 1059 1025 1082 1026 1067
        QTest::addColumn<QString>("title");
        QTest::newRow("monitor") << 0 << "Signal setting" << "Choose inverter" << "Choose signal" << "Choose"
                                 << "1010111" << "output frequency";
        QTest::newRow("test data") << 1 << "Datas setting" << "Data address(Hex)" << "Data length"
                                   << "Update datas" << "0101001" << "datas measurement";
        QTest::newRow("example") << 2 << "Instruction signal setting" << "" << "" << "" << "0000110"
                                 << "voltage";
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, group);
        QFETCH(QString, label1081);
        QFETCH(QString, label1031);
        QFETCH(QString, choose);
        QFETCH(QString, visible);
        QFETCH(QString, title);

        MainFrameState frame;
        frame.AddInverter("pump");
        CStandInfo& d = *frame.m_pInverter[0];
        // The output frequency the monitor plots starts from 0.
        d.m_nStatus[1] = 0;
        CTab4 page(frame);
        page.resize(420, 600);
        page.show();
        // Waiting for the page to be exposed makes the geometry checks and the picture use a
        // laid-out window.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The resource texts until the first 100 ms tick.
        if (mode == 0)
            QCOMPARE(Child<QPushButton>(page, "button1067")->text(), QString::fromUtf8("切换数据"));
        const char* radios[] = {"radio1019", "radio1020", "radio1021"};
        // The row's mode is the index of the radio clicked: 0 monitor, 1 test data, 2 example.
        Child<QRadioButton>(page, radios[mode])->click();
        // The wait spans at least two 100 ms ticks, which rewrite the texts and visibility for the
        // new mode.
        QTest::qWait(250);

        QCOMPARE(Child<QGroupBox>(page, "group1069")->title(), group);
        if (!label1081.isEmpty())
            QCOMPARE(Child<QLabel>(page, "label1081")->text(), label1081);
        if (!label1031.isEmpty())
            QCOMPARE(Child<QLabel>(page, "label1031")->text(), label1031);
        if (!choose.isEmpty())
            QCOMPARE(Child<QPushButton>(page, "button1067")->text(), choose);
        const char* controls[] = {"combo1058", "edit1024", "combo1059", "edit1025", "edit1026"};
        // The first four controls take flags 0 to 3 and edit1026 takes flag 5; label1082 takes
        // flag 4 and the button flag 6. For the monitor row 1010111, the edits at flags 1 and 3
        // are hidden and everything else is shown.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(page.findChild<QWidget*>(controls[i])->isVisible(), visible[i == 4 ? 5 : i] == '1');
        QCOMPARE(Child<QLabel>(page, "label1082")->isVisible(), visible[4] == '1');
        QCOMPARE(Child<QPushButton>(page, "button1067")->isVisible(), visible[6] == '1');
        QCOMPARE(QString::fromStdString(page.Scope().Title()), title);

        // Layout: the display takes the top 60 %, the radios follow.
        QCOMPARE(page.Scope().geometry(), QRect(0, 0, 420, 360));
        QCOMPARE(Child<QRadioButton>(page, "radio1019")->geometry(), QRect(5, 360, 133, 20));
        QCOMPARE(Child<QGroupBox>(page, "group1069")->geometry(), QRect(5, 390, 410, 110));

        if (mode == 0) {
            // A ramp of the output frequency, then down again.
            for (int k = 0; k < 30; ++k) {
                // The value rises 300 per tick to 4200 at k = 14, is 4500 at k = 15 and falls to
                // 300 at k = 29. That is one sample per 100 ms tick, over about 3 s.
                d.m_nStatus[1] = k < 15 ? k * 300 : (30 - k) * 300;
                QTest::qWait(100);
            }
            Save(page, "wave_monitor.png");
        } else if (mode == 1) {
            // The address is entered in hex, as the mode's label says; clicking the button only
            // raises the start request.
            Child<QLineEdit>(page, "edit1024")->setText("4000");
            Child<QPushButton>(page, "button1067")->click();
            QCOMPARE(int(frame.m_bWaveStart), 1);
            // The master's part: 100 words read from drive "pump".
            frame.m_bWaveStart = 0;
            frame.m_strWaveDrive = "pump";
            // One full sine period spans the 100 words, with amplitude 1000. A done count of 100
            // and a cleared busy flag mark the read as finished.
            for (int i = 0; i < 100; ++i)
                frame.m_nWave[i] = static_cast<int>(1000 * std::sin(i / 100.0 * 2 * M_PI));
            frame.m_nWaveDone = 100;
            frame.m_bWaveBusy = 0;
            // A single 100 ms tick is enough for the page to take all 100 words into the display.
            QTest::qWait(100);
            QCOMPARE(int(page.Scope().Values().size()), 100);
            Save(page, "wave_test_data.png");
        } else {
            // The example mode is left running for 3 s so its picture shows some signal.
            QTest::qWait(3000);
            Save(page, "wave_example.png");
        }
    }

    // Timers 1 and 2 are stopped, and each step (switching to test data, choosing the block,
    // plotting it) is called by hand. The timed part is then one tick 1 and one repaint.
    void thousandRegisterBlockIsPlottedInOneTick()
    {
        MainFrameState frame;
        CTab4 page(frame);
        page.resize(420, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.GetTimer(1)->stop();
        page.GetTimer(2)->stop();
        page.Core().OnTestData();
        page.Core().OnTimer(2);
        // Address 0 with length 1000 is the largest block the entry accepts, the upper end of 10
        // to 1000.
        page.findChild<QLineEdit*>("edit1024")->setText("0");
        page.findChild<QLineEdit*>("edit1025")->setText("1000");
        page.Core().OnChoose();
        frame.m_bWaveStart = 0;
        for (int i = 0; i < 1000; ++i)
            frame.m_nWave[i] = static_cast<int>(1000 * std::sin(i / 50.0));
        frame.m_nWaveDone = 1000;
        frame.m_bWaveBusy = 0;
        QTest::qWait(100);  // the display painted whole once: later redraws draw the plot at once
        QElapsedTimer timer;
        timer.start();
        page.Core().OnTimer(1);
        page.Scope().repaint();  // and drawn
        const qint64 ms = timer.elapsed();
        qInfo("1000-register block plotted and drawn in %lld ms", ms);
        QCOMPARE(int(page.Scope().Values().size()), 1000);
        // Two seconds is the limit for the plot and the paint together; the measured time is also
        // printed.
        QVERIFY2(ms < 2000, qPrintable(QString::number(ms)));
    }

    void refusedBlockEntryStartsNoRead_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("message");  // empty: taken, and the read is asked for
        const QString length = "Data length must be 10 to 1000!";
        const QString number = "Please enter a positive integer.";
        const QString range = "Data address and length must stay within register FFFF!";
        // 5000 is above 1000, abc and -5 are not positive integers, and FFFF plus 10 runs past
        // register FFFF. An empty address gives the range message, not the number message.
        QTest::newRow("length 5000") << "4000" << "5000" << length;
        QTest::newRow("length abc") << "4000" << "abc" << number;
        QTest::newRow("length -5") << "4000" << "-5" << number;
        QTest::newRow("FFFF + 10") << "FFFF" << "10" << range;
        QTest::newRow("empty address") << "" << "100" << range;
        QTest::newRow("valid") << "4000" << "100" << "";
    }
    void refusedBlockEntryStartsNoRead()
    {
        QFETCH(QString, address);
        QFETCH(QString, length);
        QFETCH(QString, message);
        MainFrameState frame;
        frame.AddInverter("pump");
        CTab4 page(frame);
        page.resize(420, 600);
        page.show();
        // The second radio selects the test data mode, and 150 ms lets a tick switch the page to
        // it.
        Child<QRadioButton>(page, "radio1020")->click();
        QTest::qWait(150);
        auto* editAddress = Child<QLineEdit>(page, "edit1024");
        auto* editLength = Child<QLineEdit>(page, "edit1025");
        editAddress->setText(address);
        editLength->setText(length);
        Child<QPushButton>(page, "button1067")->click();
        if (message.isEmpty()) {
            // An accepted entry raises both start and busy and stores the length as the block
            // size; one tick later there is still no message box.
            QCOMPARE(int(frame.m_bWaveStart), 1);
            QCOMPARE(int(frame.m_bWaveBusy), 1);
            QCOMPARE(frame.m_nWaveLength, length.toInt());
            QTest::qWait(100);
            QVERIFY(page.findChild<QMessageBox*>() == nullptr);
            return;
        }
        // The previous entries are back, and nothing is read.
        QCOMPARE(editAddress->text(), QString("b400"));
        QCOMPARE(editLength->text(), QString("100"));
        QCOMPARE(int(frame.m_bWaveStart), 0);
        QCOMPARE(int(frame.m_bWaveBusy), 0);
        QCOMPARE(frame.m_nWaveLength, 0);
        // The message box appears asynchronously, hence the retrying check. Exactly one box is
        // open, and it is closed before the page is destroyed.
        QTRY_VERIFY(page.findChild<QMessageBox*>() != nullptr);
        const QList<QMessageBox*> boxes = page.findChildren<QMessageBox*>();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0]->text(), message);
        boxes[0]->close();
    }
};

QTEST_MAIN(WaveWidget)
#include "wave_widget_test.moc"
