"""The module's analyses give sfanalyze's numbers, from a file or from its samples as an array."""

import numpy as np
import pytest

import orux

# (sound, command, options): options as keyword arguments and as --name value.
CASES = [
    ("tone16", "spectrum", {}),  # the profile's settings
    ("noise24", "spectrum", {"channel": 1, "lfft": 1024, "shift": 300, "window": 4, "start": 1000, "end": 20000}),
    ("sweep_float", "spectrum", {"lfft": 512, "cepsmooth": 800.0}),
    ("chord8", "spectrum", {"linear": True, "lfft": 256, "lwdw": 200}),
    ("tone16", "sonagram", {"width": 50}),
    ("noise24", "sonagram", {"channel": 1, "lfft": 512, "range": 60, "fmax": 5000.0, "width": 33, "window": 3}),
    ("square32", "sonagram", {"width": 40, "start": 100, "end": 30000}),
    ("sweep_float", "levels", {}),
    ("chord8", "levels", {}),
    ("noise24", "levels", {"start": 10, "end": 500}),
    ("square32", "levels", {}),
]


def arguments(options):
    args = []
    for name, value in options.items():
        args += [f"--{name}"] if value is True else [f"--{name}", value]
    return args


def printed(values):
    """Values as the tables print them (nine significant digits)."""
    return [float(f"{v:.9g}") for v in np.asarray(values, dtype=np.float64)]


def column(rows, name, kind=float):
    at = rows[0].index(name)
    return [kind(row[at]) for row in rows[1:]]


@pytest.mark.parametrize("sound,command,options", CASES)
def test_numbers_are_sfanalyzes(sounds, sfanalyze, tmp_path, sound, command, options):
    path = sounds[sound]
    if command == "spectrum":
        rows = sfanalyze("spectrum", path, *arguments(options))
        ours = orux.spectrum(path, **options)
        assert column(rows, "frequency_hz") == printed(ours["frequencies"])
        assert column(rows, "level") == printed(ours["level"])
        if "cepsmooth" in options:
            assert column(rows, "smoothed") == printed(ours["smoothed"])
    elif command == "sonagram":
        pgm = tmp_path / "son.pgm"
        rows, remark = sfanalyze("sonagram", path, *arguments(options), "--pgm", pgm, stderr=True)
        ours = orux.sonagram(path, **options)
        assert column(rows, "frame", int) == ours["frames"].tolist()
        assert column(rows, "rms_db") == printed(ours["rms_db"])
        assert remark.strip() == f"max_db={ours['max_db']:.9g} floor={ours['floor']}"
        header, grey = pgm.read_bytes().split(b"\n255\n", 1)
        width, height = map(int, header.split()[1:])
        image = 255 - np.frombuffer(grey, dtype=np.uint8).reshape(height, width)
        assert np.array_equal(image, ours["indices"])
        # The levels behind the greys: the loudest of them is max_db.
        assert ours["levels"].shape == (height, width)
        assert float(ours["levels"].max()) == pytest.approx(ours["max_db"])
    else:
        rows = sfanalyze("levels", path, *arguments(options))
        ours = orux.levels(path, **options)
        for name in ("peak_db", "rms_db", "dc_offset"):
            assert column(rows, name) == printed(ours[name]), name
        assert column(rows, "clipped", int) == ours["clipped"].tolist()


# (sound, how its samples are handed over as an array)
ARRAYS = [
    ("tone16", lambda path: orux.read(path).astype(np.int16)),
    ("chord8", lambda path: orux.read(path).astype(np.int8)),
    ("sweep_float", orux.read_float),
    ("sweep_float", lambda path: orux.read_float(path).astype(np.float64)[:, 0]),
]


@pytest.mark.parametrize("sound,samples", ARRAYS)
def test_an_array_gives_the_numbers_of_its_file(sounds, sound, samples):
    path = sounds[sound]
    rate = orux.info(path)["sample_rate"]
    data = samples(path)
    for analysis, options in ((orux.spectrum, {"lfft": 512}), (orux.sonagram, {"width": 30}), (orux.levels, {})):
        from_file, from_array = analysis(path, **options), analysis(data, rate, **options)
        assert from_file.keys() == from_array.keys()
        for key, value in from_file.items():
            assert np.array_equal(value, from_array[key]), (analysis.__name__, key)


def test_summary_is_the_batch_tools_row(sounds, sfanalyze, tmp_path):
    paths = [sounds["tone16"], sounds["noise24"], str(tmp_path / "missing.wav")]
    table = tmp_path / "summary.tsv"
    sfanalyze("spectrum", *paths, "--lfft", 1024, "--summary", table, check=False)  # status 1: one input failed
    rows = [line.split("\t") for line in table.read_text().splitlines()]
    assert rows[0] == list(orux.summary(paths[0], lfft=1024).keys())
    for path, row in zip(paths, rows[1:]):
        ours = orux.summary(path, "spectrum", lfft=1024)
        assert row[0] == ours["path"] and row[-1] == ours["error"]
        if ours["error"]:
            assert all(value is None for value in list(ours.values())[1:-1])
            continue
        assert float(row[1]) == float(f"{ours['duration_s']:.9g}")
        assert [int(row[2]), int(row[3])] == [ours["sample_rate"], ours["channels"]]
        assert [float(v) for v in row[4].split()] == printed(ours["peak_db"])
        assert [float(v) for v in row[5].split()] == printed(ours["rms_db"])
        assert float(row[6]) == float(f"{ours['loudest_hz']:.9g}")
