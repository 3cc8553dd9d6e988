#include "views/ControlPage.h"

#include <algorithm>

#include "app/MainFrameState.h"
#include "catalogue/NumberText.h"
#include "catalogue/StandInfo.h"
#include "link/InfoList.h"

namespace {

// These four are the only blanks ParseDelayText trims; any other character around the digits, a
// form feed included, makes the text NotInteger.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A reference register word as the drive holds it: unsigned 16 bits.
int Word(int stored) { return ReadParamWord(stored, false); }

}  // namespace

// maxUnits is in hundredths and ScaledText prints it with two decimals, so the analog limit
// kAnalogMax (10000) names 100.00 as the upper end.
std::string ReferenceRangeText(int maxUnits)
{
    return "Please enter a number between 0.00 and " + ScaledText(maxUnits, 2) + ".";
}

std::string DelayRangeText()
{
    return "Please enter an integer between 0 and " + IntText(CStandInfo::DELAY_MAX_MINUTES) + ".";
}

DelayParse ParseDelayText(const std::string& text, int& minutes)
{
    std::string_view t(text);
    while (!t.empty() && IsBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && IsBlank(t.back()))
        t.remove_suffix(1);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // An empty text, blanks only or a lone sign leave nothing to read and count as NotInteger.
    if (t.empty())
        return DelayParse::NotInteger;
    long long value = 0;
    for (const char c : t) {
        if (c < '0' || c > '9')
            return DelayParse::NotInteger;
        // Digits stop being added once the value passes DELAY_MAX_MINUTES, so a long digit string
        // cannot overflow. Later characters are still checked, so "1234x" is NotInteger while
        // "99999999999" is OutOfRange.
        if (value <= CStandInfo::DELAY_MAX_MINUTES)
            value = value * 10 + (c - '0');
    }
    // "-0" is taken as 0; any other negative number is OutOfRange rather than NotInteger.
    if (negative && value != 0)
        return DelayParse::OutOfRange;
    if (value > CStandInfo::DELAY_MAX_MINUTES)
        return DelayParse::OutOfRange;
    // minutes is written only on Ok; on refusal the caller's variable keeps what it held.
    minutes = static_cast<int>(value);
    return DelayParse::Ok;
}

bool ParseReferenceText(const std::string& text, int& units)
{
    double value = 0.0;
    if (ParseNumberText(text, value) != NumberParse::Ok)
        return false;
    // Only the number's form and its scaling by 100 are judged here; each caller checks the result
    // against its own 0 .. limit range.
    return ScaleToWhole(value, 100.0, units);
}

bool IsMaxFrequencyKnown(const CStandInfo& drive)
{
    // The maximum counts as known only when parameters are loaded, the series has a parameter set,
    // and parameter (0, 6) belongs to that set.
    if (drive.m_bParamsLoaded == 0 || drive.GetParamSet() == nullptr || !drive.IsParamInSet(0, 6))
        return false;
    const int flat = drive.GetFlatIndex(0, 6);
    // The flat index is bounds-checked before m_bParamUnread is indexed, and the value must also
    // have been read from the drive.
    return flat >= 0 && flat < CStandInfo::PARAM_VALUES && drive.m_bParamUnread[flat] == 0;
}

int FrequencyLimit(const CStandInfo& drive)
{
    return IsMaxFrequencyKnown(drive) ? drive.GetMaxFrequency() : kFrequencyRegisterMax;
}

// CtrlAllowAll allows both controls, and each "only" lock allows just its own; any other lock
// value allows neither.
bool AuthorityAllowsFrequency(int lock) { return lock == CtrlAllowAll || lock == CtrlFrequencyOnly; }

bool AuthorityAllowsRunStop(int lock) { return lock == CtrlAllowAll || lock == CtrlRunStopOnly; }

CommandEnabling ComputeCommandEnabling(int lock, const CStandInfo* loaded, const CStandInfo* drive)
{
    CommandEnabling e;
    const bool allowed = AuthorityAllowsRunStop(lock);
    // Without a loaded drive all five run/stop buttons follow the authority alone, and FWD and REV
    // keep that value even for a loaded drive.
    e.bFwd = e.bRev = e.bStop = e.bFrStop = e.bEmStop = allowed;
    if (allowed && loaded != nullptr) {
        const bool running = loaded->IsRunning();
        e.bStop = e.bFrStop = running;
        // On a loaded drive, STOP and FR-STOP open only while it runs; EM-STOP also needs a series
        // other than "QM150".
        e.bEmStop = running && loaded->GetSeriesName() != "QM150";
    }
    // RESET ignores authority and loading: it opens whenever a current drive reports a fault.
    e.bReset = drive != nullptr && drive->IsFault();
    return e;
}

DelayState ComputeDelayState(const CStandInfo& drive)
{
    DelayState s;
    const bool running = drive.IsRunning();
    // An armed flag counts only when it is exactly 1.
    s.bRunChecked = drive.m_Setting.m_bRunDelay == 1;
    s.bStopChecked = drive.m_Setting.m_bStopDelay == 1;
    s.bRunCheckEnabled = !running;
    s.bStopCheckEnabled = running;
    s.bRunEditEnabled = s.bRunCheckEnabled && s.bRunChecked;
    s.bStopEditEnabled = s.bStopCheckEnabled && s.bStopChecked;
    return s;
}

// Example: W = 800, H = 600 and a frame of title 15, bottom 8 give u = 10, rowOffset = 20, left =
// 5, right = 795 and x0 = 10.
ControlPageLayout ComputeControlPageLayout(int W, int H, const BoxFrame& frame)
{
    ControlPageLayout l;
    const int u = H / 60;
    const int left = 5;
    const int right = W - 5;
    const int x0 = left + 5;
    // A box from top, height high; its first row starts rowOffset below its top,
    // and hold() lets it grow until its last row ends inside its frame.
    const int rowOffset = std::max(2 * u, frame.nTitle);
    auto box = [&](int top, int height) { return ClientRect{left, top, right, top + height}; };
    auto hold = [&](ClientRect& b, int lastRowBottom) {
        b.bottom = std::max(b.bottom, lastRowBottom + frame.nBottom);
    };
    auto rect = [](int x, int y, int w, int h) { return ClientRect{x, y, x + w, y + h}; };

    // Control authority: radios of 250 x 20, two to a row on a wide page.
    l.rcAuthorityBox = box(u, W - 15 > 500 ? 7 * u : 11 * u);
    // In that example the authority box spans y 10 .. 80. The radios sit at x 10 and 265, on rows
    // 30 .. 50 and 55 .. 75. hold then raises the bottom to 75 + 8 = 83.
    const bool sideBySide = W - 15 >= 500;
    // A radio is 250 wide but clipped to 5 px short of the box's right edge; the max() keeps its
    // width from going negative on a narrow page.
    auto radio = [&](int x, int y) { return ClientRect{x, y, std::max(x, std::min(x + 250, right - 5)), y + 20}; };
    l.rcRadio[0] = radio(x0, l.rcAuthorityBox.top + rowOffset);
    // Side by side, the next radio starts 5 px right of the previous one; otherwise it starts 5 px
    // below it at x0.
    auto beside = [&](const ClientRect& r) { return sideBySide ? radio(r.right + 5, r.top) : radio(x0, r.bottom + 5); };
    l.rcRadio[1] = beside(l.rcRadio[0]);
    l.rcRadio[2] = radio(x0, l.rcRadio[1].bottom + 5);
    l.rcRadio[3] = beside(l.rcRadio[2]);
    // rcRadio[3] is the lowest radio in either arrangement, so it alone decides how far the box
    // must grow.
    hold(l.rcAuthorityBox, l.rcRadio[3].bottom);

    // The two references: edit 80, unit text 20, slider to the box's edge.
    auto reference = [&](ClientRect& b, ClientRect& edit, ClientRect& unit, ClientRect& slider) {
        const int y = b.top + rowOffset;
        edit = rect(x0, y, 80, 20);
        unit = rect(edit.right + 5, y, 20, 20);
        slider = ClientRect{unit.right + 5, y, b.right - 5, y + 20};
        hold(b, y + 20);
    };
    // Each box starts 2u below the previous box's bottom as grown by hold, so one box's growth
    // pushes every box below it down.
    l.rcFrequencyBox = box(l.rcAuthorityBox.bottom + 2 * u, 5 * u);
    reference(l.rcFrequencyBox, l.rcFreqEdit, l.rcFreqUnit, l.rcFreqSlider);
    l.rcAnalogBox = box(l.rcFrequencyBox.bottom + 2 * u, 5 * u);
    reference(l.rcAnalogBox, l.rcAnalogEdit, l.rcAnalogUnit, l.rcAnalogSlider);

    // Inverter control: two rows of three buttons 25 high, the third of a row
    // reaching to 5 px short of the box's edge.
    l.rcCommandBox = box(l.rcAnalogBox.bottom + 2 * u, 9 * u);
    // Three buttons share the width less four 5 px gaps. In the example (width 790) bw = 256, and
    // the third button's right edge is set to 790 to take up the rounding.
    const int bw = (l.rcCommandBox.Width() - 20) / 3;
    for (int row = 0; row < 2; ++row) {
        const int y = l.rcCommandBox.top + rowOffset + row * (25 + u);
        int x = x0;
        for (int col = 0; col < 3; ++col) {
            ClientRect& r = l.rcButton[row * 3 + col];
            r = rect(x, y, bw, 25);
            if (col == 2)
                r.right = l.rcCommandBox.right - 5;
            x = r.right + 5;
        }
    }
    // rcButton[5], the third button of the second row, is the lowest button.
    hold(l.rcCommandBox, l.rcButton[5].bottom);

    // Delay control: check box 130 and edit 75 per row, stop delay first.
    l.rcDelayBox = box(l.rcCommandBox.bottom + 2 * u, 8 * u);
    const int y1 = l.rcDelayBox.top + rowOffset;
    l.rcStopCheck = rect(x0, y1, 130, 20);
    l.rcStopEdit = rect(l.rcStopCheck.right + 5, y1, 75, 20);
    l.rcRunCheck = rect(x0, y1 + 20 + u, 130, 20);
    l.rcRunEdit = rect(l.rcRunCheck.right + 5, l.rcRunCheck.top, 75, 20);
    // The run row is the lower of the two delay rows, and its check box and edit are equally high.
    hold(l.rcDelayBox, l.rcRunCheck.bottom);
    return l;
}

// ---- the page ---------------------------------------------------------------------

Tab2Core::Tab2Core(MainFrameState& frame, IControlPageView& view) : m_frame(frame), m_view(view) {}

CStandInfo* Tab2Core::CurrentDrive()
{
    CStandInfo* d = nullptr;
    // No drive is reported when the frame has no current inverter.
    return m_frame.GetCurrentInverter(d) ? d : nullptr;
}

std::string Tab2Core::FieldText(const CStandInfo& d, PageField f) const
{
    switch (f) {
    // References are shown as the register's unsigned 16-bit word in hundredths with two decimals;
    // delays are shown as plain integers.
    case PageField::Frequency: return ScaledText(Word(d.m_nControl[1]), 2);
    case PageField::Analog: return ScaledText(Word(d.m_nControl[2]), 2);
    case PageField::RunDelay: return IntText(d.m_Setting.m_nRunDelay);
    case PageField::StopDelay: return IntText(d.m_Setting.m_nStopDelay);
    }
    return "";
}

void Tab2Core::ShowLocked() { m_view.ShowMessage(kControlLockedText, kControlLockedCaption, PageIcon::Error); }

// The view is not touched here; the next tick's ApplyAuthority sees the changed lock and shows it.
void Tab2Core::OnAuthority(int lock) { m_frame.m_nControlLock = lock; }

CommandOutcome Tab2Core::OnCommand(PageCommand cmd)
{
    // FR-STOP and RESET skip the authority check. For other commands the check comes before the
    // drive lookup, so a locked click shows its message even with no current drive.
    const bool tested = cmd != PageCommand::FrStop && cmd != PageCommand::Reset;
    if (tested && !AuthorityAllowsRunStop(m_frame.m_nControlLock)) {
        ShowLocked();
        return CommandOutcome::Locked;
    }
    CStandInfo* d = CurrentDrive();
    if (d == nullptr)
        return CommandOutcome::NoDrive;
    switch (cmd) {
    case PageCommand::Fwd:
        // FWD and REV both set the run command, then the direction (false forward, true reverse).
        d->RunStop(true);
        d->SetDirection(false);
        break;
    case PageCommand::Rev:
        d->RunStop(true);
        d->SetDirection(true);
        break;
    case PageCommand::Stop: d->RunStop(false); break;
    case PageCommand::EmStop: d->SetEmergencyStop(false); break;
    case PageCommand::FrStop: d->SetFreeStop(false); break;
    case PageCommand::Reset: d->SetReset(true); break;
    }
    return CommandOutcome::Done;
}

void Tab2Core::RefuseReference(CStandInfo& d, PageField f, int maxUnits)
{
    m_view.ShowMessage(ReferenceRangeText(maxUnits), kEntryCaption, PageIcon::Warning);
    // The edit is reset to the record's value so the refused text does not stay on screen.
    m_view.SetFieldText(f, FieldText(d, f));
}

void Tab2Core::OnCommitFrequency(const std::string& text)
{
    CStandInfo* d = CurrentDrive();
    if (d == nullptr)
        return;
    int units = 0;
    const bool parsed = ParseReferenceText(text, units);
    if (!AuthorityAllowsFrequency(m_frame.m_nControlLock)) {
        // Under a lock, re-committing the value last mirrored passes quietly. Changed or
        // unreadable text shows the lock message, and either way the edit is reset to the record.
        if (!parsed || units != m_nLastFreq)
            ShowLocked();
        m_view.SetFieldText(PageField::Frequency, FieldText(*d, PageField::Frequency));
        return;
    }
    const int limit = FrequencyLimit(*d);
    if (!parsed || units < 0 || units > limit) {
        RefuseReference(*d, PageField::Frequency, limit);
        return;
    }
    d->SetCommFrequency(units);
}

void Tab2Core::OnCommitAnalog(const std::string& text)
{
    CStandInfo* d = CurrentDrive();
    if (d == nullptr)
        return;
    int units = 0;
    // The analog reference has no authority check; only its 0 .. kAnalogMax range is enforced.
    if (!ParseReferenceText(text, units) || units < 0 || units > kAnalogMax) {
        RefuseReference(*d, PageField::Analog, kAnalogMax);
        return;
    }
    d->SetCommAnalog(units);
}

void Tab2Core::OnFrequencySlider(int nPos)
{
    CStandInfo* d = CurrentDrive();
    if (d == nullptr)
        return;
    // Under a lock, a release at the last mirrored frequency shows nothing, and no position is
    // ever written.
    if (AuthorityAllowsFrequency(m_frame.m_nControlLock))
        d->SetCommFrequency(nPos);
    else if (nPos != m_nLastFreq)
        ShowLocked();
}

void Tab2Core::OnAnalogSlider(int nPos)
{
    CStandInfo* d = CurrentDrive();
    // The analog position is written as given, with no range or authority check.
    if (d != nullptr)
        d->SetCommAnalog(nPos);
}

void Tab2Core::OnEnterField(PageField f)
{
    if (const CStandInfo* d = CurrentDrive())
        m_view.SetFieldText(f, FieldText(*d, f));
}

bool Tab2Core::ReadDelay(PageField f, const std::string& text, int& minutes)
{
    // Each refusal shows its own message, then focus returns to the edit; only Ok yields true.
    switch (ParseDelayText(text, minutes)) {
    case DelayParse::Ok: return true;
    case DelayParse::NotInteger:
        m_view.ShowMessage(kEnterIntegerText, kEntryCaption, PageIcon::Warning);
        break;
    case DelayParse::OutOfRange:
        m_view.ShowMessage(DelayRangeText(), kEntryCaption, PageIcon::Warning);
        break;
    }
    m_view.FocusField(f);
    return false;
}

void Tab2Core::OnDelayCheck(PageField f, bool bChecked, const std::string& editText)
{
    CStandInfo* d = CurrentDrive();
    if (d == nullptr) {
        // Nothing to arm: the boxes show what they showed.
        m_view.SetDelayState(m_LastDelay);
        return;
    }
    const bool run = f == PageField::RunDelay;
    // The edit's own commit reports minutes that are not taken; here they
    // are only left unwritten.
    int minutes = 0;
    if (ParseDelayText(editText, minutes) == DelayParse::Ok)
        run ? d->SetRunDelay(minutes) : d->SetStopDelay(minutes);
    (run ? d->m_Setting.m_bRunDelay : d->m_Setting.m_bStopDelay) = bChecked ? 1 : 0;
    // The state is forced because the click has already changed the view's box, while m_LastDelay
    // may still equal the computed state and would otherwise suppress the update.
    ApplyDelayState(*d, true);
}

void Tab2Core::OnCommitDelay(PageField f, const std::string& text)
{
    CStandInfo* d = CurrentDrive();
    if (d == nullptr)
        return;
    int minutes = 0;
    if (!ReadDelay(f, text, minutes))
        return;
    if (f == PageField::RunDelay)
        d->SetRunDelay(minutes);
    else
        d->SetStopDelay(minutes);
}

// ---- the 100 ms tick ----------------------------------------------------------------

void Tab2Core::OnTimer(int nIDEvent)
{
    if (nIDEvent != 1)
        return;
    // 1. Authority.
    ApplyAuthority();
    // 2. A new current drive is mirrored afresh.
    CStandInfo* d = CurrentDrive();
    // For a different drive, every mirrored value is reset to kNone, which no value equals, so
    // each is sent to the view again.
    if (d != m_pLastDrive) {
        m_pLastDrive = d;
        ForgetMirror();
    }
    // 3. The references, delays and running state of a loaded drive.
    CStandInfo* loaded = d != nullptr && d->m_bParamsLoaded != 0 ? d : nullptr;
    if (loaded != nullptr) {
        MirrorMaxFrequency(*loaded);
        MirrorPositions(*loaded);
        MirrorTexts(*loaded);
        ApplyRunTransition(*loaded);
    }
    // 4. Buttons, then the delay boxes from the record.
    ApplyEnabling(loaded, d);
    // The delay boxes follow any current drive, loaded or not.
    if (d != nullptr)
        ApplyDelayState(*d, false);
}

void Tab2Core::ApplyAuthority()
{
    const int lock = m_frame.m_nControlLock;
    // m_nLastLock starts at kNone, so the first tick always shows the authority.
    if (lock == m_nLastLock)
        return;
    m_nLastLock = lock;
    m_view.ShowAuthority(lock, AuthorityAllowsFrequency(lock));
}

void Tab2Core::ForgetMirror()
{
    m_nLastMaxFreq = m_nLastFreqPos = m_nLastAnalogPos = kNone;
    m_nLastFreq = m_nLastAnalog = m_nLastRunDelay = m_nLastStopDelay = kNone;
}

void Tab2Core::MirrorMaxFrequency(CStandInfo& d)
{
    const bool known = IsMaxFrequencyKnown(d);
    const int max = known ? d.GetMaxFrequency() : kFrequencyRegisterMax;
    if (max != m_nLastMaxFreq) {
        // Until the maximum is known the slider spans the full register, 65535 hundredths.
        m_nLastMaxFreq = max;
        m_view.SetFrequencyRange(max);
    }
    // A reference above a known maximum is lowered to it; it reaches the
    // drive with the next control write.
    if (known && Word(d.m_nControl[1]) > max)
        d.m_nControl[1] = max;
}

void Tab2Core::MirrorPositions(const CStandInfo& d)
{
    const int freq = Word(d.m_nControl[1]);
    if (freq != m_nLastFreqPos) {
        m_nLastFreqPos = freq;
        m_view.SetSliderPos(PageField::Frequency, freq);
    }
    const int analog = Word(d.m_nControl[2]);
    if (analog != m_nLastAnalogPos) {
        m_nLastAnalogPos = analog;
        m_view.SetSliderPos(PageField::Analog, analog);
    }
}

void Tab2Core::MirrorTexts(const CStandInfo& d)
{
    // last refers to the Tab2Core member itself, so the loop's assignment updates that member's
    // remembered value.
    struct Mirror {
        PageField f;
        int value;
        int& last;
    };
    const Mirror mirrors[] = {
        {PageField::Frequency, Word(d.m_nControl[1]), m_nLastFreq},
        {PageField::Analog, Word(d.m_nControl[2]), m_nLastAnalog},
        {PageField::RunDelay, d.m_Setting.m_nRunDelay, m_nLastRunDelay},
        {PageField::StopDelay, d.m_Setting.m_nStopDelay, m_nLastStopDelay},
    };
    for (const Mirror& m : mirrors) {
        // The value is compared rather than the text, so a field is rewritten only when the
        // record's number changes.
        if (m.value == m.last)
            continue;
        m.last = m.value;
        m_view.SetFieldText(m.f, FieldText(d, m.f));
    }
}

void Tab2Core::ApplyRunTransition(CStandInfo& d)
{
    const std::uint8_t running = d.IsRunning() ? 1 : 0;
    const std::uint8_t before = d.m_nLastRunning;
    d.m_nLastRunning = running;
    // The first look at a drive only learns its state.
    if (before == CStandInfo::RUN_NOT_SEEN || before == running)
        return;
    CStandSetting& s = d.m_Setting;
    // For example, when a standing drive starts, its run-delay minutes drop to 0 and both armed
    // flags are cleared; a stop clears the stop-delay minutes instead.
    if (running != 0)
        s.m_nRunDelay = 0;
    else
        s.m_nStopDelay = 0;
    s.m_bRunDelay = 0;
    s.m_bStopDelay = 0;
}

void Tab2Core::ApplyEnabling(const CStandInfo* loaded, const CStandInfo* drive)
{
    const CommandEnabling e = ComputeCommandEnabling(m_frame.m_nControlLock, loaded, drive);
    // m_bHaveEnabling makes the first call always send, even when the computed state equals the
    // default-built m_LastEnabling.
    if (m_bHaveEnabling && e == m_LastEnabling)
        return;
    m_bHaveEnabling = true;
    m_LastEnabling = e;
    m_view.SetCommandEnabling(e);
}

void Tab2Core::ApplyDelayState(const CStandInfo& d, bool bForce)
{
    const DelayState s = ComputeDelayState(d);
    // m_bHaveDelay does the same for the delay boxes, and bForce sends even an unchanged state.
    if (!bForce && m_bHaveDelay && s == m_LastDelay)
        return;
    m_bHaveDelay = true;
    m_LastDelay = s;
    m_view.SetDelayState(s);
}
