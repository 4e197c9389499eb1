"""The table of bench-ratios.sh, from Google Benchmark's JSON files named
<run>-<engine>-<program>.json: one row per pair, one column per engine.

Pairs:
  alternating  a row that times ours and its raw row in turns ("...Vs..."): the
               ratio it reports (median, with the first and third quartiles);
  raw          "Raw<X>/<engine>/<args>" against ours with the same arguments, named
               <X>, ending in <X> (SendKitchenOrder20 for RawKitchenOrder20) or
               <X>OverRaw (DayColoursYearOverRaw for RawDayColoursYear) unless that
               row times both in turns: the median of ours over the median of
               the raw row;
  growth       one row at 10^6 (or more) against itself at 10^3 or 10^4, the rest of
               its arguments alike: how many times slower the large store is; a
               raw row's growth is printed beside ours; and a row against its
               "<name>/small" row, the same work on a small store;
A row with a target in TARGETS is marked "✗" where it falls short; "time" rows
are held to a wall time instead of a ratio."""
import json
import re
import sys

# (pattern on the row's name, kind, limit, what the limit means)
TARGETS = [
    (r"^ChargeSale(Seeded10k)?VsRaw$", "alternating", 1.3, "≤ 1.3"),
    (r"^PostWareButtonSeeded10kVsRaw$", "alternating", 1.3, "≤ 1.3"),
    (r"^PostSaleVsRaw$", "alternating", 1.3, "≤ 1.3"),
    (r"^SaveReservationVsRaw/100$", "alternating", 1.5, "≤ 1.5"),
    (r"^CardSave(VsRaw)?/100000$", None, 1.5, "≤ 1.5"),
    (r"^SendKitchenOrder20$", "raw", 1.5, "≤ 1.5"),
    (r"^ChannelPushYearOverRaw/50$", "raw", 1.5, "≤ 1.5"),
    (r"^SelectDebtorVsRaw/20000$", "alternating", 1.5, "≤ 1.5"),
    (r"^SearchByBill/1000000$", "raw", 2.0, "≤ 2"),
    (r"^SearchByBill\b", "growth", "raw", "grows no faster than raw"),
    (r"^SearchByReference/1000$", "raw", 1.5, "≤ 1.5"),
    (r"^PriceLookup/365/200 ÷ small/2$", "growth", 1.5, "≤ 1.5"),
    (r"^VacantRooms/1000/1000000/365$", "time", 0.5, "≤ 0.5 s"),
    (r"^ProductSpec\b", "growth", 1.2, "≤ 1.2"),
]

UNITS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def load(paths):
    """{(program, engine, name, args): entry}, the median aggregate where the
    row was repeated."""
    rows = {}
    for path in paths:
        base = path.rsplit("/", 1)[-1][: -len(".json")]
        _run, engine, program = base.split("-", 2)
        with open(path, encoding="utf-8") as f:
            for bench in json.load(f)["benchmarks"]:
                if bench.get("run_type") == "aggregate" and bench.get("aggregate_name") != "median":
                    continue
                if bench.get("error_occurred"):
                    continue
                name = bench.get("run_name", bench["name"])
                parts = [p for p in name.split("/") if not p.startswith(("iterations:", "manual_time", "repeats:",
                                                                            "real_time", "min_time:"))]
                # "<name>/<engine>/<args>"; a name may have parts of its own
                # ("PriceLookup/365/small/sqlite/2").
                if engine not in parts:
                    continue
                at = parts.index(engine)
                key = (program, engine, "/".join(parts[:at]), tuple(parts[at + 1:]))
                entry = dict(bench)
                entry["seconds"] = bench["real_time"] * UNITS.get(bench.get("time_unit", "ns"), 1e-9)
                rows[key] = entry
    return rows


def label(name, args):
    return "/".join([name] + list(args))


def target_of(row, kind):
    for pattern, tkind, limit, text in TARGETS:
        if re.search(pattern, row) and (tkind is None or tkind == kind):
            return limit, text
    return None, ""


def pairs(rows):
    """[(row label, kind, engine, value, note)]"""
    out = []
    for (program, engine, name, args), entry in rows.items():
        if "Ratio" in entry:
            out.append((label(name, args), "alternating", engine, entry["Ratio"],
                        "%.2f–%.2f" % (entry.get("RatioLow", 0), entry.get("RatioHigh", 0))))
        elif "ratio" in entry:
            out.append((label(name, args), "alternating", engine, entry["ratio"], ""))
        if name.startswith("Raw") and len(name) > 3:
            stem = name[3:]
            partners = [k for k in rows if k[0] == program and k[1] == engine and k[3] == args
                        and not k[2].startswith("Raw")
                        and (k[2] == stem or k[2].endswith(stem)
                             # one timing both in turns reports its own ratio
                             or k[2] == stem + "OverRaw" and not {"Ratio", "ratio"} & rows[k].keys())]
            partners.sort(key=lambda k: (k[2] != stem, k[2]))
            if partners:
                ours = rows[partners[0]]
                out.append((label(partners[0][2], args), "raw", engine, ours["seconds"] / entry["seconds"],
                            "vs %s" % name))
        if name.startswith("VacantRooms"):
            out.append((label(name, args), "time", engine, entry["seconds"], "seconds"))
    # Growth: the same row at its largest store (10^6 or more) over its smallest
    # (10^4 or less), the other arguments alike.
    groups = {}
    for (program, engine, name, args), entry in rows.items():
        if not args or not args[0].isdigit():
            continue
        groups.setdefault((program, engine, name, args[1:]), []).append((int(args[0]), entry))
    growth = {}
    for (program, engine, name, rest), sizes in groups.items():
        sizes.sort(key=lambda s: s[0])
        (small, a), (large, b) = sizes[0], sizes[-1]
        if small <= 10000 and large >= 1000000:
            growth[(program, engine, name, rest)] = (b["seconds"] / a["seconds"], small, large)
    # A row on a small store of its own ("<name>/small"): ours over it.
    for (program, engine, name, args), entry in rows.items():
        if not name.endswith("/small"):
            continue
        for key, other in rows.items():
            if key[0] == program and key[1] == engine and key[2] == name[: -len("/small")]:
                out.append(("%s ÷ small/%s" % (label(key[2], key[3]), "/".join(args)), "growth", engine,
                            other["seconds"] / entry["seconds"], ""))
    for (program, engine, name, rest), (ratio, small, large) in growth.items():
        if name.startswith("Raw"):
            continue
        raw = growth.get((program, engine, "Raw" + name, rest))
        note = "10^%d ÷ 10^%d" % (len(str(large)) - 1, len(str(small)) - 1)
        if raw:
            note += ", raw %.2f" % raw[0]
        out.append((label(name, rest) + " growth", "growth", engine, ratio, note + ("|%f" % raw[0] if raw else "")))
    return out


def main(paths):
    found = pairs(load(paths))
    engines = sorted({p[2] for p in found}, key=lambda e: (e != "sqlite", e))
    table = {}
    for row, kind, engine, value, note in found:
        table.setdefault((row, kind), {})[engine] = (value, note)
    print("| row | pair | " + " | ".join(engines) + " | target |")
    print("|---|---|" + "---|" * len(engines) + "---|")
    short = 0
    for (row, kind), cells in sorted(table.items()):
        base = row[: -len(" growth")] if row.endswith(" growth") else row
        limit, text = target_of(base, kind)
        shown = []
        for engine in engines:
            if engine not in cells:
                shown.append("—")
                continue
            value, note = cells[engine]
            raw_growth = None
            if "|" in note:
                note, raw_growth = note.split("|")
                raw_growth = float(raw_growth)
            cell = ("%.3f s" % value) if kind == "time" else ("%.2f×" % value)
            if note and kind != "time":
                cell += " (%s)" % note
            bound = raw_growth if limit == "raw" else limit
            if bound is not None and value > bound:
                cell += " ✗"
                short += 1
            shown.append(cell)
        print("| %s | %s | %s | %s |" % (row, kind, " | ".join(shown), text))
    print()
    print("%d cell(s) short of their target (✗)" % short)


if __name__ == "__main__":
    main(sys.argv[1:])
