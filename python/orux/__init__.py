"""The Orux suite's sound-file readers and analyses for Python.

The functions call the same code as OruxSon's windows and ``sfanalyze``, so
their numbers are the tool's: ``info``, ``read`` and ``read_float`` read
sound files (WAVE, RF64/BW64, Wave64, AIFF, AU, and FLAC, Ogg, MP3 through
the decode cache); ``spectrum``, ``sonagram`` and ``levels`` analyse a file
or a numpy array of samples with sfanalyze's options as keyword arguments;
``summary`` gives the row of ``sfanalyze --summary``; ``pitch_name``,
``time_text``, ``frames_to_time`` and ``time_to_frames`` are the views'
notations. The GIL is released while reading and computing, so threads
analyse files side by side.
"""

from ._orux import (
    frames_to_time,
    info,
    levels,
    pitch_name,
    read,
    read_float,
    sonagram,
    spectrum,
    summary,
    time_text,
    time_to_frames,
)

__all__ = [
    "frames_to_time",
    "info",
    "levels",
    "pitch_name",
    "read",
    "read_float",
    "sonagram",
    "spectrum",
    "summary",
    "time_text",
    "time_to_frames",
]
