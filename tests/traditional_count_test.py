#!/usr/bin/python3
"""Every date from 1900 to 2016 read with the traditional day signs agrees with an independent
count: convertdate's Maya tzolkin (the GMT correlation, from the Julian day), mapped here to the
Aztec sign that shares each Maya day's place in the twenty.

traditional_count_test.py TONALMATIC_READING
"""
import datetime
import json
import subprocess
import sys

from convertdate import gregorian, mayan

# convertdate's tzolkin names run Imix' ... Ajaw; the Aztec twenty run Cipactli ... Xochitl in the
# same order. Meaning and patron of each, as the Codex Borgia's pages of the day signs pair them.
AZTEC_SIGNS = [
    ("Cipactli", "Crocodile", "Tonacatecuhtli"),
    ("Ehecatl", "Wind", "Quetzalcoatl"),
    ("Calli", "House", "Tepeyollotl"),
    ("Cuetzpalin", "Lizard", "Huehuecoyotl"),
    ("Coatl", "Serpent", "Chalchiuhtlicue"),
    ("Miquiztli", "Death", "Tecciztecatl"),
    ("Mazatl", "Deer", "Tlaloc"),
    ("Tochtli", "Rabbit", "Mayahuel"),
    ("Atl", "Water", "Xiuhtecuhtli"),
    ("Itzcuintli", "Dog", "Mictlantecuhtli"),
    ("Ozomatli", "Monkey", "Xochipilli"),
    ("Malinalli", "Grass", "Patecatl"),
    ("Acatl", "Reed", "Tezcatlipoca"),
    ("Ocelotl", "Jaguar", "Tlazolteotl"),
    ("Cuauhtli", "Eagle", "Xipe Totec"),
    ("Cozcacuauhtli", "Vulture", "Itzpapalotl"),
    ("Ollin", "Movement", "Xolotl"),
    ("Tecpatl", "Flint Knife", "Chalchiuhtotolin"),
    ("Quiahuitl", "Rain", "Tonatiuh"),
    ("Xochitl", "Flower", "Xochiquetzal"),
]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
          "September", "October", "November", "December"]


def expected(date):
    number, maya_name = mayan.to_tzolkin(gregorian.to_jd(date.year, date.month, date.day))
    sign, english, god = AZTEC_SIGNS[mayan.TZOLKIN.index(maya_name)]
    return {"DayNo": number, "DaySign": sign, "DaySignEnglish": english, "DaySignGod": god,
            "BirthYear": date.year, "BirthMonth": MONTHS[date.month - 1], "BirthDay": date.day,
            "DaySignTable": "traditional"}


def main(tool):
    lines = subprocess.run([tool, "--all", "--traditional"], check=True, capture_output=True,
                           text=True).stdout.splitlines()
    date = datetime.date(1900, 1, 1)
    last = datetime.date(2016, 12, 31)
    failures = []
    for line in lines:
        reading = json.loads(line)
        want = expected(date)
        got = {key: reading.get(key) for key in want}
        if got != want:
            failures.append(f"{date}: expected {want}, read {got}")
        date += datetime.timedelta(days=1)
    if date != last + datetime.timedelta(days=1):
        failures.append(f"the readings end before {date}, not after {last}")
    # The check values every calendar gives: 21 December 2012 is 4 Xochitl (4 Ahau).
    assert expected(datetime.date(2012, 12, 21))["DaySign"] == "Xochitl"
    for failure in failures[:20]:
        print(failure)
    print(f"{len(lines)} dates read, {len(failures)} disagree")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
