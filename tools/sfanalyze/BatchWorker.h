// One input of a batch run analysed in a process of its own, so that inputs
// run side by side without sharing any state, and an input that brings its
// analysis down fails alone. Main thread of the parent.
#pragma once

#include "AnalyzeFile.h"
#include "TableText.h"

#include <string>
#include <sys/types.h>

// Where one input's results go.
struct BatchInput {
    std::string path;
    std::string table; // the result table; empty when none is written
    std::string row;   // the stored summary row; empty when none is kept
    std::string picture; // the picture; empty when none is drawn
};

// What became of one input.
struct BatchReport {
    bool done = false;
    std::string reason;  // why it failed, naming the input
    std::string rowText; // its summary row, when asked for
};

class BatchWorker {
public:
    // Starts the analysis of input in a child process; summary is null when
    // no summary row is asked for. pid() < 0 when no process could be made
    // (report() then says why).
    BatchWorker(const AnalysisJob &job, const BatchInput &input, const TableText *summary);
    ~BatchWorker();
    BatchWorker(const BatchWorker &) = delete;
    BatchWorker &operator=(const BatchWorker &) = delete;

    pid_t pid() const { return m_pid; }
    // The pipe the child reports through; read it with takeOutput when it
    // is readable.
    int fd() const { return m_fd; }
    // Reads what the child sent; false once it closed the pipe.
    bool takeOutput();
    // Waits for the child to end and says what became of the input.
    BatchReport report();

private:
    std::string m_path;
    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_received;
    std::string m_startFailure;
};
