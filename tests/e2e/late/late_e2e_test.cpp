// The Modbus master through the real serial control on pseudo-terminals,
// against simulated drives that answer every request late, or some replies
// late or twice. Several lines run at once, each master on a 50 ms timer of
// its own; after every tick no parameter marked read may differ from the
// drive's register and no monitor word from the drive's, and every upload
// must complete.
#include <QTimer>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "MasterRig.h"
#include "SimProcess.h"
#include "link/Tab1Core.h"

namespace {

constexpr int kAddress = 2;
constexpr int kOutputFrequency = 1234;  // the drive's monitor word, held
constexpr int kPolledAfter = 60;        // ticks the drive is polled on once loaded

// One drive line and the master on it, ticked by its own timer.
class LateLine {
public:
    // Starts drivesim with one drive (identity, baud, fault knob, seed),
    // gives every parameter a value of its own and lists the drive as the
    // bus scan lists a new one; false with the reason in error.
    bool Start(int identity, int baud, const QString& knob, int seed, std::string& error)
    {
        const QString drive = QString("%1:0x%2:%3").arg(kAddress).arg(identity, 0, 16).arg(knob);
        if (!m_sim.Start(KX_DRIVESIM, {"--baud", QString::number(baud), "--pace", "--seed", QString::number(seed),
                                       "--drive", drive})) {
            error = m_sim.Error();
            return false;
        }
        m_want = GiveEveryParamItsOwnValue(m_sim, kAddress, identity);
        if (m_want.empty()) {
            error = "the parameters could not be set";
            return false;
        }
        if (m_sim.Command("set " + std::to_string(kAddress) + " " + std::to_string(0x3211) + " " +
                          std::to_string(kOutputFrequency)) != "ok") {
            error = "the monitor word could not be set";
            return false;
        }
        m_rig = std::make_unique<Rig>(m_sim.Path(), baud);
        m_drive = &m_rig->Add("drive", kAddress, identity, true);
        MarkEveryParamUnread(*m_drive);
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(Tab1Core::kTickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Tick(); });
        m_timer.start();
        return true;
    }
    ~LateLine()
    {
        m_timer.stop();
    }

    bool Done() const { return m_bDone; }
    // What went wrong (a value stored wrong, or no upload in time), or "".
    const std::string& Wrong() const { return m_strWrong; }
    int LoadedAt() const { return m_nLoadedAt; }

private:
    void Tick()
    {
        m_rig->core->OnTimer(1);
        ++m_nTicks;
        Check();
        if (m_nLoadedAt < 0 && m_drive->m_bParamsLoaded == 1)
            m_nLoadedAt = m_nTicks;
        const bool bPolled = m_nLoadedAt >= 0 && m_nTicks >= m_nLoadedAt + kPolledAfter;
        if (bPolled && m_strWrong.empty() && m_drive->GetOutFrequency() != kOutputFrequency)
            m_strWrong = "the drive's monitor block was never stored";
        if (!m_strWrong.empty() || bPolled || m_nTicks >= kMaxTicks) {
            if (m_strWrong.empty() && !bPolled)
                m_strWrong = "not loaded after " + std::to_string(m_nTicks) + " ticks";
            m_timer.stop();
            m_bDone = true;
        }
    }

    void Check()
    {
        if (!m_strWrong.empty())
            return;
        const CStandInfo& d = *m_drive;
        const std::string param = FirstStoredWrong(d, m_want);
        if (!param.empty()) {
            m_strWrong = param + " stored wrong at tick " + std::to_string(m_nTicks);
            return;
        }
        // A stopped drive: its monitor block reads 0 but for the word held
        // (the status word, word 0, is checked after it).
        for (int i = 1; i < 11; ++i) {
            const int word = i == 1 ? d.GetOutFrequency() : d.m_nStatus[i];
            const int expected = i == 1 ? kOutputFrequency : 0;
            if (word != 0 && word != expected && !(i == 8 || i == 7)) {
                m_strWrong = "monitor word " + std::to_string(i) + " stored wrong at tick " + std::to_string(m_nTicks);
                return;
            }
        }
        if ((d.m_nStatus[0] & ~0x400C) != 0)
            m_strWrong = "a status word no drive sends, at tick " + std::to_string(m_nTicks);
    }

    static constexpr int kMaxTicks = 4000;  // 200 s
    SimProcess m_sim;
    std::unique_ptr<Rig> m_rig;
    CStandInfo* m_drive = nullptr;
    QTimer m_timer;
    ParamWords m_want;
    std::string m_strWrong;
    int m_nTicks = 0;
    int m_nLoadedAt = -1;
    bool m_bDone = false;
};

// The fault knob of one line's drive, and the line's seed.
struct LineFault {
    QString knob;
    int seed;
};

// Runs the lines at once until every one is done; each must end without a
// wrong value and with its upload complete.
void RunLines(int identity, int baud, const std::vector<LineFault>& faults)
{
    std::vector<std::unique_ptr<LateLine>> lines;
    for (const LineFault& fault : faults) {
        lines.push_back(std::make_unique<LateLine>());
        std::string error;
        QVERIFY2(lines.back()->Start(identity, baud, fault.knob, fault.seed, error), error.c_str());
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(lines.begin(), lines.end(), [](const auto& l) { return l->Done(); }),
                             240000);
    std::string wrong;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!lines[i]->Wrong().empty())
            wrong += "\n  " + faults[i].knob.toStdString() + ": " + lines[i]->Wrong();
        else
            qInfo("%s: loaded at tick %d", qPrintable(faults[i].knob), lines[i]->LoadedAt());
    }
    QVERIFY2(wrong.empty(), wrong.c_str());
}

}  // namespace

class LateE2E : public QObject {
    Q_OBJECT

private slots:
    void everyReplyLate_data()
    {
        QTest::addColumn<int>("identity");
        QTest::addColumn<int>("baud");
        QTest::newRow("qm25-9600") << 0x1101 << 9600;
        QTest::newRow("qm25-115200") << 0x1101 << 115200;
        QTest::newRow("qm150-9600") << 0x1103 << 9600;
        QTest::newRow("qm150-115200") << 0x1103 << 115200;
    }
    void everyReplyLate()
    {
        // One drive answering every request L ms late, for each L at once.
        QFETCH(int, identity);
        QFETCH(int, baud);
        std::vector<LineFault> faults;
        for (int late : {100, 200, 300, 400, 500, 700, 1000, 1500})
            faults.push_back({QString("late=%1").arg(late), 1});
        RunLines(identity, baud, faults);
    }

    void someRepliesLateOrRepeated()
    {
        // One reply in ten late by 280 to 1500 ms, or the drive's previous
        // read reply sent once more right after the request, 20 to 40 ms
        // before its own; each over several seeds.
        std::vector<LineFault> faults;
        int seed = 1;
        for (const char* knob : {"late=280%10", "late=700%10", "late=1500%10", "again=20%10", "again=30%10",
                                 "again=40%10"})
            for (int n = 0; n < 2; ++n)
                faults.push_back({knob, seed++});
        RunLines(0x1101, 9600, faults);
    }
};

QTEST_MAIN(LateE2E)
#include "late_e2e_test.moc"
