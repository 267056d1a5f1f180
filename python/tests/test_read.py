"""orux.read and orux.read_float against scipy's WAVE reader."""

import numpy as np
import pytest
from scipy.io import wavfile

import orux

# (sound, its samples as the views read them, and scaled to +-1, from scipy's array)
WIDTHS = [
    ("chord8", lambda d: d.astype(np.float32) - 128, lambda d: (d.astype(np.float32) - 128) / 128),
    ("tone16", lambda d: d.astype(np.float32), lambda d: d.astype(np.float32) / 2**15),
    # scipy puts 24-bit samples into the top three bytes of an int32.
    ("noise24", lambda d: (d >> 8).astype(np.float32), lambda d: (d >> 8).astype(np.float32) / 2**23),
    ("square32", lambda d: d.astype(np.float32), lambda d: d.astype(np.float32) / 2**31),
    ("sweep_float", lambda d: d * np.float32(2**31), lambda d: d),
]


@pytest.mark.parametrize("sound,views,scaled", WIDTHS)
def test_read_gives_scipys_samples(sounds, sound, views, scaled):
    rate, data = wavfile.read(sounds[sound])
    data = data.reshape(len(data), -1)
    samples = orux.read(sounds[sound])
    assert samples.dtype == np.float32 and samples.shape == data.shape
    # Frames interleaved as in the file, as soundfile and audio APIs hand them over.
    assert samples.flags.c_contiguous
    assert np.array_equal(samples, views(data))
    assert np.array_equal(orux.read_float(sounds[sound]), scaled(data))
    part = orux.read_float(sounds[sound], channel=data.shape[1] - 1, start=100, end=300)
    assert np.array_equal(part, scaled(data)[100:300, -1:])
    assert orux.info(sounds[sound])["sample_rate"] == rate
