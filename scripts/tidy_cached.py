#!/usr/bin/env python3
"""Runs clang-tidy on the given sources, skipping those already found clean.

A source counts as already clean when a run passed on exactly the same input: the same
preprocessed text (the file and every header it pulls in), the same compile flags, the same
.clang-tidy and the same clang-tidy. Passes are remembered as empty marker files in the
cache folder (DELVE_TIDY_CACHE, by default ~/.cache/delve-tidy); failures never are.
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
from pathlib import Path


def compile_commands(build_dir):
    with open(Path(build_dir) / "compile_commands.json", encoding="utf-8") as f:
        entries = json.load(f)
    return {str(Path(e["directory"], e["file"]).resolve()): e for e in entries}


def preprocess_command(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-c", "-MD", "-MMD"):
            continue
        out.append(a)
    # The launcher (ccache) is not needed to preprocess.
    if out and os.path.basename(out[0]) == "ccache":
        out = out[1:]
    return out + ["-E", "-P"]


def input_key(entry, salt, root):
    command = preprocess_command(entry)
    text = subprocess.run(command, cwd=entry["directory"], check=True,
                          capture_output=True).stdout
    # The checkout's own folder is left out, so a fresh clone elsewhere finds the same keys.
    h = hashlib.sha256(salt)
    h.update(json.dumps(command).replace(root, "<root>").encode())
    h.update(text.replace(root.encode(), b"<root>"))
    return h.hexdigest()


def main():
    if len(sys.argv) < 3:
        print("usage: tidy_cached.py BUILD_DIR SOURCE...", file=sys.stderr)
        return 2
    build_dir, sources = sys.argv[1], sys.argv[2:]
    cache = Path(os.environ.get("DELVE_TIDY_CACHE", Path.home() / ".cache" / "delve-tidy"))
    cache.mkdir(parents=True, exist_ok=True)
    version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True).stdout
    salt = version + Path(".clang-tidy").read_bytes()
    commands = compile_commands(build_dir)
    root = str(Path.cwd().resolve())
    # The processors this process may use (taskset, a CI runner's limit), not the machine's.
    jobs = len(os.sched_getaffinity(0))

    def key_of(src):
        entry = commands.get(str(Path(src).resolve()))
        return src, (input_key(entry, salt, root) if entry else None)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        keys = dict(pool.map(key_of, sources))
    missing = [s for s, k in keys.items() if k is None]
    if missing:
        print("not in the compile database: " + " ".join(missing), file=sys.stderr)
        return 1
    todo = [s for s, k in keys.items() if not (cache / k).exists()]
    print(f"clang-tidy: {len(sources) - len(todo)} of {len(sources)} sources unchanged since a "
          f"clean run, {len(todo)} to check")

    def tidy(src):
        run = subprocess.run(["clang-tidy", "-quiet", "-p", build_dir, src],
                             capture_output=True, text=True)
        return src, run.returncode, run.stdout + run.stderr

    failed = False
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for src, code, output in pool.map(tidy, todo):
            if code == 0:
                (cache / keys[src]).touch()
            else:
                failed = True
                lines = [l for l in output.splitlines() if "error:" in l or "warning:" in l]
                print("\n".join(sorted(set(lines))[:50]))
    if failed:
        print("clang-tidy found problems")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
