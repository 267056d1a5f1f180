"""Analyse a collection of sound files on a Dask cluster.

Every file is analysed by one task on a ``dask.distributed`` cluster: a
``LocalCluster`` of worker processes (one per core) by default, or the
cluster whose scheduler listens at a given address.  Each worker imports
``orux`` and reads the files by their paths, so on a real cluster every
worker needs the module installed and the files on storage they all share.

The rows come back in input order as one pandas DataFrame, and
:func:`write_csv` writes it exactly as ``sfanalyze --summary --format csv``
writes its summary.  A file that fails keeps its row, with only its path and
the reason in ``error``; the others are analysed all the same.

Command line::

    python3 -m orux.collection [--scheduler ADDR] [--workers N]
        [--files-from LIST] [--out summary.csv] FILE...

Exit status: 0 every file analysed, 1 some failed, 2 bad arguments, a list
that cannot be read or a summary that cannot be written.
"""

import argparse
import contextlib
import numbers
import os
import stat
import sys
import tempfile

import numpy as np
import pandas as pd
from dask.distributed import Client, LocalCluster, as_completed, progress

import orux

SUMMARY_COLUMNS = ["path", "duration_s", "sample_rate", "channels", "peak_db", "rms_db", "loudest_hz", "error"]

# Significant digits of every number in the tools' tables.
_DIGITS = 9
_PROGRAM = "orux.collection"
_EXIT_FAILED = 1
_EXIT_BAD_ARGUMENTS = 2


def summary(path, **options):
    """The batch tool's summary row of one file (the default analysis)."""
    return orux.summary(path, **options)


def reason_of(exc, path):
    """The text of a failure, naming the file as the batch tool's reasons do."""
    text = str(exc) or type(exc).__name__
    return text if path in text else f"{path}: {text}"


def _analyse_one(path, analysis, options):
    # The reason travels back as text, so that the exception classes of the
    # extension never have to be unpickled by the client.
    try:
        row = dict(analysis(path, **options))
    except Exception as exc:  # noqa: BLE001 -- any failure of one file is its row's error
        return {"path": path, "error": reason_of(exc, path)}
    row["path"] = path
    row.setdefault("error", "")
    return row


def _row_of(future, path):
    """The row a finished future holds; a task lost with its worker fails its file."""
    if future.status == "finished":
        return future.result()
    return {"path": path, "error": reason_of(future.exception(), path)}


def _columns(rows):
    """The columns of the rows in the order first seen, path first and error last."""
    names = {}
    for row in rows:
        names.update(dict.fromkeys(row))
    middle = [name for name in names if name not in ("path", "error")]
    return ["path"] + middle + ["error"]


def _say(report, line):
    if report is not None:
        print(f"{_PROGRAM}: {line}", file=report, flush=True)


def _gather_reporting(futures, paths, report):
    """The rows in input order, once every task has ended, each failure reported as it comes
    (under dask's bar on a terminal: when the bar is full), and one line per file off a terminal."""
    if report is not None and report.isatty():
        # dask's bar draws on standard output; the table may be going there.
        with contextlib.redirect_stdout(report):
            progress(futures, notebook=False)
        rows = [_row_of(future, path) for future, path in zip(futures, paths)]
        for row in rows:
            if row["error"]:
                _say(report, row["error"])
        return rows
    rows = [None] * len(futures)
    index = {future.key: k for k, future in enumerate(futures)}
    for done, future in enumerate(as_completed(futures), start=1):
        k = index[future.key]
        rows[k] = _row_of(future, paths[k])
        if rows[k]["error"]:
            _say(report, rows[k]["error"])
        _say(report, f"{done}/{len(futures)} files: {paths[k]}")
    return rows


def _core_count():
    # The cores this process may use, so that a cluster job's allocation is honoured.
    return len(os.sched_getaffinity(0))


@contextlib.contextmanager
def _client_for(client, scheduler, workers):
    if client is not None:
        yield client
    elif scheduler is not None:
        with Client(scheduler) as remote:
            yield remote
    else:
        n = workers or _core_count()
        with LocalCluster(n_workers=n, threads_per_worker=1, processes=True) as cluster, Client(cluster) as local:
            yield local


def analyse(paths, analysis=summary, *, client=None, scheduler=None, workers=None, report=sys.stderr, **options):
    """Maps ``analysis(path, **options)`` over ``paths`` on a Dask cluster.

    ``analysis`` returns a mapping (a table row) for one file, or raises; the
    default is :func:`summary`, which takes the options of ``sfanalyze``.
    The cluster is ``client`` when given, else the scheduler at ``scheduler``
    (``"tcp://host:8786"``), else a ``LocalCluster`` of ``workers`` processes
    (default: the cores this process may use), started and closed here.
    Progress and failures go to ``report`` (a bar on a terminal, one line per
    file otherwise; ``None`` for silence).  Returns one row per path, in the
    order of ``paths``; a failed file's row holds its path and ``error``.
    """
    paths = [os.fspath(path) for path in paths]
    with _client_for(client, scheduler, workers) as active:
        futures = active.map(_analyse_one, paths, analysis=analysis, options=options, pure=False)
        try:
            rows = _gather_reporting(futures, paths, report)
        finally:
            active.cancel(futures)
    columns = SUMMARY_COLUMNS if analysis is summary or not rows else _columns(rows)
    return pd.DataFrame(rows, columns=columns, dtype=object)


def failures(table):
    """The rows of the files that failed."""
    return table[table["error"].fillna("") != ""]


def cell_text(value):
    """A cell as the batch tool's tables print it: numbers to nine significant
    digits, one value per channel separated by spaces, nothing for a missing value."""
    if value is None:
        return ""
    if isinstance(value, str):
        return value
    if isinstance(value, (list, tuple, np.ndarray)):
        return " ".join(cell_text(v) for v in value)
    if pd.isna(value):
        return ""
    if isinstance(value, numbers.Integral):
        return str(int(value))
    return format(float(value), f".{_DIGITS}g")


def _written_in_place(path):
    """True for an existing device, FIFO, socket or link (``/dev/stdout``):
    a rename would replace the node or the link itself."""
    try:
        mode = os.lstat(path).st_mode
    except FileNotFoundError:
        return False
    return not stat.S_ISREG(mode) and not stat.S_ISDIR(mode)


def write_csv(table, path):
    """Writes the table as CSV to ``path`` (``"-"``: standard output).

    The file is written beside ``path`` and renamed over it, so a failed
    write leaves an earlier summary as it was.
    """
    text = table.apply(lambda column: column.map(cell_text)).to_csv(index=False, lineterminator="\n")
    if path == "-":
        sys.stdout.write(text)
        sys.stdout.flush()
        return
    if _written_in_place(path):
        with open(path, "w", encoding="utf-8", newline="") as file:
            file.write(text)
        return
    folder = os.path.dirname(os.path.abspath(path))
    fd, part = tempfile.mkstemp(prefix=os.path.basename(path) + ".", suffix=".part", dir=folder)
    try:
        with os.fdopen(fd, "w", encoding="utf-8", newline="") as file:
            file.write(text)
        os.replace(part, path)
    except BaseException:
        with contextlib.suppress(OSError):
            os.unlink(part)
        raise


def read_list(name):
    """The paths of a list file, one a line, empty lines skipped; ``-`` reads standard input."""
    if name == "-":
        lines = sys.stdin.read().splitlines()
    else:
        with open(name, encoding="utf-8") as file:
            lines = file.read().splitlines()
    return [line for line in lines if line]


def _os_reason(exc):
    return getattr(exc, "strerror", None) or str(exc)


def _parser():
    parser = argparse.ArgumentParser(
        prog=f"python3 -m {_PROGRAM}",
        description="Summarise sound files as `sfanalyze --summary` does, on a Dask cluster.",
    )
    parser.add_argument("files", nargs="*", metavar="FILE")
    parser.add_argument("--scheduler", metavar="ADDR", help="the cluster's scheduler (default: a local cluster)")
    parser.add_argument("--workers", type=int, metavar="N", help="worker processes of the local cluster")
    parser.add_argument("--files-from", metavar="LIST", help="a file with one path a line (- for standard input)")
    parser.add_argument("--out", default="summary.csv", metavar="CSV", help="the summary (- for standard output)")
    return parser


def main(argv=None):
    parser = _parser()
    args = parser.parse_args(argv)
    if args.workers is not None and args.workers < 1:
        parser.error("--workers takes a number of at least 1")
    if args.workers is not None and args.scheduler is not None:
        parser.error("--workers sets up a local cluster, not one at --scheduler")
    paths = list(args.files)
    if args.files_from is not None:
        try:
            paths += read_list(args.files_from)
        except (OSError, UnicodeDecodeError) as exc:
            _say(sys.stderr, f"cannot read {args.files_from}: {_os_reason(exc)}")
            return _EXIT_BAD_ARGUMENTS
    if not paths:
        parser.error("no FILE and no --files-from")
    table = analyse(paths, scheduler=args.scheduler, workers=args.workers)
    try:
        write_csv(table, args.out)
    except OSError as exc:
        _say(sys.stderr, f"cannot write {args.out}: {_os_reason(exc)}")
        return _EXIT_BAD_ARGUMENTS
    return _EXIT_FAILED if len(failures(table)) else 0


if __name__ == "__main__":
    sys.exit(main())
