#!/usr/bin/python3
"""Times the orux module against scipy and soundfile on one hour of sound.

A timed script, not a test: it writes an hour of stereo 16-bit 44.1 kHz
WAVE (unless --file names one), then prints, as the fastest of --repeats
runs each:
  - the averaged spectrum of channel 0 through orux.spectrum, against
    scipy.signal.spectrogram and the mean of its dB spectra with the same
    (periodic Hann) window, FFT length and hop, from the file and from an
    array already in memory;
  - orux.read (float32, the views' values) of the whole file against
    soundfile.read as called by default (float64), and orux.read_float
    against soundfile.read into float32, the same type,
with wall-clock and processor time (orux.spectrum uses every core, scipy one).
Run it with the module of a Release build on the path:
    PYTHONPATH=build-rel/python /usr/bin/python3 bench/python/orux_bench.py
"""

import argparse
import os
import tempfile
import time

import numpy as np
import scipy.signal
import soundfile

import orux

RATE = 44100
CHANNELS = 2
LFFT = 2048
SHIFT = 1024
HANNING = 2  # sfanalyze's --window index
# Frames of one block of the scipy spectrogram, so an hour never needs its
# whole complex spectrogram in memory at once.
BLOCK_FRAMES = 8192
WRITE_BLOCK_S = 60


def write_test_file(path, seconds):
    """Noise under a few tones, written a minute at a time."""
    generator = np.random.default_rng(29)
    with soundfile.SoundFile(path, "w", RATE, CHANNELS, "PCM_16", format="WAV") as out:
        for first in range(0, seconds, WRITE_BLOCK_S):
            t = (np.arange(min(WRITE_BLOCK_S, seconds - first) * RATE) + first * RATE) / RATE
            tones = 0.3 * np.sin(2 * np.pi * 440.0 * t) + 0.1 * np.sin(2 * np.pi * 3150.0 * t)
            noise = 0.05 * generator.standard_normal((t.size, CHANNELS))
            out.write(np.clip(tones[:, None] + noise, -1.0, 1.0))


def fastest(repeats, work):
    """The least wall time and the least processor time (all threads) of repeats runs, and the last
    run's result. On a busy machine the processor time is the steadier figure."""
    wall = cpu = float("inf")
    result = None
    for _ in range(repeats):
        begin, begin_cpu = time.perf_counter(), time.process_time()
        result = work()
        wall = min(wall, time.perf_counter() - begin)
        cpu = min(cpu, time.process_time() - begin_cpu)
    return (wall, cpu), result


def scipy_mean_db(samples):
    """Mean over the frames at 0, SHIFT, ... lying wholly inside of their dB power spectra."""
    window = scipy.signal.get_window("hann", LFFT)
    frames = (samples.size - LFFT) // SHIFT + 1
    total = np.zeros(LFFT // 2 + 1)
    tiny = np.finfo(np.float32).tiny
    for first in range(0, frames, BLOCK_FRAMES):
        count = min(BLOCK_FRAMES, frames - first)
        block = samples[first * SHIFT : (first + count - 1) * SHIFT + LFFT]
        _, _, power = scipy.signal.spectrogram(
            block, RATE, window=window, nperseg=LFFT, noverlap=LFFT - SHIFT, detrend=False, scaling="spectrum"
        )
        total += (10.0 * np.log10(np.maximum(power, tiny))).sum(axis=1)
    return total / frames


def orux_mean_db(source, **where):
    return orux.spectrum(source, lfft=LFFT, lwdw=LFFT, shift=SHIFT, window=HANNING, channel=0, **where)["level"]


def offset_spread(ours, theirs):
    """How far the two spectra differ beyond a constant offset (dB): both scale power differently."""
    difference = np.asarray(ours[1:], dtype=np.float64) - theirs[1 : LFFT // 2]
    return float(np.max(np.abs(difference - np.median(difference))))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--file", help="a stereo 16-bit WAVE file to use instead of writing one")
    parser.add_argument("--minutes", type=int, default=60, help="length of the file written (default 60)")
    parser.add_argument("--repeats", type=int, default=3)
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        path = args.file or os.path.join(folder, "hour.wav")
        if not args.file:
            write_test_file(path, args.minutes * 60)
        info = orux.info(path)
        print(f"file: {info['duration_s'] / 60:.1f} min, {info['channels']} channels, {info['sample_rate']} Hz, "
              f"{os.path.getsize(path) / 2**20:.0f} MiB; cores {len(os.sched_getaffinity(0))}; "
              f"load average before {os.getloadavg()[0]:.2f}")
        # Both readers start from the page cache.
        soundfile.read(path, dtype="int16")

        rows = []
        orux_file, ours = fastest(args.repeats, lambda: orux_mean_db(path))
        scipy_file, theirs = fastest(
            args.repeats, lambda: scipy_mean_db(soundfile.read(path, dtype="float32")[0][:, 0])
        )
        rows.append(("averaged spectrum, from the file", orux_file, scipy_file, "scipy"))
        channel = soundfile.read(path, dtype="float32")[0][:, 0].copy()
        orux_array, _ = fastest(args.repeats, lambda: orux_mean_db(channel, sample_rate=RATE))
        scipy_array, _ = fastest(args.repeats, lambda: scipy_mean_db(channel))
        rows.append(("averaged spectrum, from an array", orux_array, scipy_array, "scipy"))
        del channel
        # orux returns float32 either way; soundfile's default is float64.
        orux_read, _ = fastest(args.repeats, lambda: orux.read(path))
        sf_default, _ = fastest(args.repeats, lambda: soundfile.read(path, always_2d=True))
        rows.append(("orux.read / soundfile.read (float64)", orux_read, sf_default, "soundfile"))
        orux_float, _ = fastest(args.repeats, lambda: orux.read_float(path))
        sf_float, _ = fastest(args.repeats, lambda: soundfile.read(path, dtype="float32", always_2d=True))
        rows.append(("orux.read_float / soundfile.read float32", orux_float, sf_float, "soundfile"))

        print(f"spectra agree to {offset_spread(ours, theirs):.3g} dB beyond a constant offset")
        print("| what | orux wall s | orux CPU s | other | other wall s | other CPU s | wall: other / orux |")
        print("|---|---:|---:|---|---:|---:|---:|")
        for what, mine, other, name in rows:
            print(f"| {what} | {mine[0]:.3f} | {mine[1]:.3f} | {name} | {other[0]:.3f} | {other[1]:.3f} "
                  f"| {other[0] / mine[0]:.2f} |")
        print(f"load average after {os.getloadavg()[0]:.2f}")


if __name__ == "__main__":
    main()
