"""Failures reach Python as exceptions that say why, never as a crash."""

import numpy as np
import pytest

import orux

# (call on the session's sounds and a work folder, exception expected, words of its message)
FAILURES = [
    (lambda s, d: orux.info(d / "missing.wav"), FileNotFoundError, "No such file"),
    (lambda s, d: orux.read(d), IsADirectoryError, "Is a directory"),
    (lambda s, d: orux.spectrum(d / "empty.wav"), OSError, "holds no sample frames"),
    (lambda s, d: orux.sonagram(d / "text.wav"), OSError, "not a sound file"),
    (lambda s, d: orux.spectrum(s["tone16"], lfft=1000), ValueError, "^lfft needs a power of two"),
    (lambda s, d: orux.spectrum(s["tone16"], lfft=256, lwdw=512), ValueError, "^lwdw must not exceed"),
    (lambda s, d: orux.sonagram(s["tone16"], width=0), ValueError, "^width needs"),
    (lambda s, d: orux.read(s["tone16"], channel=1), ValueError, "beyond the file's 1 channels"),
    (lambda s, d: orux.levels(s["tone16"], end=10**6), ValueError, "within the file's 16000 frames"),
    (lambda s, d: orux.spectrum(s["tone16"], start=15000, lfft=4096), ValueError, "exceeds the File-Length"),
    (lambda s, d: orux.summary(s["tone16"], width=3), ValueError, "^width does not belong to this subcommand"),
    (lambda s, d: orux.levels(np.zeros(8)), ValueError, "needs its sample_rate"),
    (lambda s, d: orux.levels(np.zeros(8, dtype=np.int64), 8000), ValueError, "int64"),
]


@pytest.mark.parametrize("call,error,words", FAILURES)
def test_failure_raises_with_its_reason(sounds, tmp_path, call, error, words):
    (tmp_path / "empty.wav").write_bytes(b"")
    (tmp_path / "text.wav").write_text("not sound at all, just some words\n" * 4)
    with pytest.raises(error, match=words) as raised:
        call(sounds, tmp_path)
    if issubclass(error, OSError) and error is not OSError:
        assert raised.value.filename is not None


def test_a_file_that_fails_gives_its_summary_row(tmp_path):
    row = orux.summary(tmp_path / "missing.wav")
    assert row["error"] == f"Cannot open {tmp_path / 'missing.wav'}: No such file or directory"
    assert row["sample_rate"] is None and row["loudest_hz"] is None
