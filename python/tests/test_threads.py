"""Threads analysing at once get what one thread gets."""

from concurrent.futures import ThreadPoolExecutor

import numpy as np

import orux


def analyses(path, start):
    return [
        orux.sonagram(path, start=start, width=300, lfft=1024),
        orux.spectrum(path, start=start, lfft=4096),
        {"samples": orux.read(path, start=start)},
    ]


def test_two_threads_give_the_results_of_one(sounds):
    path = sounds["long_tone"]
    starts = [0, 12345]
    alone = [analyses(path, start) for start in starts]
    with ThreadPoolExecutor(2) as pool:
        together = list(pool.map(lambda start: analyses(path, start), starts))
    for one, both in zip(alone, together):
        for a, b in zip(one, both):
            assert a.keys() == b.keys()
            assert all(np.array_equal(a[key], b[key]) for key in a)
