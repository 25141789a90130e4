-- SPDX-License-Identifier: MIT
-- The templates' entry points of the wiki's module (wiki/modul.lua) as a
-- page calls them, under Debian's lua5.1 with the stand-in for Scribunto's
-- mw library: the options (switches, the link of the month, unknown
-- names), inputs that the parser hands over (<nowiki>, another template's
-- result, overlong text) and functions that are no entry points. Each
-- case gives the shown text of the result or the error's message.
--   lua5.1 vorlagen_test.lua ERSATZ MODUL DATEN
local ersatz_datei, modul, daten = unpack(arg)
local ersatz = dofile(ersatz_datei)
local p = ersatz.laden(modul, daten)
local fehler = 0

local LANG = "6. Vriha'vriha 524 nach der stummen Zeit"
local KURZ = "6. Vriha'vriha 524"
local KATEGORIE = "[[Category:Seiten mit fehlerhaften J'ebeem-Daten]]"
local function nowiki(t) return ersatz.marke("nowiki", t) end

-- What a page shows of `ausgabe`: "=" and the result's wikitext, or "!"
-- and the error's message; "+K" when the page goes into the tracking
-- category.
local function gezeigt(ausgabe)
  if type(ausgabe) ~= "string" then return "(" .. tostring(ausgabe) .. ")" end
  local text = ausgabe:match('^<span data%-sort%-value="%d+">(.*)</span>$')
  if text then return "=" .. text end
  local meldung, rest = ausgabe:match(
    '^<strong class="error">(.-)</strong>(.*)$')
  if meldung then
    meldung = meldung:gsub("&lt;", "<"):gsub("&gt;", ">"):gsub("&quot;", '"')
      :gsub("&amp;", "&")
    return "!" .. meldung .. (rest == KATEGORIE and " +K" or rest)
  end
  return "?" .. ausgabe
end

local function zu(funktion, args) return p[funktion](ersatz.rahmen(args)) end

local faelle = {
  -- 1. The month's link: always a link, every $1, refused non-titles.
  { "jebeem", { "30.04.2272", verweis = "ja" },
    "=6. [[:Vriha'vriha|Vriha'vriha]] 524 nach der stummen Zeit" },
  { "jebeem", { "30.04.2272", verweis = "Category:$1" },
    "=6. [[:Category:Vriha'vriha|Vriha'vriha]] 524 nach der stummen Zeit" },
  { "jebeem", { "30.04.2272", verweis = "File:$1.png", kurz = "ja" },
    "=6. [[:File:Vriha'vriha.png|Vriha'vriha]] 524" },
  { "jebeem", { "30.04.2272", verweis = "$1/$1", kurz = "ja" },
    "=6. [[:Vriha'vriha/Vriha'vriha|Vriha'vriha]] 524" },
  { "jebeem", { "30.04.2272", verweis = "Monat", kurz = "ja" },
    "=6. [[:Monat Vriha'vriha|Vriha'vriha]] 524" },
  { "jebeem", { "30.04.2272", verweis = " Monate#$1 ", kurz = "ja" },
    "=6. [[:Monate#Vriha'vriha|Vriha'vriha]] 524" },
  { "jebeem", { "30.04.2272", verweis = "nein", kurz = "ja" }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", verweis = "https://fans.example/wiki/$1",
    kurz = "ja" },
    "=6. [https://fans.example/wiki/Vriha%27vriha Vriha'vriha] 524" },
  { "jebeem", { "30.04.2272", verweis = "x|y $1" },
    "!'x|y $1' ergibt für verweis= keinen Seitennamen. +K" },
  { "jebeem", { "30.04.2272", verweis = "[[$1]]" },
    "!'[[$1]]' ergibt für verweis= keinen Seitennamen. +K" },
  { "jebeem", { "30.04.2272", verweis = "ftp://x/$1" },
    "!'ftp://x/$1' ergibt für verweis= keinen Seitennamen. +K" },
  { "jebeem", { "30.04.2272", verweis = "http://x y/$1" },
    "!'http://x y/$1' ergibt für verweis= keine Adresse. +K" },
  -- 2. <nowiki> content is read; a strip marker is never quoted.
  { "jebeem", { nowiki("30.04.2272") }, "=" .. LANG },
  { "jebeem", { " " .. nowiki(" 30.04.2272 ") .. "\n" }, "=" .. LANG },
  { "gregorianisch", { nowiki("6. Vriha'vriha 524") }, "=30.04.2272" },
  { "jebeem", { nowiki("<b>x</b>") },
    "!'<b>x</b>' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ. +K" },
  { "jebeem", { "x" .. ersatz.marke("ref", "y") },
    "!'x' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ. +K" },
  -- 3. Switches as editors write them; unknown names are errors.
  { "jebeem", { "30.04.2272", kurz = "ja" }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", kurz = " JA " }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", kurz = "yes" }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", kurz = "1" }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", kurz = "true" }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", kurz = "wahr" }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", kurz = "an" }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", kurz = "ein" }, "=" .. KURZ },
  { "jebeem", { "30.04.2272", kurz = "aus" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "off" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "n" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "Nein" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "no" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "0" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "falsch" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "false" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", beide = "aus" }, "=" .. LANG },
  { "jebeem", { "30.04.2272", kurz = "vielleicht" },
    "!'vielleicht' ist kein Wert für kurz= (ja oder nein). +K" },
  { "jebeem", { "30.04.2272", beide = "jein" },
    "!'jein' ist kein Wert für beide= (ja oder nein). +K" },
  { "jebeem", { "x", kategorie = "aus" },
    "!'x' ist kein Datum der Form JJJJ-MM-TT oder TT.MM.JJJJ." },
  { "jebeem", { "30.04.2272", kategorie = "egal" },
    "!'egal' ist kein Wert für kategorie= (ja oder nein). +K" },
  { "jebeem", { "30.04.2272", Kurz = "ja" },
    "!'Kurz' ist kein Parameter dieser Vorlage (bekannt: 1, beide, "
      .. "kategorie, kurz, verweis). +K" },
  { "jebeem", { "30.04.2272", kurtz = "ja", kategorie = "nein" },
    "!'kurtz' ist kein Parameter dieser Vorlage (bekannt: 1, beide, "
      .. "kategorie, kurz, verweis)." },
  { "jebeem", { "30.04.2272", "ja" },
    "!'2' ist kein Parameter dieser Vorlage (bekannt: 1, beide, "
      .. "kategorie, kurz, verweis). +K" },
  { "gregorianisch", { KURZ, Form = "iso" },
    "!'Form' ist kein Parameter dieser Vorlage (bekannt: 1, form, "
      .. "kategorie). +K" },
  { "gregorianisch", { KURZ, form = "ISO" }, "=2272-04-30" },
  { "gregorianisch", { KURZ, form = "tmj" }, "=30.04.2272" },
  { "gregorianisch", { KURZ, form = "us" },
    "!'us' ist kein Wert für form= (iso oder tmj). +K" },
  { "monatsblatt", { "30.04.2272", jebem = KURZ },
    "!'jebem' ist kein Parameter dieser Vorlage (bekannt: 1, jebeem, "
      .. "kategorie). +K" },
  -- 4. A result of one template read by the other.
  { "gregorianisch", { zu("jebeem", { "30.04.2272", kurz = "ja" }) },
    "=30.04.2272" },
  { "gregorianisch", { zu("jebeem", { "30.04.2272" }) }, "=30.04.2272" },
  { "gregorianisch", { zu("jebeem", { "30.04.2272", verweis = "ja" }),
    form = "iso" }, "=2272-04-30" },
  { "gregorianisch", { zu("jebeem", { "30.04.2272", verweis = "Monat $1" }) },
    "=30.04.2272" },
  { "jebeem", { zu("gregorianisch", { KURZ }) }, "=" .. LANG },
  { "jebeem", { " " .. zu("gregorianisch", { KURZ, form = "iso" }) .. "\n",
    kurz = "ja" }, "=" .. KURZ },
  { "jebeem", { '<span data-sort-value="1">30.04.2272</span>' }, "=" .. LANG },
  { "jebeem", { '<span class="x">30.04.2272</span>' },
    "!'<span class=\"x\">30.04.2272</span>' ist kein Datum der Form "
      .. "JJJJ-MM-TT oder TT.MM.JJJJ. +K" },
  -- 6. Overlong input is refused as jebeem refuses it, before reading.
  { "jebeem", { string.rep("\226\128\139", 300000) .. "30.04.2272" },
    "!'" .. string.rep("‹U+200B›", 5) .. "…' ist zu lang für ein Datum. +K" },
  { "gregorianisch", { string.rep(" ", 1020) .. KURZ },
    "!'" .. string.rep(" ", 44) .. "…' ist zu lang für ein Datum. +K" },
  { "jebeem", { string.rep(" ", 1014) .. "30.04.2272" }, "=" .. LANG },
}
for _, fall in ipairs(faelle) do
  local funktion, args, erwartet = fall[1], fall[2], fall[3]
  local gut, ausgabe = pcall(zu, funktion, args)
  local eigene = gut and gezeigt(ausgabe) or ("Lua-Fehler: " .. tostring(ausgabe))
  if eigene ~= erwartet then
    fehler = fehler + 1
    local a = {}
    for k, v in pairs(args) do a[#a + 1] = tostring(k) .. "=" .. v:sub(1, 60) end
    io.stderr:write(("FEHLER: %s{%s}\n  gibt      %s\n  erwartet  %s\n"):format(
      funktion, table.concat(a, "|"), eigene, erwartet))
  end
end

-- 5. The functions for other modules are no entry points for pages.
for _, fall in ipairs({
    { "_jebeem", "{{J'ebeem-Datum}}" },
    { "_gregorianisch", "{{Gregorianisches Datum}}" } }) do
  local eigene = gezeigt(p[fall[1]](ersatz.rahmen({ "30.04.2272" })))
  local erwartet = ("!%s ist für andere Module; auf Seiten: %s. +K"):format(
    fall[1], fall[2])
  if eigene ~= erwartet then
    fehler = fehler + 1
    io.stderr:write(("FEHLER: {{#invoke:J'ebeem-Datum|%s}} gibt %s\n"):format(
      fall[1], eigene))
  end
end
if p._jebeem("30.04.2272") ~= LANG or p._gregorianisch(KURZ) ~= "30.04.2272" then
  fehler = fehler + 1
  io.stderr:write("FEHLER: _jebeem/_gregorianisch für Module\n")
end

print(("%d Aufrufe der Vorlagen geprüft"):format(#faelle + 3))
if fehler > 0 then
  io.stderr:write(("%d Fehler\n"):format(fehler))
  os.exit(1)
end
