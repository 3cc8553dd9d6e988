// The information page's toolkit-free core: the Modbus RTU link (and, in
// their own files, the transaction engine and the request scheduler that
// share its fields). Everything runs from the page's 50 ms tick OnTimer(1)
// and from the serial control's receive event, which arrives between ticks.
//
// Contract with the frame builder (RunTransaction):
//  - build only when neither m_bSendPending nor m_bWaiting is 1;
//  - fill m_TxBuf (4 to 32 bytes, CRC included) and set m_nTxLen;
//  - set m_nReplyLen to the normal reply's length and m_nReplyKind to what it
//    must look like:
//      REPLY_READ  (function 0x03): m_nReplyLen = 2n + 5 for n registers; the
//                  reply is accepted only with exactly that length and byte
//                  count 2n (its byte 2);
//      REPLY_WRITE (function 0x10): m_nReplyLen = 8; the reply is accepted
//                  only when its bytes 2-5 echo the request's register and
//                  count (m_TxBuf[2..5]);
//    an exception reply (function + 0x80) is accepted with exactly 5 bytes;
//  - set m_bRepeat = 1 when the frame repeats one sent before (a resend, or
//    the identification probe started again), else 0;
//  - set m_bSendPending = 1. SendFrame sends it in the same tick, unless the
//    line arbiter keeps it back (below).
// A reply handler runs only when neither flag is set; it reads the outcome
// from m_bWriteFailed, m_bBadReply, m_bTimeout and m_bReplyOk (in that
// order), the bytes from m_RxBuf (m_nRxLen of them) and clears m_bReplyOk
// when it takes the reply. m_bWriteFailed: the port refused the frame, so the
// drive never heard it (not its silence); m_bTimeout: no byte came in time,
// or the frame was held too long and never sent.
//
// Which reply answers which request. A read reply does not say which
// registers it carries, only which slave sends it, so the link moves the
// bytes and the line arbiter (LineArbiter.h, its bounds in LineBounds.h)
// judges them and says when a frame may go:
//  - SendFrame asks it whether the frame may go (the line hold after spoilt
//    bytes, a slave that owes a reply a read could be taken for) and tells
//    it each frame sent; a frame it keeps back stays pending, never longer
//    than its bounds;
//  - the bytes that end a request's window (its reply's length reached, or
//    a tick without a new byte) are heard by it: the reply, accepted; frames
//    that answer something else, passed over while the wait goes on; or a
//    bad reply;
//  - an accepted reply is taken (SettleReply, before the engine) once no byte
//    has come for as long as a second frame of the slave would take to
//    begin, reckoned from when the last byte arrived (a fresh reply of a sure
//    slave with no byte after it, at once); bytes that came after it are
//    heard first, and a second frame makes it bad;
//  - bytes nobody awaits are read once the line is quiet and told to it;
//  - it names the requests whose stored replies it later finds in doubt
//    (a frame heard that shows a reply of that shape may have been taken for
//    the wrong request): the scheduler reads them again (ReadAgain).
//
// The line hold (the arbiter's): after a bad reply the whole line waits
// until twice the sent frame's time-out has passed and no byte has come for
// one time-out; a frame held kHoldLimitTicks ends as a time-out unsent; only
// closing the port (OpenPort, ClosePort, ResetLink) ends it early.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/CommSetting.h"
#include "catalogue/StandInfo.h"
#include "link/InfoList.h"
#include "link/LineArbiter.h"
#include "link/MasterHost.h"
#include "link/MasterTypes.h"
#include "link/SerialControl.h"

// The master's state, grouped by concern into plain structs that Tab1Core
// derives from (every field keeps its name). A reset clears whole groups
// (Tab1Core::Clear<Group>()), so no field of a group can be missed; what a
// reset keeps lives in groups it does not clear:
//  - ResetLink: clears LinkTransaction, ends the line hold and drops the
//    awaited reply, then ResetEngineState; keeps LinkKept (buffers, last
//    outcome, timing), LinkBooks, EngineKept (the probe's cursors, the block
//    size, the write's word), FrameContent, FrameWire, SchedulerKept (upload
//    and download cursors, the write, the parked wave read) and PortWatch.
//  - ResetEngineState: clears EngineRequests (every kind), EngineCursors,
//    FrameBinding, SchedulerVisit and OperationState.
//  - ClearEngineRequests (a cancel): clears EngineRequests but the entries of
//    kind ReadIdentity, which the scan owns, and m_bSendPending.
//  - EndOperation, CancelOperation, DropOperation: clear OperationState (the
//    busy flag, at most one is set, its drive and name, the write's phase,
//    a download block's writing one parameter at a time).
//  - a frame built for kinds 1-8 (BuildFrame): clears FrameContent.

// Link: the transaction in progress.
struct LinkTransaction {
    int m_nReplyLen = 0;         // length of the normal reply the frame asks for
    int m_nReplyKind = 0;        // REPLY_READ or REPLY_WRITE (see Tab1Core)
    uint8_t m_bSendPending = 0;  // a frame waits in m_TxBuf
    uint8_t m_bWaiting = 0;      // the frame was sent, its reply is awaited
    int m_nWaitTicks = 0;        // ticks since the frame was sent
    uint8_t m_bReplyOk = 0;      // accepted and not yet taken
    int m_nSettleTicks = 0;      // ticks the accepted reply has waited for the line to fall quiet
    uint8_t m_bReplyWaits = 0;   // this tick the accepted reply is not taken yet (SettleReply)
    int m_nBusyTicks = 0;        // ticks the pending frame has waited for bytes still arriving
    std::vector<uint8_t> m_Carry;  // read at the reply's length, the rest of a longer frame still coming
};

// Link: buffers, the last outcome and the timing of the last frame sent;
// kept over link resets.
struct LinkKept {
    static constexpr int kTxBufSize = 32;
    static constexpr int kRxBufSize = 128;
    uint8_t m_TxBuf[kTxBufSize] = {};  // the request frame to send
    int m_nTxLen = 0;                  // bytes of it
    uint8_t m_RxBuf[kRxBufSize] = {};  // the received reply, first byte at 0
    int m_nRxLen = 0;                  // bytes of it
    int m_nLastInCount = 0;            // waiting bytes seen at the previous tick
    int m_nTimeoutTicks = 3;           // the sent request's time-out in ticks (its wire time)
    int m_nWaitLimitTicks = 3;         // ticks its first byte is waited for (late slaves: longer)
    SerialSettings m_SendSettings;     // the line's settings when it was sent
    int m_nRxTicks = 0;                // ticks since the first reply bytes were seen
    int m_nRxLimitTicks = 0;           // ticks the rest of the reply may take
    uint8_t m_bBadReply = 0;           // the last reply failed the check
    uint8_t m_bTimeout = 0;            // no byte of a reply arrived in time
    uint8_t m_bWriteFailed = 0;        // the port refused the frame
    uint8_t m_bRepeat = 0;             // the frame in m_TxBuf repeats one sent before
    uint32_t m_nSendTag = 0;           // the line arbiter's name for the last frame sent
    uint8_t m_bEchoInDoubt = 0;        // its echo could be an earlier unanswered write's
};

// A reply the engine stored, by the tag of the frame it answered, so that
// it can be read again when the line arbiter finds it in doubt.
struct StoredReply {
    uint32_t nTag = 0;
    ReqKind kind = ReqKind::None;
    CStandInfo* pDrive = nullptr;
    uint32_t nSerial = 0;  // the list's serial of that addition of the drive
    int nGroup = 0;
    int nIndex = 0;        // first parameter index
    int nCount = 0;
    int nFlat = 0;         // monitor window: flat index of its first parameter
};

// Link: the line arbiter and the replies stored lately, kept over every
// reset (what it knows of the line outlives a closed port: its books run
// out on their own).
struct LinkBooks {
    static constexpr int kStoredMax = 64;  // more than are stored in the longest a reply is tied to its request
    LineArbiter m_Arbiter;
    std::array<StoredReply, kStoredMax> m_Stored{};
    int m_nStoredNext = 0;
};

struct EngineRequests {
    KindArray<uint8_t> m_bRequest;       // 1 = build this kind's frame when the line is free
    KindArray<ReqResult> m_nResult;      // Idle .. Failed per kind
    KindArray<int> m_nException;         // exception code of the reply that ended the kind; 0 = normal
    CStandInfo* m_pTarget = nullptr;     // the record kinds 1-8 address, the operation's
    int m_nRetry = 0;                    // resends made for the current frame, 0 to 3
    int m_nDoubtReads = 0;               // register-block reads again in a row, a reply in doubt
    uint8_t m_bResend = 0;               // the next build of m_nFrameKind repeats the frame as it stands
    uint8_t m_bSaveFrame = 0;            // WriteControl: the EEPROM save, not the command block
    std::vector<RefusedBlock> m_Refused; // ReadParams blocks refused since the operation started
    uint8_t m_bReplyInDoubt = 0;         // the reply being judged may be another request's: its block is read again
    uint8_t m_bReplyUnconfirmed = 0;     // its parameter values are stored unconfirmed
};

// Engine: the register cursors of the operation.
struct EngineCursors {
    int m_nTarget = 0;  // list index of the drive kinds 1-8 address
    int m_nGroup = 0;   // parameter register: group (high byte)
    int m_nIndex = 0;   // and index (low byte)
    int m_nEnd = 0;     // ReadParams: end index (exclusive) of the group
};

// Engine: cursors kept over every reset (each is set before it is used).
struct EngineKept {
    int m_nProbeAddr = 0;  // slave address ReadIdentity probes
    int m_nProbeStep = 0;  // step 0, 1 or 2 of ReadIdentity
    int m_nBlock = 0;      // WriteParams: registers in the block, 1 to kWriteBlockMax
    int m_nWriteWord = 0;  // WriteParam: the raw value
};

// The frame last built: which kind and drive it was built for.
struct FrameBinding {
    ReqKind m_nFrameKind = ReqKind::None;
    CStandInfo* m_pFrameDrive = nullptr;
};

// The frame last built: what its reply is stored against, fixed when built.
struct FrameContent {
    int m_nFrameGroup = 0;
    int m_nFrameIndex = 0;     // first parameter index, or first m_nWave index
    int m_nFrameCount = 0;     // registers
    int m_nFrameFlat = 0;      // monitor window: flat index of its first parameter
    int m_nFrameCommand = 0;   // WriteControl: the command word sent
    uint8_t m_bFrameSave = 0;  // WriteControl: the frame is the EEPROM save
};

// The frame last built: its lengths, for a resend.
struct FrameWire {
    int m_nFrameTxLen = 0;
    int m_nFrameReplyLen = 0;
    int m_nFrameReplyKind = 0;
};

// Scheduler: the visit's cursor and counters.
struct SchedulerVisit {
    int m_nPoll = 0;          // round-robin cursor: list index of the drive being visited
    uint8_t m_bProbing = 0;   // the scan's probe is out
    int m_nLeftOut = 0;       // download: values left out as never read
    int m_nRefreshTicks = 0;  // ticks counted for the group refresh
    int m_nPassedOver = 0;    // drives passed over in this tick (their replies may be on their way)
};

// Scheduler: the busy operation (at most one flag is set).
struct OperationState {
    uint8_t m_bPolling = 0;
    uint8_t m_bReadingWindow = 0;
    uint8_t m_bExtracting = 0;
    uint8_t m_bWritingControl = 0;
    uint8_t m_bWritingParam = 0;
    uint8_t m_bSavingEeprom = 0;
    uint8_t m_bReadingControl = 0;
    uint8_t m_bUploading = 0;
    uint8_t m_bRefreshingGroup = 0;
    uint8_t m_bRereading = 0;
    uint8_t m_bDownloading = 0;
    CStandInfo* m_pOpDrive = nullptr;  // the record the busy operation belongs to
    std::string m_strOpName;           // its name when the operation started
    uint32_t m_nOpSerial = 0;          // and the list's serial of that addition of it
    // Phase of a parameter write or of a download (m_nWritePhase).
    static constexpr int kPhaseWrite = 0;     // writing (a download: whole blocks)
    static constexpr int kPhaseReadBack = 1;  // reading back what the drive did not take
    static constexpr int kPhaseWriteOne = 2;  // a download: a block's parameters one at a time
    int m_nWritePhase = kPhaseWrite;
    // A download block the drive refused or did not answer, written again
    // one parameter at a time: the parameter being written (offset in the
    // block), and bit j set for each parameter j not written (read back).
    int m_nDownOne = 0;
    uint16_t m_nDownUnwritten = 0;
    uint8_t m_bBlockUnanswered = 0;  // the block's write drew no reply
    int m_nDownOneJudged = 0;        // its single writes judged so far
    // A block and its first single write both drew no reply: the drive has
    // gone silent, and blocks it leaves unanswered are not written one at a
    // time until it answers again.
    uint8_t m_bDownSilent = 0;
};

// Scheduler: kept over link resets.
struct SchedulerKept {
    int m_nUpGroup = 0;    // group cursor of the upload and of the group refresh
    int m_nDownGroup = 0;  // group and index cursor of the download
    int m_nDownIndex = 0;
    ParamWrite m_CurWrite;  // the single-parameter write being sent
    // The drive of the wave page's register-block read before it starts
    // (see Tab1Core::CheckParkedWaveRead): while the frame's start flag
    // waits, the current drive as last seen; once the current drive's idle
    // visit took the flag, the drive the read is parked on (its record's
    // request raised). Kept over link resets, as the flag and the record's
    // request are.
    CStandInfo* m_pWaveDrive = nullptr;
    std::string m_strWaveName;   // its name then
    uint32_t m_nWaveSerial = 0;  // and the list's serial of that addition of it
};

// Port watch (kept over link resets). A port lost or not openable is opened
// again every kReopenTicks ticks with the same settings, quietly:
// its failure is reported once, and again only after the port has been open
// in between. A port closed with ClosePort (for the serial test terminal) is
// not retried.
struct PortWatch {
    static constexpr int kReopenTicks = 40;  // ticks between two tries
    uint8_t m_bPortUp = 0;        // open at the last look, and not closed here since
    uint8_t m_bReopening = 0;     // lost or not openable: the master opens it again
    uint8_t m_bPortReported = 0;  // the failure was reported since the port was last open
    uint8_t m_bQuietOpen = 0;     // the open in progress is the master's own retry
    int m_nReopenTicks = 0;       // ticks since the last try
    std::vector<std::string> m_PendingLog;  // log lines told before there was a host
    std::optional<CommSetting> m_KeptSettings;  // settings the port kept, not yet in the frame
    uint8_t m_bWriteFailLogged = 0;  // a failed write was logged since the port opened
    uint8_t m_bTerminalHold = 0;     // the serial test terminal holds the port
};

class Tab1Core : public LinkTransaction,
                 public LinkKept,
                 public LinkBooks,
                 public EngineRequests,
                 public EngineCursors,
                 public EngineKept,
                 public FrameBinding,
                 public FrameContent,
                 public FrameWire,
                 public SchedulerVisit,
                 public OperationState,
                 public SchedulerKept,
                 public PortWatch {
public:
    static constexpr int kExceptionLen = 5;
    static constexpr int kTickMs = line_bounds::kTickMs;
    // Follows the reason when the port was lost or could not be opened.
    static constexpr const char* kPortRetryText = " The program tries again every 2 seconds.";
    // The reason a port was lost or could not be opened, ended with a full
    // stop unless it has one, then kPortRetryText (the sentence alone when
    // there is no reason).
    static std::string PortRetryLine(const std::string& reason);
    // Ticks a frame may be held before it ends as a time-out unsent.
    static constexpr int kHoldLimitTicks = line_bounds::kHoldLimitTicks;
    // The command block's register and count, as a write's echo names them.
    static constexpr uint8_t kCommandEcho[4] = {0x32, 0x00, 0x00, 0x04};
    // Logged once when frames nobody asked for are seen on the line, after
    // the slave address of the first: "... (slave 3) ...".
    static constexpr const char* kUnaskedFramesText = "The line carries frames that were not asked for (slave ";
    static constexpr const char* kUnaskedFramesTail = "): another master or device may be sending on it.";

    Tab1Core(ISerialControl& comm, const CommSetting& commSet);
    Tab1Core(const Tab1Core&) = delete;
    Tab1Core& operator=(const Tab1Core&) = delete;
    ~Tab1Core();

    // The page's timer handler: timer 1 runs RefreshInfoList,
    // ScheduleRequests, RunTransaction, SendFrame and CheckReply in that
    // order, then counts m_nRefreshTicks. Other ids are ignored.
    void OnTimer(int nIDEvent);

    // (Re)opens the port with the frame's serial settings. A port that could
    // not be opened stays closed; the reason, followed by kPortRetryText, goes
    // to the notice callback and the event log every time (the master's own
    // retries every kReopenTicks ticks report it only once, see the port
    // watch below). Settings the port refuses go to the notice callback, and
    // the settings it keeps go back into the frame's serial settings (through
    // the host, once there is one), so that nothing shows settings not in
    // force.
    void OpenPort();
    // Closes the port if it is open.
    void ClosePort();
    // Clears the link state and the engine's and scheduler's state.
    void ResetLink();
    // Sends the pending frame, if the port is open.
    void SendFrame();
    // Handler of the serial control's receive event.
    void OnCommEvent();
    // Takes the waiting bytes and judges them; from the receive event, a
    // longer frame still arriving is judged once whole (bEnded: no byte came
    // for a tick, judged as it stands).
    void ReadReply(bool bEnded = false);
    // End-of-reply and time-out detection, once per tick.
    void CheckReply();

    // Whether a new operation sending frames of kind k may start on the
    // drive now (LineArbiter::MayStart; always with the arbiter off). A read
    // its slave keeps back gives way to a command waiting for the drive.
    bool MayAsk(const CStandInfo& d, ReqKind k) const;
    // Switches the line arbiter's checks on or off (tests that show what
    // they prevent).
    void SetArbiterOn(bool on) { m_Arbiter.SetOn(on); }
    // The line hold is on: no frame goes out.
    bool IsLineHeld() const { return m_Arbiter.IsHeld(); }

    // CRC-16 of Modbus over the first nLen bytes (0xFFFF start, 0xA001
    // reflected polynomial); sent low byte first.
    static uint16_t Crc16(const uint8_t* pData, int nLen);
    // One byte's step of it.
    static uint16_t Crc16Step(uint16_t crc, uint8_t byte);

    // Ticks a request may wait for its first byte: 3, or more when the
    // request's own time on the wire at the given settings is long:
    // max(3, 2 + ceil(wire ms / 50)).
    static int TimeoutTicks(int nTxLen, const SerialSettings& s);
    // Ticks a reply of nLen bytes takes on the wire, rounded up.
    static int WireTicks(int nLen, const SerialSettings& s);
    // Microseconds nLen characters take on the wire.
    static int WireUs(int nLen, const SerialSettings& s);
    // The settings text for the control: baud, parity, data bits, stop bits.
    static std::string SettingsText(const CommSetting& set);
    // The other way: the four settings of a text such as "9600,N,8,1" go
    // into set, its port index kept; false, set untouched, when the text is
    // not one.
    static bool TakeSettingsText(const std::string& text, CommSetting& set);

    // The serial test terminal borrows the port. While it holds it the port
    // stays closed (the caller closes it with ClosePort first): no reopen
    // request of the frame is served and no retry is made; both resume once
    // the hold is released.
    void SetTerminalHold(bool held) { m_bTerminalHold = held ? 1 : 0; }
    bool IsTerminalHold() const { return m_bTerminalHold != 0; }
    // A parameter upload or download is running (closing the port would
    // interrupt it).
    bool IsTransferring() const { return m_bUploading == 1 || m_bDownloading == 1; }

    // Receives the texts the user must see (a port that could not be opened).
    // Called inside OpenPort; the owner posts it so that no tick waits.
    void SetNotice(std::function<void(const std::string&)> notice) { m_notice = std::move(notice); }
    // Told the port (0-based index) and the settings text each time OpenPort
    // has opened the port and set it up, so the user can see the line is up.
    void SetOnOpened(std::function<void(int, const std::string&)> opened) { m_opened = std::move(opened); }

    // Receives each value cell of the information list whose text changed:
    // the row and its new text. RefreshInfoList calls it first in every tick,
    // from the host's frame state; without a host nothing is computed.
    void SetInfoSink(std::function<void(int, const std::string&)> sink) { m_infoSink = std::move(sink); }
    // The value texts last handed to the sink, by row ("" before the first).
    const std::string& InfoText(int row) const { return m_strInfo[static_cast<size_t>(row)]; }

    // ---- Link ----
    ISerialControl& m_comm;
    const CommSetting& m_CommSet;

    // ---- Modbus master: transaction engine (Tab1Engine.cpp) and request
    // scheduler (Tab1Scheduler.cpp) ----

    // The window the master lives in; nothing is scheduled without one.
    void SetHost(IMasterHost* pHost) { m_pHost = pHost; }
    IMasterHost* m_pHost = nullptr;

private:
    // Clears one group of the state as a whole.
    template <typename Group>
    void Clear()
    {
        static_cast<Group&>(*this) = Group{};
    }

    // Defined with the information list, the scheduler and the engine.
    void RefreshInfoList();
    void ScheduleRequests();
    void RunTransaction();
    // A step of ResetLink: clears the engine's and the scheduler's state.
    void ResetEngineState();

    // Engine (Tab1Engine.cpp).
    bool IsLineIdle() const;
    void EndRequest(ReqKind k, ReqResult nResult);
    void PutFrame(int nLen, int nReplyLen, int nReplyKind);
    void PutRead(int nAddress, int nRegister, int nCount);
    void PutWrite(int nAddress, int nRegister, const int* pWords, int nCount);
    void BuildIdentityStep(int nStep);
    void JudgeIdentity();
    void BuildFrame(ReqKind k);
    // The host is told a frame goes to the drive (and a run write).
    void NoteAsked(CStandInfo& d);
    void JudgeFrame(ReqKind k);
    // A step of BuildFrame: puts the frame of one kind for the drive; false
    // when it cannot be built (the request then fails).
    bool BuildMonitorRead(const CStandInfo& d);
    bool BuildWindowRead(const CStandInfo& d);
    bool BuildControlRead(const CStandInfo& d);
    bool BuildParamsRead(const CStandInfo& d);
    bool BuildControlWrite(const CStandInfo& d);
    bool BuildParamWrite(const CStandInfo& d);
    bool BuildParamsWrite(const CStandInfo& d);
    bool BuildRegisterBlockRead(const CStandInfo& d);
    // A step of JudgeFrame: ends the request unless the transaction brought an
    // accepted reply to the frame built for it; true when it did (taken).
    bool TakeReply(ReqKind k);
    // A step of JudgeFrame: stores an accepted reply (words: its first word),
    // one function per kind.
    void StoreMonitor(CStandInfo& d, bool bException, const uint8_t* words);
    void StoreWindow(CStandInfo& d, bool bException, const uint8_t* words);
    void StoreControlBlock(CStandInfo& d, bool bException, const uint8_t* words);
    void StoreParams(CStandInfo& d, bool bException, const uint8_t* words);
    void StoreRegisterBlock(bool bException, const uint8_t* words);

    // Scheduler (Tab1Scheduler.cpp).
    // What closing the port does to a busy operation whose drive is still
    // listed (a drop); the wave page's flag is freed by its own column.
    enum class DropRule {
        Nothing,     // ends with the operation
        AskAgain,    // the record's request is raised again
        ParamWrite,  // writing: asked again; reading back: the value marked unread
    };
    // One operation of the visit: the row of kOperations.
    struct OperationRow {
        Op op;
        uint8_t CStandInfo::*request;   // the record's request byte that starts it
        uint8_t OperationState::*busy;  // set while it runs
        ReqKind kind;                   // the request kind it sends
        ReqKind readBackKind;           // its kind reading back (kPhaseReadBack)
        const char* name;               // in the log ("... cancelled.")
        // Starts it for the drive (its request byte already cleared): true
        // when a frame is to be sent.
        bool (Tab1Core::*start)(CStandInfo&, const OperationRow&);
        // Its own finishing work, given the kind's result and exception code;
        // true when the pass may go on to the next drive at once.
        bool (Tab1Core::*finish)(CStandInfo&, ReqResult, int);
        bool freesWave;           // a cancel or a drop clears the wave page's busy flag
        DropRule drop;            // a drop, when its drive is still listed
        const char* dropLogText;  // a drop logs the drive's name and this, or nullptr
    };
    static const OperationRow kOperations[kOps];
    static const OperationRow& Row(Op op) { return kOperations[static_cast<int>(op)]; }
    // The table's rows stand in the order of Op (checked when compiled).
    static constexpr bool RowsInOrder();

    bool SchedulePass();
    // A step of SchedulePass: the visit of a drive whose reads wait for its
    // slave (MayAsk): a changed command becomes its write (as at the idle
    // visit), the scan's probe and a reopen are served and the cursor moves
    // on; true while another drive is left to visit in this tick.
    bool PassOver(CStandInfo& d);
    // A changed command part becomes a control write.
    static void QueueChangedCommand(CStandInfo& d);
    // The end of a visit: a reopen with new settings is served, the cursor
    // moves on to the next drive.
    void NextDrive(MainFrameState& f);
    // The busy operation's row, or nullptr.
    const OperationRow* BusyOperation() const;
    ReqKind OperationKind(const OperationRow& row) const;
    int ListIndexOf(const CStandInfo* pDrive);
    int AdditionIndex(const CStandInfo* pDrive, const std::string& name, uint32_t serial);
    int OpDriveIndex();
    void BindOperation(CStandInfo& d, const OperationRow& row);
    void EndOperation();
    bool StartOperation(CStandInfo& d, const OperationRow& row);
    bool FinishOperation(CStandInfo& d, const OperationRow& row);
    // Starts, one per operation.
    bool StartPlain(CStandInfo& d, const OperationRow& row);
    bool StartWindow(CStandInfo& d, const OperationRow& row);
    bool StartRegisterBlock(CStandInfo& d, const OperationRow& row);
    bool StartControlWrite(CStandInfo& d, const OperationRow& row);
    bool StartEepromSave(CStandInfo& d, const OperationRow& row);
    bool StartParamWrite(CStandInfo& d, const OperationRow& row);
    bool StartUpload(CStandInfo& d, const OperationRow& row);
    bool StartRefreshGroup(CStandInfo& d, const OperationRow& row);
    bool StartReread(CStandInfo& d, const OperationRow& row);
    bool StartDownload(CStandInfo& d, const OperationRow& row);
    // Finishing work, one per operation.
    bool FinishPoll(CStandInfo& d, ReqResult result, int code);
    bool FinishWindow(CStandInfo& d, ReqResult result, int code);
    bool FinishRegisterBlock(CStandInfo& d, ReqResult result, int code);
    bool FinishControlWrite(CStandInfo& d, ReqResult result, int code);
    bool FinishEepromSave(CStandInfo& d, ReqResult result, int code);
    bool FinishParamWrite(CStandInfo& d, ReqResult result, int code);
    bool FinishReadControl(CStandInfo& d, ReqResult result, int code);
    bool FinishUpload(CStandInfo& d, ReqResult result, int code);
    bool FinishRefreshGroup(CStandInfo& d, ReqResult result, int code);
    bool FinishReread(CStandInfo& d, ReqResult result, int code);
    bool FinishDownload(CStandInfo& d, ReqResult result, int code);
    // A parameter write the drive accepted: its value goes into the record.
    void StoreWrittenValue(CStandInfo& d);
    // The record's value of a parameter is in doubt (not the drive's, as far
    // as is known).
    void MarkUnread(CStandInfo& d, int group, int index);
    // Values read from the drive whose reply turned out to be in doubt: to
    // be read again (CStandInfo::PARAM_IN_DOUBT).
    static void MarkInDoubt(CStandInfo& d, int flat, int count);
    // The marks of count values from flat on, cut to the record's values.
    static std::span<uint8_t> Marks(CStandInfo& d, int flat, int count);
    // Values still unconfirmed are read again rather than waited for.
    static void MarkUnconfirmedInDoubt(CStandInfo& d);
    // The next run of values in doubt (at most one read) is asked for; false
    // when none is left.
    bool RequestInDoubtRead(CStandInfo& d);
    // The engine took a reply: what it was stored as, by the frame's tag.
    void NoteTaken(ReqKind k, bool bStored);
    // The replies the line arbiter found in doubt are read again, those it
    // confirmed stand; the first frame nobody asked for is logged.
    void ReadAgainInDoubt();
    void ReadAgain(const StoredReply& r);
    void Confirm(const StoredReply& r);
    // The drive a stored reply came from is still in the list (the same addition).
    bool IsStillListed(const StoredReply& r);
    // The mark a value read from the reply being judged gets (0: read).
    uint8_t ReadMark() const { return m_bReplyUnconfirmed == 1 ? CStandInfo::PARAM_UNCONFIRMED : 0; }
    void LogUnaskedFrames();
    // The first group from `group` on that holds a value not read (the
    // group count when none is left).
    int NextUnreadGroup(CStandInfo& d, int group) const;
    // Points the engine at the drive and a parameter register.
    void Aim(CStandInfo& d, int group, int index);
    void RequestGroupRead(CStandInfo& d);
    // Asks for parameters [first, end) of a group to be read back after a
    // write the drive did not take (m_nWritePhase: kPhaseReadBack).
    void RequestReadBack(CStandInfo& d, int group, int first, int end);
    bool NextDownloadBlock(const CStandInfo& d);
    void RequestDownloadBlock(CStandInfo& d);
    // A refused or failed download block, one parameter at a time: what the
    // last single write brought; the next writable parameter sent (false when
    // none is left); the read-back of what was not written (false when there
    // is nothing to read); what the read-back brought.
    void NoteDownloadOne(CStandInfo& d, ReqResult result, int code);
    // A block the drive left unanswered, as its first single write: logged
    // once by its first parameter's code, its values marked unread.
    void SkipSilentBlock(CStandInfo& d);
    bool WriteDownloadOne(CStandInfo& d);
    bool ReadBackDownloadBlock(CStandInfo& d);
    void NoteDownloadReadBack(CStandInfo& d, ReqResult result);
    // The block is done: the next one, or the download's end.
    void NextDownloadStep(CStandInfo& d);
    void FinishDownloadLog(const CStandInfo& d);
    // The edit's texts for a parameter the drive did not take, and for one
    // whose read-back it did not answer (result Done: refused with code).
    void LogNotWritten(const std::string& code, ReqResult result, int exc);
    void LogNotReadBack(const std::string& code, ReqResult result, int exc);
    // Refused read blocks: logged, their values left unread (not in doubt).
    void LogRefusedBlocks(CStandInfo& d);
    void ScanHandOver();
    void ServeReopenRequest(MainFrameState& f);
    // Port watch, every tick before the scheduler's passes; true when it
    // has just opened the port again.
    bool SupervisePort();
    void ReportPortFailure(const std::string& text);
    // The port refused the settings asked for: what it keeps goes to the
    // frame (HandBackSettings).
    void KeepPortSettings();
    // Settings the port kept go into the frame's serial settings, once there
    // is a host.
    void HandBackSettings();
    void NotePortOpened();
    void Log(const std::string& text);
    void CheckParkedWaveRead(MainFrameState& f);
    void FollowCurrentDrive(MainFrameState& f);
    void NoteWaveDrive(CStandInfo& d, int index);
    void ForgetWaveDrive();
    void CancelWaveRead(MainFrameState& f, const std::string& strDrive);
    void CountUploadPoll(CStandInfo& d, bool bAnswered);
    void IdleVisit(CStandInfo& d);
    void CancelOperation();
    void ClearEngineRequests();
    void DropOperation();
    void DropParamWrite(CStandInfo& d);

    // The port did not take the frame: the request ends at once.
    void WriteFailed();
    // Ends the awaited reply as bad, emptying the input into m_RxBuf.
    void EndBadReply();
    // The awaited request's window ended without a byte.
    void EndWindow();
    // Ends the pending frame as a time-out without sending it.
    void DropPendingFrame();
    // Steps of SendFrame: the line hold (true while it keeps the line); a
    // frame still arriving on the line (true while the pending one waits for
    // it; then what waits in the input is heard); the frame sent, or ended as
    // a bad reply when it cannot be (!bSane).
    bool IsLineKept();
    bool WaitsForQuiet();
    void PutOnLine(bool bSane);
    // How long the line has been quiet (the control's clock), and whether
    // long enough for the frames in the input to be whole.
    long long QuietUs() const { return m_comm.GetQuietUs(); }
    bool IsLineQuiet() const;
    // Reads what waits in the input, once the line is quiet, when no reply
    // is awaited (tells the arbiter; copied into m_RxBuf unjudged).
    void Listen();
    // A step of OnTimer, before the engine judges: an accepted reply is taken
    // once the line has been quiet long enough for a second frame of its
    // slave to have begun (or at once: LineArbiter::TakesUnsettled); what
    // came after it is heard first (a second frame
    // makes it bad: neither is taken, the request goes again). Until then it
    // waits (m_bReplyWaits), at most kHoldLimitTicks.
    void SettleReply();
    // Puts the reply the arbiter found at [at, at + n) of the bytes into m_RxBuf.
    void TakeReplyBytes(const std::vector<uint8_t>& bytes, int at, int n);
    // A control write of the command block, not the EEPROM save.
    bool IsCommandFrame() const;
    // A changed command waits to be written to the drive.
    static bool CommandWaits(const CStandInfo& d);
    // ... to the drive the last frame went to.
    bool IsCommandWaiting() const;
    // A step of ReadReply: judges the bytes as the awaited reply.
    void JudgeReply(const std::vector<uint8_t>& bytes);
    // What was carried over and what waits in the input, taken together.
    std::vector<uint8_t> TakeInput();
    int InputCount() const { return static_cast<int>(m_Carry.size()) + m_comm.GetInBufferCount(); }
    // Copies bytes into m_RxBuf (at most kRxBufSize); returns how many.
    int StoreReply(const std::vector<uint8_t>& bytes);
    void Notify(const std::string& text);

    std::function<void(const std::string&)> m_notice;
    std::function<void(int, const std::string&)> m_opened;
    std::function<void(int, const std::string&)> m_infoSink;
    InfoRowTexts m_strInfo;
};
