#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page, converts the preset day in headless Chromium, as on a
# window tall enough for the whole page, and saves a screenshot.
#   scripts/seitenfoto.sh [DATEI]   (default docs/seite.png)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/skripthilfen.sh
pakete_sicherstellen chromium chromium-driver python3-selenium
ziel=${1:-docs/seite.png}
seite=$(scripts/web.sh | tail -n 1)
# The browser set up as for the page's test (tests/web/chromium.py).
PYTHONDONTWRITEBYTECODE=1 PYTHONPATH=tests/web${PYTHONPATH:+:$PYTHONPATH} \
  /usr/bin/python3 - "$seite" "$ziel" <<'PY'
import sys
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait
import chromium
t = chromium.starten("de-DE", 620, 1700)
try:
    t.get("file://" + sys.argv[1])
    WebDriverWait(t, 20).until(
        lambda t: t.find_element(By.TAG_NAME, "body").get_attribute("data-bereit"),
        "Die Seite ist nach 20 Sekunden nicht bereit.")
    t.find_element(By.ID, "umrechnen1").click()
    t.find_element(By.ID, "umrechnen2").click()
    t.execute_script("window.scrollTo(0, 0)")
    t.save_screenshot(sys.argv[2])
finally:
    t.quit()
PY
echo "$ziel"
