/*
 * Holds the drives of one line by slave address, checks each request frame and routes it to its
 * drive, wraps the drive's reply PDU in address and CRC, and passes it through that drive's knobs
 * with the line's baud rate and its shared seed. Advance moves all drives' time on together.
 */
#include "drivesim/Line.h"

namespace drivesim {

Line::Line(const LineConfig& config) : m_config(config), m_nSeed(config.nSeed) {}

Drive* Line::AddDrive(DriveConfig config)
{
    if (config.nAddress < kFirstAddress || config.nAddress > kLastAddress || Find(config.nAddress) != nullptr)
        return nullptr;
    // The line's free area replaces the drive's own; strict mode is on when either side asks for
    // it.
    config.nFreeArea = m_config.nFreeArea;
    config.bStrictReadOnly = config.bStrictReadOnly || m_config.bStrictReadOnly;
    m_drives.push_back(std::make_unique<Drive>(config));
    return m_drives.back().get();
}

Drive* Line::Find(int address)
{
    for (auto& d : m_drives)
        if (d->Address() == address)
            return d.get();
    return nullptr;
}

Reply Line::HandleFrame(const std::uint8_t* frame, std::size_t len)
{
    ++m_counters.nFrames;
    if (!CrcOk(frame, len)) {
        ++m_counters.nBadFrames;
        return {};
    }
    if (frame[0] == 0) {
        ++m_counters.nBroadcasts;
        return {};
    }
    Drive* drive = Find(frame[0]);
    if (drive == nullptr) {
        ++m_counters.nNoDrive;
        return {};
    }
    Bytes reply{frame[0]};
    // Drops the address and the two CRC bytes; CrcOk has already ensured at least 4 bytes, so the
    // PDU holds at least one.
    const Bytes pdu = drive->Serve(frame + 1, len - 3);
    reply.insert(reply.end(), pdu.begin(), pdu.end());
    AppendCrc(reply);
    return drive->Knobs().Apply(reply, drive->Address(), m_config.nBaud, m_nSeed);
}

void Line::Advance(int ms)
{
    for (auto& d : m_drives)
        d->Advance(ms);
}

}  // namespace drivesim
