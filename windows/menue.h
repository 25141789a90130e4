/* SPDX-License-Identifier: MIT */
/* The window's menu, shared by the resource script (resources/windows/
   fenster.rc), which describes it, and the window, which loads it and
   answers its commands. Plain macros: the resource compiler reads this. */
#ifndef JEBEEM_MENUE_H
#define JEBEEM_MENUE_H

/* The menu bar's resource name, and its items' command ids. */
#define JEBEEM_MENUE L"MainMenu1"
#define JEBEEM_ABOUT1 201
#define JEBEEM_BEENDEN1 202

#endif
