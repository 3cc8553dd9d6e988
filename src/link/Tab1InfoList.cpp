// The information list of the page (the current drive's identity, connection
// and live values): computed from the frame's state first in every tick, and
// handed to the page cell by cell, only where a text changed.
#include "link/Tab1Core.h"

void Tab1Core::RefreshInfoList()
{
    if (m_pHost == nullptr)
        return;
    const InfoRowTexts rows = ComputeInfoRows(m_pHost->Frame());
    for (int row = 0; row < kInfoRows; ++row) {
        const auto i = static_cast<size_t>(row);
        if (IsInfoBlankRow(row) || rows[i] == m_strInfo[i])
            continue;
        m_strInfo[i] = rows[i];
        if (m_infoSink)
            m_infoSink(row, rows[i]);
    }
}
