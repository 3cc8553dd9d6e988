// The parameter backup, the EEPROM save and the wave page's register block
// against the simulated drive line: the real serial control on a
// pseudo-terminal, the Modbus master ticked every 50 ms, and the dialog's
// model with its boxes and file dialogs answered by the test.
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>

#include "SettingAnswers.h"
#include "SimProcess.h"
#include "link/PortMap.h"
#include "link/Tab1Core.h"
#include "link/ui/MSComm.h"
#include "catalogue/NumberText.h"
#include "views/ParamBackup.h"
#include "views/Tab5Core.h"
#include "views/ui/Tab4.h"
#include "controls/ui/Scope.h"
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Modbus address of the one simulated drive; it matches the "1:0x1101" drive started in
// initTestCase and the "set 1 ..." simulator commands below.
constexpr int kAddress = 1;

// The serial control, recording every frame the master puts on the line.
class RecordingComm : public ISerialControl {
public:
    // Holds only a reference, so the wrapped control must outlive the recorder; Rig declares comm
    // before recorder, so members are destroyed in the safe order.
    explicit RecordingComm(ISerialControl& inner) : m_inner(inner) {}
    // One entry per SetOutput call, in call order, appended before the bytes are forwarded, so a
    // frame is recorded even when the inner write fails.
    std::vector<std::vector<uint8_t>> sent;

    void SetCommPort(short n) override { m_inner.SetCommPort(n); }
    short GetCommPort() const override { return m_inner.GetCommPort(); }
    bool SetSettings(const std::string& s) override { return m_inner.SetSettings(s); }
    std::string GetSettings() const override { return m_inner.GetSettings(); }
    bool SetPortOpen(bool b) override { return m_inner.SetPortOpen(b); }
    bool GetPortOpen() const override { return m_inner.GetPortOpen(); }
    void SetInBufferSize(short n) override { m_inner.SetInBufferSize(n); }
    short GetInBufferSize() const override { return m_inner.GetInBufferSize(); }
    void SetOutBufferSize(short n) override { m_inner.SetOutBufferSize(n); }
    short GetOutBufferSize() const override { return m_inner.GetOutBufferSize(); }
    short GetInBufferCount() const override { return m_inner.GetInBufferCount(); }
    void SetInBufferCount(short n) override { m_inner.SetInBufferCount(n); }
    short GetOutBufferCount() const override { return m_inner.GetOutBufferCount(); }
    void SetOutBufferCount(short n) override { m_inner.SetOutBufferCount(n); }
    void SetInputLen(short n) override { m_inner.SetInputLen(n); }
    short GetInputLen() const override { return m_inner.GetInputLen(); }
    void SetInputMode(int n) override { m_inner.SetInputMode(n); }
    int GetInputMode() const override { return m_inner.GetInputMode(); }
    void SetRThreshold(short n) override { m_inner.SetRThreshold(n); }
    short GetRThreshold() const override { return m_inner.GetRThreshold(); }
    std::vector<uint8_t> GetInput() override { return m_inner.GetInput(); }
    bool SetOutput(const std::vector<uint8_t>& bytes) override
    {
        // Recording first keeps the list complete regardless of the inner call's result; the
        // EEPROM test filters this list by function code.
        sent.push_back(bytes);
        return m_inner.SetOutput(bytes);
    }
    short GetCommEvent() const override { return m_inner.GetCommEvent(); }
    void SetOnComm(std::function<void()> f) override { m_inner.SetOnComm(std::move(f)); }
    std::string GetLastError() const override { return m_inner.GetLastError(); }
    long long GetQuietUs() const override { return m_inner.GetQuietUs(); }

private:
    ISerialControl& m_inner;
};

// Builds the master stack: port 1 mapped to the simulator's pseudo-terminal, the real serial
// control over that map, the recorder wrapped around it, and Tab1Core driving the recorder.
// Members are destroyed in reverse order, so core goes before the controls it uses.
struct Rig {
    explicit Rig(const std::string& path)
    {
        // Port number 1 is the one CMSComm opens, so every rig talks to the given simulator path.
        map.Set(1, path);
        comm = std::make_unique<CMSComm>(nullptr, &map);
        recorder = std::make_unique<RecordingComm>(*comm);
        // Must match the simulator's "--baud 115200" and be set before Tab1Core is built on
        // m_CommSet, whose OpenPort uses it.
        host.frame.m_CommSet.strBaud = "115200";
        core = std::make_unique<Tab1Core>(*recorder, host.frame.m_CommSet);
        core->SetHost(&host);
        core->OpenPort();
    }
    // Closes the port before the members are destroyed, while the control it uses still exists.
    ~Rig() { core->ClosePort(); }

    // Ticks every 50 ms until pred holds; false when it never did.
    bool RunUntil(const std::function<bool()>& pred, int maxTicks)
    {
        // pred is tested before each tick, so at most maxTicks ticks run; for example 600 ticks is
        // about 30 s of 50 ms ticks plus any reply waits.
        for (int k = 0; k < maxTicks; ++k) {
            if (pred())
                return true;
            // One master step, followed by the tick period, as the application timer would do.
            core->OnTimer(1);
            QTest::qWait(Tab1Core::kTickMs);
            // While a request is outstanding, waits up to 1 s for the reply or for at least an
            // exception frame's worth of bytes, so a slow reply does not fall into the next tick.
            if (core->m_bWaiting == 1)
                (void)QTest::qWaitFor(
                    [this] { return core->m_bWaiting == 0 || comm->GetInBufferCount() >= Tab1Core::kExceptionLen; },
                    1000);
        }
        // A last check after the final tick, so a condition met by that tick still counts.
        return pred();
    }

    PortMap map;
    RecordingHost host;
    std::unique_ptr<CMSComm> comm;
    std::unique_ptr<RecordingComm> recorder;
    std::unique_ptr<Tab1Core> core;
};

// Lower-case two-digit hex, each byte followed by a space; comparing these strings makes a failing
// QCOMPARE print both frames readably. buf holds two digits, a space and the terminator.
std::string Hex(const std::vector<uint8_t>& bytes)
{
    std::string s;
    char buf[4];
    for (uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%02x ", b);
        s += buf;
    }
    return s;
}

}  // namespace

class BackupE2E : public QObject {
    Q_OBJECT

private:
    // One simulator shared by the tests that use the default drive; the strict test starts its
    // own.
    SimProcess m_sim;
    // Holds the exported and hand-written CSV files for the whole run.
    QTemporaryDir m_dir;

    // A QM25 drive as the wizard adds it: polled, control block read,
    // uploaded; the default monitor window (F0-00, one register) on.
    CStandInfo& AddUploaded(Rig& rig)
    {
        rig.host.frame.AddInverter("pump");
        CStandInfo& d = *rig.host.frame.m_pInverter[0];
        d.m_nAddress = kAddress;
        // Identity word the simulator's drive reports ("1:0x1101"); the record is set to it as if
        // the drive had been polled.
        d.m_nIdent[5] = 0x1101;
        // Both request flags raised, so the master reads the control block and then uploads all
        // parameters, ending with m_bParamsLoaded.
        d.m_bReqControlBlock = 1;
        d.m_bReqUpload = 1;
        return d;
    }

    void WriteFile(const std::string& path, const std::string& bytes)
    {
        // Binary mode keeps the "\r\n" line ends exactly as written; trunc replaces the previous
        // bad file each time.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private slots:
    // QSKIP here skips every test of the class when the simulator is not built.
    void initTestCase()
    {
#ifndef KX_DRIVESIM
        QSKIP("drivesim is not built");
#else
        QVERIFY(m_dir.isValid());
        // The free area given here is what the wave page test reads its block from.
        const QStringList args = {"--baud", "115200", "--free-area", "1000", "--drive", "1:0x1101"};
        QVERIFY2(m_sim.Start(KX_DRIVESIM, args), m_sim.Error().c_str());
#endif
    }

    void exportChangeImportRestoresTheDrive()
    {
        Rig rig(m_sim.Path());
        CStandInfo& d = AddUploaded(rig);
        // The default monitor window is one register, F0-00, so F0-00 is re-read regularly
        // alongside the parameter page.
        QCOMPARE(d.m_nWindowLength, 1);
        QVERIFY(rig.RunUntil([&] { return d.m_bParamsLoaded == 1; }, 600));
        // The parameter page shows group F1: it is refreshed now and then.
        MainFrameState& f = rig.host.frame;
        f.m_nCurInverter = 0;
        f.m_nCurPage = PageParameters;
        f.m_nCurGroup = 1;

        FileAnswers answers;
        CTab5Core dialog(f, answers);
        dialog.OnInitDialog();
        answers.path = m_dir.filePath("pump.csv").toStdString();
        dialog.OnExport();
        QVERIFY2(answers.told.empty(), answers.told.empty() ? "" : answers.told[0].c_str());
        // Snapshot of the record as exported, later compared against the drive after import.
        std::vector<int> exported(d.m_nParam, d.m_nParam + d.GetParamTotal());

        // Changed on the drive: F0-00 and F1-05; the master reads both back.
        const int f000 = (exported[0] & 0xFFFF) == 0 ? 1 : 0;
        // One more than the current low word, so the drive's F1-05 surely changes; for example 7
        // becomes 8.
        const int f105 = (d.GetParam(1, 5) & 0xFFFF) + 1;
        // Simulator registers are group << 8 | index, so 0x0000 is F0-00 and 0x0105 is F1-05, the
        // same mapping the check loop uses.
        QCOMPARE(m_sim.Command("set 1 0x0000 " + std::to_string(f000)), std::string("ok"));
        QCOMPARE(m_sim.Command("set 1 0x0105 " + std::to_string(f105)), std::string("ok"));
        // Proves the master read both changes back before the import overwrites them.
        QVERIFY(rig.RunUntil([&] { return d.GetParam(0, 0) == f000 && d.GetParam(1, 5) == f105; }, 300));

        // The import lands while the next monitor-window read of F0-00 is
        // due or on the line.
        QVERIFY(rig.RunUntil([&] { return d.m_bReqMonitorWindow == 1 || rig.core->m_bReadingWindow == 1; }, 20));
        // answers.path still names pump.csv, so this imports the file just exported.
        dialog.OnImport();
        QVERIFY(answers.told.empty());
        // The import only raises the download request; the writes happen over the following ticks.
        QCOMPARE(int(d.m_bReqDownload), 1);
        QVERIFY(rig.RunUntil([&] { return rig.host.HasLog("pump Finishing all parameters inputting operation"); },
                             1200));
        // The log must not report parameters skipped as never read; every value was uploaded
        // first.
        QVERIFY(!rig.host.HasLog("pump 0 parameters never read from the inverter were not written."));

        // Every writable parameter holds the exported value again.
        int compared = 0;
        // Each group is read from the simulator at group << 8, and only the low 16 bits of the
        // exported value are compared; read-only parameters are skipped because the import does
        // not write them.
        for (int g = 0; g < d.GetGroupCount(); ++g) {
            const int size = d.GetGroupSize(g);
            const std::vector<int> words = m_sim.Get(kAddress, g << 8, size);
            QCOMPARE(int(words.size()), size);
            for (int i = 0; i < size; ++i) {
                if (d.GetParamAttr(g, i).nAccess == ACCESS_READONLY)
                    continue;
                const int flat = d.GetFlatIndex(g, i);
                if ((exported[static_cast<size_t>(flat)] & 0xFFFF) != words[static_cast<size_t>(i)])
                    QFAIL(qPrintable(QString::fromStdString(d.GetParamCode(g, i)) + " differs"));
                ++compared;
            }
        }
        // Guards against an empty loop passing trivially; the drive has 813 values, most of them
        // writable.
        QVERIFY(compared > 500);
        // The two registers changed on the drive are checked again explicitly.
        QCOMPARE(m_sim.Get(kAddress, 0x0000, 1).at(0), exported[0] & 0xFFFF);
        QCOMPARE(m_sim.Get(kAddress, 0x0105, 1).at(0), exported[static_cast<size_t>(d.GetFlatIndex(1, 5))] & 0xFFFF);

        // Each bad file is refused with its message; the record stays as it is.
        const std::string good = FormatBackup(d);
        std::string head = "QM25\r\n";
        for (int i = 0; i < 400; ++i)
            head += IntText(d.m_nParam[i]) + "\r\n";
        const struct {
            const char* name;
            std::string bytes;
            const char* message;
        } bad[] = {
            {"series", "QM250" + good.substr(4), "Imported docufments are not mated with the inverter!"},
            {"bad line", head + "12.9\r\n" + good.substr(head.size()), "Line 402 of bad.csv is not a parameter value!"},
            {"too few", head, "bad.csv holds 400 parameter values, the inverter needs 813!"},
            {"extra line", good + "7\r\n", "Line 815 of bad.csv lies after the inverter's 813 parameter values!"},
        };
        // Every value slot, not just GetParamTotal, must stay untouched by a refused import.
        const std::vector<int> before(d.m_nParam, d.m_nParam + CStandInfo::PARAM_VALUES);
        answers.path = m_dir.filePath("bad.csv").toStdString();
        for (const auto& c : bad) {
            WriteFile(answers.path, c.bytes);
            answers.told.clear();
            dialog.OnImport();
            QVERIFY2(answers.told.size() == 1, c.name);
            QCOMPARE(answers.told[0], std::string(c.message));
            // A refused file leaves the record unchanged and requests no download.
            QVERIFY2(std::equal(before.begin(), before.end(), d.m_nParam), c.name);
            QCOMPARE(int(d.m_bReqDownload), 0);
        }
        // Nothing is written under this name, so the open fails.
        answers.path = m_dir.filePath("missing.csv").toStdString();
        answers.told.clear();
        dialog.OnImport();
        QCOMPARE(answers.told.at(0), std::string("The file missing.csv can not be opened!"));
        QCOMPARE(int(d.m_bReqDownload), 0);
    }

    void importIntoAStrictDriveLeavesTheRecordAsTheDriveHoldsIt()
    {
#ifdef KX_DRIVESIM
        // Writes touching a read-only register (F0-13, F0-14 among them) are
        // refused whole with exception 4, values outside a range with 3.
        SimProcess sim;
        // No "--free-area" and strict read-only checks, so this drive refuses writes as the
        // comment above describes.
        QVERIFY2(sim.Start(KX_DRIVESIM, {"--baud", "115200", "--strict-readonly", "--drive", "1:0x1101"}),
                 sim.Error().c_str());
        Rig rig(sim.Path());
        CStandInfo& d = AddUploaded(rig);
        QVERIFY(rig.RunUntil([&] { return d.m_bParamsLoaded == 1; }, 600));
        rig.host.frame.m_nCurInverter = 0;
        FileAnswers answers;
        CTab5Core dialog(rig.host.frame, answers);
        dialog.OnInitDialog();
        answers.path = m_dir.filePath("strict.csv").toStdString();
        dialog.OnExport();
        QVERIFY(answers.told.empty());
        const std::string file = FormatBackup(d);
        // Logged once per completed import; the range step counts it to two.
        const std::string finished = "pump Finishing all parameters inputting operation";

        // Every parameter of the drive as the simulator holds it equals the
        // record; the writable ones but the refused one equal the file as
        // well. The first that does not, or "".
        auto differs = [&](const std::string& expected, int refusedFlat) -> std::string {
            // Parses the expected file as QM25 with the drive's total; a wrong count means the
            // file itself is unusable.
            const std::vector<int> values = ParseBackup(expected, "QM25", d.GetParamTotal()).values;
            if (int(values.size()) != d.GetParamTotal())
                return "the file";
            for (int g = 0; g < d.GetGroupCount(); ++g) {
                const int size = d.GetGroupSize(g);
                const std::vector<int> words = sim.Get(kAddress, g << 8, size);
                if (int(words.size()) != size)
                    return "group " + d.GetParamCode(g, 0) + " not read";
                for (int i = 0; i < size; ++i) {
                    const int flat = d.GetFlatIndex(g, i);
                    const int word = words[size_t(i)];
                    // The record must match the drive word for word and have no unread flags,
                    // whether or not a write was refused.
                    if ((d.GetParam(g, i) & 0xFFFF) != word || d.m_bParamUnread[flat] != 0)
                        return d.GetParamCode(g, i) + ": the record differs from the drive";
                    // Writable parameters must carry the file's value, except refusedFlat, whose
                    // write the drive rejected.
                    if (d.GetParamAttr(g, i).nAccess != ACCESS_READONLY && flat != refusedFlat &&
                        (values[size_t(flat)] & 0xFFFF) != word)
                        return d.GetParamCode(g, i) + ": the drive differs from the file";
                }
            }
            return "";
        };

        // 1. Changed on the drive: writable F0-09 .. F0-12 and F0-15, and the
        // read-only F0-13 (the drive's own rating), then the file imported.
        QCOMPARE(sim.Command("set 1 0x0009 3 7 4 5 1234 101 42"), std::string("ok"));
        // Only log lines from this import are inspected.
        size_t logFrom = rig.host.logs.size();
        dialog.OnImport();
        QVERIFY(answers.told.empty());
        QVERIFY(rig.RunUntil([&] { return rig.host.HasLog(finished); }, 1500));
        QCOMPARE(differs(file, -1), std::string());
        // The record takes the drive's read-only value, not the file's.
        QCOMPARE(d.GetParam(0, 13), 1234);
        // No write was refused, so the import wrote around the read-only registers.
        for (size_t i = logFrom; i < rig.host.logs.size(); ++i)
            QVERIFY2(rig.host.logs[i].find("Write") == std::string::npos, rig.host.logs[i].c_str());

        // 2. A file with F0-01 = 60000, outside 0 .. 9: only F0-01 is refused,
        // and the record shows the drive's value.
        const int f001 = sim.Get(kAddress, 0x0001, 1).at(0);
        std::string outOfRange = file;
        // The end of the series line, then the end of F0-00's line, plus 2 for "\r\n", gives the
        // start of F0-01's line.
        const size_t at = outOfRange.find("\r\n", outOfRange.find("\r\n") + 1) + 2;  // F0-01's line
        // Replaces F0-01's value up to its line end with 60000.
        outOfRange.replace(at, outOfRange.find("\r\n", at) - at, "60000");
        answers.path = m_dir.filePath("range.csv").toStdString();
        WriteFile(answers.path, outOfRange);
        logFrom = rig.host.logs.size();
        dialog.OnImport();
        QVERIFY(answers.told.empty());
        QCOMPARE(d.GetParam(0, 1) & 0xFFFF, 60000);  // shown as -5536 until the drive refuses it
        // The first import logged the finish line once, so two means this import is done.
        QVERIFY(rig.RunUntil([&] { return std::count(rig.host.logs.begin(), rig.host.logs.end(), finished) == 2; }, 1500));
        std::string logs;
        for (size_t i = logFrom; i < rig.host.logs.size(); ++i)
            logs += rig.host.logs[i] + "\n";
        // The log for this import is exactly three lines: the start, the single refusal with
        // exception 3, and the finish.
        QCOMPARE(logs, "pump Start input all functuion datas into inverter.\n"
                       "F0-01 Write refused, exception 3\n" + finished + "\n");
        // After the refusal the record holds the value read back from the drive.
        QCOMPARE(d.GetParam(0, 1), f001);
        QCOMPARE(differs(outOfRange, d.GetFlatIndex(0, 1)), std::string());
#endif
    }

    void saveEepromPutsOneFrameOnTheLine()
    {
        Rig rig(m_sim.Path());
        MainFrameState& f = rig.host.frame;
        f.AddInverter("pump");
        CStandInfo& d = *f.m_pInverter[0];
        d.m_nAddress = kAddress;
        d.m_nIdent[5] = 0x1101;
        // Marked loaded so no upload runs and only polling and the save share the line.
        d.m_bParamsLoaded = 1;
        // At least two frames sent shows the master is polling before the baseline is taken.
        QVERIFY(rig.RunUntil([&] { return rig.recorder->sent.size() >= 2; }, 20));
        const int saves = m_sim.Counter(kAddress, "saves");
        const int writes = m_sim.Counter(kAddress, "writes");
        // Frames sent before this index belong to polling before the press.
        const size_t from = rig.recorder->sent.size();

        FileAnswers answers;
        CTab5Core dialog(f, answers);
        dialog.OnInitDialog();
        dialog.OnSaveEeprom();
        // The simulator counts one save once the frame arrives.
        QVERIFY(rig.RunUntil([&] { return m_sim.Counter(kAddress, "saves") == saves + 1; }, 40));
        // Runs ten more ticks and always returns false; it gives the master time to send any
        // second write that the checks below would catch.
        QVERIFY(rig.RunUntil([] { return false; }, 10) == false);

        std::vector<std::vector<uint8_t>> written;
        // Function code 0x10 (write multiple registers) in the second byte selects the writes
        // among the polls.
        for (size_t i = from; i < rig.recorder->sent.size(); ++i)
            if (rig.recorder->sent[i].size() > 1 && rig.recorder->sent[i][1] == 0x10)
                written.push_back(rig.recorder->sent[i]);
        QCOMPARE(written.size(), size_t(1));
        // A Modbus write-multiple frame: address 1, function 0x10, start 0x3209, one register, two
        // data bytes, value 1.
        std::vector<uint8_t> expected = {0x01, 0x10, 0x32, 0x09, 0x00, 0x01, 0x02, 0x00, 0x01};
        const uint16_t crc = Tab1Core::Crc16(expected.data(), int(expected.size()));
        // The CRC is appended low byte first, as Modbus orders it.
        expected.push_back(uint8_t(crc & 0xFF));
        expected.push_back(uint8_t(crc >> 8));
        QCOMPARE(Hex(written[0]), Hex(expected));
        QCOMPARE(m_sim.Counter(kAddress, "saves"), saves + 1);
        QCOMPARE(m_sim.Counter(kAddress, "writes"), writes + 1);
        // The save request is cleared once its write has gone out.
        QCOMPARE(int(d.m_bSaveEeprom), 0);
    }

    void wavePagePlotsABlockFromTheFreeArea()
    {
        Rig rig(m_sim.Path());
        MainFrameState& f = rig.host.frame;
        f.AddInverter("pump");
        CStandInfo& d = *f.m_pInverter[0];
        d.m_nAddress = kAddress;
        d.m_nIdent[5] = 0x1101;
        d.m_bParamsLoaded = 1;
        // Zero window length, so no monitor window is read alongside the block.
        d.m_nWindowLength = 0;

        CTab4 page(f);
        page.resize(420, 600);
        page.show();
        page.findChild<QRadioButton*>("radio1020")->click();
        // Lets the page react to the radio button before the edits are filled.
        QTest::qWait(250);
        page.findChild<QLineEdit*>("edit1024")->setText("4000");
        page.findChild<QLineEdit*>("edit1025")->setText("100");
        page.findChild<QPushButton*>("button1067")->click();
        // The click marks the wave read busy at once; the reads come on later ticks.
        QCOMPARE(int(f.m_bWaveBusy), 1);
        QVERIFY(rig.RunUntil([&] { return f.m_bWaveBusy == 0; }, 100));
        // The count done equals the 100 typed into edit1025.
        QCOMPARE(f.m_nWaveDone, 100);
        QCOMPARE(f.m_strWaveDrive, std::string("pump"));
        // QTRY because the scope takes the words after the read ends.
        QTRY_COMPARE(int(page.Scope().Values().size()), 100);

        // The plotted entries are the words read, relative to the zero value.
        const auto& values = page.Scope().Values();
        int i = 0;
        double lo = 1e9, hi = -1e9;
        for (double v : values) {
            // Each plotted value plus the scope's zero value gives back the raw word, in read
            // order.
            QCOMPARE(v + page.Scope().ZeroValue(), double(f.m_nWave[i++]));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        QVERIFY(hi - lo > 1000.0);  // the free area's sine, some 2000 from crest to trough
        // Screenshots go to KX_ARTIFACTS, or the working directory when it is unset.
        const QString dir = qEnvironmentVariable("KX_ARTIFACTS", QStringLiteral("."));
        QVERIFY(page.grab().save(dir + "/wave_e2e_free_area.png"));
    }
};

// Builds the QApplication needed by CTab4's widgets and runs every private slot in order.
QTEST_MAIN(BackupE2E)
#include "backup_e2e_test.moc"
