/*
 * Keeps the table that maps COM1 to COM8 onto device paths, filled with the defaults at
 * construction, and applies command-line overrides to it. ParseOverride checks one "COMn=/path"
 * text; ParseArgs walks argv, takes either the separate or the joined form of the option, and
 * applies the overrides to a copy so that a malformed one leaves the map as it was. Active holds
 * one map for the whole program, and ApplyPortArgs updates it.
 */
#include "link/PortMap.h"

#include <string_view>

namespace {

// Path returns a reference, so the empty answer for an out-of-range number needs a string that
// outlives every caller.
const std::string kNoPath;

// "COMn=/path" -> n and path; false when malformed.
bool ParseOverride(std::string_view text, int& nPort, std::string& strPath, std::string& strError)
{
    const std::string shown = "\"" + std::string(text) + "\"";
    size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
        strError = "--com expects COMn=device, got " + shown;
        return false;
    }
    std::string_view name = text.substr(0, eq);
    std::string_view path = text.substr(eq + 1);
    // Only an upper- or lower-case "COM" prefix and one digit 1 to 8 pass: "Com1", "COM9" and
    // "COM10" are refused.
    if (name.size() != 4 || (name.substr(0, 3) != "COM" && name.substr(0, 3) != "com") || name[3] < '1' ||
        name[3] > '8') {
        strError = "--com names COM1 to COM8, got " + shown;
        return false;
    }
    if (path.empty()) {
        strError = "--com needs a device path after the '=', got " + shown;
        return false;
    }
    nPort = name[3] - '0';
    strPath = std::string(path);
    return true;
}

}  // namespace

PortMap::PortMap()
{
    for (int n = 1; n <= kPorts; ++n)
        m_paths[static_cast<size_t>(n - 1)] = DefaultPath(n);
}

const std::string& PortMap::Path(int nPort) const
{
    if (nPort < 1 || nPort > kPorts)
        return kNoPath;
    return m_paths[static_cast<size_t>(nPort - 1)];
}

bool PortMap::Set(int nPort, const std::string& strPath)
{
    if (nPort < 1 || nPort > kPorts || strPath.empty())
        return false;
    m_paths[static_cast<size_t>(nPort - 1)] = strPath;
    return true;
}

std::string PortMap::DefaultPath(int nPort)
{
    if (nPort < 1 || nPort > kPorts)
        return {};
    // One character is enough for ports 1 to 8: port 3 gives "/dev/ttyUSB2".
    return "/dev/ttyUSB" + std::string(1, static_cast<char>('0' + nPort - 1));
}

bool PortMap::ParseArgs(int argc, const char* const* argv, std::string& strError)
{
    // Every override goes to the copy first; it is written back only after all of them parsed, so
    // an error changes nothing.
    PortMap result = *this;
    for (int i = 1; i < argc; ++i) {
        if (argv[i] == nullptr)
            break;
        std::string_view arg(argv[i]);
        std::string_view value;
        if (arg == "--com") {
            if (i + 1 >= argc || argv[i + 1] == nullptr) {
                strError = "--com expects COMn=device after it";
                return false;
            }
            value = argv[++i];
        } else if (arg.substr(0, 6) == "--com=") {
            value = arg.substr(6);
        } else {
            continue;
        }
        int nPort = 0;
        std::string strPath;
        if (!ParseOverride(value, nPort, strPath, strError))
            return false;
        // Set cannot refuse here, since ParseOverride has checked the port and the path; a later
        // override of the same port wins.
        result.Set(nPort, strPath);
    }
    *this = result;
    return true;
}

PortMap& PortMap::Active()
{
    static PortMap map;
    return map;
}

bool ApplyPortArgs(int argc, const char* const* argv, std::string& strError)
{
    return PortMap::Active().ParseArgs(argc, argv, strError);
}
