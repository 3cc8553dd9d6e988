// The line's device pulled out under load: eight drives listed and polled by
// the main window, a backup imported into the first and its download on the
// line when the simulated line disappears; it comes back under the same
// path (a new simulator, every drive at its default values again). The port
// reopens on its own, the download is asked for again and runs from the
// start, and the drive ends up holding the imported values.
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "Artifacts.h"
#include "E2ESupport.h"
#include "SettingAnswers.h"
#include "SimProcess.h"
#include "app/ui/KestravApp.h"
#include "app/ui/MainFrm.h"
#include "app/ui/MassageOutput.h"
#include "catalogue/NumberText.h"
#include "link/PortMap.h"
#include "link/Tab1Core.h"
#include "link/ui/Tab1.h"
#include "views/ParamBackup.h"
#include "views/Tab5Core.h"
#include "views/ui/KestravParts.h"
#include "views/ui/ManageView.h"

namespace {

constexpr int kDriveCount = 8;
constexpr int kIdentity = 0x1101;  // QM25

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

class UnplugE2E : public QObject {
    Q_OBJECT

private:
    SimProcess m_sim;
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
#ifndef KX_DRIVESIM
        QSKIP("drivesim is not built");
#else
        QVERIFY(m_dir.isValid());
        QStringList args = {"--baud", "115200"};
        for (int a = 1; a <= kDriveCount; ++a)
            args << "--drive" << QString("%1:0x%2").arg(a).arg(kIdentity, 4, 16, QChar('0'));
        QVERIFY2(m_sim.Start(KX_DRIVESIM, args), m_sim.Error().c_str());
        PortMap::Active().Set(1, m_sim.Path());
#endif
    }

    void downloadSurvivesTheLineGoingAway()
    {
        QElapsedTimer took;
        took.start();
        CKestravParts parts;
        CKestravApp app;
        QVERIFY(app.InitInstance(&parts));
        CMainFrame& frame = *app.GetMainWnd();
        frame.showNormal();
        frame.resize(1400, 860);
        frame.m_CommSet.strBaud = "115200";
        frame.m_bReopenPort = 1;
        frame.ShowCommSettings();
        QTRY_COMPARE_WITH_TIMEOUT(frame.m_bPortOK, uint8_t(1), 5000);
        CTab1* info = qobject_cast<CManageView*>(frame.GetViews().pManageView)->GetInfoPage();
        std::vector<std::string> logs;
        connect(info, &CTab1::portOpened, this, [&](const QString& t) { logs.push_back(t.toStdString()); });

        // Eight drives as the bus scan adds them.
        for (int a = 1; a <= kDriveCount; ++a) {
            const std::vector<int> ident = m_sim.Get(a, 0x320A, 6);
            QCOMPARE(int(ident.size()), 6);
            QVERIFY(frame.AddInverter("drive " + IntText(a)));
            CStandInfo& d = *frame.m_pInverter[a - 1];
            d.m_nAddress = a;
            for (int i = 0; i < 6; ++i)
                d.m_nIdent[i] = static_cast<int16_t>(ident[static_cast<size_t>(i)]);
            d.m_bReqMonitor = 1;
            d.m_bReqControlBlock = 1;
            d.m_bReqUpload = 1;
        }
        frame.GetViews().pTree->FillTree();
        // Drive 1's upload ends first; the others' go on beside its download.
        QTRY_VERIFY_WITH_TIMEOUT(frame.m_pInverter[0]->m_bParamsLoaded == 1, 20000);
        qInfo("drive 1 uploaded after %lld ms", static_cast<long long>(took.elapsed()));

        // The backup of drive 1 with a few values off their defaults, each
        // within its fixed limits: what the import must leave on the drive.
        CStandInfo& d = *frame.m_pInverter[0];
        frame.m_nCurInverter = 0;
        FileAnswers answers;
        answers.path = m_dir.filePath("drive 1.csv").toStdString();
        CTab5Core dialog(frame, answers);
        dialog.OnInitDialog();
        dialog.OnExport();
        QVERIFY(answers.told.empty());
        QStringList lines = QString::fromStdString(ReadFile(answers.path)).split("\r\n");
        QCOMPARE(lines.size(), d.GetParamTotal() + 2);  // the series, the values, an empty end
        struct Changed {
            int group, index, value;
        };
        std::vector<Changed> changed;
        for (int g = 0; g < d.GetGroupCount(); g += 3) {
            for (int i = 0; i < d.GetGroupSize(g); ++i) {
                const ParamAttr a = d.GetParamAttr(g, i);
                if (a.nAccess == ACCESS_READONLY || (a.nKind != 0 && a.nKind != 1)) continue;
                const int value = (d.GetParam(g, i) & 0xFFFF) + 1;
                if (value < a.nMin || value > a.nMax || value > 0x7FFF) continue;
                changed.push_back({g, i, value});
                lines[1 + d.GetFlatIndex(g, i)] = QString::number(value);
                break;
            }
        }
        QVERIFY2(changed.size() >= 4, qPrintable(QString::number(changed.size())));
        WriteFile(answers.path, lines.join("\r\n").toStdString());
        const std::vector<int> imported = [&] {
            std::vector<int> v;
            for (int k = 0; k < d.GetParamTotal(); ++k) v.push_back(lines[1 + k].toInt());
            return v;
        }();

        // The import starts the download; the line goes away in its middle.
        const int writesBefore = m_sim.Counter(1, "writes");
        dialog.OnImport();
        QVERIFY2(answers.told.empty(), answers.told.empty() ? "" : answers.told[0].c_str());
        QCOMPARE(int(d.m_bReqDownload), 1);
        // The download starts at once when the import comes before the
        // cursor moves on to drive 2; on a loaded machine it may come after,
        // and then waits for the other seven uploads (about 4 s each).
        QTRY_VERIFY_WITH_TIMEOUT(info->Core().m_bDownloading == 1 && m_sim.Counter(1, "writes") >= writesBefore + 5,
                                 60000);
        QVERIFY(frame.grab().save(ArtifactPath("unplug_downloading.png")));
        qInfo("line pulled after %lld ms", static_cast<long long>(took.elapsed()));
        const auto openedBefore = static_cast<std::ptrdiff_t>(logs.size());
        m_sim.Stop();
        QTRY_COMPARE_WITH_TIMEOUT(frame.m_bPortOK, uint8_t(0), 3000);
        // The log tells of the lost port.
        const std::string label = "COM1 (" + m_sim.Path() + ")";
        auto isLost = [&](const std::string& row) { return IsLostPortLine(row, label); };
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(frame.GetLogView()->GetLog().GetRows().begin(),
                                             frame.GetLogView()->GetLog().GetRows().end(), isLost),
                                 2000);
        QCOMPARE(int(info->Core().m_bDownloading), 0);
        QCOMPARE(int(d.m_bReqDownload), 1);  // asked for again
        QTest::qWait(1500);  // at least one quiet try while the device is away
        QVERIFY(!info->Comm().GetPortOpen());
        QVERIFY(frame.grab().save(ArtifactPath("unplug_away.png")));

        // Back under the same path, every drive at its defaults again.
        QVERIFY2(m_sim.Restart(), m_sim.Error().c_str());
        for (const Changed& c : changed)  // before the master is back on the line
            QVERIFY(m_sim.Get(1, (c.group << 8) | c.index, 1) != std::vector<int>{c.value});
        QTRY_COMPARE_WITH_TIMEOUT(frame.m_bPortOK, uint8_t(1), 5000);
        QVERIFY(info->Comm().GetPortOpen());
        auto hasLog = [&](const std::string& text) {
            for (const std::string& row : frame.GetLogView()->GetLog().GetRows())
                if (row.size() >= text.size() && row.compare(row.size() - text.size(), text.size(), text) == 0)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(hasLog("drive 1 Finishing all parameters inputting operation"), 40000);
        qInfo("download complete after %lld ms", static_cast<long long>(took.elapsed()));
        QVERIFY(hasLog("drive 1 parameters inputting operation stopped: the serial port was closed."));
        const std::string opened = "COM1 (" + m_sim.Path() + ") is open at 115200,N,8,1";
        QCOMPARE(std::count(logs.begin() + openedBefore, logs.end(), opened), 1L);  // once, on the return

        // The drive holds every imported value, the changed ones included.
        int compared = 0;
        for (int g = 0; g < d.GetGroupCount(); ++g) {
            const int size = d.GetGroupSize(g);
            const std::vector<int> words = m_sim.Get(1, g << 8, size);
            QCOMPARE(int(words.size()), size);
            for (int i = 0; i < size; ++i) {
                if (d.GetParamAttr(g, i).nAccess == ACCESS_READONLY) continue;
                if ((imported[static_cast<size_t>(d.GetFlatIndex(g, i))] & 0xFFFF) != words[static_cast<size_t>(i)])
                    QFAIL(qPrintable(QString::fromStdString(d.GetParamCode(g, i)) + " differs"));
                ++compared;
            }
        }
        QVERIFY(compared > 500);
        for (const Changed& c : changed)
            QCOMPARE(m_sim.Get(1, (c.group << 8) | c.index, 1), std::vector<int>{c.value});
        // Every drive answers again. The others' uploads, asked for again
        // too, each hold the line in turn, so they come back one by one.
        for (int i = 0; i < kDriveCount; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(frame.m_pInverter[i]->GetStateText(), std::string("normal standby"), 15000);
        qInfo("every drive answering after %lld ms", static_cast<long long>(took.elapsed()));
        QVERIFY(frame.grab().save(ArtifactPath("unplug_back.png")));
        // The box that told of the lost port.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
                qInfo("box: %s", qPrintable(box->text()));
                box->done(0);
            }
        qInfo("unplug took %lld ms", static_cast<long long>(took.elapsed()));
    }
};

QTEST_MAIN(UnplugE2E)
#include "unplug_e2e_test.moc"
