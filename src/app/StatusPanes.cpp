/*
 * Holds the status bar's pane table in a fixed array and keeps the progress control's range and
 * position, turning them into values a bar widget can always take.
 */
#include "app/StatusPanes.h"

#include <algorithm>

namespace {

constexpr StatusPane kPanes[] = {
    {ID_SEPARATOR, ""},
    {ID_INDICATOR_MYPROGRESS, "ID_INDICATOR_MYPROGRESS   "},
    {61449, "XXXXX变频器"},
    {61450, "XXXXXXXXXXXX"},
    {61446, "COM1  "},
    {61447, "N    "},
    {61448, "9600     "},
};

}  // namespace

std::span<const StatusPane> StatusPanes() { return kPanes; }

void ProgressState::SetRange(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
}

void ProgressState::SetPos(int nPos) { m_nPos = nPos; }

ProgressState::Shown ProgressState::GetShown() const
{
    // An empty or inverted range, e.g. 0 to -1, shows as 0..1 at 1, a full bar; otherwise the
    // position is clamped into the range.
    if (m_nUpper <= m_nLower) return {0, 1, 1};
    return {m_nLower, m_nUpper, std::clamp(m_nPos, m_nLower, m_nUpper)};
}
