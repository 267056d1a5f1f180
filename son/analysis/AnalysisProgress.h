// Progress and cancellation of one long computation. The computing threads
// count finished steps (sonagram columns, spectrum frames); any other thread
// may poll the count to show a progress text and may ask for a stop, which
// the computation honours within one step.
#pragma once

#include <atomic>
#include <cstdint>

class SfAnalysisProgress {
public:
    // Any thread. The computation stops after the step it is in and
    // answers SfAnalysisStatus::Cancelled.
    void requestCancel() noexcept { m_cancel.store(true, std::memory_order_relaxed); }
    bool cancelRequested() const noexcept { return m_cancel.load(std::memory_order_relaxed); }

    // Any thread: steps finished so far and steps planned (0 until the
    // computation has started). done() never exceeds total().
    std::int64_t done() const noexcept { return m_done.load(std::memory_order_relaxed); }
    std::int64_t total() const noexcept { return m_total.load(std::memory_order_relaxed); }

    // Before a new computation, while none runs: no cancel request, no steps.
    void reset() noexcept
    {
        m_cancel.store(false, std::memory_order_relaxed);
        start(0);
    }

    // Computing side.
    void start(std::int64_t total) noexcept
    {
        m_done.store(0, std::memory_order_relaxed);
        m_total.store(total, std::memory_order_relaxed);
    }
    void advance(std::int64_t steps) noexcept { m_done.fetch_add(steps, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_cancel{false};
    std::atomic<std::int64_t> m_done{0};
    std::atomic<std::int64_t> m_total{0};
};
