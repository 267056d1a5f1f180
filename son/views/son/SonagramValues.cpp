/*
 * Builds the tables of numbers behind the two sonagram panes. Both public functions get the RMS
 * curve from rmsBlock, so the curve reads the same in either table; sonagramValues puts the level
 * matrix in front of it. Each block carries its own origin and settings.
 */
#include "SonagramValues.h"

#include "AnalysisValues.h"

namespace {

constexpr const char *kRmsComment = "RMS level of each sonagram column's windowed frame";

ValueOrigin originOf(const SonRegion &region)
{
    return {region.fileName, static_cast<int>(region.sr), {region.start, region.end, region.channel}};
}

ValueBlock rmsBlock(const SonRegion &region, const SfSpecParams &params, const float *rms, int count)
{
    const ValueOrigin origin = originOf(region);
    ValueBlock block = rmsCurveValues(rms, count, origin.region, origin.sr);
    block.comments.emplace_back(kRmsComment);
    // Added after the RMS comment, so the origin goes in front of a block that is otherwise
    // complete.
    prependOrigin(block, origin, &params);
    return block;
}

} // namespace

ValueTable sonagramValues(const SonRegion &region, const SfSpecParams &params, const float *levels, int width,
                          int height, const float *rms)
{
    const ValueOrigin origin = originOf(region);
    ValueBlock matrix = sonagramLevelValues(levels, width, height, params.Lfft, origin.region, origin.sr);
    prependOrigin(matrix, origin, &params);
    // The curve has one value per sonagram column, hence width serves as its count.
    return {{std::move(matrix), rmsBlock(region, params, rms, width)}};
}

ValueTable rmsPaneValues(const SonRegion &region, const SfSpecParams &params, const float *rms, int count)
{
    return {{rmsBlock(region, params, rms, count)}};
}
