/*
 * Builds the value texts of the information list from the frame's current drive and its connection
 * settings. ComputeInfoRows fills each row from the drive's getters, formatting fixed-point raw
 * values with ScaledText and delay countdowns with CountdownText. Without a current drive it
 * writes the placeholder into every row except the separators.
 */
#include "link/InfoList.h"

#include "app/MainFrameState.h"
#include "catalogue/Catalogue.h"
#include "catalogue/NumberText.h"

const std::array<const char*, kInfoRows> kInfoLabels = {
    "Type",    "Power",    "Voltage",  "Version",   "",
    "Name",    "Protocol", "Address",  "Terminal",  "Baud rate",
    "",        "Working condition", "Setting frequency", "Output frequency", "Output voltage",
    "Output current", "",  "Run delay", "Stop delay", "Other information",
};

bool IsInfoBlankRow(int row) { return row == 4 || row == 10 || row == 16; }

std::string ScaledText(long long raw, int decimals)
{
    long long divisor = 1;
    for (int i = 0; i < decimals; ++i)
        divisor *= 10;
    const bool negative = raw < 0;
    // Negating through unsigned arithmetic keeps the most negative long long from overflowing.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(raw) : static_cast<unsigned long long>(raw);
    const auto d = static_cast<unsigned long long>(divisor);
    std::string text = negative ? "-" : "";
    text += IntText(static_cast<long long>(magnitude / d));
    if (decimals > 0) {
        std::string fraction = IntText(static_cast<long long>(magnitude % d));
        text += '.';
        // Left-pads the remainder to the full decimal width: raw 5 with 2 decimals gives quotient
        // 0 and remainder "5", padded to "05", so "0.05".
        text += std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

std::string CountdownText(int seconds)
{
    if (seconds < 0)
        return kInfoShutText;
    return IntText(seconds) + "second";
}

InfoRowTexts ComputeInfoRows(MainFrameState& frame)
{
    InfoRowTexts rows;
    CStandInfo* drive = nullptr;
    // Separator rows stay "" here too, so the page shows the same layout with or without a drive.
    if (!frame.GetCurrentInverter(drive)) {
        for (int row = 0; row < kInfoRows; ++row)
            rows[static_cast<size_t>(row)] = IsInfoBlankRow(row) ? "" : kInfoNoDriveText;
        return rows;
    }
    const CStandInfo& d = *drive;
    const CStandSetting& s = d.m_Setting;
    rows[0] = d.GetSeriesName();
    rows[1] = ScaledText(d.GetRatedPower(), 1) + "KW";
    rows[2] = d.GetVoltageClassName();
    rows[3] = ScaledText(d.GetVersion(), 2);
    rows[5] = d.m_strName;
    rows[6] = kInfoProtocolText;
    rows[7] = d.GetAddressText();
    // The port and baud come from the frame's link settings, not the drive, so they show the line
    // in use.
    rows[8] = GetComPortText(frame.m_CommSet.nPort);
    rows[9] = frame.m_CommSet.strBaud;
    rows[11] = d.m_strCondition;
    rows[12] = ScaledText(d.GetSetFrequency(), 2) + "Hz";
    rows[13] = ScaledText(d.GetOutFrequency(), 2) + "Hz";
    rows[14] = ScaledText(d.GetOutVoltage(), 1) + "V";
    rows[15] = ScaledText(d.GetOutCurrent(), 1) + "A";
    rows[17] = CountdownText(s.m_nRunCountdown);
    rows[18] = CountdownText(s.m_nStopCountdown);
    rows[19] = kInfoOtherText;
    return rows;
}
