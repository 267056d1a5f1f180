// One spectrum computed on a thread of its own, so that a long average
// neither freezes the window nor hides its progress. The window polls
// progress() and finished(); destroying the job asks the computation to
// stop and waits for the thread. Made and destroyed on one thread.
#pragma once

#include "SfSpectrumComputation.h"

#include <atomic>
#include <thread>

class FftComputeJob {
public:
    // Starts computing request on source at once.
    FftComputeJob(const SfAnalysisSource &source, const SfSpectrumRequest &request);
    // Stops the computation within one frame and joins the thread.
    ~FftComputeJob();
    FftComputeJob(const FftComputeJob &) = delete;
    FftComputeJob &operator=(const FftComputeJob &) = delete;

    const SfAnalysisProgress &progress() const { return m_progress; }
    bool finished() const { return m_finished.load(std::memory_order_acquire); }
    // The result once finished(); joins the thread first.
    SfSpectrumResult take();

private:
    SfAnalysisSource m_source;
    SfSpectrumRequest m_request;
    SfAnalysisProgress m_progress;
    SfSpectrumResult m_result;
    std::atomic<bool> m_finished{false};
    std::thread m_thread;
};
