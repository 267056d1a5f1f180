/*
 * Copies the head selection between a task's words and a HeadState; loading limits the channel,
 * storing writes the values unchecked.
 */
#include "HeadState.h"

#include "SfTask.h"

#include <algorithm>

HeadState loadHeadState(const SfTask &task, int channels)
{
    HeadState state;
    // Frames are unsigned 32-bit; the task keeps them in signed words.
    state.start = std::uint32_t(task.start);
    state.end = std::uint32_t(task.end);
    state.chan = std::clamp(task.channel, 0, std::max(channels - 1, 0));
    state.edges.left = task.left;
    state.edges.right = task.right;
    state.curX = task.playCursor;
    state.flags = task.flags;
    return state;
}

void storeHeadState(const HeadState &state, SfTask &task)
{
    // The cast keeps the bits: frame 3000000000 is stored as -1294967296, and loadHeadState turns
    // it back.
    task.start = std::int32_t(state.start);
    task.end = std::int32_t(state.end);
    task.channel = state.chan;
    task.left = state.edges.left;
    task.right = state.edges.right;
    task.playCursor = state.curX;
    task.flags = state.flags;
}
