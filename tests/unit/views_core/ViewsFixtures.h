// Drives of the three series with a set (and one without) for the view tests.
#pragma once

#include <string>

#include "app/MainFrameState.h"
#include "catalogue/StandInfo.h"

inline constexpr int kIdentQM25 = 0x0101;
inline constexpr int kIdentQM150 = 0x0103;
inline constexpr int kIdentQM250 = 0x0104;
inline constexpr int kIdentQM35 = 0x0102;
inline constexpr int kIdentQM15 = 0x0100;

// Lists a drive of identity `ident` and returns its record.
inline CStandInfo& AddDrive(MainFrameState& frame, const std::string& name, int ident, bool loaded = true)
{
    frame.AddInverter(name);
    CStandInfo* d = nullptr;
    frame.GetInverterAt(static_cast<unsigned>(frame.GetInverterCount() - 1), d);
    d->m_nIdent[5] = ident;
    d->m_bParamsLoaded = loaded ? 1 : 0;
    return *d;
}
