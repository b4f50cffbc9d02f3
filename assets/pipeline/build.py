"""Generates every runtime asset into one folder.

    python3 assets/pipeline/build.py --out DIR [--jobs N] [--only PREFIX] [--sheet PNG]

Remakes only the files whose recipe changed (digests kept in DIR/.recipes.json),
removes files that no recipe makes any more, and writes DIR/manifest.txt, one
asset name a line. --sheet also draws the contact sheet of all pictures.
"""

from __future__ import annotations

import argparse
import hashlib
import json
import os
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
sys.path.insert(0, str(HERE.parent))

import jobs as jobmod  # noqa: E402
from recipes import all_jobs  # noqa: E402

STATE = ".recipes.json"
MANIFEST = "manifest.txt"


def collect() -> list[jobmod.Job]:
    found = all_jobs()
    seen: dict[str, jobmod.Job] = {}
    for job in found:
        if job.name in seen:
            raise SystemExit(f"assets: two recipes make {job.name}")
        seen[job.name] = job
    return sorted(found, key=lambda j: j.name)


def make(out: Path, job: jobmod.Job) -> None:
    target = out / job.name
    target.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="glimmora-asset-") as scratch:
        partial_file = target.with_name(target.name + ".part")
        try:
            job.make(partial_file, Path(scratch))
        except Exception as error:
            raise RuntimeError(f"assets: making {job.name} failed: {error}") from error
        os.replace(partial_file, target)


def run(out: Path, workers: int, only: str | None) -> tuple[int, int]:
    out.mkdir(parents=True, exist_ok=True)
    state_file = out / STATE
    old = json.loads(state_file.read_text()) if state_file.exists() else {}
    tools = jobmod.tool_versions()
    todo, state = [], {}
    everything = collect()
    for job in everything:
        key = hashlib.sha256((tools + "\n" + job.digest()).encode()).hexdigest()
        state[job.name] = key
        target = out / job.name
        wanted = only is None or job.name.startswith(only)
        if wanted and (old.get(job.name) != key or not target.exists()):
            todo.append(job)
        elif not wanted:
            state[job.name] = old.get(job.name, "")   # as it was: a full run remakes it if stale

    # Slow recipes first, so that they do not finish last on their own.
    todo.sort(key=lambda j: -j.cost)
    with ProcessPoolExecutor(max_workers=workers) as pool:
        for _ in pool.map(partial(make, out), todo):
            pass

    for name in set(old) - set(state):
        stale = out / name
        if stale.exists():
            stale.unlink()
    state_file.write_text(json.dumps(state, indent=0, sort_keys=True) + "\n")
    manifest = "".join(j.name + "\n" for j in everything)
    mpath = out / MANIFEST
    if not mpath.exists() or mpath.read_text() != manifest:
        mpath.write_text(manifest)
    return len(todo), len(everything)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True, type=Path)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--only", help="remake only assets whose name starts with this")
    parser.add_argument("--sheet", type=Path, help="also write the contact sheet here")
    args = parser.parse_args()
    start = time.monotonic()
    made, total = run(args.out.resolve(), args.jobs, args.only)
    if args.sheet:
        from recipes.contact_sheet import write_sheet
        from recipes.makeup import write_items_sheet
        write_sheet(args.sheet.resolve())
        write_items_sheet(args.sheet.resolve().parent / "makeup-items.png")
    print(f"assets: made {made} of {total} files in {time.monotonic() - start:.1f} s")


if __name__ == "__main__":
    main()
