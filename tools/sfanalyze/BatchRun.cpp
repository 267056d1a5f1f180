/*
 * Turns a list of inputs into a plan, runs the pending ones in worker processes and sums up the
 * outcome in an exit status. makePlan() settles where results go and which inputs can be skipped,
 * runWorkers() starts and polls the workers and files their reports, and writeSummary() then
 * prints the rows. The steps share the Plan, whose lists go by the input's place in the path list,
 * so workers may finish in any order without disturbing the summary.
 */
#include "BatchRun.h"

#include "AnalyzeOutput.h"
#include "BatchInputs.h"
#include "BatchProgress.h"
#include "BatchWorker.h"
#include "ParallelRange.h"
#include "SummaryTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <poll.h>
#include <sched.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Redraws the bar this often while nothing finishes.
constexpr int kTickMs = 250;

// Hands status back so that a caller can report and return in one statement.
int fail(int status, const std::string &message)
{
    std::fprintf(stderr, "sfanalyze: %s\n", message.c_str());
    return status;
}

int coreCount()
{
    // The affinity mask counts the cores this process may run on, which can be fewer than the
    // machine has. hardware_concurrency() may return 0, hence the floor of 1.
    cpu_set_t cores;
    if (::sched_getaffinity(0, sizeof cores, &cores) == 0)
        return CPU_COUNT(&cores);
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// Goes into the result's file name, so that the results of different commands for one input can
// share a folder.
const char *commandName(AnalyzeCommand command)
{
    switch (command) {
    case AnalyzeCommand::Sonagram:
        return "sonagram";
    case AnalyzeCommand::Spectrum:
        return "spectrum";
    case AnalyzeCommand::Levels:
        break;
    }
    return "levels";
}

// Whether result exists as a file and was written after input last changed.
bool newer(const std::string &result, const std::string &input)
{
    struct stat r {};
    struct stat i {};
    if (::stat(result.c_str(), &r) != 0 || !S_ISREG(r.st_mode) || ::stat(input.c_str(), &i) != 0)
        return false;
    // Whole seconds decide first, nanoseconds only on a tie. Equal times count as not newer, so
    // the input is analysed again rather than skipped in doubt.
    return r.st_mtim.tv_sec != i.st_mtim.tv_sec ? r.st_mtim.tv_sec > i.st_mtim.tv_sec
                                                : r.st_mtim.tv_nsec > i.st_mtim.tv_nsec;
}

std::string withoutLineBreak(std::string text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

// inputs[i] and reports[i] both belong to path i; pending holds the indices still to be started,
// in list order.
struct Plan {
    std::vector<BatchInput> inputs;
    std::vector<BatchReport> reports; // filled as inputs finish
    std::deque<std::size_t> pending;
};

// Where each input's results go, and which are already there.
Plan makePlan(const AnalysisJob &job, const std::vector<std::string> &paths)
{
    const AnalyzeOptions &o = job.options;
    const std::string extension = tableExtension(o.format);
    const std::vector<std::string> names = resultNames(paths);
    Plan plan;
    plan.reports.resize(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        BatchInput input{paths[i], {}, {}, {}};
        if (!o.outDir.empty()) {
            // A refused input gets a reason and stays out of pending, but is still added to inputs
            // so that the indices keep matching.
            if (names[i].empty()) {
                plan.reports[i].reason = paths[i] + ": its results would overwrite those of an earlier input";
                plan.inputs.push_back(input);
                continue;
            }
            // For the folder "out", the name "dawn" and the sonagram command as TSV, the table is
            // out/dawn.sonagram.tsv and the row out/dawn.sonagram.summary.tsv.
            const std::string stem = o.outDir + "/" + names[i] + "." + commandName(o.command);
            input.table = stem + "." + extension;
            if (!o.summary.empty())
                input.row = stem + ".summary." + extension;
            if (o.pictures)
                input.picture = stem + ".png";
        }
        plan.inputs.push_back(input);
        const auto current = [&input](const std::string &result) {
            return result.empty() || newer(result, input.path);
        };
        // Without an output folder the table path is empty and the input is never skipped. A
        // result that was not asked for has an empty path and counts as current; one that is
        // missing does not, as newer() is false for it.
        const bool upToDate = !o.force && !input.table.empty() && current(input.table) && current(input.row) &&
                              current(input.picture);
        if (upToDate) {
            // With no summary asked for, the row path is empty, nothing opens and the text stays
            // empty. A stored row ends in a line break, dropped here because place() adds its own.
            std::ifstream row(input.row);
            plan.reports[i].done = true;
            plan.reports[i].rowText =
                withoutLineBreak({std::istreambuf_iterator<char>(row), std::istreambuf_iterator<char>()});
        } else {
            plan.pending.push_back(i);
        }
    }
    return plan;
}

void runWorkers(const AnalysisJob &job, Plan &plan, const TableText *summary, BatchProgress &progress, int jobs)
{
    std::vector<std::pair<std::size_t, std::unique_ptr<BatchWorker>>> running;
    // report() waits for the child to exit, so this runs only after the pipe has ended, or for a
    // worker that never started.
    const auto finish = [&](std::size_t input, BatchWorker &worker) {
        BatchReport &report = plan.reports[input] = worker.report();
        if (!report.done)
            progress.say("sfanalyze: " + report.reason);
        progress.finished(plan.inputs[input].path);
    };
    while (!plan.pending.empty() || !running.empty()) {
        while (!plan.pending.empty() && static_cast<int>(running.size()) < jobs) {
            const std::size_t input = plan.pending.front();
            plan.pending.pop_front();
            auto worker = std::make_unique<BatchWorker>(job, plan.inputs[input], summary);
            if (worker->pid() < 0)
                finish(input, *worker);
            else
                running.emplace_back(input, std::move(worker));
        }
        // Rebuilt each round, as workers come and go, so that fds[k] belongs to running[k].
        std::vector<pollfd> fds;
        for (const auto &[input, worker] : running)
            fds.push_back({worker->fd(), POLLIN, 0});
        // Nothing became readable within the tick, or the wait was cut short; either way the loop
        // redraws and polls again.
        if (::poll(fds.data(), fds.size(), kTickMs) <= 0) {
            progress.tick();
            continue;
        }
        // Goes from the back because erasing entry k moves only the entries after it, which have
        // had their turn; the lower ones still match fds. Each readable worker gets one read per
        // round.
        for (std::size_t k = running.size(); k-- > 0;) {
            if (fds[k].revents == 0 || running[k].second->takeOutput())
                continue;
            finish(running[k].first, *running[k].second);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(k));
        }
    }
}

bool writeSummary(const std::string &path, const TableText &table, const Plan &plan)
{
    return replaceFile(path, [&](std::FILE *file) {
        std::fputs(table.head().c_str(), file);
        for (std::size_t i = 0; i < plan.inputs.size(); ++i) {
            const BatchReport &report = plan.reports[i];
            // A finished row is used as it stands, whether it came from a worker or from an
            // earlier run; a failed input gets its row made here.
            const std::string row =
                report.done ? report.rowText : table.row(failureCells(plan.inputs[i].path, report.reason));
            std::fputs(table.place(i, row).c_str(), file);
        }
        std::fputs(table.tail().c_str(), file);
        return true;
    });
}

} // namespace

int runBatch(const AnalysisJob &job)
{
    const AnalyzeOptions &o = job.options;
    std::vector<std::string> paths = o.files;
    std::string error;
    if (!o.filesFrom.empty() && !readInputList(o.filesFrom, paths, error))
        return fail(kBadArguments, error);
    if (!o.outDir.empty()) {
        std::error_code failure;
        std::filesystem::create_directories(o.outDir, failure);
        if (failure)
            return fail(kBadArguments, "cannot make the folder " + o.outDir + ": " + failure.message());
    }
    // The inputs already share the cores; each analysis keeps to one.
    sfLimitParts(1);
    Plan plan = makePlan(job, paths);
    const std::unique_ptr<const TableText> summary =
        o.summary.empty() ? nullptr : std::make_unique<const TableText>(summaryTable(o.format));
    // Counted before the workers start, while done is set only for skipped inputs.
    const auto upToDate = static_cast<int>(
        std::count_if(plan.reports.begin(), plan.reports.end(), [](const BatchReport &r) { return r.done; }));
    {
        BatchProgress progress(stderr, ::isatty(STDERR_FILENO) != 0, static_cast<int>(paths.size()), upToDate);
        // Inputs refused before any work (clashing names) are reported first.
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (!plan.reports[i].done && !plan.reports[i].reason.empty()) {
                progress.say("sfanalyze: " + plan.reports[i].reason);
                progress.finished(paths[i]);
            }
        }
        runWorkers(job, plan, summary.get(), progress, static_cast<int>(o.jobs.value_or(coreCount())));
        progress.end();
    }
    // A summary that cannot be written decides the exit status, even when inputs failed as well.
    if (summary && !writeSummary(o.summary, *summary, plan))
        return fail(kBadArguments, "cannot write " + o.summary);
    for (const BatchReport &report : plan.reports)
        if (!report.done)
            return kRefused;
    return kDone;
}
