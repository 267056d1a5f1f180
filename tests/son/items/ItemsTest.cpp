// Analysis items made from sound files and from other analyses.
#include "CSfFft.h"
#include "CSfHead.h"
#include "CSfParam.h"
#include "CSfSon.h"
#include "CSfWav.h"
#include "ConfigHome.h"

#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

namespace {

enum class Kind { Son, Fft, Wav };

// Lets one table of cases cover the three classes. A waveform takes no settings, so store is
// unused for it.
std::unique_ptr<CSfBase> makeItem(Kind kind, CSfBase &parent, const CSfParam &store)
{
    switch (kind) {
    case Kind::Son: return std::make_unique<CSfSon>(parent, store);
    case Kind::Fft: return std::make_unique<CSfFft>(parent, store);
    case Kind::Wav: return std::make_unique<CSfWav>(parent);
    }
    return nullptr;
}

// An opened sound file at rate sr whose head-bar selection is the region.
std::unique_ptr<CSfHead> soundFile(int sr, std::int32_t start, std::int32_t end, std::int32_t channel)
{
    auto head = std::make_unique<CSfHead>();
    // The defaults come first so that they cannot replace the rate and region set below. Start and
    // end count frames: 66150 at 44100 Hz is 1.5 s.
    head->applyDefaults();
    head->record().sr = sr;
    head->record().task.start = start;
    head->record().task.end = end;
    head->record().task.channel = channel;
    return head;
}

// The fourteen words of a task region, so that a comparison shows which differ.
std::array<std::uint32_t, 14> words(const SfTask &task)
{
    // The copy takes sizeof task bytes, so SfTask must not outgrow these 56 bytes. Float fields
    // turn into their bit patterns, which makes the comparison exact.
    std::array<std::uint32_t, 14> out;
    std::memcpy(out.data(), &task, sizeof task);
    return out;
}

// A task region whose every word is a marker, to see what GetTask leaves alone.
SfTask markedTask()
{
    SfTask task;
    std::memset(static_cast<void *>(&task), 0x5A, sizeof task);
    return task;
}

class Items : public ConfigHome {
protected:
    void SetUp() override
    {
        ConfigHome::SetUp();
        // The store reads the profile when it is constructed, so it can only be made once the base
        // class has set up the settings folder. That is why it is held by pointer instead of being
        // a plain member.
        m_param = std::make_unique<CSfParam>();
    }
    // The defaults: sonagram Lfft 1024, spectrum Lfft 2048, axes 17 and 18.
    CSfParam &store() { return *m_param; }

private:
    std::unique_ptr<CSfParam> m_param;
};

} // namespace

TEST_F(Items, LabelsNameChannelRegionAndFftLength)
{
    // Times are the region's frames divided by the file's rate: 3969000 / 44100 is 90 s, shown as
    // 1m30s, and 158760000 / 44100 is 3600 s, shown as 1h0m. Zero is written 0m, and a region
    // whose start equals its end gives one time instead of two. The last number is the item's own
    // Lfft, 1024 for sonagrams and 2048 for spectra; waveforms have none.
    const struct {
        Kind kind;
        int sr;
        std::int32_t start, end, channel;
        const char *label;
    } cases[] = {
        {Kind::Fft, 44100, 66150, 66150, 0, "FFT: 0, 1.5s 2048"}, // a single frame: one time
        {Kind::Fft, 44100, 0, 88200, 1, "FFT: 1, 0m_2s 2048"},
        {Kind::Son, 44100, 0, 44100, 1, "SON: 1, 0m_1s 1024"},
        {Kind::Son, 8000, 16000, 20000, 0, "SON: 0, 2s_2.5s 1024"},
        {Kind::Wav, 44100, 22050, 3969000, 0, "WAV: 0, 0.5s_1m30s"},
        {Kind::Wav, 44100, 0, 158760000, 3, "WAV: 3, 0m_1h0m"},
    };
    for (const auto &c : cases) {
        const auto head = soundFile(c.sr, c.start, c.end, c.channel);
        EXPECT_EQ(makeItem(c.kind, *head, store())->label().toStdString(), c.label);
    }
}

TEST_F(Items, AnItemFromAParentWithoutSoundFileShowsZeroTimes)
{
    // A plain base object has no sound file above it, hence no rate to divide by. The label must
    // still come out with zeros, and GetHead() must give null.
    CSfBase bare;
    const CSfWav item(bare);
    EXPECT_EQ(item.label().toStdString(), "WAV: 0, 0m_0m");
    EXPECT_EQ(const_cast<CSfWav &>(item).GetHead(), nullptr);
}

TEST_F(Items, ItemsKeepTheSettingsOfTheirCreation)
{
    const auto head = soundFile(44100, 1000, 5000, 1);
    const CSfSon son(*head, store());
    const CSfFft fft(*head, store());
    // These are copies, not references, so they still hold the original values when the store is
    // changed below.
    const SfSpecParams sonBefore = son.params();
    const SfSpecParams fftBefore = fft.params();
    const QString sonLabel = son.label();
    const QString fftLabel = fft.label();
    EXPECT_EQ(sonBefore.Lfft, 1024);
    EXPECT_EQ(fftBefore.Lfft, 2048);

    store().sonagramRecord().Lfft = 256;
    store().sonagramRecord().Fmax = 3000;
    store().spectrumRecord().Lfft = 512;
    store().spectrumRecord().CepFreq = 900;
    store().spectrumDisplay() = {0x2, 0x1, 1};

    // Compares the whole record, including buffer pointers and view values, so a change anywhere
    // in it is noticed and not just in the fields altered above.
    EXPECT_EQ(std::memcmp(&son.params(), &sonBefore, sizeof sonBefore), 0);
    EXPECT_EQ(std::memcmp(&fft.params(), &fftBefore, sizeof fftBefore), 0);
    EXPECT_EQ(fft.display().XScale, 17u);
    EXPECT_EQ(fft.display().YScale, 18u);
    EXPECT_EQ(fft.display().Method, 0);
    EXPECT_EQ(son.label(), sonLabel);
    EXPECT_EQ(fft.label(), fftLabel);
}

TEST_F(Items, ConstructionTakesTheParentsRegion)
{
    const auto head = soundFile(44100, 1000, 5000, 1);
    const CSfSon son(*head, store());
    const CSfFft fft(*head, store());
    CSfWav wav(*head);

    // The three classes share this part of the construction, so they are checked through their
    // common base. The region is copied into span() and the parent's full task is kept word for
    // word in parentTask().
    for (const CSfAnalysisItem *item : std::initializer_list<const CSfAnalysisItem *>{&son, &fft, &wav}) {
        EXPECT_EQ(const_cast<CSfAnalysisItem *>(item)->GetHead(), head.get());
        EXPECT_EQ(item->parent(), head.get());
        EXPECT_EQ(item->span().start, 1000u);
        EXPECT_EQ(item->span().end, 5000u);
        EXPECT_EQ(item->span().channel, 1u);
        EXPECT_EQ(words(item->parentTask()), words(head->record().task));
        EXPECT_EQ(item->window(), nullptr);
    }
    // End minus start: 5000 - 1000.
    EXPECT_EQ(son.span().length, 4000u);
    EXPECT_EQ(wav.span().length, 4000u);
    EXPECT_EQ(fft.span().length, 0u); // spectra leave it unset

    // The block starts collapsed at the region's start.
    for (const SfSpecParams *r : {&son.params(), &fft.params()}) {
        EXPECT_EQ(r->startFrame, 1000u);
        EXPECT_EQ(r->endFrame, 1000u);
        EXPECT_EQ(r->channel, 1u);
    }
    EXPECT_EQ(fft.params().ownsBuffers, 1);
    EXPECT_EQ(fft.params().spectrum, nullptr);
    EXPECT_EQ(son.rms().minimum, -1.0f);
    EXPECT_EQ(son.rms().maximum, 1.0f);
    EXPECT_EQ(son.rms().values, nullptr);
    EXPECT_EQ(son.rms().count, 0);
    EXPECT_EQ(wav.display().data, nullptr);
    EXPECT_EQ(wav.display().count, 0);
    EXPECT_EQ(son.GetType(), 2);
    EXPECT_EQ(fft.GetType(), 3);
    EXPECT_EQ(wav.GetType(), 5);
}

// The parent is the node an item hangs below: a sonagram from another
// analysis hangs below the sound file and must not keep that analysis,
// which may be deleted before it.
TEST_F(Items, ASonagramsParentIsItsSoundFileOtherItemsKeepTheirSource)
{
    // The sound file is declared first and so destroyed last, after the items that point to it.
    const auto head = soundFile(44100, 1000, 5000, 1);
    const auto wave = std::make_unique<CSfWav>(*head);
    const auto spectrum = std::make_unique<CSfFft>(*head, store());
    // The casts give both pointers one type, which the braced list needs. Each source is itself an
    // analysis below head, so the sonagram has to climb one level while the other two stay at the
    // source.
    for (CSfBase *source : {static_cast<CSfBase *>(wave.get()), static_cast<CSfBase *>(spectrum.get())}) {
        const CSfSon son(*source, store());
        const CSfFft fft(*source, store());
        const CSfWav wav(*source);
        EXPECT_EQ(son.parent(), head.get());
        EXPECT_EQ(fft.parent(), source);
        EXPECT_EQ(wav.parent(), source);
    }
    // Without a sound file it keeps its source.
    CSfBase bare;
    EXPECT_EQ(CSfSon(bare, store()).parent(), &bare);
}

TEST_F(Items, GetTaskReportsWhatEachClassKeeps)
{
    const auto head = soundFile(44100, 1000, 5000, 1);
    head->record().task.left = 30;
    head->record().task.right = 90;
    head->record().task.playCursor = 60;
    head->record().task.flags = 0x80;

    // GetTask() is handed a region filled with markers. A field the class does not report must
    // come back as 0x5A5A5A5A, so an unwanted write fails the comparison just like a missing one.
    const SfTask marked = markedTask();
    // Builds an expected region from the markers plus the fields the class is meant to write.
    auto expect = [&](std::function<void(SfTask &)> written) {
        SfTask task = marked;
        written(task);
        return task;
    };
    // What a view would have left in each item.
    CSfSon son(*head, store());
    // The values differ from the region 1000 to 5000 taken at construction, which proves that
    // GetTask() reads the current record and not the parent's task.
    son.params().startFrame = 1200, son.params().endFrame = 3400, son.params().channel = 0;
    son.params().selFlags = 0x11;
    son.params().selLowFreq = 300; // not a spectrum: never reported
    CSfFft fft(*head, store());
    fft.params().startFrame = 1500, fft.params().endFrame = 4500, fft.params().selFlags = 0x400;
    fft.params().selLowFreq = 300, fft.params().selHighFreq = 900;
    fft.params().selLowLevel = 20.4f, fft.params().selHighLevel = 55.9f;
    CSfWav wav(*head);
    wav.task().start = 2000, wav.task().end = 2500, wav.task().channel = 0, wav.task().flags = 0x101;
    CSfBase base;

    const struct {
        const char *name;
        const CSfBase &item;
        SfTask expected;
    } cases[] = {
        {"base", base, marked},
        {"sound file", *head, expect([](SfTask &t) {
             // The play cursor set to 60 above is not reported, so its marker stays, and flags
             // come back as 0 although the record holds 0x80.
             t.start = 1000, t.end = 5000, t.channel = 1, t.left = 30, t.right = 90, t.flags = 0;
         })},
        {"sonagram", son, expect([](SfTask &t) { t.start = 1200, t.end = 3400, t.channel = 0, t.flags = 0x11; })},
        {"spectrum", fft, expect([](SfTask &t) {
             // The channel was not changed above, so it is still the 1 taken from the sound file.
             // Spectra also report the selected band, with its levels left as unrounded floats.
             t.start = 1500, t.end = 4500, t.channel = 1, t.flags = 0x400;
             t.bandLow = 300, t.bandHigh = 900, t.bandLowLevel = 20.4f, t.bandHighLevel = 55.9f;
         })},
        {"waveform", wav, expect([](SfTask &t) { t.start = 2000, t.end = 2500, t.channel = 0, t.flags = 0x101; })},
    };
    for (const auto &c : cases) {
        SfTask task = marked;
        c.item.GetTask(task);
        EXPECT_EQ(words(task), words(c.expected)) << c.name;
    }
}

TEST_F(Items, ASpectrumOfASelectedBandBorrowsTheParentsBuffers)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Floor is the low level cut to an integer. Range comes from the difference of the levels
    // before any clamping: 55.9 - 20.4 = 35.5 gives 36, and 4e9 - 1e9 = 3e9 is limited to
    // 2147483647, whereas clamping the high level first would have given 1147483647. NaN gives 0
    // for both.
    const struct {
        float low, high;
        std::int32_t floor, range;
    } levels[] = {
        {20.4f, 55.9f, 20, 36},
        {-60.7f, -20.2f, -60, 41}, // truncated toward zero
        {1e9f, 4e9f, 1000000000, 2147483647}, // magnitudes beyond an int: clamped
        {nan, nan, 0, 0},
    };
    // Parent and child may be deleted in either order. The child merely points at the parent's
    // buffers, so its destructor must leave them alone even when they are already gone.
    for (const bool parentGoesFirst : {false, true}) {
        for (const auto &level : levels) {
            const auto head = soundFile(44100, 44100, 44100, 0);
            auto parent = std::make_unique<CSfFft>(*head, store());
            // As the spectrum view leaves it: own buffers, a selected band.
            SfSpecParams &p = parent->params();
            p.Lfft = 4096, p.Lwdw = 3000, p.CepFreq = 250;
            // The parent has ownsBuffers set from its construction, so its destructor frees these
            // three arrays and the test does not.
            p.spectrum = new float[p.Lfft + 2];
            p.work = new float[p.Lfft + 2];
            p.smoothed = new float[p.Lfft + 2];
            p.selFlags = kSfTaskBandSelected;
            p.selLowFreq = 300, p.selHighFreq = 900, p.selLowLevel = level.low, p.selHighLevel = level.high;

            auto child = std::make_unique<CSfFft>(*parent, store());
            const SfSpecParams &c = child->params();
            EXPECT_EQ(c.Fmin, 300.0f);
            EXPECT_EQ(c.Fmax, 900.0f);
            EXPECT_EQ(c.Floor, level.floor) << level.low;
            EXPECT_EQ(c.Range, level.range) << level.low << " " << level.high;
            // The store's scales are 17 and 18, or 0x11 and 0x12; without the bit 0x10 they become
            // 0x1 and 0x2.
            EXPECT_EQ(child->display().XScale, 0x1u); // Auto cleared
            EXPECT_EQ(child->display().YScale, 0x2u);
            EXPECT_EQ(c.ownsBuffers, 0);
            EXPECT_EQ(c.spectrum, p.spectrum);
            EXPECT_EQ(c.work, p.work);
            EXPECT_EQ(c.smoothed, p.smoothed);
            // The store still says 500 and 2048, so these values can only have come from the
            // parent's record.
            EXPECT_EQ(c.CepFreq, 250.0);
            EXPECT_EQ(c.Lfft, 4096);
            EXPECT_EQ(c.Lwdw, 3000);
            EXPECT_EQ(c.selFlags, kSfTaskBandSelected);
            EXPECT_EQ(child->label().toStdString(), "FFT: 0, 1s 4096");
            // The sanitizers report a shared buffer freed twice, or never.
            if (parentGoesFirst)
                parent.reset();
            child.reset();
        }
    }
}

TEST_F(Items, OnlyASpectrumWithASelectedBandIsDerived)
{
    const auto head = soundFile(44100, 1000, 1000, 0);
    CSfFft plain(*head, store());
    plain.params().spectrum = new float[2050]; // the parent's own, freed with it
    // Each of the two parents meets one condition and fails the other: plain is a spectrum without
    // a selected band, son has the flag but is no spectrum. Neither may lead to borrowed buffers
    // or a narrowed range.
    CSfSon son(*head, store());
    son.params().selFlags = kSfTaskBandSelected; // a flag no sonagram sets

    for (CSfBase *parent : {static_cast<CSfBase *>(&plain), static_cast<CSfBase *>(&son)}) {
        const CSfFft child(*parent, store());
        EXPECT_EQ(child.params().ownsBuffers, 1);
        EXPECT_EQ(child.params().spectrum, nullptr);
        // The child falls back on the store's defaults, as if made from the sound file itself.
        EXPECT_EQ(child.params().Fmax, 8000.0f);
        EXPECT_EQ(child.params().Lfft, 2048);
        EXPECT_EQ(child.display().XScale, 17u);
    }
}
