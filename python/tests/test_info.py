"""orux.info describes a file as sfprobe does, metadata included."""

import json
import os
import struct
import subprocess

import orux


def chunk(tag, body):
    return tag + struct.pack("<I", len(body)) + body + b"\0" * (len(body) % 2)


def wave_with_metadata(path):
    """A 16-bit stereo WAVE at 48 kHz with bext, LIST/INFO, iXML, guan and two labelled cue points."""
    frames = 480
    bext = (b"Dawn chorus".ljust(256, b"\0") + b"Field recorder".ljust(32, b"\0") + b"REF-7".ljust(32, b"\0")
            + b"2026-05-01" + b"05:12:30" + struct.pack("<Q", 48000 * 3600 * 5) + bytes(602 - 346))
    info = b"INFO" + chunk(b"INAM", b"Wood edge\0") + chunk(b"ICMT", b"windy\0")
    ixml = b"<BWFXML><PROJECT>Survey</PROJECT><SCENE>12</SCENE><TAKE>3</TAKE></BWFXML>"
    guano = b"GUANO|Version: 1.0\nLoc Position: 52.1 4.3\n"
    cues = struct.pack("<I", 2) + b"".join(
        struct.pack("<II4sIII", n, n, b"data", 0, 0, frame) for n, frame in ((1, 40), (2, 300)))
    labels = b"adtl" + chunk(b"labl", struct.pack("<I", 1) + b"song start\0") + chunk(
        b"labl", struct.pack("<I", 2) + b"call\0")
    body = b"WAVE" + b"".join([
        chunk(b"fmt ", struct.pack("<HHIIHH", 1, 2, 48000, 48000 * 4, 4, 16)),
        chunk(b"bext", bext), chunk(b"LIST", info), chunk(b"iXML", ixml), chunk(b"guan", guano),
        chunk(b"data", bytes(4 * frames)), chunk(b"cue ", cues), chunk(b"LIST", labels),
    ])
    path.write_bytes(chunk(b"RIFF", body))


def test_info_is_what_sfprobe_reads(tmp_path, sounds):
    path = tmp_path / "dawn.wav"
    wave_with_metadata(path)
    probed = json.loads(subprocess.run([os.environ["SFPROBE"], path], capture_output=True, check=True).stdout)
    ours = orux.info(path)
    assert ours["metadata"] == probed["metadata"]
    assert set(probed["metadata"]) == {"bext", "ixml", "info", "guano", "cues"}
    assert [ours[k] for k in ("sample_rate", "channels", "frames")] == [probed[k] for k in ("sr", "nch", "len")]
    assert (ours["container"], ours["codec"], ours["sample_format"]) == ("WAVE", "16-bit", "16-bit signed")
    assert orux.info(sounds["sweep_float"])["sample_format"] == "32-bit float"


def test_a_compressed_file_names_its_original(tmp_path, sounds):
    flac = tmp_path / "tone.flac"
    subprocess.run(["sox", sounds["tone16"], flac], check=True)
    described = orux.info(flac)
    assert (described["container"], described["frames"], described["sample_rate"]) == ("FLAC", 16000, 8000)
    assert (orux.read(flac) == orux.read(sounds["tone16"])).all()
