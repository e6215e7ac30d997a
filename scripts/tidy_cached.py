#!/usr/bin/env python3
"""Runs clang-tidy on the given sources, skipping those already found clean.

Sources under src/ that share their compile flags are checked in batches (DELVE_TIDY_BATCH
of them, 32 by default; 1 checks every source alone): one translation unit that includes them,
so the headers they share are parsed and matched once a batch instead of once a source.
Findings in every source of a batch are still reported, because the header filter covers
src/. A batch with any finding is checked again source by source, and those findings are
what the run reports, as a run without batches would.

A batch or source counts as already clean when a run passed on exactly the same input: the
same preprocessed text (the sources and every header they pull in), the same compile flags,
the same .clang-tidy and the same clang-tidy. Passes are remembered as empty marker files in
the cache folder (DELVE_TIDY_CACHE, by default ~/.cache/delve-tidy); failures never are.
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


def arguments(entry):
    return entry.get("arguments") or shlex.split(entry["command"])


def preprocess_command(entry):
    out = []
    skip = False
    for a in arguments(entry):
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


def flags_of(entry):
    """The compile command without the source and its outputs: equal for batchable sources."""
    source = str(Path(entry["directory"], entry["file"]).resolve())
    return json.dumps([a for a in preprocess_command(entry)
                       if str(Path(entry["directory"], a).resolve()) != source])


def input_key(entry, salt, root):
    command = preprocess_command(entry)
    text = subprocess.run(command, cwd=entry["directory"], check=True,
                          capture_output=True).stdout
    # The checkout's own folder is left out, so a fresh clone elsewhere finds the same keys.
    h = hashlib.sha256(salt)
    h.update(json.dumps(command).replace(root, "<root>").encode())
    h.update(text.replace(root.encode(), b"<root>"))
    return h.hexdigest()


def with_file(entry, path):
    """The entry's compile command applied to another source."""
    source = str(Path(entry["directory"], entry["file"]).resolve())
    args = [str(path) if str(Path(entry["directory"], a).resolve()) == source else a
            for a in arguments(entry)]
    return {"directory": entry["directory"], "file": str(path), "arguments": args}


class Batch:
    """Sources checked as one translation unit; a single source is checked as it stands."""

    def __init__(self, sources, entry, wrapper=None):
        self.sources = sources
        self.entry = entry
        self.wrapper = wrapper

    def tidy_command(self, build_dir, batch_dir, line_filter):
        if not self.wrapper:
            return ["clang-tidy", "-quiet", "-p", build_dir, self.sources[0]]
        return ["clang-tidy", "-quiet", "-p", str(batch_dir), str(self.wrapper),
                "-line-filter=" + line_filter(self.wrapper)]


def make_batches(sources, commands, size, batch_dir):
    """Groups the sources under src/ with equal flags, in the given order, size at a time."""
    groups = {}
    singles = []
    for src in sources:
        entry = commands[str(Path(src).resolve())]
        if size > 1 and Path(src).parts[0] == "src":
            groups.setdefault(flags_of(entry), []).append((src, entry))
        else:
            singles.append(Batch([src], entry))
    batches = []
    for members in groups.values():
        for start in range(0, len(members), size):
            chunk = members[start:start + size]
            if len(chunk) == 1:
                batches.append(Batch([chunk[0][0]], chunk[0][1]))
                continue
            wrapper = batch_dir / f"batch{len(batches)}.cpp"
            text = "".join(f'#include "{Path(s).resolve()}"\n' for s, _ in chunk)
            if not wrapper.exists() or wrapper.read_text(encoding="utf-8") != text:
                wrapper.write_text(text, encoding="utf-8")
            batches.append(Batch([s for s, _ in chunk], with_file(chunk[0][1], wrapper),
                                 wrapper))
    return batches + singles


def source_suffixes():
    """A line-filter name for every kind of file under src/ (by suffix)."""
    listed = subprocess.run(["git", "ls-files", "src"], capture_output=True, text=True).stdout
    names = set()
    for path in listed.split():
        suffix = Path(path).suffix
        names.add(suffix if suffix else Path(path).name)
    return sorted(names | {".cpp", ".hpp", ".h"})


def main():
    if len(sys.argv) < 3:
        print("usage: tidy_cached.py BUILD_DIR SOURCE...", file=sys.stderr)
        return 2
    build_dir, sources = sys.argv[1], sys.argv[2:]
    cache = Path(os.environ.get("DELVE_TIDY_CACHE", Path.home() / ".cache" / "delve-tidy"))
    cache.mkdir(parents=True, exist_ok=True)
    size = int(os.environ.get("DELVE_TIDY_BATCH", "32"))
    version = subprocess.run(["clang-tidy", "--version"], check=True, capture_output=True).stdout
    salt = version + Path(".clang-tidy").read_bytes()
    commands = compile_commands(build_dir)
    root = str(Path.cwd().resolve())
    # The processors this process may use (taskset, a CI runner's limit), not the machine's.
    jobs = len(os.sched_getaffinity(0))

    missing = [s for s in sources if str(Path(s).resolve()) not in commands]
    if missing:
        print("not in the compile database: " + " ".join(missing), file=sys.stderr)
        return 1
    # The batches live inside the checkout so that clang-tidy finds its .clang-tidy.
    batch_dir = (Path(build_dir) / "tidy-batches").resolve()
    batch_dir.mkdir(parents=True, exist_ok=True)
    batches = make_batches(sources, commands, size, batch_dir)
    with open(batch_dir / "compile_commands.json", "w", encoding="utf-8") as f:
        json.dump([b.entry for b in batches if b.wrapper], f, indent=1)

    # A batch's own includes of its sources are what the suspicious-include check looks
    # for; the filter drops findings on the batch file's lines and keeps all others.
    suffixes = source_suffixes()

    def line_filter(wrapper):
        # A line range no file reaches: nothing on the batch file's own lines passes.
        names = [{"name": str(wrapper), "lines": [[10**9, 10**9]]}]
        return json.dumps(names + [{"name": n} for n in suffixes])

    def key_of(batch):
        return batch, input_key(batch.entry, salt, root)

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        keys = dict(pool.map(key_of, batches))
    todo = [b for b in batches if not (cache / keys[b]).exists()]
    checked = sum(len(b.sources) for b in todo)
    print(f"clang-tidy: {len(sources) - checked} of {len(sources)} sources unchanged since a "
          f"clean run, {checked} to check in {len(todo)} runs")

    def run(batch):
        command = batch.tidy_command(build_dir, batch_dir, line_filter)
        done = subprocess.run(command, capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def tidy(batch):
        code, output = run(batch)
        if code == 0:
            (cache / keys[batch]).touch()
            return []
        if not batch.wrapper:
            return [output]
        # Checked alone, each source gives exactly the findings of a run without batches. The
        # sources the findings name go first; when none of those fails alone, the batch failed
        # only for being one (say, two sources' names clashed) and the rest are checked too:
        # when all pass, the batch counts as clean.
        def alone(src):
            single = Batch([src], commands[str(Path(src).resolve())])
            key = input_key(single.entry, salt, root)
            if (cache / key).exists():
                return None
            code, output = run(single)
            if code != 0:
                return output
            (cache / key).touch()
            return None

        named = [s for s in batch.sources if str(Path(s).resolve()) in output]
        outputs = [o for o in map(alone, named) if o]
        if not outputs:
            rest = [s for s in batch.sources if s not in named]
            outputs = [o for o in map(alone, rest) if o]
        if not outputs:
            (cache / keys[batch]).touch()
        return outputs

    failed = False
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for outputs in pool.map(tidy, todo):
            for output in outputs:
                failed = True
                lines = [l for l in output.splitlines() if "error:" in l or "warning:" in l]
                print("\n".join(sorted(set(lines))[:50]))
    if failed:
        print("clang-tidy found problems")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
