// Request kinds and results of the Modbus master's transaction engine, and
// the scheduler's operations.
#pragma once

#include <cstddef>

// Registers of one parameter-block write (a download block).
inline constexpr int kWriteBlockMax = 9;

// Request kinds, the index into the engine's per-kind arrays (KindArray).
enum class ReqKind : int {
    None = -1,              // no frame built yet (never an index)
    ReadIdentity = 0,       // probe one slave address and identify the drive (bus scan)
    ReadMonitor = 1,        // read the monitor block
    ReadMonitorWindow = 2,  // read the drive's chosen window of parameters
    ReadControlBlock = 3,   // read back the control block
    ReadParams = 4,         // read the parameters of one function group, in blocks
    WriteControl = 5,       // write the command block, or ask for the EEPROM save
    WriteParam = 6,         // write one parameter
    WriteParams = 7,        // write one block of parameters (download)
    ReadRegisterBlock = 8,  // read a block of any registers for the wave page, in blocks
};
inline constexpr int kReqKinds = 9;

// Whether the kind's frames are writes (function 0x10); the others read (0x03).
constexpr bool IsWriteKind(ReqKind k)
{
    return k == ReqKind::WriteControl || k == ReqKind::WriteParam || k == ReqKind::WriteParams;
}

// Result of a request kind.
enum class ReqResult : int {
    Idle = 0,
    Active = 1,  // frame built, outcome not yet judged
    Done = 2,    // ended with an accepted reply (normal or exception)
    Failed = 3,
};

// One value per request kind, indexed only by a ReqKind.
template <typename T>
struct KindArray {
    T v[kReqKinds] = {};
    T& operator[](ReqKind k) { return v[static_cast<std::size_t>(k)]; }
    const T& operator[](ReqKind k) const { return v[static_cast<std::size_t>(k)]; }
};

// Operations of the scheduler's visit of one drive, in priority order. The
// EEPROM save is an operation of its own after the single-parameter write;
// reading again the values found in doubt, one after the group refresh.
enum class Op : int {
    Poll = 0,
    Window,
    RegisterBlock,
    WriteControl,
    WriteParam,
    SaveEeprom,
    ReadControl,
    Upload,
    RefreshGroup,
    Reread,
    Download,
};
inline constexpr int kOps = 11;

// A block of a parameter read that the drive refused with an exception reply.
struct RefusedBlock {
    int nGroup = 0;
    int nIndex = 0;  // first parameter of the block
    int nCount = 0;
    int nCode = 0;   // exception code
};
