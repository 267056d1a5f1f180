// sfprobe FILE [--channel C --frames A:B]
//
// Opens FILE with the analysis program's header readers, in the order the
// program tries them but without any dialog, and prints the sound record as
// one JSON line. With --channel and --frames it then prints the decoded
// samples of channel C for frames A up to B (B not included), one per line.
// Exit status: 0 recognised, 1 not recognised or refused (a raw file to the
// program), 2 bad arguments or a file that cannot be opened or read.
#include "CSfHead.h"
#include "FormatDetection.h"
#include "tools/common/NoDialogs.h"
#include "StandardOptions.h"
#include "resources/tools/ToolTexts.h"
#include "ProbeJson.h"
#include "ProbeOptions.h"
#include "toolkit/SfChannelReader.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <vector>

namespace {

constexpr int kFramesPerRead = 65536;

bool printSamples(const SfRecord &rec, const ProbeOptions &options)
{
    if (options.channel >= rec.nch || options.endFrame > INT32_MAX) {
        std::fprintf(stderr, "sfprobe: channel or frames out of range\n");
        return false;
    }
    std::vector<float> samples(kFramesPerRead);
    for (int64_t at = options.firstFrame; at < options.endFrame;) {
        const int want = static_cast<int>(std::min<int64_t>(kFramesPerRead, options.endFrame - at));
        const int got = sfReadChannel(rec, samples.data(), want, static_cast<int>(at), options.channel);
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
        return 2;
    }
    CSfHead head(std::make_shared<NoDialogs>());
    head.applyDefaults();
    SfRecord &rec = head.record();
    if (!head.setFileName(QFile::decodeName(options->file.c_str())) || (rec.fd = ::open(rec.name, O_RDONLY)) < 0) {
        rec.fd = -1;
        std::fprintf(stderr, "sfprobe: cannot open %s\n", options->file.c_str());
        return 2;
    }
    const SfDetection detection = detectFormat(rec);
    const bool recognised = detection.outcome == SfRecognition::Recognised;
    std::printf("%s\n", probeJson(rec, recognised, detection.messages).c_str());
    if (!recognised)
        return 1;
    return options->samples && !printSamples(rec, *options) ? 2 : 0;
}
