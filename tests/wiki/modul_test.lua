-- SPDX-License-Identifier: MIT
-- The wiki's module (wiki/modul.lua) held against the calendar library,
-- under Debian's lua5.1 with a stand-in for Scribunto's mw library:
--  1. every day from 01.01.0001 to 31.12.9999, both ways: the library
--     writes each day (TT.MM.JJJJ) with its J'ebeem text
--     (wiki_erzeugen tage); the module must write the same text for the
--     day, and read both texts back to the same day;
--  2. the readers: each input of the pasted days' table and of the J'ebeem
--     texts' table must give the library's answer (wiki_erzeugen lesen),
--     day or message.
--   lua5.1 modul_test.lua ERSATZ MODUL DATEN ERZEUGER TEIL ANZAHL
--     [EINGEFUEGT JEBEEM EINGEFUEGTE_JEBEEM]
-- compares part TEIL (from 0) of ANZAHL equal parts of the days, so that
-- the parts run side by side, and the tables when they are named.
local ersatz_datei, modul, daten, erzeuger, teil, teile, eingefuegt,
  jebeem_tabelle, eingefuegte_jebeem = unpack(arg)
local ersatz = dofile(ersatz_datei)
local p = ersatz.laden(modul, daten)
local i = p._intern
local fehler = 0
local function melden(text)
  fehler = fehler + 1
  if fehler <= 20 then io.stderr:write("FEHLER: ", text, "\n") end
end

-- 1. Every day.
local d = dofile(daten)
local tage = assert(io.popen("'" .. erzeuger .. "' tage " .. teil .. " " ..
  teile))
local anzahl = d.letzter_tag - d.erster_tag + 1
local s = d.erster_tag + math.floor(anzahl * teil / teile)
local ende = d.erster_tag + math.floor(anzahl * (teil + 1) / teile)
local anfang = s
for zeile in tage:lines() do
  local tmj, text = zeile:match("^([^\t]*)\t(.*)$")
  local eigene = i.tmj_text(s)
  local eigener_text = i.jebeem_text(s)
  if eigene ~= tmj or eigener_text ~= text then
    melden(("Tag %d: Bibliothek %s %s, Modul %s %s"):format(s, tmj, text,
      eigene, eigener_text))
  end
  local vor = i.lies_gregorianisch(tmj)
  local zurueck = i.lies_jebeem(text)
  if vor ~= s or zurueck ~= s then
    melden(("Tag %d: %s liest sich als %s, %s als %s"):format(s, tmj,
      tostring(vor), text, tostring(zurueck)))
  end
  s = s + 1
end
tage:close()
if s ~= ende then
  melden(("die Bibliothek schrieb bis Tag %d"):format(s - 1))
end
print(("%d Tage verglichen, %s bis %s"):format(s - anfang,
  i.tmj_text(anfang), i.tmj_text(ende - 1)))

-- 2. The readers, on the shared tables.
local function zeichen(feld)
  return (feld:gsub("\\(u%x%x%x%x)", function(h)
    local c = tonumber(h:sub(2), 16)
    return c
  end))
end
local function utf8(c)
  if c < 0x80 then return string.char(c) end
  if c < 0x800 then
    return string.char(0xC0 + math.floor(c / 64), 0x80 + c % 64)
  end
  if c < 0x10000 then
    return string.char(0xE0 + math.floor(c / 4096),
      0x80 + math.floor(c / 64) % 64, 0x80 + c % 64)
  end
  return string.char(0xF0 + math.floor(c / 262144),
    0x80 + math.floor(c / 4096) % 64, 0x80 + math.floor(c / 64) % 64,
    0x80 + c % 64)
end
local function eingabe(zeile)
  local feld = zeile:match("^[^\t]*")
  local aus = feld:gsub("\\\\", "\0"):gsub("\\u(%x%x%x%x)", function(h)
    return utf8(tonumber(h, 16))
  end):gsub("\\U(%x%x%x%x%x%x%x%x)", function(h)
    return utf8(tonumber(h, 16))
  end):gsub("%z", "\\")
  return aus
end
local function vergleichen(tabelle, art, leser)
  local antworten = assert(io.popen("'" .. erzeuger .. "' lesen " .. art ..
    " < '" .. tabelle .. "'"))
  local n = 0
  for zeile in io.lines(tabelle) do
    -- Rows of a table that names their kind: "r" J'ebeem, "w" word.
    local art_der_zeile, rest = zeile:match("^([rw])\t(.*)$")
    if art_der_zeile then
      zeile = ((art_der_zeile == "w") == (art == "wort")) and rest or ""
    elseif art == "wort" then
      zeile = ""
    end
    if zeile ~= "" and zeile:sub(1, 1) ~= "#" then
      local e = eingabe(zeile)
      local erwartet = antworten:read("*l")
      local wert, meldung = leser(e)
      local eigene = wert and tostring(wert) or ("!" .. meldung)
      if eigene ~= erwartet then
        melden(("%s: Bibliothek %s, Modul %s"):format(zeile, erwartet, eigene))
      end
      n = n + 1
    end
  end
  antworten:close()
  print(("%d Eingaben aus %s verglichen"):format(n, tabelle))
end
if eingefuegt then
  vergleichen(eingefuegt, "gregorianisch", i.lies_gregorianisch)
  vergleichen(jebeem_tabelle, "jebeem", i.lies_jebeem)
  vergleichen(eingefuegte_jebeem, "jebeem", i.lies_jebeem)
  vergleichen(eingefuegte_jebeem, "wort", function(text)
    return i.tageswort(text) or nil, ""
  end)
end

if fehler > 0 then
  io.stderr:write(("%d Abweichungen vom Programm\n"):format(fehler))
  os.exit(1)
end
