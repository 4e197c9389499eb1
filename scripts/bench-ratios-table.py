"""The table of bench-ratios.sh: one row per alternating pair, one column per
engine, from Google Benchmark's JSON files."""
import json
import sys

rows = {}
engines = []
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        for bench in json.load(f)["benchmarks"]:
            if "Ratio" not in bench:
                continue
            # "<pair>/<engine>[/<argument>]/iterations:N/manual_time"
            parts = [p for p in bench["name"].split("/") if not p.startswith(("iterations:", "manual_time"))]
            engine = parts[1]
            pair = "/".join([parts[0]] + parts[2:])
            if engine not in engines:
                engines.append(engine)
            rows.setdefault(pair, {})[engine] = "%.2f× (%.2f–%.2f)" % (
                bench["Ratio"], bench["RatioLow"], bench["RatioHigh"])

engines.sort(key=lambda e: (e != "sqlite", e))
header = ["road"] + engines
print("| " + " | ".join(header) + " |")
print("|" + "---|" * len(header))
for pair, cells in rows.items():
    print("| " + " | ".join([pair] + [cells.get(e, "—") for e in engines]) + " |")
