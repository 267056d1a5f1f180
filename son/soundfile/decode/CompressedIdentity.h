// Which files the decode cache may take: only those whose own bytes say they
// hold compressed or companded samples. A file without such a mark (raw
// samples) never reaches the decoder. Any thread, on different descriptors.
#pragma once

enum class CompressedKind {
    None,         // nothing here says compressed: raw samples as far as we know
    Flac,         // "fLaC"
    Ogg,          // "OggS": Vorbis or Opus
    Mpeg,         // an ID3 tag before MPEG audio
    MpegSync,     // two bare MPEG audio frames in a row: only the decoder can confirm it
    CompandedWave, // RIFF/WAVE with A-law (6) or µ-law (7) samples
    CompandedAu,   // Sun/NeXT AU with µ-law (1) or A-law (27) samples
    CodedAiff,     // AIFF-C with ulaw, alaw, fl32 or fl64 samples
};

// Looks at the start of the file open in fd (positional reads only).
CompressedKind identifyCompressed(int fd);

// True when a decoder's refusal of a file of this kind is the user's answer
// ("cannot open"), rather than a sign that the file is not of that kind.
inline bool certainlyCompressed(CompressedKind kind)
{
    return kind != CompressedKind::None && kind != CompressedKind::MpegSync;
}
