/*
 * Reads two environment settings for timing runs and installs hooks that print monotonic
 * microsecond stamps to stderr and drive a bus scan without a user. ReadBenchHooks runs first,
 * then InstallBenchShowHook on the application and InstallBenchFrameHooks on the built main frame.
 * With a scan range set, the frame's naming pages are answered as a user would answer them, and
 * the scan is requested from the event loop. A 100 ms timer stamps each change in the loaded or
 * listed count. When a scan was set, the timer selects the first group once every listed drive is
 * loaded and the bus is idle, then stops.
 */
#include "BenchHooks.h"

#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QRadioButton>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/ui/FrameParts.h"
#include "app/ui/FrameSupervision.h"
#include "app/ui/Guide3.h"
#include "app/ui/MainFrm.h"
#include "views/DriveTree.h"

namespace {

long long MonotonicUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds and nanoseconds combine into microseconds: 2 s and 500,000 ns give 2,000,500.
    return static_cast<long long>(ts.tv_sec) * 1000000LL + ts.tv_nsec / 1000;
}

// Integers only: the text does not depend on the locale.
void Stamp(const char* what)
{
    std::fprintf(stderr, "kestrav-bench: %s %lld\n", what, MonotonicUs());
    std::fflush(stderr);
}

// Stamps the first show event of the main window.
class ShowStamp : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<CMainFrame*>(watched) != nullptr) {
            Stamp("shown");
            // The filter removes and deletes itself after the first show, so later shows print
            // nothing.
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
        // Returning false lets the show event carry on to the window.
        return false;
    }
};

bool ParseScan(const char* text, int& first, int& count)
{
    const QStringList parts = QString::fromLocal8Bit(text).split(',');
    if (parts.size() != 2) return false;
    bool ok1 = false, ok2 = false;
    first = parts[0].trimmed().toInt(&ok1);
    count = parts[1].trimmed().toInt(&ok2);
    // Both parts must be integers, with first and count at least 1 and the last address, first +
    // count − 1, no more than 247: "240,8" passes with 247 as the last address, while "240,9"
    // fails.
    return ok1 && ok2 && first >= 1 && count >= 1 && first + count - 1 <= 247;
}

int LoadedCount(const CMainFrame& frame)
{
    int loaded = 0;
    for (int i = 0; i < frame.m_nInverterCount; ++i)
        if (frame.m_pInverter[i]->m_bParamsLoaded == 1) ++loaded;
    return loaded;
}

// The first drive's first function group, as a click on it selects it.
bool SelectFirstGroup(CMainFrame& frame)
{
    auto* tree = dynamic_cast<QTreeWidget*>(frame.GetViews().pTree);
    if (tree == nullptr || tree->topLevelItemCount() == 0) return false;
    QTreeWidgetItem* groups = tree->topLevelItem(0)->child(kGroupBranch);
    if (groups == nullptr || groups->childCount() == 0) return false;
    tree->setCurrentItem(groups->child(0));
    return true;
}

}  // namespace

bool ReadBenchHooks(BenchHookSettings& settings, std::string& error)
{
    const char* stamps = std::getenv("KX_BENCH_STAMPS");
    // Stamps are on for any non-empty value except "0".
    settings.bStamps = stamps != nullptr && *stamps != '\0' && std::string(stamps) != "0";
    const char* scan = std::getenv("KX_BENCH_SCAN");
    if (scan != nullptr && *scan != '\0' &&
        !ParseScan(scan, settings.nScanFirst, settings.nScanCount)) {
        // On a bad value both numbers are reset, so a caller that carries on runs no scan.
        settings.nScanFirst = settings.nScanCount = 0;
        error = std::string("KX_BENCH_SCAN needs FIRST,COUNT within addresses 1 to 247, not \"") + scan + "\"";
        return false;
    }
    return true;
}

void InstallBenchShowHook(QApplication& app, const BenchHookSettings& settings)
{
    if (settings.bStamps) app.installEventFilter(new ShowStamp(&app));
}

void InstallBenchFrameHooks(CMainFrame& frame, const BenchHookSettings& settings)
{
    if (settings.nScanFirst > 0) {
        CFrameSupervision* supervision = frame.GetSupervision();
        // Each naming page as a user takes it with its defaults and no record file.
        QObject::connect(supervision, &CFrameSupervision::namingPageOpened, &frame, [](CGuide3* page) {
            // The guard lets the queued call skip a page that was destroyed before it ran.
            QPointer<CGuide3> guard(page);
            QMetaObject::invokeMethod(page, [guard] {
                if (guard == nullptr) return;
                guard->GetNoSave()->click();
                guard->GetOkButton()->click();
            }, Qt::QueuedConnection);
        });
        const int first = settings.nScanFirst;
        const int count = settings.nScanCount;
        // A zero-delay shot runs once the event loop is turning, after the frame is up.
        QTimer::singleShot(0, &frame, [supervision, first, count] {
            BusScan& scan = supervision->Core().Scan();
            if (scan.AcceptAddresses(first, count, 1) == ScanStart::Accepted) scan.RequestScan();
        });
    }
    // With neither stamps nor a scan, no timer is made.
    if (!settings.bStamps && settings.nScanFirst == 0) return;
    // Every 100 ms: the loaded count, and the group page once all are loaded.
    auto* timer = new QTimer(&frame);
    // The lambda copies these pointers, so the counts and the flag survive from one tick to the
    // next.
    auto lastLoaded = std::make_shared<int>(-1);
    auto lastListed = std::make_shared<int>(-1);
    // Without a scan the group page counts as already open, so the timer only stamps and never
    // stops.
    auto groupOpen = std::make_shared<bool>(settings.nScanFirst == 0);
    const bool bStamps = settings.bStamps;
    QObject::connect(timer, &QTimer::timeout, &frame, [&frame, timer, lastLoaded, lastListed, groupOpen, bStamps] {
        const int listed = frame.m_nInverterCount;
        const int loaded = LoadedCount(frame);
        if (bStamps && (loaded != *lastLoaded || listed != *lastListed)) {
            const std::string what = "loaded " + std::to_string(loaded) + " of " + std::to_string(listed);
            Stamp(what.c_str());
        }
        *lastLoaded = loaded;
        *lastListed = listed;
        const ScanState& scan = frame.m_Scan;
        // The bus counts as idle only when no scan is running or requested and no naming is in
        // progress.
        const bool scanIdle = scan.bScanning == 0 && scan.bScanRequest == 0 &&
                              !frame.GetSupervision()->Core().Scan().IsNaming();
        if (!*groupOpen && listed > 0 && loaded == listed && scanIdle && SelectFirstGroup(frame)) {
            *groupOpen = true;
            if (bStamps) Stamp("group page");
            // Nothing more to watch: the run goes on without this timer.
            timer->stop();
        }
    });
    timer->start(100);
}
