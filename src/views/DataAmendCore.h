// The parameter edit dialog without a window: the four description rows of
// the parameter, and the check of a typed value through to the queued write.
// The parameter and the drive are taken when the dialog opens; the frame's
// fields may change while it is open (its timers go on), so OK acts on what
// was taken, and only while that drive is still listed.
#pragma once

#include <cstdint>
#include <string>

class CStandInfo;
class MainFrameState;

inline constexpr const char* kAmendCaption = "Parameter rectifying";
inline constexpr const char* kAmendNewValueText = "New value";
inline constexpr const char* kAmendErrorCaption = "Error";
inline constexpr const char* kAmendReadOnlyText = "operation fail! The parameter is read only.";
inline constexpr const char* kAmendRunningText = "operation fail! The parameter is unchangeable in running.";
inline constexpr const char* kAmendOutOfRangeText = "operation fail! The data is out of range.";
inline constexpr const char* kAmendNotANumberText = "operation fail! The data is not a number.";
inline constexpr const char* kAmendQueueFullText =
    "operation fail! Earlier changes are still waiting to be sent, please try again later.";

// The parameter being edited: the drive (its record and serial number) and
// (group, index) within its set.
struct AmendTarget {
    CStandInfo* pDrive = nullptr;  // null: no current drive when the dialog opened
    std::uint32_t nSerial = 0;
    int nGroup = 0;
    int nIndex = 0;
};

// The frame's current drive with m_nCurGroup and m_nEditParam.
AmendTarget CurrentAmendTarget(MainFrameState& frame);

// Column 1 of the four rows "Function", "Fange ", "Value", "Unit"; all empty
// without a drive.
struct AmendTexts {
    std::string strName;
    std::string strRange;  // minimum, "～", maximum
    std::string strValue;  // "*****" for a hidden parameter
    std::string strUnit;   // "Null" when the parameter has none
};
AmendTexts MakeAmendTexts(const AmendTarget& target);

enum class AmendOutcome {
    Closed,      // nothing to do (empty text, or the drive is gone): close, nothing changed
    Stored,      // stored in the record and queued for the drive: close
    NotANumber,  // refused, the dialog stays open
    QueueFull,   // refused, the dialog stays open: the drive's write queue is full
    ReadOnly,    // refused, close
    Running,     // refused, close
    OutOfRange,  // refused, close
};

// OK with the typed text.
AmendOutcome ApplyAmend(MainFrameState& frame, const AmendTarget& target, const std::string& text);
// Message of a refusal (caption kAmendErrorCaption); nullptr for the others.
const char* AmendOutcomeText(AmendOutcome outcome);
// Whether the dialog closes after this outcome.
bool AmendCloses(AmendOutcome outcome);
