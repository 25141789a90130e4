#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the page, converts the preset day in headless Chromium, as on a
# phone-sized and a desktop window, and saves a screenshot.
#   scripts/seitenfoto.sh [DATEI]   (default docs/seite.png)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/pakete.sh
pakete_sicherstellen chromium chromium-driver python3-selenium
ziel=${1:-docs/seite.png}
seite=$(scripts/web.sh | tail -n 1)
/usr/bin/python3 - "$seite" "$ziel" <<'PY'
import sys, tempfile
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait
o = webdriver.ChromeOptions()
o.binary_location = "/usr/bin/chromium"
for a in ["--headless=new", "--no-sandbox", "--disable-gpu", "--lang=de-DE",
          "--disable-background-networking", "--window-size=620,820",
          "--user-data-dir=" + tempfile.mkdtemp()]:
    o.add_argument(a)
o.add_experimental_option("prefs", {"intl.accept_languages": "de-DE"})
t = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=o)
t.get("file://" + sys.argv[1])
WebDriverWait(t, 20).until(lambda t: t.find_element(By.TAG_NAME, "body").get_attribute("data-bereit"))
t.find_element(By.ID, "umrechnen1").click()
t.find_element(By.ID, "umrechnen2").click()
t.save_screenshot(sys.argv[2])
t.quit()
PY
echo "$ziel"
