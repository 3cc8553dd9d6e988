// COM1 .. COM8 are logical names; each maps to a device path. By default COMn
// is /dev/ttyUSB(n-1) (the first USB-RS485 adapter is COM1); the command line
// overrides single ports with `--com COMn=/path` or `--com=COMn=/path`.
#pragma once

#include <array>
#include <string>

class PortMap {
public:
    static constexpr int kPorts = 8;

    PortMap();

    // Device path of COMn (nPort 1..8); empty for any other number.
    const std::string& Path(int nPort) const;
    // Points COMn (1..8) at a device path; false for another number or an
    // empty path.
    bool Set(int nPort, const std::string& strPath);

    static std::string DefaultPath(int nPort);

    // Applies every `--com COMn=/path` and `--com=COMn=/path` of the command
    // line (argv[0] is skipped, other arguments are left alone). On a
    // malformed override nothing is changed, false is returned and strError
    // says what was wrong.
    bool ParseArgs(int argc, const char* const* argv, std::string& strError);

    // The map the program's serial controls use.
    static PortMap& Active();

private:
    std::array<std::string, kPorts> m_paths;
};

// Applies the command line's overrides to PortMap::Active(); false with the
// reason on a malformed one.
bool ApplyPortArgs(int argc, const char* const* argv, std::string& strError);
