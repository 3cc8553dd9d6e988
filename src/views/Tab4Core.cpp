#include "views/Tab4Core.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "app/MainFrameState.h"
#include "catalogue/NumberText.h"
#include "catalogue/StandInfo.h"
#include "controls/ScopeModel.h"

namespace {

// The monitored signals, by index; any other index counts as 0.
struct WaveSignal {
    const char* title;
    int (CStandInfo::*get)() const;
    float divisor;        // raw units per engineering unit
    double valuePerDiv;
};

constexpr WaveSignal kSignals[] = {
    {"output frequency", &CStandInfo::GetOutFrequency, 100.0f, 20.0},
    {"output current", &CStandInfo::GetOutCurrent, 10.0f, 10.0},
    {"output voltage", &CStandInfo::GetOutVoltage, 10.0f, 150.0},
    {"bus voltage", &CStandInfo::GetBusVoltage, 10.0f, 200.0},
};
constexpr int kSignalCount = static_cast<int>(std::size(kSignals));

const WaveSignal& SignalAt(int index)
{
    return kSignals[index >= 0 && index < kSignalCount ? index : 0];
}

constexpr int kRegisterSpace = 0x10000;

// An unsigned decimal number as typed (the typed-number grammar, whole and
// not negative).
bool ParseUnsigned(const std::string& text, unsigned& out)
{
    double v = 0.0;
    if (ParseNumberText(text, v) != NumberParse::Ok || v < 0.0 ||
        v > static_cast<double>(std::numeric_limits<unsigned>::max()) || std::floor(v) != v)
        return false;
    out = static_cast<unsigned>(v);
    return true;
}

// Hexadecimal digits after leading blanks, up to the first other character;
// -1 when there is no digit there (an empty field). Anything above 0xFFFFF
// reads as 0x100000.
int ParseHexAddress(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    int value = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        value = std::min(std::max(value, 0) * 16 + digit, 0x100000);
    }
    return value;
}

std::string Hex4(int value)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04X", value & 0xFFFF);
    return buf;
}

}  // namespace

float DisplayFilter(float y, float x, float timeMs)
{
    if (timeMs < 20.0f)
        return x;
    return y + (x - y) * (20.0f / timeMs);
}

CTab4Core::CTab4Core(MainFrameState& frame, CScopeModel& scope, ITab4View& view, std::function<double()> clock)
    : m_frame(frame), m_scope(scope), m_view(view), m_clock(std::move(clock))
{
    if (!m_clock)
        m_clock = &CTab4Core::SteadySeconds;
}

double CTab4Core::SteadySeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void CTab4Core::OnInitDialog()
{
    // 1. The display.
    m_scope.SetTitle(kSignals[0].title);
    m_scope.SetValuePerDiv(kSignals[0].valuePerDiv);
    m_scope.SetZeroPosition(45, 50);
    m_scope.ClearSamples();
    // 2. The members.
    m_nInverterSel = 0;
    m_nSignalSel = 0;
    m_strAddress = "b400";
    m_nLength = 100;
    m_nBlockLength = 0;
    m_nNextSample = 0;
    m_nFilterTime = 100;
    m_fFilterTime = 0.0f;
    m_fValue = 0.0f;
    m_nShownSignal = kWaveNone;
    m_view.ShowMembers();
    // 5. Monitor mode; the first tick of timer 2 applies it.
    m_nMode = WaveModeMonitor;
    m_nPrevMode = kWaveNone;
    m_scope.ClearSamples();
}

void CTab4Core::OnTimer(int nIDEvent)
{
    if (nIDEvent == 1)
        OnSampleTick();
    else if (nIDEvent == 2)
        OnModeTick();
}

void CTab4Core::OnSampleTick()
{
    // 1-2. The time; nothing more while paused.
    m_dNow = m_clock();
    if (m_bPaused)
        return;
    switch (m_nMode) {
    case WaveModeExample: {
        // 3. The example signal.
        const auto x = static_cast<float>(50.0 * std::sin(m_dNow + 2.0));
        m_fFiltered = DisplayFilter(m_fFiltered, x, m_fFilterTime);
        m_scope.AddSample(m_dNow, m_fFiltered);
        m_scope.RedrawPlot();
        return;
    }
    case WaveModeTestData:
        // 4. A block that has arrived.
        if (m_bBlockPending && m_frame.m_bWaveBusy == 0)
            PlotBlock();
        return;
    default:
        // 5. The monitored value.
        m_fFiltered = DisplayFilter(m_fFiltered, m_fValue, m_fFilterTime);
        m_scope.AddSample(m_dNow, m_fFiltered);
        m_scope.RedrawPlot();
        return;
    }
}

void CTab4Core::PlotBlock()
{
    // 1. Taken.
    m_bBlockPending = false;
    // Only the words the read delivered: a read that failed part-way, or a
    // length chosen while the read ran, never plots entries not read.
    const int total = std::clamp(std::min(m_nBlockLength, m_frame.m_nWaveLength), 0, MainFrameState::WAVE_REGS);
    const int read = std::clamp(m_frame.m_nWaveDone, 0, total);

    // 2. The time scale from the block length.
    if (m_nBlockLength > 0)
        m_scope.SetTimePerDiv(m_nBlockLength / 10.0 / 6.0);

    // 3-4. The value scale from the range read; a flat block keeps the
    // value per division and only centres the line.
    if (read > 0) {
        const auto [lo, hi] = std::minmax_element(m_frame.m_nWave, m_frame.m_nWave + read);
        const double range = static_cast<double>(*hi) - static_cast<double>(*lo);
        if (range > 0.0)
            m_scope.SetValuePerDiv(range / 4.0);
        m_scope.SetZeroValue(static_cast<float>(*lo + range / 2.0));
    }

    // 5. The entries, 0.1 s apart in display time.
    for (int i = m_nNextSample; i < read; ++i) {
        m_fFiltered = DisplayFilter(m_fFiltered, static_cast<float>(m_frame.m_nWave[i]), m_fFilterTime);
        m_scope.AddSample(m_dNow + (i + 1) / 10.0, m_fFiltered);
        m_scope.RedrawPlot();
    }
    m_nNextSample = std::max(m_nNextSample, read);

    // Which drive's registers these are.
    const std::string who = m_frame.m_strWaveDrive.empty() ? "" : m_frame.m_strWaveDrive + " ";
    const std::string from = " registers from " + Hex4(m_frame.m_nWaveAddress);
    if (read >= total)
        m_frame.AddLog(who + "datas measurement: " + IntText(read) + from + " plotted.");
    else
        m_frame.AddLog(who + "datas measurement: " + IntText(read) + " of " + IntText(total) + from +
                       " read and plotted.");
}

void CTab4Core::OnModeTick()
{
    // 1. The time.
    m_dNow = m_clock();

    // 2. A mode change.
    const bool bModeChanged = m_nMode != m_nPrevMode;
    if (bModeChanged) {
        ApplyMode();
        m_scope.SetZeroValue(0.0f);
        if (m_nMode == WaveModeTestData) {
            m_scope.SetTitle(kWaveTestDataTitle);
            m_scope.SetZeroPosition(5, 10);
            m_fFilterTime = 0.0f;
        } else if (m_nMode == WaveModeExample) {
            m_scope.SetTitle(kWaveExampleTitle);
            m_scope.SetZeroPosition(5, 10);
        }
    }

    // 3. The drive list, after every change of the frame's list.
    FollowDriveList();

    // 4. Button "Choose" / "Update datas".
    if (m_nMode == WaveModeMonitor) {
        const bool bEnable = m_nAppliedInverter != m_nInverterSel || m_nAppliedSignal != m_nSignalSel;
        if (bEnable != m_bChooseEnabled || bModeChanged) {
            m_bChooseEnabled = bEnable;
            m_view.SetChooseEnabled(bEnable);
        }
    } else if (m_nMode == WaveModeTestData && (!m_bChooseEnabled || bModeChanged)) {
        m_bChooseEnabled = true;
        m_view.SetChooseEnabled(true);
    }

    // 5. The applied drive's value.
    CStandInfo* d = nullptr;
    if (m_nAppliedInverter >= 0 && m_frame.GetInverterAt(static_cast<unsigned>(m_nAppliedInverter), d) &&
        d != nullptr) {
        if (m_nMode == WaveModeMonitor) {
            m_fFilterTime = static_cast<float>(m_nFilterTime);
            if (m_nShownSignal != m_nAppliedSignal || bModeChanged) {
                m_scope.ClearSamples();
                m_scope.SetZeroValue(0.0f);
                ShowSignalScale();
            }
            m_nShownSignal = m_nAppliedSignal;
            m_fValue = SignalValue(*d);
        } else if (m_nMode == WaveModeExample) {
            m_fFilterTime = static_cast<float>(m_nFilterTime);
        }
    } else {
        m_fFilterTime = 0.0f;
        m_fValue = 0.0f;
        m_nShownSignal = kWaveNone;
    }

    // 6. Applied.
    m_nPrevMode = m_nMode;
}

void CTab4Core::ShowSignalScale()
{
    const WaveSignal& s = SignalAt(m_nAppliedSignal);
    m_scope.SetTitle(s.title);
    m_scope.SetValuePerDiv(s.valuePerDiv);
    m_scope.SetZeroPosition(45, 50);
}

float CTab4Core::SignalValue(const CStandInfo& d) const
{
    const WaveSignal& s = SignalAt(m_nAppliedSignal);
    return static_cast<float>((d.*s.get)()) / s.divisor;
}

void CTab4Core::ApplyMode()
{
    m_view.ApplyMode(m_nMode);
    if (m_nMode == WaveModeMonitor) {
        m_scope.SetTimePerDiv(2.0);
    } else if (m_nMode == WaveModeExample) {
        m_scope.SetValuePerDiv(50.0);
        m_scope.SetTimePerDiv(2.0);
    }
}

bool CTab4Core::ListDiffers() const
{
    const int count = m_frame.GetInverterCount();
    if (count != static_cast<int>(m_listSeen.size()))
        return true;
    for (int i = 0; i < count; ++i) {
        const CStandInfo* d = m_frame.m_pInverter[i];
        if (d != m_listSeen[static_cast<std::size_t>(i)].first ||
            d->m_strName != m_listSeen[static_cast<std::size_t>(i)].second)
            return true;
    }
    return false;
}

void CTab4Core::FollowDriveList()
{
    if (m_frame.m_bListChanged == 0 && !ListDiffers())
        return;
    FillInverterCombo();
}

void CTab4Core::FillInverterCombo()
{
    m_frame.m_bListChanged = 0;
    const bool bSelValid = m_nInverterSel >= 0 && m_nInverterSel < static_cast<int>(m_listSeen.size());
    const auto selected = bSelValid ? m_listSeen[static_cast<std::size_t>(m_nInverterSel)]
                                    : std::pair<const CStandInfo*, std::string>{nullptr, ""};
    const std::string appliedName = m_pApplied != nullptr ? m_pApplied->m_strName : "";

    // The list as it stands now.
    m_listSeen.clear();
    m_listNames.clear();
    const int count = m_frame.GetInverterCount();
    int applied = -1;
    int sel = -1;
    for (int i = 0; i < count; ++i) {
        const CStandInfo* d = m_frame.m_pInverter[i];
        m_listSeen.emplace_back(d, d->m_strName);
        m_listNames.push_back(d->m_strName);
        if (d == m_pApplied && d->m_strName == appliedName && applied < 0)
            applied = i;
        if (d == selected.first && d->m_strName == selected.second && sel < 0)
            sel = i;
    }

    if (applied >= 0) {
        // The applied drive stays applied at its new place.
        m_nAppliedInverter = applied;
    } else {
        // It left the list (or none was applied): the first drive, with the
        // signal of the list, and a cleared display.
        m_nAppliedInverter = 0;
        m_nAppliedSignal = m_nSignalSel;
        m_pApplied = count > 0 ? m_frame.m_pInverter[0] : nullptr;
        m_nShownSignal = kWaveNone;
        m_scope.ClearSamples();
    }
    m_nInverterSel = sel >= 0 ? sel : m_nAppliedInverter;
    m_view.FillInverterList(m_listNames);
    m_view.ShowMembers();
}

void CTab4Core::SetMode(int mode)
{
    m_nMode = mode;
    m_scope.ClearSamples();
}

CTab4Core::BlockEntry CTab4Core::TakeControls()
{
    const Tab4Controls c = m_view.ReadControls();
    m_nInverterSel = c.nInverterSel;
    m_nSignalSel = c.nSignalSel;

    // The block: 10 to 1000 registers from an address typed, all within the
    // 16-bit register space.
    unsigned length = 0;
    if (!ParseUnsigned(c.strLength, length)) {
        m_view.PostMessage(kWaveNumberText);
        m_view.ShowMembers();
        return BlockEntry::Refused;
    }
    const int address = ParseHexAddress(c.strAddress);
    BlockEntry entry = BlockEntry::Refused;
    if (length < static_cast<unsigned>(kLengthMin) || length > static_cast<unsigned>(kLengthMax)) {
        m_view.PostMessage(kWaveLengthText);
    } else if (address < 0 || address + static_cast<int>(length) > kRegisterSpace) {
        m_view.PostMessage(kWaveRangeText);
    } else {
        m_strAddress = c.strAddress;
        m_nLength = length;
        entry = BlockEntry::Taken;
    }

    unsigned filter = 0;
    if (!ParseUnsigned(c.strFilter, filter)) {
        m_view.PostMessage(kWaveNumberText);
        m_view.ShowMembers();
        return entry;
    }
    m_nFilterTime = filter;
    if (entry == BlockEntry::Refused)
        m_view.ShowMembers();
    return entry;
}

void CTab4Core::OnChoose()
{
    // 1. The controls' contents.
    const BlockEntry entry = TakeControls();

    // 2. Monitor: the chosen drive and signal, when the drive is listed.
    if (m_nMode == WaveModeMonitor) {
        CStandInfo* d = nullptr;
        if (m_nInverterSel < 0 || !m_frame.GetInverterAt(static_cast<unsigned>(m_nInverterSel), d) || d == nullptr)
            return;
        if (d != m_pApplied)
            m_nShownSignal = kWaveNone;  // another drive: the display starts again
        m_pApplied = d;
        m_nAppliedInverter = m_nInverterSel;
        m_nAppliedSignal = m_nSignalSel;
        return;
    }

    // 3. The block: a refused entry asks for nothing (its message is shown
    // and the fields hold the previous entries again); otherwise asked for
    // unless a read is under way (its block is plotted when it ends).
    if (entry == BlockEntry::Refused)
        return;
    m_bBlockPending = true;
    m_nNextSample = 0;
    m_nBlockLength = static_cast<int>(m_nLength);
    m_fFiltered = 0.0f;
    m_scope.ClearSamples();
    if (m_frame.m_bWaveBusy == 0) {
        m_frame.m_bWaveBusy = 1;
        m_frame.m_nWaveDone = 0;
        m_frame.m_nWaveAddress = ParseHexAddress(m_strAddress);
        m_frame.m_nWaveLength = static_cast<int>(m_nLength);
        m_frame.m_bWaveStart = 1;
    }
}

void CTab4Core::OnPause()
{
    m_bPaused = !m_bPaused;
    if (m_bPaused) {
        m_view.SetPauseText(kWaveContinueText);
    } else {
        m_view.SetPauseText(kWavePauseText);
        m_scope.ClearSamples();
    }
}

void CTab4Core::OnClear()
{
    m_scope.ClearSamples();
}
