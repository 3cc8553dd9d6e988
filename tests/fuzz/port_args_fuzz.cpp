// The --com arguments: the input is split at NUL bytes into a command line.
// A refused command line changes no port and says why; an accepted one
// leaves every COMn with a non-empty device path.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "link/PortMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> args{"kestrav"};
    std::string cur;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(static_cast<char>(data[i]));
        }
    }
    args.push_back(cur);
    std::vector<const char*> argv;
    for (const std::string& a : args)
        argv.push_back(a.c_str());

    PortMap map;
    const PortMap before = map;
    std::string error;
    const bool ok = map.ParseArgs(static_cast<int>(argv.size()), argv.data(), error);
    for (int n = 1; n <= PortMap::kPorts; ++n) {
        if (ok)
            FUZZ_CHECK(!map.Path(n).empty());
        else
            FUZZ_CHECK(map.Path(n) == before.Path(n));
    }
    FUZZ_CHECK(ok || !error.empty());
    FUZZ_CHECK(map.Path(0).empty() && map.Path(PortMap::kPorts + 1).empty());
    return 0;
}
