// What a line that loses replies costs the upload of a newly found drive,
// against the same line with the line arbiter off (the whole line held after
// a time-out, as the master did before each slave had its books). A lost
// reply is the most common fault on a real line; losing one must cost no
// more than the whole-line hold did. Over many seeds a rate, the loss drawn
// for each request: the median upload takes at most 1.1 times as long as
// with the whole line held, at most one seed in ten over 1.5 times, and
// every upload finishes.
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <random>

#include "MasterChecks.h"

using namespace mastertest;

namespace {

constexpr int kAddr = 1;
constexpr int kTickLimit = 20000;  // 1000 s: far past any upload that still moves

struct LossCase {
    uint16_t nIdentity;
    int nBaud;
    bool bPaced;
    int nLossPercent;  // of the replies, drawn for each request
};

void PrintTo(const LossCase& c, std::ostream* os)
{
    *os << (c.nIdentity == kQM25 ? "QM25" : c.nIdentity == kQM250 ? "QM250" : "QM") << "_" << c.nBaud
        << (c.bPaced ? "Paced" : "") << "_Lose" << c.nLossPercent << "Percent";
}

// Ticks from listing one drive as newly found until its parameters are
// loaded, with the line arbiter on or off; -1 when not within kTickLimit. The
// seed draws, for each request in turn, whether its reply is lost: the drive
// takes the request, but its reply never comes.
int UploadTicks(const LossCase& c, unsigned seed, bool bArbiter)
{
    Master m(drivesim::LineConfig{c.nBaud});
    m.port.bPaced = c.bPaced;
    m.core.SetArbiterOn(bArbiter);
    drivesim::Drive* sim = m.AddSimDrive(kAddr, c.nIdentity);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    m.port.onRequest = [&](const Bytes&) {
        if (percent(rng) < c.nLossPercent)
            sim->Knobs().Add({drivesim::KnobKind::Silence, 0, 0, 1});
    };
    CStandInfo& d = m.AddListed("drive", kAddr, c.nIdentity, true);
    const int listed = m.nTick;
    if (!m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, kTickLimit))
        return -1;
    return m.nTick - listed;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

class LossyLine : public ::testing::TestWithParam<LossCase> {};

TEST_P(LossyLine, UploadCostsNoMoreThanTheWholeLineHeld)
{
    const LossCase& c = GetParam();
    const unsigned seeds = Sanitized() ? 4 : 20;
    std::vector<double> ratios;
    double worst = 0;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        const int with = UploadTicks(c, seed, true);
        const int without = UploadTicks(c, seed, false);
        ASSERT_GE(without, 0) << "not loaded with the whole line held";
        EXPECT_GE(with, 0) << "not loaded with the arbiter on";
        // An upload that never finished is worse than any that did.
        ratios.push_back(with < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(with) / without);
        worst = std::max(worst, ratios.back());
    }
    const long over = std::count_if(ratios.begin(), ratios.end(), [](double r) { return r > 1.5; });
    const double median = Median(ratios);
    std::ostringstream name;
    PrintTo(c, &name);
    std::printf("%s: median %.2f, worst %.2f, %ld of %u seeds over 1.5 times the whole line held\n",
                name.str().c_str(), median, worst, over, seeds);
    EXPECT_LE(median, 1.1);
    EXPECT_LE(over, static_cast<long>(seeds / 10)) << "seeds over 1.5 times";
}

namespace {

std::vector<LossCase> LossCases()
{
    std::vector<LossCase> out;
    const LossCase lines[] = {{kQM25, 9600, true, 0}, {kQM250, 9600, true, 0}, {kQM25, 115200, false, 0}};
    for (const LossCase& line : lines)
        for (int loss : {1, 2, 5}) {
            LossCase c = line;
            c.nLossPercent = loss;
            out.push_back(c);
        }
    return out;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Lossy, LossyLine, ::testing::ValuesIn(LossCases()), [](const auto& p) {
    std::ostringstream os;
    PrintTo(p.param, &os);
    return os.str();
});

// ---------------------------------------------------------------------------
// Blocks that hold the same words (a QM25's unused presets read all zero) on
// a line that loses replies: a block whose reply repeats another block's
// answer waits for its window, and a lost reply is no reason to doubt it. So
// each such block is read at most once more for every reply lost near it
// (within the time a reply stays tied to its request, before or after).

namespace {

struct ZeroBlockRun {
    std::map<int, std::vector<int>> reads;  // by register: the ticks the block was read at
    std::vector<int> lost;                  // the ticks of requests whose reply was lost
};

ZeroBlockRun UploadWithZeroBlocks(unsigned seed, int lossPercent, const std::vector<int>& blocks)
{
    ZeroBlockRun run;
    Master m(drivesim::LineConfig{9600});
    m.port.bPaced = true;
    drivesim::Drive* sim = m.AddSimDrive(kAddr, kQM25);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    m.port.onRequest = [&](const Bytes& req) {
        if (Func(req) == 0x03 && std::find(blocks.begin(), blocks.end(), Reg(req)) != blocks.end())
            run.reads[Reg(req)].push_back(m.nTick);
        if (percent(rng) < lossPercent) {
            sim->Knobs().Add({drivesim::KnobKind::Silence, 0, 0, 1});
            run.lost.push_back(m.nTick);
        }
    };
    CStandInfo& d = m.AddListed("drive", kAddr, kQM25, true);
    EXPECT_TRUE(m.TickUntil([&] { return d.m_bParamsLoaded == 1; }, kTickLimit));
    ExpectParamsEqualSim(d, *sim);
    return run;
}

// The registers of the QM25's parameter blocks of 32 that hold only zeros.
std::vector<int> ZeroBlocks()
{
    Master m;
    drivesim::Drive* sim = m.AddSimDrive(kAddr, kQM25);
    CStandInfo shape;
    shape.m_nIdent[5] = static_cast<int16_t>(kQM25);
    std::vector<int> out;
    for (int g = 0; g < shape.GetGroupCount(); ++g)
        for (int i = 0; i + 32 <= shape.GetGroupSize(g); i += 32) {
            bool zero = true;
            for (int k = 0; k < 32 && zero; ++k) {
                uint16_t w = 1;
                zero = sim->Peek(static_cast<uint16_t>((g << 8) | (i + k)), w) && w == 0;
            }
            if (zero)
                out.push_back((g << 8) | i);
        }
    return out;
}

}  // namespace

TEST(LossyLine, BlocksOfEqualWordsAreReadAtMostOnceMoreForEachReplyLostNearThem)
{
    const std::vector<int> blocks = ZeroBlocks();
    ASSERT_GE(blocks.size(), 2u) << "the set has blocks that hold the same words";
    const ZeroBlockRun clean = UploadWithZeroBlocks(1, 0, blocks);
    for (int reg : blocks)
        EXPECT_EQ(clean.reads.at(reg).size(), 1u) << "on a clean line, once: " << reg;
    const unsigned seeds = Sanitized() ? 4 : 20;
    int extra = 0;
    for (unsigned seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE(seed);
        const ZeroBlockRun run = UploadWithZeroBlocks(seed, 5, blocks);
        for (const auto& [reg, ticks] : run.reads) {
            int near = 0;
            for (int lost : run.lost)
                near += std::any_of(ticks.begin(), ticks.end(), [lost](int t) {
                    return std::abs(t - lost) <= line_bounds::kLateCapTicks;
                });
            EXPECT_LE(static_cast<int>(ticks.size()), 1 + near) << "block " << reg;
            extra += static_cast<int>(ticks.size()) - 1;
        }
    }
    std::printf("blocks of equal words over %u seeds losing 5 %%: %d reads beyond the first\n", seeds, extra);
}
