#!/usr/bin/env python3
"""Writes tests/golden/conference/recurrence/oracle.json: the occurrences of a set of
recurrence patterns as dateutil's rrule expands them, for the patterns whose rules
rrule states the same way (not the last-day clamp of short months, not the
five-year range of a pattern without an end, not the intraday slots).

Run from the repository root: python3 tools/recurrence_oracle.py
"""
import json
from datetime import date, datetime, time, timedelta

from dateutil.rrule import DAILY, MONTHLY, WEEKLY, YEARLY, FR, MO, SA, SU, TH, TU, WE, rrule

WEEKDAYS = [MO, TU, WE, TH, FR, SA, SU]
PERIODS = {"daily": 1, "weekly": 2, "monthly": 3, "yearly": 4}


def case(name, period, start, end=None, count=0, each=0, each_day=0, weekday=0, every=0,
         each_month=0, daypattern=0, start_time="09:00", end_time="10:00", **rule):
    first = datetime.combine(start, time())
    until = datetime.combine(end, time(23, 59)) if end else None
    freq = {"daily": DAILY, "weekly": WEEKLY, "monthly": MONTHLY, "yearly": YEARLY}[period]
    days = rrule(freq, dtstart=first, until=until, count=count or None, **rule)
    st = datetime.strptime(start_time, "%H:%M").time()
    et = datetime.strptime(end_time, "%H:%M").time()
    occurrences = [
        "%s|%s" % (datetime.combine(d.date(), st).strftime("%Y-%m-%d %H:%M"),
                   datetime.combine(d.date(), et).strftime("%Y-%m-%d %H:%M"))
        for d in days
    ]
    return {
        "name": name,
        "pattern": {
            "period": PERIODS[period], "start": start.isoformat(), "end": end.isoformat() if end else "",
            "count": count, "each": each, "eachDay": each_day, "weekday": weekday, "every": every,
            "eachMonth": each_month, "daypattern": daypattern, "startTime": start_time, "endTime": end_time,
        },
        "occurrences": occurrences,
    }


def weekday_bits(*days):
    return sum(1 << d for d in days)


CASES = [
    case("daily every 2 days in March", "daily", date(2025, 3, 1), date(2025, 3, 10), each=2, interval=2),
    case("daily 5 times", "daily", date(2025, 3, 30), count=5, each=1),
    case("every weekday for three weeks", "daily", date(2025, 5, 1), date(2025, 5, 21), each=-1,
         byweekday=WEEKDAYS[0:5]),
    case("Monday and Wednesday 3 times", "weekly", date(2025, 3, 3), count=3, each=1,
         daypattern=weekday_bits(0, 2), byweekday=[MO, WE]),
    case("every 2 weeks from ISO week 53", "weekly", date(2021, 1, 1), date(2021, 3, 31), each=2,
         daypattern=weekday_bits(1, 4), byweekday=[TU, FR], interval=2, wkst=MO),
    case("every week across the new year", "weekly", date(2024, 12, 30), count=3, each=1,
         daypattern=weekday_bits(0), byweekday=[MO]),
    case("every 3 weeks on Sunday over a year", "weekly", date(2025, 11, 5), date(2026, 12, 31), each=3,
         daypattern=weekday_bits(6), byweekday=[SU], interval=3, wkst=MO),
    case("day 15 monthly from the 20th", "monthly", date(2025, 1, 20), date(2025, 6, 30), each=1, each_day=15,
         bymonthday=15),
    case("day 10 every 2 months", "monthly", date(2025, 2, 1), count=4, each=2, each_day=10, interval=2,
         bymonthday=10),
    case("last Friday every month", "monthly", date(2025, 1, 1), date(2025, 12, 31), each=1, every=4, weekday=4,
         byweekday=FR(-1)),
    case("second Tuesday every 2 months", "monthly", date(2025, 1, 1), count=4, each=2, every=1, weekday=1,
         interval=2, byweekday=TU(2)),
    case("14 July yearly", "yearly", date(2025, 1, 1), date(2029, 12, 31), each=14, every=-1, each_month=6,
         bymonth=7, bymonthday=14),
    case("fourth Thursday of November", "yearly", date(2025, 1, 1), date(2030, 12, 31), every=3, weekday=3,
         each_month=10, bymonth=11, byweekday=TH(4)),
    case("first Monday of January 3 times", "yearly", date(2025, 6, 1), count=3, every=0, weekday=0, each_month=0,
         bymonth=1, byweekday=MO(1)),
]

if __name__ == "__main__":
    with open("tests/golden/conference/recurrence/oracle.json", "w", encoding="utf-8") as out:
        json.dump(CASES, out, indent=1)
        out.write("\n")
