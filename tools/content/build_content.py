#!/usr/bin/env python3
"""Builds the game's content from the tables in this folder.

    python3 tools/content/build_content.py [DATA_DIR]

writes DATA_DIR/dataset.json, floorDatabase.csv, dropItemDatabase.csv and
statusDatabase.csv (DATA_DIR defaults to the repository's data/).  The output is
deterministic, so a regenerated file only changes where a table changed."""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import art_index  # noqa: E402
import enemies as E  # noqa: E402
import items as I  # noqa: E402
import tables as T  # noqa: E402
from texts import TEXTS  # noqa: E402


def build():
    """The whole content in memory: (dataset, floor rows, drop rows, status rows)."""
    items = I.build_items()
    enemies = E.build_enemies()
    texts = [dict(key=k, lang=v) for k, v in TEXTS.items()]
    bands = 1 + max(e["stats"][0] // 100 for e in enemies
                    if 0 < e["rate"][1] < 1 or (e["rate"][1] > 0 and e["rate"][1] not in (1.0, 2.0)))
    dataset = {"ItemDB": items, "EnemyDB": enemies, "LangDB": texts}
    return dataset, E.floor_rows(), T.drop_rows(bands), T.status_rows()


def write_csv(path, columns, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(",".join(columns) + "\n")
        for r in rows:
            f.write(",".join(str(r[c]) for c in columns) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "data")
    os.makedirs(out, exist_ok=True)
    dataset, floors, drops, status = build()
    with open(os.path.join(out, "dataset.json"), "w", encoding="utf-8", newline="\n") as f:
        # One record per line keeps reviews of a regenerated file readable.
        f.write("{\n")
        for n, schema in enumerate(("ItemDB", "EnemyDB", "LangDB")):
            f.write(f' "{schema}": [\n')
            recs = dataset[schema]
            for i, r in enumerate(recs):
                f.write("  " + json.dumps(r, ensure_ascii=False, separators=(",", ":")))
                f.write(",\n" if i + 1 < len(recs) else "\n")
            f.write(" ]" + (",\n" if n < 2 else "\n"))
        f.write("}\n")
    write_csv(os.path.join(out, "floorDatabase.csv"), T.FLOOR_COLUMNS, floors)
    write_csv(os.path.join(out, "dropItemDatabase.csv"), T.DROP_COLUMNS, drops)
    write_csv(os.path.join(out, "statusDatabase.csv"), T.STATUS_COLUMNS, status)
    print(f"wrote {len(dataset['ItemDB'])} items, {len(dataset['EnemyDB'])} enemies, "
          f"{len(dataset['LangDB'])} texts, {len(floors)} floor rows, {len(drops)} drop rows, "
          f"{len(status)} status rows to {os.path.normpath(out)}")
    # The pictures may have changed since the index was written; it costs a moment to redo.
    art = os.path.join(out, "art")
    if os.path.isdir(art):
        art_index.main([art])


if __name__ == "__main__":
    main()
