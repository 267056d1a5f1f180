"""A collection analysed on a Dask cluster gives the batch tool's summary."""

import contextlib
import csv
import faulthandler
import io
import os
import subprocess
import sys
import wave

import numpy as np
import pytest
from dask.distributed import Client, LocalCluster

from orux import collection

# Nothing here may hang: a stuck cluster ends the run with every thread's stack.
STARTUP_S = 120
TEST_S = 300

# name, sample rate, channels, bytes per sample, seconds, tone in Hz (0: silence)
FILES = [
    (f"tone{k:02d}.wav", rate, channels, width, seconds, tone)
    for k, (rate, channels, width, seconds, tone) in enumerate(
        [
            (8000, 1, 2, 0.6, 440.0),
            (8000, 2, 2, 0.7, 1000.0),
            (11025, 1, 1, 0.4, 300.0),
            (11025, 2, 1, 0.5, 2500.0),
            (16000, 1, 2, 0.4, 3150.0),
            (16000, 2, 2, 0.3, 125.0),
            (22050, 1, 2, 0.2, 5000.0),
            (22050, 2, 1, 0.25, 750.0),
            (44100, 1, 2, 0.1, 10000.0),
            (44100, 2, 2, 0.2, 60.0),
            (48000, 1, 1, 0.1, 19000.0),
            (48000, 2, 2, 0.15, 8000.0),
            (32000, 1, 2, 0.3, 0.0),  # silence reads -inf
            (8000, 1, 2, 0.005, 440.0),  # shorter than the FFT: fails
            (12000, 2, 2, 0.4, 2000.0),
            (24000, 1, 2, 0.2, 6000.0),
            (96000, 1, 2, 0.06, 20000.0),
            (8000, 1, 1, 0.8, 3999.0),
        ]
    )
] + [("comma, quoted.wav", 8000, 1, 2, 0.6, 700.0)]
BROKEN = "broken.wav"


def write_wave(path, rate, channels, width, seconds, tone):
    t = np.arange(int(rate * seconds)) / rate
    level = 0.5 * np.sin(2 * np.pi * tone * t)
    signal = np.stack([level * (1.0 - 0.3 * c) for c in range(channels)], axis=1)
    if width == 1:
        samples = np.round(signal * 127 + 128).astype(np.uint8)
    else:
        samples = np.round(signal * 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(width)
        out.setframerate(rate)
        out.writeframes(samples.tobytes())


@contextlib.contextmanager
def deadline(seconds):
    faulthandler.dump_traceback_later(seconds, exit=True)
    try:
        yield
    finally:
        faulthandler.cancel_dump_traceback_later()


@pytest.fixture(scope="session")
def client():
    with deadline(STARTUP_S):
        cluster = LocalCluster(n_workers=2, threads_per_worker=1, processes=True, dashboard_address=None)
        active = Client(cluster, timeout=STARTUP_S)
    yield active
    with deadline(STARTUP_S):
        active.close(timeout=STARTUP_S)
        cluster.close(timeout=STARTUP_S)


@pytest.fixture(autouse=True)
def no_hang():
    with deadline(TEST_S):
        yield


@pytest.fixture(scope="module")
def files(tmp_path_factory):
    """Twenty files in input order, a broken one and one too short among them, and the batch tool's
    summary of them with its failed rows."""
    folder = tmp_path_factory.mktemp("collection")
    paths = []
    for name, *shape in FILES:
        write_wave(folder / name, *shape)
        paths.append(str(folder / name))
    (folder / BROKEN).write_bytes(b"RIFF and then no sound at all")
    paths.insert(7, str(folder / BROKEN))
    summary = folder / "sfanalyze.csv"
    run = subprocess.run(
        [os.environ["SFANALYZE"], "spectrum", *paths, "--summary", str(summary), "--format", "csv"],
        capture_output=True, text=True, timeout=TEST_S,
    )
    assert run.returncode == 1, run.stderr
    text = summary.read_text()
    failed = [(row["path"], row["error"]) for row in csv.DictReader(io.StringIO(text)) if row["error"]]
    assert [path for path, _ in failed] == [paths[7], paths[14]]
    return paths, text, failed


def test_table_has_the_batch_tools_rows_and_the_failed_files_reasons(client, files, tmp_path):
    paths, expected, failed = files
    report = io.StringIO()
    table = collection.analyse(paths, client=client, report=report)

    assert list(table["path"]) == paths
    rows = collection.failures(table)
    assert list(zip(rows["path"], rows["error"])) == failed
    for _, reason in failed:
        assert f"orux.collection: {reason}\n" in report.getvalue()
    assert report.getvalue().count(" files: ") == len(paths)

    collection.write_csv(table, tmp_path / "summary.csv")
    assert (tmp_path / "summary.csv").read_text() == expected


def test_command_line_on_a_scheduler_address_writes_the_summary_and_fails(client, files, tmp_path):
    paths, expected, failed = files
    listing = tmp_path / "inputs.list"
    listing.write_text("\n".join(paths[1:]) + "\n\n")
    out = tmp_path / "summary.csv"
    out.write_text("an earlier summary\n")
    run = subprocess.run(
        [sys.executable, "-m", "orux.collection", "--scheduler", client.scheduler.address,
         "--files-from", str(listing), "--out", str(out), paths[0]],
        capture_output=True, text=True, timeout=TEST_S,
    )
    assert run.returncode == 1, run.stderr
    assert out.read_text() == expected
    for _, reason in failed:
        assert f"orux.collection: {reason}\n" in run.stderr


def test_summary_into_a_fifo_or_a_link_goes_through_it(tmp_path):
    # A rename would replace the FIFO or the link itself (as root even /dev/stdout).
    table = collection.pd.DataFrame({"path": ["a.wav"], "duration_s": [1.5], "error": [None]})
    fifo = tmp_path / "summary.fifo"
    os.mkfifo(fifo)
    reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
    collection.write_csv(table, str(fifo))
    received = os.read(reader, 4096).decode()
    os.close(reader)
    linked = tmp_path / "linked.csv"
    linked.write_text("old")
    link = tmp_path / "summary.link"
    link.symlink_to(linked)
    collection.write_csv(table, str(link))
    assert received == "path,duration_s,error\na.wav,1.5,\n"
    assert fifo.is_fifo() and link.is_symlink()
    assert linked.read_text() == received
