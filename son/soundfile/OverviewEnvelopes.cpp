#include "OverviewEnvelopes.h"

#include "EnvelopeScan.h"
#include "FrameStream.h"
#include "SoundFileTexts.h"

#include <cmath>

namespace {

// Bytes read at a time: large enough for few reads, small enough to stay in
// the processor's cache between the read and the scan.
constexpr int64_t kReadBytes = int64_t{1} << 21;

// The frames of each of count blocks. Normally block j is frames
// [j L, (j + 1) L); with fewer frames than blocks each block shows one
// frame, spread evenly.
class BlockPlan {
public:
    BlockPlan(int64_t count, int64_t frames, int64_t len) : m_count(count), m_frames(frames), m_len(len) {}

    int64_t count() const { return m_count; }
    int64_t start(int64_t j) const { return m_frames > 0 ? j * m_frames : j * m_len / m_count; }
    int64_t size() const { return m_frames > 0 ? m_frames : (m_len > 0 ? 1 : 0); }

private:
    int64_t m_count;
    int64_t m_frames;
    int64_t m_len;
};

// Shows format with the percentage of blocks done whenever it grows.
class Progress {
public:
    Progress(const SfProgressText &show, const char *format, int64_t count)
        : m_show(show), m_format(format), m_count(count)
    {
    }

    void before(int64_t j)
    {
        const int percent = static_cast<int>(100 * j / m_count);
        if (percent > m_shown && m_show) {
            m_shown = percent;
            m_show(QString::asprintf(m_format, percent));
        }
    }

private:
    const SfProgressText &m_show;
    const char *m_format;
    int64_t m_count;
    int m_shown = 0;
};

// Runs pass(codec, stream) with the record's sample codec and a stream over
// its frames.
template <typename Pass>
EnvelopeOutcome runPass(const SfRecord &rec, Pass &&pass)
{
    if (rec.nch < 1 || rec.bpf < int64_t{rec.nch} * rec.bps)
        return EnvelopeOutcome::Unsupported;
    FrameStream stream(rec.fd, rec.ofs, rec.bpf, kReadBytes);
    EnvelopeOutcome outcome = EnvelopeOutcome::NoMemory;
    const bool known = sfcodec::withCodec(rec.bps, rec.fmt, [&](auto codec) {
        if (!stream.valid())
            return;
        pass(codec, stream);
        outcome = EnvelopeOutcome::Done;
    });
    return known ? outcome : EnvelopeOutcome::Unsupported;
}

// Runs statistic over each block in turn and hands store(j) the result.
template <typename Statistic, typename Store>
void scanBlocks(FrameStream &stream, const BlockPlan &plan, Progress &shown, Statistic &statistic, Store store)
{
    for (int64_t j = 0; j < plan.count(); ++j) {
        shown.before(j);
        statistic.reset();
        stream.visit(plan.start(j), plan.size(), [&](const unsigned char *p, int64_t n) { statistic.add(p, n); });
        store(j);
    }
}

} // namespace

EnvelopeOutcome computeWaveEnvelope(const SfRecord &rec, int points, float *values, const SfProgressText &progress)
{
    return runPass(rec, [&](auto codec, FrameStream &stream) {
        using Codec = decltype(codec);
        const int64_t len = std::max<int64_t>(rec.len, 0);
        const BlockPlan plan(points / 2, 2 * len / points, len);
        Progress shown(progress, soundfile_text::kPrepareWav, plan.count());
        envelope_scan::Extremes<Codec> extremes(rec.nch);
        scanBlocks(stream, plan, shown, extremes, [&](int64_t j) {
            for (int c = 0; c < rec.nch; ++c) {
                float *pair = values + int64_t{c} * points + 2 * j;
                const bool any = extremes.frames() > 0;
                const auto low = static_cast<float>(any ? extremes.low(c) : 0);
                const auto high = static_cast<float>(any ? extremes.high(c) : 0);
                pair[0] = Codec::bytes == 1 ? low : high;
                pair[1] = Codec::bytes == 1 ? high : low;
            }
        });
    });
}

EnvelopeOutcome computeRmsEnvelope(const SfRecord &rec, int points, float *values, const SfProgressText &progress)
{
    return runPass(rec, [&](auto codec, FrameStream &stream) {
        using Codec = decltype(codec);
        const int64_t len = std::max<int64_t>(rec.len, 0);
        const BlockPlan plan(points, len / points, len);
        Progress shown(progress, soundfile_text::kPrepareRms, plan.count());
        envelope_scan::SquareSums<Codec> sums(rec.nch);
        scanBlocks(stream, plan, shown, sums, [&](int64_t k) {
            for (int c = 0; c < rec.nch; ++c) {
                const long double s = sums.sum(c);
                values[int64_t{c} * points + k] =
                    s > 0 ? static_cast<float>(10.0L * std::log10(s / sums.frames())) : 0.0f;
            }
        });
    });
}
