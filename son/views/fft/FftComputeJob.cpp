/*
 * Runs one spectrum computation on its own thread and hands over the result after a join.
 */
#include "FftComputeJob.h"

FftComputeJob::FftComputeJob(const SfAnalysisSource &source, const SfSpectrumRequest &request)
    : m_source(source), m_request(request)
{
    m_thread = std::thread([this] {
        m_result = sfComputeSpectrum(m_source, m_request, &m_progress);
        // The release store pairs with the acquire in finished(), making the result visible first.
        m_finished.store(true, std::memory_order_release);
    });
}

FftComputeJob::~FftComputeJob()
{
    m_progress.requestCancel();
    if (m_thread.joinable())
        m_thread.join();
}

SfSpectrumResult FftComputeJob::take()
{
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_result);
}
