// The real serial control on QSerialPort with the link's core, over a
// pseudo-terminal whose other end the test plays.
#include <QSignalSpy>
#include <QtTest>
#include <cstring>

#include "SimProcess.h"
#include "PtyPeer.h"
#include "link/PortMap.h"
#include "link/Tab1Core.h"
#include "link/ui/MSComm.h"
#include "link/ui/Tab1.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Modbus RTU CRC-16: start at 0xFFFF, fold in each byte and shift eight times with the reflected
// polynomial 0xA001, then append the low byte before the high byte. The frame is taken by value,
// so the caller's bytes stay as they were.
Bytes WithCrc(Bytes frame)
{
    unsigned crc = 0xFFFF;
    for (uint8_t b : frame) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
    return frame;
}

// Unit 1, function 3, eleven registers from 0x3210, with its CRC already in the last two bytes.
const Bytes kReadMonitor = {0x01, 0x03, 0x32, 0x10, 0x00, 0x0B, 0x0B, 0x70};

// Byte count 22 for eleven words; word i is i in the high byte and 0xA0 + i in the low byte, so
// the frame is 3 + 22 + 2 = 27 bytes, the reply length BuildRead sets.
Bytes MonitorReply()
{
    Bytes f = {0x01, 0x03, 22};
    for (int i = 0; i < 11; ++i) {
        f.push_back(static_cast<uint8_t>(i));
        f.push_back(static_cast<uint8_t>(0xA0 + i));
    }
    return WithCrc(f);
}

// Fills the core's transmit fields directly rather than through its own request building; the next
// OnTimer sees m_bSendPending and sends the frame.
void BuildRead(Tab1Core& core)
{
    std::memcpy(core.m_TxBuf, kReadMonitor.data(), kReadMonitor.size());
    core.m_nTxLen = 8;
    core.m_nReplyLen = 27;
    core.m_nReplyKind = REPLY_READ;
    core.m_bSendPending = 1;
}

// Ticks every 50 ms until the reply has ended; returns the ticks it took.
int RunUntilEnded(Tab1Core& core, int nMaxTicks = 40)
{
    // The first OnTimer sends the pending frame. qWait runs the event loop, so a reply whose
    // receive event fires during the wait is caught by the second check and counted as k + 1: a
    // reply landing in the first wait returns 1, and -1 means the request had not ended after
    // nMaxTicks ticks.
    for (int k = 0; k < nMaxTicks; ++k) {
        core.OnTimer(1);
        if (core.m_bWaiting == 0 && core.m_bSendPending == 0)
            return k;
        QTest::qWait(Tab1Core::kTickMs);
        if (core.m_bWaiting == 0 && core.m_bSendPending == 0)
            return k + 1;
    }
    return -1;
}

// The frame must fit m_TxBuf; it is copied at its full size.
void BuildFrame(Tab1Core& core, const Bytes& frame, int nReplyLen, int nKind)
{
    std::memcpy(core.m_TxBuf, frame.data(), frame.size());
    core.m_nTxLen = static_cast<int>(frame.size());
    core.m_nReplyLen = nReplyLen;
    core.m_nReplyKind = nKind;
    core.m_bSendPending = 1;
}

// A device path that does not exist, unique to this process (QSerialPort
// takes a lock file named after the device before it opens it).
std::string MissingDevice(const char* tag)
{
    // The process id keeps parallel test runs apart and the tag keeps tests in one run apart,
    // since each open attempt takes a lock named after the device.
    return "/dev/kx-no-such-device-" + std::string(tag) + "-" + std::to_string(getpid());
}

int Word(const Tab1Core& core, int i)
{
    // Data words follow the address, function and byte count and are big-endian: Word(core, 3) is
    // bytes 9 and 10.
    return core.m_RxBuf[3 + 2 * i] << 8 | core.m_RxBuf[4 + 2 * i];
}

// A bad reply outranks a time-out; "none" means no outcome flag was set.
const char* Outcome(const Tab1Core& core)
{
    if (core.m_bBadReply == 1)
        return "bad";
    if (core.m_bTimeout == 1)
        return "timeout";
    return core.m_bReplyOk == 1 ? "ok" : "none";
}

// The link on the real serial control, opened on a simulated drive line.
struct SimLink {
    // Members are built in declaration order, and this order matters: comm holds a pointer to map,
    // and core takes comm and set.
    SimProcess sim;
    PortMap map;
    CMSComm comm{nullptr, &map};
    CommSetting set;
    Tab1Core core{comm, set};

    // Starts drivesim with one drive and opens COM1 on it; false with the
    // reason in error when either fails.
    bool Start(const QString& drive, std::string& error)
    {
        if (!sim.Start(QStringLiteral(KX_DRIVESIM), {"--drive", drive})) {
            error = sim.Error();
            return false;
        }
        // COM1 maps to the link drivesim opens the terminal through, so the core's default port
        // lands on the simulated line.
        map.Set(1, sim.Path());
        core.OpenPort();
        if (!comm.GetPortOpen()) {
            error = comm.GetLastError();
            return false;
        }
        return true;
    }
};

}  // namespace

// Slots before the drivesim group play the far end with a PtyPeer or use a device that does not
// exist; the later ones run drivesim.
class LinkE2E : public QObject {
    Q_OBJECT

private slots:
    void monitorReadIsAnsweredAndAccepted()
    {
        PtyPeer peer;
        QVERIFY(peer.Ok());
        PortMap map;
        map.Set(1, peer.SlavePath());
        CMSComm comm(nullptr, &map);
        CommSetting set;
        Tab1Core core(comm, set);
        std::vector<std::string> notices;
        core.SetNotice([&](const std::string& t) { notices.push_back(t); });

        core.OpenPort();
        QVERIFY(comm.GetPortOpen());
        // A default CommSetting opens at 9600,N,8,1, and a port that opens posts no notice.
        QCOMPARE(comm.GetSettings(), std::string("9600,N,8,1"));
        QVERIFY(notices.empty());

        // The peer's buffer grows across reads, so the handler waits for all eight request bytes
        // before it checks and answers, then clears the buffer for the next request.
        peer.onRequest = [&](Bytes& got) {
            if (got.size() >= 8) {
                QCOMPARE(Bytes(got.begin(), got.begin() + 8), kReadMonitor);
                got.clear();
                peer.Write(MonitorReply());
            }
        };
        BuildRead(core);
        const int nTicks = RunUntilEnded(core);
        QVERIFY2(nTicks >= 0 && nTicks <= 2, "the reply ends by the receive event within two ticks");
        QCOMPARE(core.m_bReplyOk, uint8_t(1));
        QCOMPARE(core.m_bBadReply, uint8_t(0));
        const Bytes reply = MonitorReply();
        QCOMPARE(core.m_nRxLen, 27);
        QVERIFY(std::memcmp(core.m_RxBuf, reply.data(), reply.size()) == 0);

        // A second request after the first was taken; this time no answer.
        core.m_bReplyOk = 0;
        peer.onRequest = [](Bytes& got) { got.clear(); };
        BuildRead(core);
        // With no answer, the time-out ends the request on the third tick.
        QCOMPARE(RunUntilEnded(core), 3);
        QCOMPARE(core.m_bTimeout, uint8_t(1));
    }

    void receiveEventNeedsTheThreshold()
    {
        PtyPeer peer;
        QVERIFY(peer.Ok());
        PortMap map;
        map.Set(3, peer.SlavePath());
        CMSComm comm(nullptr, &map);
        int nEvents = 0;
        comm.SetOnComm([&] {
            QCOMPARE(comm.GetCommEvent(), short(COMM_EV_RECEIVE));
            ++nEvents;
        });
        comm.SetCommPort(3);
        QVERIFY(comm.SetPortOpen(true));
        // At threshold 0, bytes are buffered but no receive event fires; the 30 ms wait gives a
        // stray event time to show up.
        comm.SetRThreshold(0);
        peer.Write({1, 2, 3, 4});
        QTRY_COMPARE(comm.GetInBufferCount(), short(4));
        QTest::qWait(30);
        QCOMPARE(nEvents, 0);

        comm.SetInBufferCount(0);
        QCOMPARE(comm.GetInBufferCount(), short(0));
        // At threshold 3, two buffered bytes raise no event and the third raises exactly one;
        // GetInput then drains all three.
        comm.SetRThreshold(3);
        peer.Write({5, 6});
        QTRY_COMPARE(comm.GetInBufferCount(), short(2));
        QTest::qWait(30);
        QCOMPARE(nEvents, 0);
        peer.Write({7});
        QTRY_COMPARE(nEvents, 1);
        QCOMPARE(comm.GetInput(), (Bytes{5, 6, 7}));
        QCOMPARE(comm.GetInBufferCount(), short(0));
    }

    void settingsAreStrict()
    {
        PtyPeer peer;
        QVERIFY(peer.Ok());
        PortMap map;
        map.Set(1, peer.SlavePath());
        CMSComm comm(nullptr, &map);
        QVERIFY(comm.SetPortOpen(true));
        // Two stop bits are accepted; a string missing a field or carrying a stray space is
        // rejected, the settings in force stay, and the error names them.
        QVERIFY2(comm.SetSettings("19200,N,8,2"), comm.GetLastError().c_str());
        QCOMPARE(comm.GetSettings(), std::string("19200,N,8,2"));
        QVERIFY(!comm.SetSettings("19200,N,8"));
        QVERIFY(!comm.SetSettings("9600,N,8,1 "));
        QCOMPARE(comm.GetSettings(), std::string("19200,N,8,2"));
        const std::string label = "COM1 (" + peer.SlavePath() + ")";
        QCOMPARE(comm.GetLastError(), label + ": the settings \"9600,N,8,1 \" are not valid; keeping 19200,N,8,2");
        // A pseudo-terminal carries 8 data bits without parity only: the
        // device refuses even parity, and the settings in force stay.
        QVERIFY(!comm.SetSettings("19200,E,8,1"));
        QCOMPARE(comm.GetSettings(), std::string("19200,N,8,2"));
        QVERIFY2(comm.GetLastError().rfind(label + " refused the settings 19200,E,8,1: ", 0) == 0,
                 comm.GetLastError().c_str());
        QVERIFY(comm.GetPortOpen());
        // Reopening uses the settings in force.
        QVERIFY(comm.SetPortOpen(false));
        QVERIFY2(comm.SetPortOpen(true), comm.GetLastError().c_str());
    }

    void deviceThatDisappearsClosesThePort()
    {
        // Held by pointer so the far end can be destroyed mid-request while the port is still
        // open.
        auto peer = std::make_unique<PtyPeer>();
        QVERIFY(peer->Ok());
        const std::string path = peer->SlavePath();
        PortMap map;
        map.Set(1, path);
        CMSComm comm(nullptr, &map);
        CommSetting set;
        Tab1Core core(comm, set);
        core.OpenPort();
        QVERIFY2(comm.GetPortOpen(), comm.GetLastError().c_str());
        // The spy is made after the port opened, so it counts only the loss.
        QSignalSpy lost(&comm, &CMSComm::portLost);

        peer->onRequest = [](Bytes& got) { got.clear(); };
        BuildRead(core);
        core.OnTimer(1);
        QCOMPARE(core.m_bWaiting, uint8_t(1));
        // Destroying the peer closes both terminal ends and removes the link, so the port sees a
        // hang-up while it waits for a reply.
        peer.reset();  // the far end goes away
        QTRY_VERIFY_WITH_TIMEOUT(!comm.GetPortOpen(), 1000);
        QCOMPARE(lost.count(), 1);
        const QString text = lost.at(0).at(0).toString();
        QVERIFY2(text.startsWith(QString::fromStdString("COM1 (" + path + ") was lost and has been closed: ")),
                 qPrintable(text));
        QCOMPARE(comm.GetLastError(), text.toStdString());
        QCOMPARE(core.m_bWriteFailed, uint8_t(0));  // a lost device is not a failed write
        // The next send finds the port closed and sends nothing.
        BuildRead(core);
        // The core still waits for the lost request; clearing m_bWaiting lets this tick try the
        // send, which the closed port refuses, so the frame stays pending.
        core.m_bWaiting = 0;
        core.OnTimer(1);
        QCOMPARE(core.m_bSendPending, uint8_t(1));
        QCOMPARE(comm.GetInBufferCount(), short(0));
    }

    void writeToAClosedPortIsRefusedWithItsReason()
    {
        PortMap map;
        const std::string path = MissingDevice("w");
        map.Set(3, path);
        CMSComm comm(nullptr, &map);
        comm.SetCommPort(3);
        QVERIFY(!comm.SetOutput(kReadMonitor));
        // The port was never opened; the error names the COM number and the path it maps to.
        QCOMPARE(comm.GetLastError(), "COM3 (" + path + "): writing to the port failed: the port is not open");
    }

    void openingAMissingDeviceSaysWhy()
    {
        PortMap map;
        const std::string path = MissingDevice("a");
        map.Set(2, path);
        CMSComm comm(nullptr, &map);
        CommSetting set;
        // nPort counts from zero: 1 opens COM2, which the map points at the missing path.
        set.nPort = 1;
        Tab1Core core(comm, set);
        std::vector<std::string> notices;
        core.SetNotice([&](const std::string& t) { notices.push_back(t); });
        core.OpenPort();
        QVERIFY(!comm.GetPortOpen());
        QCOMPARE(notices.size(), size_t(1));
        // One failed open gives one notice, which says the open is retried every 2 seconds.
        QCOMPARE(notices[0], "COM2 (" + path +
                                ") could not be opened: No such file or directory. The program tries again every 2 seconds.");
    }

    void pagePostsTheNoticeOutsideItsConstruction()
    {
        PortMap map;
        const std::string path = MissingDevice("b");
        map.Set(1, path);
        CommSetting set;
        // The page opens its port in its constructor and queues the failure notice, so a spy
        // connected after construction still catches it once the event loop runs.
        CTab1 page(set, nullptr, &map);
        QSignalSpy notice(&page, &CTab1::portNotice);
        QCOMPARE(notice.count(), 0);  // posted, not yet delivered
        QVERIFY(!page.Comm().GetPortOpen());
        QTRY_COMPARE(notice.count(), 1);
        QCOMPARE(notice.at(0).at(0).toString().toStdString(),
                 "COM1 (" + path +
                     ") could not be opened: No such file or directory. The program tries again every 2 seconds.");
    }

    void pageOpensItsPortAndTicks()
    {
        PtyPeer peer;
        QVERIFY(peer.Ok());
        PortMap map;
        map.Set(1, peer.SlavePath());
        CommSetting set;
        // Only the baud changes; parity, data bits and stop bits stay at N,8,1.
        set.strBaud = "19200";
        CTab1 page(set, nullptr, &map);
        QVERIFY(page.Comm().GetPortOpen());
        QCOMPARE(page.Comm().GetSettings(), std::string("19200,N,8,1"));
        // m_nRefreshTicks growing shows the page's own timer drives the core; the test never calls
        // OnTimer here.
        QTRY_VERIFY(page.Core().m_nRefreshTicks >= 3);

        // The page's own timer sends a frame and the receive event ends it.
        peer.onRequest = [&](Bytes& got) {
            if (got.size() >= 8) {
                got.clear();
                peer.Write(MonitorReply());
            }
        };
        // Only the request is staged; the page's timer sends it and the receive event completes
        // it.
        BuildRead(page.Core());
        QTRY_COMPARE(page.Core().m_bReplyOk, uint8_t(1));
    }

    // ---- against the simulated drive line ----

    void drivesimAnswersReads()
    {
        SimLink rig;
        std::string error;
        if (!rig.Start("1:0x1101:power=75:version=103", error))
            QFAIL(error.c_str());
        Tab1Core& core = rig.core;

        BuildRead(core);
        QVERIFY(RunUntilEnded(core) >= 0);
        QCOMPARE(Outcome(core), "ok");
        QCOMPARE(core.m_nRxLen, 27);
        // Byte count 22: the eleven monitor words.
        QCOMPARE(int(core.m_RxBuf[2]), 22);
        core.m_bReplyOk = 0;

        // Identification block: power, version and identity word.
        BuildFrame(core, {0x01, 0x03, 0x32, 0x0A, 0x00, 0x06, 0xEB, 0x72}, 17, REPLY_READ);
        QVERIFY(RunUntilEnded(core) >= 0);
        QCOMPARE(Outcome(core), "ok");
        QCOMPARE(Word(core, 3), 75);
        QCOMPARE(Word(core, 4), 103);
        QCOMPARE(Word(core, 5), 0x1101);
        core.m_bReplyOk = 0;

        // A register the drive does not have: an exception, accepted.
        BuildFrame(core, WithCrc({0x01, 0x03, 0x7F, 0x00, 0x00, 0x01}), 7, REPLY_READ);
        QVERIFY(RunUntilEnded(core) >= 0);
        QCOMPARE(Outcome(core), "ok");
        QCOMPARE(core.m_nRxLen, 5);
        QCOMPARE(int(core.m_RxBuf[1]), 0x83);
        QCOMPARE(int(core.m_RxBuf[2]), 0x02);
        core.m_bReplyOk = 0;

        // The write of the command block is echoed.
        BuildFrame(core, WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x04, 0x08, 0x00, 0x06, 0x13, 0x88, 0, 0, 0, 0}), 8,
                   REPLY_WRITE);
        QVERIFY(RunUntilEnded(core) >= 0);
        QCOMPARE(Outcome(core), "ok");
        QCOMPARE(core.m_nRxLen, 8);
    }

    void drivesimKnobs_data()
    {
        QTest::addColumn<QString>("knob");
        QTest::addColumn<QString>("outcome");
        // Each row names the knob appended to the drive's argument and the outcome one monitor
        // read must end with.
        QTest::newRow("none") << "" << "ok";
        QTest::newRow("delay within the time-out") << "delay=60" << "ok";
        QTest::newRow("split reply") << "split=3/15" << "ok";
        QTest::newRow("trailing byte after the reply") << "trail=120" << "ok";
        QTest::newRow("corrupted CRC") << "crc" << "bad";
        QTest::newRow("wrong address") << "addr" << "bad";
        QTest::newRow("truncated") << "truncate" << "bad";
        QTest::newRow("trailing byte with the reply") << "trail" << "bad";
        QTest::newRow("leading noise byte") << "noise" << "bad";
        QTest::newRow("valid CRC, wrong length") << "length" << "bad";
        QTest::newRow("babble") << "babble" << "bad";
        QTest::newRow("late") << "late=300" << "timeout";
        QTest::newRow("silence") << "silence" << "timeout";
    }

    void drivesimKnobs()
    {
        QFETCH(QString, knob);
        QFETCH(QString, outcome);
        // An empty knob gives the bare drive argument, with no trailing colon.
        const QString drive = knob.isEmpty() ? QString("1:0x1101") : "1:0x1101:" + knob;
        SimLink rig;
        std::string error;
        if (!rig.Start(drive, error))
            QFAIL(error.c_str());
        Tab1Core& core = rig.core;

        BuildRead(core);
        QVERIFY(RunUntilEnded(core) >= 0);
        QCOMPARE(QString(Outcome(core)), outcome);
        // Even under babble, the bytes kept never exceed the receive buffer.
        QVERIFY(core.m_nRxLen <= Tab1Core::kRxBufSize);
    }

    void drivesimLateReplyIsNotTheNextOne()
    {
        // The first reply comes well after the time-out; the write sent right
        // after it gets its echo, and the late read reply that follows is
        // neither taken for it nor for the next read.
        SimLink rig;
        std::string error;
        if (!rig.Start("1:0x1101:late=300@1", error))
            QFAIL(error.c_str());
        Tab1Core& core = rig.core;
        BuildRead(core);
        // With late=300@1 only this first reply is late; the core times out on its third tick
        // while the reply is still on its way.
        QCOMPARE(RunUntilEnded(core), 3);
        QCOMPARE(Outcome(core), "timeout");

        const Bytes write = WithCrc({0x01, 0x10, 0x32, 0x00, 0x00, 0x04, 0x08, 0x00, 0x06, 0x13, 0x88, 0, 0, 0, 0});
        BuildFrame(core, write, 8, REPLY_WRITE);
        QVERIFY(RunUntilEnded(core) >= 0);
        QCOMPARE(Outcome(core), "ok");
        QCOMPARE(core.m_nRxLen, 8);
        QTest::qWait(300);  // the late read reply arrives meanwhile
        // The late 27-byte read reply did not overwrite the write's 8-byte echo; m_RxBuf[1] still
        // holds function 0x10.
        QCOMPARE(core.m_nRxLen, 8);
        QCOMPARE(int(core.m_RxBuf[1]), 0x10);
        core.m_bReplyOk = 0;

        BuildRead(core);
        QVERIFY(RunUntilEnded(core) >= 0);
        QCOMPARE(Outcome(core), "ok");
        QCOMPARE(core.m_nRxLen, 27);
        QCOMPARE(Word(core, 4), 5000);  // the setting frequency the write gave
    }

    void drivesimGoingAwayClosesThePort()
    {
        SimProcess sim;
        if (!sim.Start(QStringLiteral(KX_DRIVESIM), {"--drive", "1:0x1101"}))
            QFAIL(sim.Error().c_str());
        PortMap map;
        map.Set(1, sim.Path());
        CommSetting set;
        CTab1 page(set, nullptr, &map);
        QVERIFY2(page.Comm().GetPortOpen(), page.Comm().GetLastError().c_str());
        // Made after the page's port opened, so the one notice counted is the loss.
        QSignalSpy notice(&page, &CTab1::portNotice);
        // Stopping drivesim closes its end of the terminal, which the page sees as the device
        // going away.
        sim.Stop();
        QTRY_VERIFY_WITH_TIMEOUT(!page.Comm().GetPortOpen(), 1000);
        QTRY_COMPARE(notice.count(), 1);
        QVERIFY(notice.at(0).at(0).toString().startsWith(
            QString::fromStdString("COM1 (" + sim.Path() + ") was lost and has been closed: ")));
    }
};

// QTEST_MAIN supplies main with an application object; the moc include is needed because LinkE2E
// declares Q_OBJECT in this .cpp.
QTEST_MAIN(LinkE2E)
#include "link_e2e_test.moc"
