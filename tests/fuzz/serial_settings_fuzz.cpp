// The serial settings text: whatever the text, the parser either refuses it
// and leaves the settings alone, or gives settings inside their ranges whose
// own text reads back to the same settings.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "link/SerialControl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    SerialSettings s;
    s.nBaud = -1;
    if (!ParseSerialSettings(text, s)) {
        FUZZ_CHECK(s.nBaud == -1);
        return 0;
    }
    FUZZ_CHECK(s.nBaud > 0);
    FUZZ_CHECK(s.nDataBits >= 5 && s.nDataBits <= 8);
    FUZZ_CHECK(s.nStopBits == 1 || s.nStopBits == 2);
    const int bits = WireBitsPerChar(s);
    FUZZ_CHECK(bits == 11 || bits == 12);

    SerialSettings again;
    FUZZ_CHECK(ParseSerialSettings(FormatSerialSettings(s), again));
    FUZZ_CHECK(again.nBaud == s.nBaud && again.nDataBits == s.nDataBits &&
               again.nStopBits == s.nStopBits);
    return 0;
}
