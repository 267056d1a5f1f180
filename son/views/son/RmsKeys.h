// What a key does in the RMS pane: the cursor index it leaves. Pure
// computation; any thread.
#pragma once

enum class RmsKey { End, Home, Left, Right, Log, Other };

// The index after key on values[0..count) (caller-owned; may be null
// without values) from index; with ctrl Left and Right jump to the nearest
// value above both neighbours on that side, staying when there is none.
int rmsKeyIndex(RmsKey key, bool ctrl, const float *values, int count, int index);
