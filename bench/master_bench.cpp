// Benchmark of the Modbus master against the simulated drive line on a
// pseudo-terminal, through the real serial control, ticked by a 50 ms precise
// timer as the information page ticks it. Prints one table:
//   - a whole QM25 upload and download at 115200 baud unpaced and at 9600 baud
//     paced (the simulator sends its bytes at the line rate), in ticks and
//     seconds, against the design minimum of two ticks per transaction;
//   - the poll cycle (ticks between two polls of the same drive) with 1, 8
//     and 32 drives listed;
//   - the processor time of one tick with 32 drives listed;
//   - of the real program (kestrav, offscreen, its benchmark hooks on, see
//     src/program/BenchHooks.h) against the simulated line: the time from
//     its start to its main window's first show event; its resident memory
//     once it has scanned, listed and uploaded 32 drives of mixed series; its
//     processor share over ten seconds of polling them with the first
//     drive's first function group page open.
//
// Usage: master_bench [path to drivesim [path to kestrav]]
//        (default: the ones built with it)
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SimProcess.h"
#include "link/PortMap.h"
#include "link/Tab1Core.h"
#include "link/ui/MSComm.h"

namespace {

std::string Fixed(double v, int decimals)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    return std::string(buf, res.ptr);
}

std::string Int(long long v)
{
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

double ThreadCpuUs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// The host that counts the polls of one drive and their ticks.
class BenchHost : public RecordingHost {
public:
    CStandInfo* pWatched = nullptr;
    std::vector<long long> pollTicks;
    long long nTick = 0;
    void OnDriveAsked(CStandInfo& d) override
    {
        if (&d == pWatched)
            pollTicks.push_back(nTick);
    }
};

struct Master {
    Master(const std::string& path, const std::string& baud)
    {
        map.Set(1, path);
        comm = std::make_unique<CMSComm>(nullptr, &map);
        host.frame.m_CommSet.strBaud = baud;
        core = std::make_unique<Tab1Core>(*comm, host.frame.m_CommSet);
        core->SetHost(&host);
        core->OpenPort();
    }
    ~Master() { core->ClosePort(); }

    // Ticks every 50 ms (precise timer) until pred holds or maxTicks passed;
    // the ticks taken (-1 when pred never held) and the seconds.
    long long Run(const std::function<bool()>& pred, long long maxTicks, double* seconds = nullptr,
                  std::vector<double>* cpuUs = nullptr)
    {
        QEventLoop loop;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(Tab1Core::kTickMs);
        long long ticks = 0;
        bool ok = pred();
        QElapsedTimer clock;
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const double before = cpuUs ? ThreadCpuUs() : 0.0;
            core->OnTimer(1);
            if (cpuUs)
                cpuUs->push_back(ThreadCpuUs() - before);
            ++ticks;
            ++host.nTick;
            if (pred()) {
                ok = true;
                loop.quit();
            } else if (ticks >= maxTicks) {
                loop.quit();
            }
        });
        if (!ok) {
            timer.start();
            loop.exec();
        }
        if (seconds)
            *seconds = static_cast<double>(clock.elapsed()) / 1000.0;
        return ok ? ticks : -1;
    }

    CStandInfo& Add(const std::string& name, int address, bool loaded)
    {
        host.frame.AddInverter(name);
        CStandInfo& d = *host.frame.m_pInverter[host.frame.m_nInverterCount - 1];
        d.m_nAddress = address;
        d.m_nIdent[5] = 0x1101;
        d.m_nWindowLength = 0;
        d.m_bParamsLoaded = loaded ? 1 : 0;
        return d;
    }

    PortMap map;
    BenchHost host;
    std::unique_ptr<CMSComm> comm;
    std::unique_ptr<Tab1Core> core;
};

struct Row {
    std::string what;
    std::string ticks;
    std::string seconds;
    std::string minimum;
    std::string note;
};

int Transactions(SimProcess& sim, int before)
{
    const std::string answer = sim.Command("line");
    const auto at = answer.find("frames=");
    return at == std::string::npos ? -1 : std::atoi(answer.c_str() + at + 7) - before;
}

// Upload and download of a QM25 set at one line setting.
void Transfers(const QString& drivesim, const std::string& baud, bool paced, std::vector<Row>& rows)
{
    SimProcess sim;
    QStringList args = {"--baud", QString::fromStdString(baud), "--drive", "1:0x1101"};
    if (paced)
        args << "--pace";
    const std::string label = baud + (paced ? " paced" : " unpaced");
    if (!sim.Start(drivesim, args)) {
        rows.push_back({"QM25 upload, " + label, "-", "-", "-", sim.Error()});
        return;
    }
    Master m(sim.Path(), baud);
    CStandInfo& d = m.Add("pump", 1, false);
    d.m_bReqUpload = 1;
    // The first poll, then the upload.
    m.Run([&] { return m.host.HasLog("pump start lead-in datas."); }, 40);
    int before = Transactions(sim, 0);
    double secs = 0;
    long long ticks = m.Run([&] { return d.m_bParamsLoaded == 1; }, 2000, &secs);
    int n = Transactions(sim, before);
    rows.push_back({"QM25 upload, " + label, Int(ticks), Fixed(secs, 2), Int(2LL * n),
                    Int(n) + " transactions"});

    d.m_bReqDownload = 1;
    m.Run([&] { return m.host.HasLog("pump Start input all functuion datas into inverter."); }, 40);
    before = Transactions(sim, 0);
    ticks = m.Run([&] { return m.host.HasLog("pump Finishing all parameters inputting operation"); }, 4000,
                  &secs);
    n = Transactions(sim, before);
    rows.push_back({"QM25 download, " + label, Int(ticks), Fixed(secs, 2), Int(2LL * n),
                    Int(n) + " transactions"});
}

// Poll cycles with 1, 8 and 32 drives, and the processor time of a tick with 32.
void Polls(const QString& drivesim, std::vector<Row>& rows)
{
    SimProcess sim;
    QStringList args = {"--baud", "115200"};
    for (int a = 1; a <= 32; ++a)
        args << "--drive" << QString::number(a) + ":0x1101";
    if (!sim.Start(drivesim, args)) {
        rows.push_back({"poll cycle", "-", "-", "-", sim.Error()});
        return;
    }
    for (int count : {1, 8, 32}) {
        Master m(sim.Path(), "115200");
        for (int a = 1; a <= count; ++a)
            m.Add("d" + Int(a), a, true);
        m.host.pWatched = m.host.frame.m_pInverter[0];
        // Settle (first condition log lines), then time four cycles.
        m.Run([&] { return m.host.pollTicks.size() >= 2; }, 400);
        const size_t from = m.host.pollTicks.size() - 1;
        std::vector<double> cpu;
        double secs = 0;
        m.Run([&] { return m.host.pollTicks.size() >= from + 5; }, 2000, &secs, count == 32 ? &cpu : nullptr);
        const double cycle =
            static_cast<double>(m.host.pollTicks.back() - m.host.pollTicks[from]) / 4.0;
        rows.push_back({"poll cycle, " + Int(count) + (count == 1 ? " drive" : " drives"), Fixed(cycle, 1),
                        Fixed(cycle * Tab1Core::kTickMs / 1000.0, 2), Int(2LL * count),
                        "ticks between two polls of one drive"});
        if (!cpu.empty()) {
            double sum = 0, worst = 0;
            for (double c : cpu) {
                sum += c;
                worst = std::max(worst, c);
            }
            rows.push_back({"CPU per tick, 32 drives", "-", "-", "-",
                            "mean " + Fixed(sum / static_cast<double>(cpu.size()), 1) + " us, max " +
                                Fixed(worst, 1) + " us over " + Int(static_cast<long long>(cpu.size())) +
                                " ticks"});
        }
    }
}

// ---- the real program -------------------------------------------------------------

long long MonotonicUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000LL + ts.tv_nsec / 1000;
}

// kestrav as a child process with its benchmark stamps on stderr
// ("kestrav-bench: WHAT T", T in CLOCK_MONOTONIC microseconds).
class ProgramRun {
public:
    ProgramRun(const QString& program, const std::string& port, const QString& scan, int quitAfterMs)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KX_BENCH_STAMPS", "1");
        if (!scan.isEmpty())
            env.insert("KX_BENCH_SCAN", scan);
        m_proc.setProcessEnvironment(env);
        m_proc.setProgram(program);
        m_proc.setArguments({"-platform", "offscreen", "--com", "COM1=" + QString::fromStdString(port),
                             "--quit-after", QString::number(quitAfterMs)});
        m_proc.setReadChannel(QProcess::StandardError);
        m_proc.setStandardOutputFile(QProcess::nullDevice());
        m_startUs = MonotonicUs();
        m_proc.start();
    }
    ~ProgramRun()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.terminate();
            if (!m_proc.waitForFinished(5000)) {
                m_proc.kill();
                m_proc.waitForFinished(3000);
            }
        }
    }

    long long StartUs() const { return m_startUs; }
    qint64 Pid() const { return m_proc.processId(); }

    // Waits for the stamp that begins with what; its time, or -1 when the
    // program ended or timeoutMs passed first.
    long long WaitStamp(const std::string& what, int timeoutMs)
    {
        const std::string prefix = "kestrav-bench: " + what + " ";
        QElapsedTimer clock;
        clock.start();
        for (;;) {
            while (m_proc.canReadLine()) {
                const std::string line = m_proc.readLine().trimmed().toStdString();
                if (line.rfind(prefix, 0) == 0)
                    return std::atoll(line.c_str() + prefix.size());
            }
            if (clock.elapsed() >= timeoutMs || m_proc.state() == QProcess::NotRunning)
                return -1;
            m_proc.waitForReadyRead(100);
        }
    }

    void WaitEnd(int timeoutMs) { m_proc.waitForFinished(timeoutMs); }

private:
    QProcess m_proc;
    long long m_startUs = 0;
};

// A "Name:   N kB" field of /proc/PID/status, in kB (-1 when missing).
long long StatusKb(qint64 pid, const char* name)
{
    QFile file(QString("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(name) + ':';
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').front().toLongLong();
    return -1;
}

// User and system processor time of process pid (all its threads), seconds.
bool ProcessCpu(qint64 pid, double& user, double& system)
{
    QFile file(QString("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    // The command name in parentheses may hold blanks: count from its end.
    const auto close = text.lastIndexOf(')');
    if (close < 0)
        return false;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // After the name: state is field 3, utime field 14, stime field 15.
    if (fields.size() < 13)
        return false;
    const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
    user = static_cast<double>(fields[11].toLongLong()) / hz;
    system = static_cast<double>(fields[12].toLongLong()) / hz;
    return true;
}

std::string Mib(long long kb)
{
    return Fixed(static_cast<double>(kb) / 1024.0, 1) + " MiB";
}

constexpr int kStartRuns = 3;
constexpr int kDrives = 32;
constexpr double kCpuWindowS = 10.0;

// Start to main window shown, a few runs against the simulated line.
void StartUp(const QString& program, const std::string& port, std::vector<Row>& rows)
{
    std::vector<double> secs;
    for (int i = 0; i < kStartRuns; ++i) {
        ProgramRun run(program, port, {}, 300);
        const long long shown = run.WaitStamp("shown", 20000);
        if (shown < 0) {
            rows.push_back({"kestrav start to main window shown", "-", "-", "-", "no show stamp"});
            return;
        }
        secs.push_back(static_cast<double>(shown - run.StartUs()) / 1e6);
        run.WaitEnd(10000);
    }
    std::vector<double> sorted = secs;
    std::sort(sorted.begin(), sorted.end());
    std::string each;
    for (double s : secs)
        each += (each.empty() ? "" : ", ") + Fixed(s, 3);
    rows.push_back({"kestrav start to main window shown", "-", Fixed(sorted[sorted.size() / 2], 3), "-",
                    "median of " + Int(kStartRuns) + " runs (" + each + " s), offscreen"});
}

// 32 drives scanned, listed and uploaded; then polled with a group page open.
void Program(const QString& drivesim, const QString& program, std::vector<Row>& rows)
{
    // Mixed series: QM25, QM150, QM250 in turn.
    static const char* const kIdents[] = {"0x1101", "0x1103", "0x1104"};
    SimProcess sim;
    QStringList args = {"--baud", "9600"};
    for (int a = 1; a <= kDrives; ++a)
        args << "--drive" << QString::number(a) + ":" + kIdents[(a - 1) % 3];
    if (!sim.Start(drivesim, args)) {
        rows.push_back({"kestrav start to main window shown", "-", "-", "-", sim.Error()});
        return;
    }
    StartUp(program, sim.Path(), rows);

    const std::string drives = Int(kDrives) + " drives";
    ProgramRun run(program, sim.Path(), "1," + QString::number(kDrives), 600000);
    const long long shown = run.WaitStamp("shown", 20000);
    const long long loaded = shown < 0 ? -1 : run.WaitStamp("loaded " + Int(kDrives) + " of " + Int(kDrives), 300000);
    if (loaded < 0) {
        rows.push_back({"kestrav RSS, " + drives + " uploaded", "-", "-", "-", "the uploads did not finish"});
        return;
    }
    const long long rss = StatusKb(run.Pid(), "VmRSS");
    const long long hwm = StatusKb(run.Pid(), "VmHWM");
    rows.push_back({"kestrav RSS, " + drives + " uploaded", "-", Fixed(static_cast<double>(loaded - shown) / 1e6, 1),
                    "-", "VmRSS " + Mib(rss) + ", peak VmHWM " + Mib(hwm) + "; seconds: shown to the last upload done"});

    if (run.WaitStamp("group page", 20000) < 0) {
        rows.push_back({"kestrav CPU, " + drives + " polled", "-", "-", "-", "the group page did not open"});
        return;
    }
    double u0 = 0, s0 = 0, u1 = 0, s1 = 0;
    const long long t0 = MonotonicUs();
    const bool ok0 = ProcessCpu(run.Pid(), u0, s0);
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(kCpuWindowS * 1000)));
    const bool ok1 = ProcessCpu(run.Pid(), u1, s1);
    const double wall = static_cast<double>(MonotonicUs() - t0) / 1e6;
    if (!ok0 || !ok1) {
        rows.push_back({"kestrav CPU, " + drives + " polled", "-", "-", "-", "no /proc/PID/stat"});
        return;
    }
    const double share = 100.0 * ((u1 - u0) + (s1 - s0)) / wall;
    rows.push_back({"kestrav CPU, " + drives + " polled", "-", Fixed(wall, 1), "-",
                    Fixed(share, 1) + " % of one core (user " + Fixed(u1 - u0, 2) + " s, system " +
                        Fixed(s1 - s0, 2) + " s), group page open"});
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
#ifdef KX_DRIVESIM
    QString drivesim = QStringLiteral(KX_DRIVESIM);
#else
    QString drivesim;
#endif
#ifdef KX_PROGRAM
    QString program = QStringLiteral(KX_PROGRAM);
#else
    QString program;
#endif
    if (argc > 1)
        drivesim = QString::fromLocal8Bit(argv[1]);
    if (argc > 2)
        program = QString::fromLocal8Bit(argv[2]);
    if (drivesim.isEmpty() || program.isEmpty()) {
        std::fprintf(stderr, "usage: master_bench PATH-TO-DRIVESIM PATH-TO-KESTRAV\n");
        return 2;
    }

    std::vector<Row> rows;
    Transfers(drivesim, "115200", false, rows);
    Transfers(drivesim, "9600", true, rows);
    Polls(drivesim, rows);
    Program(drivesim, program, rows);

    const Row header{"measurement", "ticks", "seconds", "min ticks", "note"};
    size_t w[4] = {0, 0, 0, 0};
    auto widen = [&](const Row& r) {
        w[0] = std::max(w[0], r.what.size());
        w[1] = std::max(w[1], r.ticks.size());
        w[2] = std::max(w[2], r.seconds.size());
        w[3] = std::max(w[3], r.minimum.size());
    };
    widen(header);
    for (const Row& r : rows)
        widen(r);
    auto print = [&](const Row& r) {
        std::printf("%-*s  %*s  %*s  %*s  %s\n", static_cast<int>(w[0]), r.what.c_str(), static_cast<int>(w[1]),
                    r.ticks.c_str(), static_cast<int>(w[2]), r.seconds.c_str(), static_cast<int>(w[3]),
                    r.minimum.c_str(), r.note.c_str());
    };
    print(header);
    for (const Row& r : rows)
        print(r);
    return 0;
}
