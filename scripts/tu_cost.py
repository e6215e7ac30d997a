#!/usr/bin/env python3
"""Prints what each translation unit of a build costs: preprocessed bytes, compile CPU seconds
and clang-tidy CPU seconds, summed over every unit, with the heaviest units.

    scripts/tu_cost.py BUILD_DIR [--jobs N] [--top N] [--no-compile] [--no-tidy] [--json OUT]

BUILD_DIR holds compile_commands.json (the debug preset's is the one clang-tidy uses in CI).
Compiles bypass ccache and write to a scratch file; clang-tidy runs, as in CI, on the sources
under src/ and tools/. CPU seconds are user plus system time of the child, so they are
steadier than wall time on a shared machine, but still quote them beside each other.
"""

import argparse
import concurrent.futures
import json
import os
import shlex
import subprocess
import tempfile
from pathlib import Path


def compiler_args(entry):
    args = entry.get("arguments") or shlex.split(entry["command"])
    if os.path.basename(args[0]) == "ccache":
        args = args[1:]
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif a not in ("-c", "-MD", "-MMD"):
            out.append(a)
    return out


def run_cpu(command, cwd):
    """Runs `command`; returns its CPU seconds, its stdout and whether it succeeded."""
    # Reaped with wait4 rather than Popen.wait, which does not give the child's usage.
    p = subprocess.Popen(command, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    data = p.stdout.read()
    p.stdout.close()
    _, status, usage = os.wait4(p.pid, 0)
    return usage.ru_utime + usage.ru_stime, data, status == 0


def measure(entry, root, build_dir, compile_too, tidy_too):
    name = os.path.relpath(entry["file"], root)
    args = compiler_args(entry)
    _, text, _ = run_cpu(args + ["-E"], entry["directory"])
    result = {"file": name, "bytes": len(text)}
    if compile_too:
        with tempfile.NamedTemporaryFile(suffix=".o") as obj:
            result["compile"], _, ok = run_cpu(args + ["-c", "-o", obj.name], entry["directory"])
        result["compile_ok"] = ok
    if tidy_too and name.startswith(("src/", "tools/")):
        result["tidy"], _, ok = run_cpu(["clang-tidy", "-p", build_dir, "--quiet", entry["file"]],
                                        root)
        result["tidy_ok"] = ok
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--top", type=int, default=10)
    parser.add_argument("--no-compile", action="store_true")
    parser.add_argument("--no-tidy", action="store_true")
    parser.add_argument("--json", help="also write every unit's figures to this file")
    opts = parser.parse_args()

    build_dir = os.path.abspath(opts.build_dir)
    root = str(Path(__file__).resolve().parent.parent)
    with open(Path(build_dir) / "compile_commands.json", encoding="utf-8") as f:
        entries = json.load(f)
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        results = list(pool.map(lambda e: measure(e, root, build_dir, not opts.no_compile,
                                                  not opts.no_tidy), entries))
    if opts.json:
        with open(opts.json, "w", encoding="utf-8") as f:
            json.dump(results, f, indent=1)

    for key, unit in (("bytes", "MB"), ("compile", "CPU s"), ("tidy", "CPU s")):
        rows = [r for r in results if key in r]
        if not rows:
            continue
        total = sum(r[key] for r in rows)
        shown = total / 1e6 if key == "bytes" else total
        print(f"{key}: {shown:.1f} {unit} over {len(rows)} units")
        for r in sorted(rows, key=lambda r: -r[key])[:opts.top]:
            value = r[key] / 1e6 if key == "bytes" else r[key]
            print(f"  {value:7.2f}  {r['file']}")
    failed = [r["file"] for r in results if not r.get("compile_ok", True) or
              not r.get("tidy_ok", True)]
    if failed:
        print("failed:", " ".join(failed))
    return 1 if failed else 0


if __name__ == "__main__":
    raise SystemExit(main())
