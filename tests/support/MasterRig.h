// One Modbus master through the real serial control on the simulator's
// terminal, for the end-to-end tests, and the helpers that check the values
// it stores: every parameter of a drive given a value of its own on the
// simulator, and the first parameter the record holds otherwise.
#pragma once

#include <QtTest>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "link/PortMap.h"
#include "link/Tab1Core.h"
#include "link/ui/MSComm.h"

// One master on COM1, which leads to the simulator's terminal at baud.
struct Rig {
    explicit Rig(const std::string& path, int baud = 115200)
    {
        map.Set(1, path);
        comm = std::make_unique<CMSComm>(nullptr, &map);
        host.frame.m_CommSet.strBaud = std::to_string(baud);
        core = std::make_unique<Tab1Core>(*comm, host.frame.m_CommSet);
        core->SetHost(&host);
        core->OpenPort();
    }
    ~Rig()
    {
        core->ClosePort();
    }

    // Ticks every 50 ms until pred holds; the ticks taken, or -1.
    int RunUntil(const std::function<bool()>& pred, int maxTicks)
    {
        for (int k = 0; k < maxTicks; ++k) {
            if (pred())
                return k;
            core->OnTimer(1);
            QTest::qWait(Tab1Core::kTickMs);
            // On a loaded machine the simulator may not have been scheduled
            // within the 50 ms. Unless a test is about late or missing
            // replies, the next tick waits for the reply the line owes (a
            // second at most; the simulator writes a reply at once, and an
            // exception reply is 5 bytes): outcomes and tick counts are then
            // the master's own, not the machine's load.
            if (bPromptLine && core->m_bWaiting == 1)
                (void)QTest::qWaitFor(
                    [this] { return core->m_bWaiting == 0 || comm->GetInBufferCount() >= Tab1Core::kExceptionLen; },
                    1000);
        }
        return pred() ? maxTicks : -1;
    }
    void Run(int ticks)
    {
        RunUntil([] { return false; }, ticks);
    }

    // Lists a drive as the user does; a new one is also polled for its
    // control block and uploaded.
    CStandInfo& Add(const std::string& name, int address, int identity, bool newDrive)
    {
        host.frame.AddInverter(name);
        CStandInfo& d = *host.frame.m_pInverter[host.frame.m_nInverterCount - 1];
        d.m_nAddress = address;
        d.m_nIdent[5] = static_cast<int16_t>(identity);
        d.m_nWindowLength = 0;
        if (newDrive) {
            d.m_bReqControlBlock = 1;
            d.m_bReqUpload = 1;
        }
        return d;
    }

    bool bPromptLine = true;
    PortMap map;
    RecordingHost host;
    std::unique_ptr<CMSComm> comm;
    std::unique_ptr<Tab1Core> core;
};

// The words of a drive's parameters, by group and index.
using ParamWords = std::vector<std::vector<int>>;

// Gives every parameter of the drive of this identity at address a value of
// its own on the simulator (group x 100 + index + 1); the values set, or
// none when the simulator refused a group.
inline ParamWords GiveEveryParamItsOwnValue(SimProcess& sim, int address, int identity)
{
    CStandInfo shape;  // for the series' group sizes
    shape.m_nIdent[5] = static_cast<int16_t>(identity);
    ParamWords want;
    for (int g = 0; g < shape.GetGroupCount(); ++g) {
        std::string cmd = "set " + std::to_string(address) + " " + std::to_string(g << 8);
        std::vector<int> words;
        for (int i = 0; i < shape.GetGroupSize(g); ++i) {
            words.push_back(g * 100 + i + 1);
            cmd += " " + std::to_string(words.back());
        }
        if (sim.Command(cmd) != "ok")
            return {};
        want.push_back(words);
    }
    return want;
}

// Marks every parameter of the record unread, so that each one read is told
// from the ones still awaited.
inline void MarkEveryParamUnread(CStandInfo& d)
{
    for (int g = 0; g < d.GetGroupCount(); ++g)
        for (int i = 0; i < d.GetGroupSize(g); ++i)
            d.m_bParamUnread[d.GetFlatIndex(g, i)] = 1;
}

// The code of the first parameter marked read whose value differs from
// want, or "" when every one read holds its word.
inline std::string FirstStoredWrong(const CStandInfo& d, const ParamWords& want)
{
    for (int g = 0; g < d.GetGroupCount(); ++g)
        for (int i = 0; i < d.GetGroupSize(g); ++i)
            if (d.m_bParamUnread[d.GetFlatIndex(g, i)] == 0 &&
                (d.GetParam(g, i) & 0xFFFF) != want[static_cast<size_t>(g)][static_cast<size_t>(i)])
                return d.GetParamCode(g, i);
    return "";
}
