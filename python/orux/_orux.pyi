"""Type stub of the extension orux._orux (see help(orux) for each function)."""

import os
from typing import Any, Literal, TypedDict

import numpy as np
import numpy.typing as npt

_Path = str | os.PathLike[str]
_Source = _Path | npt.NDArray[Any]

class Info(TypedDict):
    path: str
    sample_rate: int
    channels: int
    frames: int
    duration_s: float
    sample_format: str
    container: str
    codec: str
    metadata: dict[str, Any]

class Spectrum(TypedDict):
    frequencies: npt.NDArray[np.float64]
    level: npt.NDArray[np.float32]
    smoothed: npt.NDArray[np.float32] | None
    frames: int
    sample_rate: int
    lfft: int
    lwdw: int
    shift: int
    window: int

class Sonagram(TypedDict):
    frequencies: npt.NDArray[np.float64]
    frames: npt.NDArray[np.int64]
    times: npt.NDArray[np.float64]
    levels: npt.NDArray[np.float32]
    indices: npt.NDArray[np.uint8]
    rms_db: npt.NDArray[np.float32]
    max_db: float
    floor: int
    sample_rate: int
    lfft: int
    lwdw: int
    window: int
    range: int
    fmax: float

class Levels(TypedDict):
    peak_db: npt.NDArray[np.float64]
    rms_db: npt.NDArray[np.float64]
    dc_offset: npt.NDArray[np.float64]
    clipped: npt.NDArray[np.int64]

class SummaryRow(TypedDict):
    path: str
    duration_s: float | None
    sample_rate: int | None
    channels: int | None
    peak_db: list[float] | None
    rms_db: list[float] | None
    loudest_hz: float | None
    error: str

def info(path: _Path) -> Info: ...
def read(
    path: _Path, channel: int | None = None, start: int = 0, end: int | None = None
) -> npt.NDArray[np.float32]: ...
def read_float(
    path: _Path, channel: int | None = None, start: int = 0, end: int | None = None
) -> npt.NDArray[np.float32]: ...
def spectrum(
    source: _Source,
    sample_rate: float | None = None,
    *,
    channel: int | None = None,
    start: int = 0,
    end: int | None = None,
    lfft: int | None = None,
    shift: int | None = None,
    lwdw: int | None = None,
    window: int | None = None,
    linear: bool = False,
    cepsmooth: float | None = None,
) -> Spectrum: ...
def sonagram(
    source: _Source,
    sample_rate: float | None = None,
    *,
    channel: int | None = None,
    start: int = 0,
    end: int | None = None,
    lfft: int | None = None,
    lwdw: int | None = None,
    window: int | None = None,
    range: int | None = None,
    fmax: float | None = None,
    width: int | None = None,
) -> Sonagram: ...
def levels(
    source: _Source, sample_rate: float | None = None, *, start: int = 0, end: int | None = None
) -> Levels: ...
def summary(
    path: _Path, command: Literal["sonagram", "spectrum", "levels"] = "spectrum", **options: Any
) -> SummaryRow: ...
def pitch_name(hz: float, reference: float = 440.0, german: bool = False) -> str | None: ...
def time_text(seconds: float, precise: bool = False) -> str: ...
def frames_to_time(frames: int, sample_rate: float, precise: bool = False) -> str: ...
def time_to_frames(text: str, sample_rate: float) -> int: ...
