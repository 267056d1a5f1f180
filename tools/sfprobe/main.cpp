// sfprobe FILE [--channel C --frames A:B]
//
// Opens FILE with the analysis program's header readers, in the order the
// program tries them but without any dialog, and prints the sound record as
// one JSON line, ending with what the file carries besides its samples
// (broadcast wave, iXML, INFO and GUANO texts, cue points). With --channel
// and --frames it then prints the decoded samples of channel C for frames A
// up to B (B not included), one per line.
// Exit status: 0 recognised, 1 not recognised, refused (a raw file to the
// program) or without sample frames, 2 bad arguments, a path that cannot be
// opened as a file, or an output that cannot be written.
#include "ProbeJson.h"
#include "ProbeOptions.h"
#include "SoundFileMetadata.h"
#include "StandardOptions.h"
#include "ToolOutput.h"
#include "ToolSoundFile.h"
#include "resources/tools/ToolTexts.h"
#include "toolkit/SfChannelReader.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRecognised = 0;
constexpr int kRefused = 1;
constexpr int kBadArguments = 2;
constexpr int kFramesPerRead = 65536;

bool printSamples(const SfRecord &rec, const ProbeOptions &options)
{
    if (options.channel >= rec.nch) {
        std::fprintf(stderr, "sfprobe: channel or frames out of range\n");
        return false;
    }
    std::vector<float> samples(kFramesPerRead);
    for (int64_t at = options.firstFrame; at < options.endFrame;) {
        const int want = static_cast<int>(std::min<int64_t>(kFramesPerRead, options.endFrame - at));
        const int got = sfReadChannel(rec, samples.data(), want, at, options.channel);
        for (int i = 0; i < got; ++i)
            std::printf("%.9g\n", static_cast<double>(samples[static_cast<size_t>(i)]));
        if (got < want)
            break;
        at += got;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    // Unknown options are the parser's to report, with the reason.
    const ProgramUsage usage{tool_text::kProbeName, tool_text::kProbeHelp, {}, false, false};
    if (const int status = answerStandardOptions(usage, argc, argv); status >= 0)
        return status;
    std::string error;
    const std::optional<ProbeOptions> options = parseProbeOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "sfprobe: %s\n", error.c_str());
        return kBadArguments;
    }
    ToolSoundFile file;
    openToolSoundFile(options->file, file);
    if (!file.cannotOpen.empty()) {
        std::fprintf(stderr, "sfprobe: %s\n", file.cannotOpen.c_str());
        return kBadArguments;
    }
    const SfRecord &rec = file.head.record();
    const bool recognised = file.detection.outcome == SfRecognition::Recognised;
    const FileMetadata metadata = recognised ? readSoundFileMetadata(rec.fd) : FileMetadata{};
    std::printf("%s\n", probeJson(rec, recognised, file.detection.messages, file.source, metadata).c_str());
    int status = recognised ? kRecognised : kRefused;
    if (const std::string noFrames = noFramesMessage(options->file, file); !noFrames.empty()) {
        std::fprintf(stderr, "sfprobe: %s\n", noFrames.c_str());
        status = kRefused;
    } else if (recognised && options->samples && !printSamples(rec, *options)) {
        status = kBadArguments;
    }
    if (const std::string failure = standardOutputFailure(); !failure.empty()) {
        std::fprintf(stderr, "sfprobe: %s\n", failure.c_str());
        return kBadArguments;
    }
    return status;
}
