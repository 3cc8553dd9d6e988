// drivesim's line on a pseudo-terminal: requests written to the terminal's
// slave side are cut into frames (complete by function code and length with a
// good CRC, else after a silence of 3.5 characters), handed to the line
// model, and the reply pieces written back at their times, paced at the line
// rate when asked.
#pragma once

#include "drivesim/ControlChannel.h"
#include "drivesim/Options.h"

#include <csignal>
#include <map>
#include <string>

namespace drivesim {

class PtyLine {
public:
    PtyLine(Line& line, const Options& opt);
    ~PtyLine();

    // Opens the terminal pair and the link; false with the reason on stderr.
    bool Open();
    // The slave side's path, which masters open.
    const std::string& SlavePath() const { return m_slavePath; }

    // Serves the line and the control channel until stop is raised.
    void Run(ControlChannel& control, const volatile std::sig_atomic_t& stop);

private:
    double WaitMs(double now) const;
    void Read(double now);
    void CutFrames(double now);
    void HandleFrame(const std::uint8_t* data, std::size_t len, double now);
    void Write(double now);

    Line& m_line;
    const Options& m_opt;
    int m_master = -1;
    int m_slave = -1;
    std::string m_slavePath;
    bool m_linked = false;

    double m_charMs = 0;
    double m_silenceMs = 0;
    Bytes m_rx;
    double m_lastRx = 0;
    std::multimap<double, Bytes> m_schedule;  // bytes due at a time
    std::string m_out;                        // due bytes not yet taken by the terminal
};

}  // namespace drivesim
