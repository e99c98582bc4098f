#!/usr/bin/python3
"""Dates across the whole range, read by tonalmatic-reading, against an independent count: the
Julian day from convertdate's Julian calendar up to 4 October 1582 and its Gregorian one from
15 October 1582, convertdate's Maya tzolkin from it (the GMT correlation, which names the same day
as the Caso tonalpohualli), and the 365-day year counted here from 2 Xocotlhuetzi of the year
3 Calli, 13 August 1521 (Julian).

aztec_calendars_test.py TONALMATIC_READING
"""
import json
import subprocess
import sys

from convertdate import gregorian, julian, mayan

AZTEC_SIGNS = ["Cipactli", "Ehecatl", "Calli", "Cuetzpalin", "Coatl", "Miquiztli", "Mazatl",
               "Tochtli", "Atl", "Itzcuintli", "Ozomatli", "Malinalli", "Acatl", "Ocelotl",
               "Cuauhtli", "Cozcacuauhtli", "Ollin", "Tecpatl", "Quiahuitl", "Xochitl"]
VEINTENAS = ["Izcalli", "Atlcahualo", "Tlacaxipehualiztli", "Tozoztontli", "Huei Tozoztli",
             "Toxcatl", "Etzalcualiztli", "Tecuilhuitontli", "Huei Tecuilhuitl", "Tlaxochimaco",
             "Xocotlhuetzi", "Ochpaniztli", "Teotleco", "Tepeilhuitl", "Quecholli",
             "Panquetzaliztli", "Atemoztli", "Tititl", "Nemontemi"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]
FIRST_GREGORIAN_DAY = int(gregorian.to_jd(1582, 10, 15) + 0.5)


def julian_day(year, month, day):
    calendar = gregorian if (year, month, day) >= (1582, 10, 15) else julian
    return int(calendar.to_jd(year, month, day) + 0.5)


def date_of(day_number):
    calendar = gregorian if day_number >= FIRST_GREGORIAN_DAY else julian
    return calendar.from_jd(day_number - 0.5)


YEAR_3_CALLI_BEGINS = julian_day(1521, 8, 13) - 201  # 1 Izcalli


def expected(day_number):
    number, maya_name = mayan.to_tzolkin(day_number - 0.5)
    sign = mayan.TZOLKIN.index(maya_name)
    years, ordinal = divmod(day_number - YEAR_3_CALLI_BEGINS, 365)
    year, month, day = date_of(day_number + 260)
    return {
        "TonalpohualliDay": f"{number} {AZTEC_SIGNS[sign]}",
        "DayNo": number,
        "DaySign": AZTEC_SIGNS[sign],
        "Veintena": VEINTENAS[ordinal // 20],
        "VeintenaDay": ordinal % 20 + 1,
        # Each year the bearer's number steps by 365 % 13 = 1, its sign by 365 % 20 = 5.
        "YearName": f"{(2 + years) % 13 + 1} {AZTEC_SIGNS[(2 + 5 * years) % 20]}",
        "NextReturn": f"{year:04d}-{month:02d}-{day:02d}",
    }


def read_all(tool, day_numbers):
    """The tool's readings of the days, all in one run: half the dates as YEAR MONTH DAY with the
    month's English name, half as YYYY-MM-DD."""
    lines = []
    for index, number in enumerate(day_numbers):
        year, month, day = date_of(number)
        lines.append(f"{year} {MONTHS[month - 1]} {day}" if index % 2
                     else f"{year:04d}-{month:02d}-{day:02d}")
    out = subprocess.run([tool, "--traditional", "--dates", "-"], input="\n".join(lines) + "\n",
                         check=True, capture_output=True, text=True).stdout
    readings = [json.loads(line) for line in out.splitlines()]
    assert len(readings) == len(day_numbers), f"{len(day_numbers)} dates in, {len(readings)} out"
    return readings


def main(tool):
    first = julian_day(1, 1, 1)
    last = julian_day(9999, 12, 31)
    sample = list(range(first, last + 1, 199))
    sample += [julian_day(*date) for date in [(1521, 8, 13), (1519, 4, 21), (2012, 12, 21),
                                              (1582, 10, 4), (1582, 10, 15), (1522, 1, 19),
                                              (1500, 2, 29), (9999, 12, 31)]]
    readings = read_all(tool, sample)
    failures = []
    for day_number, reading in zip(sample, readings):
        year, month, day = date_of(day_number)
        want = expected(day_number)
        got = {key: reading.get(key) for key in want}
        if got != want:
            failures.append(f"{year}-{month}-{day}: expected {want}, read {got}")
    # The published check values, held here independently of the tool.
    assert expected(julian_day(1521, 8, 13))["TonalpohualliDay"] == "1 Coatl"
    assert expected(julian_day(1521, 8, 13))["YearName"] == "3 Calli"
    assert expected(julian_day(1519, 4, 21))["TonalpohualliDay"] == "1 Xochitl"
    assert expected(julian_day(1519, 4, 21))["YearName"] == "1 Acatl"
    assert expected(julian_day(2012, 12, 21))["TonalpohualliDay"] == "4 Xochitl"
    for failure in failures[:20]:
        print(failure)
    print(f"{len(sample)} dates read, {len(failures)} disagree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
