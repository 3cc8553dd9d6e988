// The link's reply reception and judging: the fuzzer chooses the frames the
// master sends and the bytes the line brings back, split at any point and
// spread over any ticks, with the port closed and reopened at times. Whatever
// arrives, nothing is written past a buffer and a reply is accepted only when
// it is a whole, CRC-correct answer from the asked address with the asked
// function (or its exception) and the length the request asks for.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "link/Tab1Core.h"
#include "unit/link/FakeSerial.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Input {
public:
    Input(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool Empty() const { return m_pos >= m_size; }
    uint8_t Byte() { return Empty() ? 0 : m_data[m_pos++]; }
    Bytes Take(size_t n)
    {
        Bytes out;
        while (n-- > 0 && !Empty())
            out.push_back(m_data[m_pos++]);
        return out;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

void Build(Tab1Core& core, const Bytes& frame, int replyLen, int kind)
{
    std::memcpy(core.m_TxBuf, frame.data(), frame.size());
    core.m_nTxLen = static_cast<int>(frame.size());
    core.m_nReplyLen = replyLen;
    core.m_nReplyKind = kind;
    core.m_bSendPending = 1;
}

void BuildRead(Tab1Core& core, uint8_t addr, int count)
{
    Build(core, WithCrc({addr, 0x03, 0x32, 0x10, 0x00, static_cast<uint8_t>(count)}),
          2 * count + 5, REPLY_READ);
}

void BuildWrite(Tab1Core& core, uint8_t addr)
{
    Build(core, WithCrc({addr, 0x10, 0x32, 0x00, 0x00, 0x01, 0x02, 0x00, 0x1F}), 8, REPLY_WRITE);
}

bool CrcOk(const uint8_t* p, int n)
{
    if (n < 3)
        return false;
    const Bytes body(p, p + n - 2);
    const Bytes with = WithCrc(body);
    return with[static_cast<size_t>(n - 2)] == p[n - 2] && with[static_cast<size_t>(n - 1)] == p[n - 1];
}

// What an accepted reply must be, checked against the request it answers.
void CheckAccepted(const Tab1Core& core, const Bytes& request, int replyLen, int kind)
{
    const int n = core.m_nRxLen;
    FUZZ_CHECK(n > 0 && n <= Tab1Core::kRxBufSize);
    const uint8_t* r = core.m_RxBuf;
    FUZZ_CHECK(CrcOk(r, n));
    FUZZ_CHECK(r[0] == request[0]);
    if (r[1] == (request[1] | 0x80)) {
        FUZZ_CHECK(n == Tab1Core::kExceptionLen);
        return;
    }
    FUZZ_CHECK(r[1] == request[1]);
    FUZZ_CHECK(n == replyLen);
    if (kind == REPLY_READ)
        FUZZ_CHECK(r[2] == replyLen - 5);
    else
        FUZZ_CHECK(std::memcmp(r + 2, request.data() + 2, 4) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CommSetting set;
    FakeSerial port;
    Tab1Core core(port, set);
    core.OpenPort();
    Input in(data, size);

    Bytes request;
    int replyLen = 0;
    int kind = 0;
    for (int step = 0; step < 400 && !in.Empty(); ++step) {
        const bool idle = core.m_bSendPending == 0 && core.m_bWaiting == 0;
        switch (in.Byte() % 6) {
        case 0:  // the engine builds a read when the line is free
            if (idle) {
                const uint8_t addr = in.Byte();
                BuildRead(core, addr, 1 + in.Byte() % 11);
                request.assign(core.m_TxBuf, core.m_TxBuf + core.m_nTxLen);
                replyLen = core.m_nReplyLen;
                kind = REPLY_READ;
            }
            break;
        case 1:  // or a write
            if (idle) {
                BuildWrite(core, in.Byte());
                request.assign(core.m_TxBuf, core.m_TxBuf + core.m_nTxLen);
                replyLen = 8;
                kind = REPLY_WRITE;
            }
            break;
        case 2:  // bytes arrive between ticks
            port.Deliver(in.Take(in.Byte() % 48));
            break;
        case 3:  // the port goes away and comes back
            if (in.Byte() % 8 == 0) {
                core.ClosePort();
                core.OpenPort();
            }
            break;
        default:  // a tick
            port.nTick = step;
            core.OnTimer(1);
            break;
        }
        FUZZ_CHECK(core.m_nRxLen >= 0 && core.m_nRxLen <= Tab1Core::kRxBufSize);
        // The reply handler's turn: take an accepted reply when the line is free.
        if (core.m_bSendPending == 0 && core.m_bWaiting == 0 && core.m_bReplyOk == 1) {
            FUZZ_CHECK(!request.empty());
            CheckAccepted(core, request, replyLen, kind);
            core.m_bReplyOk = 0;
        }
    }
    return 0;
}
