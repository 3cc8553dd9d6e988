// Request kinds and results of the Modbus master's transaction engine.
#pragma once

// Registers of one parameter-block write (a download block).
inline constexpr int kWriteBlockMax = 9;

// Request kinds, the index k into the engine's arrays.
enum : int {
    ReadIdentity = 0,       // probe one slave address and identify the drive (bus scan)
    ReadMonitor = 1,        // read the monitor block
    ReadMonitorWindow = 2,  // read the drive's chosen window of parameters
    ReadControlBlock = 3,   // read back the control block
    ReadParams = 4,         // read the parameters of one function group, in blocks
    WriteControl = 5,       // write the command block, or ask for the EEPROM save
    WriteParam = 6,         // write one parameter
    WriteParams = 7,        // write one block of parameters (download)
    ReadRegisterBlock = 8,  // read a block of any registers for the wave page, in blocks
    REQ_KINDS = 9,
};

// Result of a request kind.
enum : int {
    REQ_IDLE = 0,
    REQ_ACTIVE = 1,  // frame built, outcome not yet judged
    REQ_DONE = 2,    // ended with an accepted reply (normal or exception)
    REQ_FAILED = 3,
};

// A block of a parameter read that the drive refused with an exception reply.
struct RefusedBlock {
    int nGroup = 0;
    int nIndex = 0;  // first parameter of the block
    int nCount = 0;
    int nCode = 0;   // exception code
};
