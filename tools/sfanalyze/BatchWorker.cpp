/*
 * Forks a child that analyses one input, writes its results and sends one encoded report through a
 * pipe, which the parent gathers and decodes. The parent calls takeOutput() whenever fd() is
 * readable until it returns false, and only then report(): a child facing a full pipe blocks in
 * write, so waiting for its exit without reading could last forever. The child starts with a copy
 * of the parent's memory, so the job and the summary layout need no sending.
 */
#include "BatchWorker.h"

#include "AnalyzeOutput.h"
#include "SummaryTable.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child's report: "0" or "1", a line break, the reason, a line break,
// then the summary row.
std::string encode(bool done, const std::string &reason, const std::string &rowText)
{
    return std::string(done ? "0" : "1") + "\n" + reason + "\n" + rowText;
}

bool writeText(const std::string &path, const std::string &text)
{
    return replaceFile(path, [&text](std::FILE *file) { return std::fputs(text.c_str(), file) >= 0; });
}

std::string work(const AnalysisJob &job, const BatchInput &input, const TableText *summary)
{
    // Stays unset when the input has no table path. Otherwise it returns an empty string on
    // success and the reason on failure.
    TableSink sink;
    if (!input.table.empty()) {
        sink = [&input](const std::function<void(std::FILE *)> &print) {
            const bool written = replaceFile(input.table, [&print](std::FILE *file) {
                print(file);
                return true;
            });
            return written ? std::string() : "cannot write " + input.table;
        };
    }
    FileSummary numbers;
    const FileOutcome outcome = analyzeFile(input.path, job, sink, summary != nullptr ? &numbers : nullptr);
    if (outcome.status != kDone)
        return encode(false, outcomeReason(outcome, input.path), {});
    if (summary == nullptr)
        return encode(true, {}, {});
    const std::string rowText = summary->row(summaryCells(input.path, numbers));
    // The row is kept beside the table, so that a rerun that skips the
    // input still has its row.
    if (!input.row.empty() && !writeText(input.row, rowText + "\n"))
        return encode(false, input.path + ": cannot write " + input.row, {});
    return encode(true, {}, rowText);
}

void writeAll(int fd, const std::string &text)
{
    for (std::size_t sent = 0; sent < text.size();) {
        // A pipe may take fewer bytes than offered, so each round goes on from what was sent.
        const ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace

BatchWorker::BatchWorker(const AnalysisJob &job, const BatchInput &input, const TableText *summary)
    : m_path(input.path)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        m_startFailure = std::strerror(errno);
        return;
    }
    // Whatever waits in the parent's buffers must not be written twice.
    std::fflush(nullptr);
    // Taken before the fork, so that the child can tell whether its parent is still the same.
    const pid_t parent = ::getpid();
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(fds[0]);
        // A parent that is killed takes its workers with it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had the parent died before prctl took effect, no signal would ever come; a changed
        // parent id reveals that. _exit skips the exit handlers and buffers inherited from the
        // parent.
        if (::getppid() != parent)
            ::_exit(1);
        writeAll(fds[1], work(job, input, summary));
        ::_exit(0);
    }
    ::close(fds[1]);
    if (m_pid < 0) {
        m_startFailure = std::strerror(errno);
        ::close(fds[0]);
        return;
    }
    m_fd = fds[0];
}

BatchWorker::~BatchWorker()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool BatchWorker::takeOutput()
{
    char buffer[4096];
    for (;;) {
        // One read per call keeps a talkative child from holding up the others. Data left in the
        // pipe after the child exits is still delivered before the end shows as 0.
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        m_received.append(buffer, static_cast<std::size_t>(n));
        return true;
    }
}

BatchReport BatchWorker::report()
{
    BatchReport report;
    if (m_pid < 0) {
        report.reason = m_path + ": cannot start a worker: " + m_startFailure;
        return report;
    }
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Only the first two line breaks separate fields, so the row may hold line breaks itself. A
    // report counts only if the child exited with 0 and both separators arrived; otherwise the
    // input failed.
    const std::size_t first = m_received.find('\n');
    const std::size_t second = first == std::string::npos ? first : m_received.find('\n', first + 1);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && second != std::string::npos) {
        report.done = m_received[0] == '0';
        report.reason = m_received.substr(first + 1, second - first - 1);
        report.rowText = m_received.substr(second + 1);
        return report;
    }
    report.reason = m_path + ": the analysis ended early (" +
                    (WIFSIGNALED(status) ? std::string(strsignal(WTERMSIG(status))) : "no report") + ")";
    return report;
}
