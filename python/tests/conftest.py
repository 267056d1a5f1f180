"""Sound files for the module's tests, written once per session by sox."""

import os
import subprocess

import pytest

# name: (sox options of the file written, sox effects that make its signal)
SOUNDS = {
    "tone16": (["-r", "8000", "-c", "1", "-b", "16"], ["synth", "2", "sine", "1000", "vol", "0.5"]),
    "noise24": (["-r", "22050", "-c", "2", "-b", "24"], ["synth", "1.5", "whitenoise", "pinknoise", "vol", "0.7"]),
    "sweep_float": (
        ["-r", "16000", "-c", "1", "-e", "floating-point", "-b", "32"],
        ["synth", "1", "sine", "100-7000", "vol", "0.9"],
    ),
    "chord8": (["-r", "11025", "-c", "2", "-e", "unsigned-integer", "-b", "8"], ["synth", "1", "sine", "440", "sine", "660"]),
    "square32": (["-r", "48000", "-c", "1", "-e", "signed-integer", "-b", "32"], ["synth", "1", "square", "300", "vol", "0.8"]),
    "long_tone": (["-r", "44100", "-c", "1", "-b", "16"], ["synth", "20", "sine", "440", "sine", "3000"]),
}


@pytest.fixture(scope="session")
def sounds(tmp_path_factory):
    """Paths of the session's sound files by name; sox's dither is off so the samples are the signal's."""
    folder = tmp_path_factory.mktemp("sounds")
    paths = {}
    for name, (options, effects) in SOUNDS.items():
        path = str(folder / f"{name}.wav")
        subprocess.run(["sox", "-D", "-n", *options, path, *effects], check=True)
        paths[name] = path
    return paths


@pytest.fixture(scope="session")
def sfanalyze():
    """Runs the built sfanalyze and gives its table as a list of rows of fields."""

    def run(*args, stderr=False, check=True):
        done = subprocess.run([os.environ["SFANALYZE"], *map(str, args)], capture_output=True, text=True, check=check)
        rows = [line.split("\t") for line in done.stdout.splitlines()]
        return (rows, done.stderr) if stderr else rows

    return run
