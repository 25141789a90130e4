#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""A bare WebKitGTK window for WebKitWebDriver: the web view alone, so that
it can be as narrow as a phone (MiniBrowser's toolbar keeps its window at
447 px or more), in the language given (else the system's).

    webkit_fenster.py --automation [--sprache=de-DE] [--dunkel]

WebKitWebDriver starts it as its browser and asks it for web views.
"""
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
from gi.repository import Gtk, WebKit2  # noqa: E402

sprache = None
for argument in sys.argv[1:]:
    if argument.startswith("--sprache="):
        sprache = argument.split("=", 1)[1]
    elif argument == "--dunkel":
        Gtk.Settings.get_default().set_property(
            "gtk-application-prefer-dark-theme", True)

kontext = WebKit2.WebContext.get_default()
kontext.set_automation_allowed(True)
if sprache:
    kontext.set_preferred_languages([sprache])


def neue_ansicht(_sitzung):
    ansicht = WebKit2.WebView(web_context=kontext,
                              is_controlled_by_automation=True)
    fenster = Gtk.Window()
    fenster.set_default_size(900, 1000)
    fenster.add(ansicht)
    ansicht.connect("close", lambda _: fenster.destroy())
    fenster.show_all()
    return ansicht


def gestartet(_kontext, sitzung):
    info = WebKit2.ApplicationInfo()
    info.set_name("jebeem-test")
    sitzung.set_application_info(info)
    sitzung.connect("create-web-view", neue_ansicht)


kontext.connect("automation-started", gestartet)
Gtk.main()
