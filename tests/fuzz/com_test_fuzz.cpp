// The serial test terminal's send text: the fuzzer types texts (raw bytes, or
// spelled from hexadecimal digits, blanks, commas and a few other
// characters), presses CRC and Send and clears the log, in any order. Checked
// against a plain reading of the grammar (pairs of characters between blanks
// or commas, a character left alone standing for "0" and itself):
//  - a text of up to 64 bytes that are all hexadecimal is parsed into exactly
//    those bytes; a text holding a pair that is not hexadecimal is refused as
//    NotHex, one of more than 64 bytes as TooLong (whichever comes first);
//    a refusal keeps the text as typed and empties the buffer; the same text
//    again changes nothing;
//  - the 64-byte buffer is never written past: the byte count stays within
//    0 .. 64 and the bytes sent are exactly the buffer's;
//  - CRC appends the CRC-16 low byte first when two bytes fit, and rewrites
//    the text so that it reads back as the same bytes; without room it is
//    refused and changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "link/ComTestCore.h"
#include "link/Tab1Core.h"
#include "unit/link/FakeSerial.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr char kAlphabet[] = "0123456789abcdefABCDEF ,,  gxZ-\t";

struct Reading {
    SendTextResult result = SendTextResult::Parsed;
    Bytes bytes;
};

int Hex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The grammar, read plainly: words between separators, each cut into pairs
// from its start, a last character alone standing for "0" and itself.
Reading Read(const std::string& text)
{
    Reading r;
    std::vector<std::string> items;
    std::string word;
    auto flush = [&] {
        for (size_t i = 0; i < word.size(); i += 2)
            items.push_back(word.substr(i, 2));
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == ',')
            flush();
        else
            word.push_back(c);
    }
    flush();
    for (const std::string& item : items) {
        const int hi = item.size() == 2 ? Hex(item[0]) : 0;
        const int lo = Hex(item.back());
        if (hi < 0 || lo < 0) {
            r.result = SendTextResult::NotHex;
            r.bytes.clear();
            return r;
        }
        if (r.bytes.size() == ComTestCore::kSendBufSize) {
            r.result = SendTextResult::TooLong;
            r.bytes.clear();
            return r;
        }
        r.bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return r;
}

Bytes Buffer(const ComTestCore& core)
{
    FUZZ_CHECK(core.m_nSendLen >= 0 && core.m_nSendLen <= ComTestCore::kSendBufSize);
    return Bytes(core.m_SendBuf, core.m_SendBuf + core.m_nSendLen);
}

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    uint8_t Byte() { return Empty() ? 0 : m_data[m_pos++]; }
    std::string Text()
    {
        const uint8_t head = Byte();
        const size_t n = head & 0x7F;
        std::string s;
        for (size_t i = 0; i < n && !Empty(); ++i) {
            const uint8_t b = Byte();
            s.push_back((head & 0x80) ? static_cast<char>(b) : kAlphabet[b % (sizeof kAlphabet - 1)]);
        }
        // Now and then a long text: the last one repeated.
        if (Byte() % 8 == 0)
            s += s + s;
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FakeSerial port;
    ComTestCore core(port);
    core.OpenPort();
    Input in(data, size);
    for (int step = 0; step < 200 && !in.Empty(); ++step) {
        switch (in.Byte() % 5) {
        case 0:
        case 1: {
            const std::string text = in.Text();
            const std::string before = core.m_strSend;
            const Bytes kept = Buffer(core);
            const SendTextResult result = core.ParseSendText(text);
            FUZZ_CHECK(core.m_strSend == text);
            if (text == before) {
                FUZZ_CHECK(result == SendTextResult::Unchanged);
                FUZZ_CHECK(Buffer(core) == kept);
                break;
            }
            const Reading expected = Read(text);
            FUZZ_CHECK(result == expected.result);
            FUZZ_CHECK(Buffer(core) == expected.bytes);
            break;
        }
        case 2: {
            const Bytes before = Buffer(core);
            const std::string text = core.m_strSend;
            const CrcResult result = core.OnCrc();
            if (before.empty()) {
                FUZZ_CHECK(result == CrcResult::Nothing && Buffer(core).empty());
            } else if (before.size() + 2 > ComTestCore::kSendBufSize) {
                FUZZ_CHECK(result == CrcResult::NoRoom);
                FUZZ_CHECK(Buffer(core) == before && core.m_strSend == text);
            } else {
                FUZZ_CHECK(result == CrcResult::Appended);
                const uint16_t crc = Tab1Core::Crc16(before.data(), static_cast<int>(before.size()));
                Bytes with = before;
                with.push_back(static_cast<uint8_t>(crc & 0xFF));
                with.push_back(static_cast<uint8_t>(crc >> 8));
                FUZZ_CHECK(Buffer(core) == with);
                const Reading back = Read(core.m_strSend);
                FUZZ_CHECK(back.result == SendTextResult::Parsed && back.bytes == with);
                FUZZ_CHECK(core.ParseSendText(core.m_strSend) == SendTextResult::Unchanged);
            }
            break;
        }
        case 3: {
            const Bytes before = Buffer(core);
            const size_t writes = port.writes.size();
            const SendResult result = core.OnSend();
            if (result == SendResult::Sent) {
                FUZZ_CHECK(port.writes.size() == writes + 1 && port.writes.back().bytes == before);
            } else {
                FUZZ_CHECK(port.writes.size() == writes);
            }
            FUZZ_CHECK(result != SendResult::Nothing || before.empty());
            break;
        }
        default:
            core.OnClear();
            break;
        }
    }
    return 0;
}
