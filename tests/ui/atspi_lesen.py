#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a screen reader reads of a running program through AT-SPI: every
object of the program with process id PID that has a name, as one JSON
list of {rolle, name, beschreibung, wert: [jetzt, min, max] or null}.

    tests/ui/atspi_lesen.py PID
"""
import json
import signal
import sys

import pyatspi


def main():
    pid = int(sys.argv[1])
    signal.alarm(60)  # the program asked is stuck: no answer at all
    desktop = pyatspi.Registry.getDesktop(0)
    programm = None
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.get_process_id() == pid:
            programm = a
    if programm is None:
        sys.exit("Kein Programm mit der Prozessnummer %d am Bus." % pid)
    objekte = []

    def gehe(obj, tiefe):
        if obj is None or tiefe > 40:
            return
        wert = None
        try:
            v = obj.queryValue()
            wert = [v.currentValue, v.minimumValue, v.maximumValue]
        except NotImplementedError:
            pass
        if obj.name:
            objekte.append({"rolle": obj.getRoleName(), "name": obj.name,
                            "beschreibung": obj.description, "wert": wert})
        # Grid cells are many and told elsewhere: tables not entered.
        if obj.getRole() == pyatspi.ROLE_TABLE:
            return
        for k in range(obj.childCount):
            gehe(obj.getChildAtIndex(k), tiefe + 1)

    gehe(programm, 0)
    json.dump(objekte, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
