// Start-up: the serial port map from the command line, the application object
// and its main window. For runs without a display: --screenshot PATH saves the
// main window to PATH a moment after it is shown, --quit-after MS ends the run.
// The benchmark's hooks (BenchHooks.h) are read from the environment.
#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchHooks.h"
#include "app/ui/KestravApp.h"
#include "app/ui/MainFrm.h"
#include "link/PortMap.h"
#include "views/ui/KestravParts.h"

namespace {

// Printed after a refused option. Qt's own options (such as -platform NAME)
// are taken out by the application object before ours are read.
constexpr const char* kUsage =
    "usage: kestrav [--com COMn=DEVICE]... [--screenshot FILE] [--quit-after MS] [Qt options]";

struct RunOptions {
    QString strScreenshot;
    int nQuitAfterMs = -1;
};

// The options the program knows; each takes a value, as "--name value" or
// "--name=value". --com is read by the port map.
bool IsKnownOption(const QString& name)
{
    return name == "--com" || name == "--screenshot" || name == "--quit-after";
}

bool ApplyRunOption(const QString& name, const QString& value, RunOptions& options, std::string& error)
{
    if (name == "--screenshot") {
        if (value.isEmpty()) {
            error = "--screenshot needs a file name";
            return false;
        }
        options.strScreenshot = value;
    } else if (name == "--quit-after") {
        bool ok = false;
        const int ms = value.toInt(&ok);
        if (!ok || ms < 0) {
            error = "--quit-after needs a number of milliseconds, not \"" + value.toStdString() + "\"";
            return false;
        }
        options.nQuitAfterMs = ms;
    }
    return true;
}

// Reads every argument left after Qt's own; false with a message on an
// unknown option, a stray argument or a bad value (bUsage: the usage line
// follows the message).
bool ParseRunOptions(const QStringList& args, RunOptions& options, std::string& error, bool& bUsage)
{
    bUsage = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        QString name = arg;
        QString value;
        bool hasValue = false;
        const auto eq = arg.indexOf('=');
        if (arg.startsWith("--") && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            hasValue = true;
        }
        if (!IsKnownOption(name)) {
            error = (arg.startsWith('-') ? "unknown option " : "unexpected argument ") + arg.toStdString();
            bUsage = true;
            return false;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                error = name.toStdString() + " needs a value";
                return false;
            }
            value = args[++i];
        }
        if (!ApplyRunOption(name, value, options, error))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);

    std::string error;
    if (!ApplyPortArgs(argc, argv, error)) {
        std::fprintf(stderr, "kestrav: %s\n", error.c_str());
        return 2;
    }
    RunOptions options;
    bool bUsage = false;
    if (!ParseRunOptions(QApplication::arguments(), options, error, bUsage)) {
        std::fprintf(stderr, "kestrav: %s\n", error.c_str());
        if (bUsage) std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    BenchHookSettings bench;
    if (!ReadBenchHooks(bench, error)) {
        std::fprintf(stderr, "kestrav: %s\n", error.c_str());
        return 2;
    }
    InstallBenchShowHook(app, bench);

    CKestravParts parts;
    CKestravApp theApp;
    if (!theApp.InitInstance(&parts)) return 1;
    CMainFrame* frame = theApp.GetMainWnd();
    InstallBenchFrameHooks(*frame, bench);

    bool shotTaken = options.strScreenshot.isEmpty();
    int exitCode = 0;
    auto takeShot = [&] {
        if (shotTaken) return;
        shotTaken = true;
        if (!frame->grab().save(options.strScreenshot, "PNG")) {
            std::fprintf(stderr, "kestrav: cannot save the screenshot to %s\n",
                         options.strScreenshot.toLocal8Bit().constData());
            exitCode = 1;
        }
    };
    if (!options.strScreenshot.isEmpty()) {
        int delay = 1500;
        if (options.nQuitAfterMs >= 0 && options.nQuitAfterMs < delay) delay = options.nQuitAfterMs / 2;
        QTimer::singleShot(delay, frame, takeShot);
    }
    if (options.nQuitAfterMs >= 0) {
        QTimer::singleShot(options.nQuitAfterMs, frame, [&] {
            takeShot();
            QApplication::quit();
        });
    }
    const int rc = QApplication::exec();
    return rc != 0 ? rc : exitCode;
}
