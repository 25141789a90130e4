-- SPDX-License-Identifier: MIT
-- Modul J'ebeem-Datum: rechnet gregorianische Tage in J'ebeem-Daten um und
-- zurück, für die Vorlagen {{J'ebeem-Datum}}, {{Gregorianisches Datum}} und
-- {{J'ebeem-Monatsblatt}}. Aus dem Programm J'ebeem-Datum; Namen,
-- Bezugstag, Texte, Meldungen und die Zeichentabellen des Datumslesers
-- stehen in Module:J'ebeem-Datum/Daten, das beim Bau des Programms aus
-- seiner Kalenderbibliothek erzeugt wird. Dokumentation: /Doku.
--
-- Gerechnet wird in geschlossener Form: Tag, Monatsnamen und Jahr folgen
-- aus der Zahl der Tage seit dem Bezugstag mit abgerundeter Division. (Das
-- Programm geht Tag für Tag vom Bezugstag aus; das wären bis zu 2,8
-- Millionen Schritte je Aufruf, mehr, als ein Wiki an Rechenzeit gibt.)
-- Ein Test des Programms vergleicht jeden Tag von 01.01.0001 bis
-- 31.12.9999 in beide Richtungen mit der Bibliothek.
--
-- Länger als 400 Zeilen, weil ein Modul eine Wikiseite ist: der Leser der
-- Eingaben, die Umrechnung und das Monatsblatt stehen auf dieser einen
-- Seite, damit jede Vorlage nur sie lädt; die Daten stehen schon auf ihrer
-- eigenen Seite.
require('strict')

local daten = mw.loadData("Module:J'ebeem-Datum/Daten")

local p = {}

-- Die Wartungskategorie der Seiten mit einem fehlerhaften Aufruf; in
-- Vorlagen und Modulen (ihren Beispielen) wird keine gesetzt.
local FEHLERKATEGORIE = "Seiten mit fehlerhaften J'ebeem-Daten"

local floor = math.floor
local byte, sub, find, format = string.byte, string.sub, string.find,
	string.format
local concat = table.concat

-- Gregorianische Tage als Tageszahlen (Tage seit dem 30.12.1899), wie das
-- Programm sie führt.

-- Tage seit dem 30.12.1899 des Tages jahr-monat-tag (proleptisch
-- gregorianisch).
local function tageszahl(jahr, monat, tag)
	if monat <= 2 then
		jahr = jahr - 1
	end
	local aera = floor(jahr / 400)
	local jahr_der_aera = jahr - aera * 400
	local monat_ab_maerz = (monat + 9) % 12
	local tag_im_jahr = floor((153 * monat_ab_maerz + 2) / 5) + tag - 1
	local tag_der_aera = jahr_der_aera * 365 + floor(jahr_der_aera / 4)
		- floor(jahr_der_aera / 100) + tag_im_jahr
	return aera * 146097 + tag_der_aera - 693899
end

-- Jahr, Monat und Tag einer Tageszahl.
local function kalendertag(s)
	local z = s + 693899
	local aera = floor(z / 146097)
	local tag_der_aera = z - aera * 146097
	local jahr_der_aera = floor((tag_der_aera - floor(tag_der_aera / 1460)
		+ floor(tag_der_aera / 36524) - floor(tag_der_aera / 146096)) / 365)
	local tag_im_jahr = tag_der_aera - (365 * jahr_der_aera
		+ floor(jahr_der_aera / 4) - floor(jahr_der_aera / 100))
	local mp = floor((5 * tag_im_jahr + 2) / 153)
	local tag = tag_im_jahr - floor((153 * mp + 2) / 5) + 1
	local monat = mp < 10 and mp + 3 or mp - 9
	local jahr = jahr_der_aera + aera * 400
	if monat <= 2 then
		jahr = jahr + 1
	end
	return jahr, monat, tag
end

local function schaltjahr(j)
	return (j % 4 == 0 and j % 100 ~= 0) or j % 400 == 0
end
local MONATSLAENGEN = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 }

-- "gueltig", "ungueltig" oder "ausserhalb", in der Reihenfolge der
-- Prüfungen des Programms.
local function tagesbefund(jahr, monat, tag)
	if monat < 1 or monat > 12 or tag < 1 or tag > 31 then
		return "ungueltig"
	end
	if jahr < 1 or jahr > 9999 then
		return "ausserhalb"
	end
	local laenge = MONATSLAENGEN[monat]
	if monat == 2 and schaltjahr(jahr) then
		laenge = 29
	end
	return tag <= laenge and "gueltig" or "ungueltig"
end

local function tmj_text(s)
	local j, m, t = kalendertag(s)
	return format("%02d.%02d.%04d", t, m, j)
end

local function iso_text(s)
	local j, m, t = kalendertag(s)
	return format("%04d-%02d-%02d", j, m, t)
end

-- Der Wochentag, 0 für Sonntag; der 30.12.1899 war ein Samstag.
local function wochentag(s)
	return (s + 6) % 7
end

-- Der Sortierschlüssel eines Tages: seine Nummer ab dem 01.01.0001, mit
-- sieben Stellen, so dass Zahl und Text gleich sortieren.
local function sortierschluessel(s)
	return format("%07d", s - daten.erster_tag)
end

-- Der J'ebeem-Kalender.

-- Tag, Position des ersten und zweiten Namensteils und Jahr der
-- Tageszahl s.
local function jebeem_datum(s)
	local k = s - daten.tiedatum
	return k % 15 + 1, floor(k / 150) % 10, floor(k / 15) % 10,
		daten.tiejahr + floor(k / 1500)
end

local function monatsname(m1, m2)
	return daten.namen[m1 + 1] .. daten.apostroph .. daten.kleine_namen[m2 + 1]
end

-- Der Text des J'ebeem-Datums der Tageszahl s; `kurz` ohne "nach der
-- stummen Zeit", `verweis` (wenn angegeben) macht aus dem Monatsnamen
-- einen Link: verweis(name) gibt ihn als Wikitext.
local function jebeem_text(s, kurz, verweis)
	local tag, m1, m2, jahr = jebeem_datum(s)
	if s == daten.tiedatum and not kurz and not verweis then
		return daten.tietag_text
	end
	local name = monatsname(m1, m2)
	if verweis then
		name = verweis(name)
	end
	local nachsatz = ""
	if not kurz then
		nachsatz = daten.nachsatz
		if s == daten.tiedatum then
			-- Der Bezugstag hat seinen festen Text, mit großem "S".
			nachsatz = sub(daten.tietag_text, #"1. Nargo'nargo 524" + 1)
		end
	end
	return tag .. daten.nach_tag .. name .. daten.vor_jahr .. jahr .. nachsatz
end

-- Der Leser, wie der des Programms.

-- Das Zeichen bei `i` in `s`: sein Code und seine Länge in Bytes; nil für
-- ein Byte, das kein wohlgeformtes UTF-8-Zeichen beginnt.
local function zeichen(s, i)
	local b = byte(s, i)
	if not b then
		return nil
	end
	if b < 0x80 then
		return b, 1
	end
	local n, c
	if b >= 0xC2 and b <= 0xDF then
		n, c = 2, b % 0x20
	elseif b >= 0xE0 and b <= 0xEF then
		n, c = 3, b % 0x10
	elseif b >= 0xF0 and b <= 0xF4 then
		n, c = 4, b % 0x08
	else
		return nil
	end
	for k = 1, n - 1 do
		local f = byte(s, i + k)
		if not f or f < 0x80 or f > 0xBF then
			return nil
		end
		c = c * 64 + f % 64
	end
	if (n == 3 and c < 0x800) or (n == 4 and c < 0x10000)
		or (c >= 0xD800 and c <= 0xDFFF) or c > 0x10FFFF then
		return nil
	end
	return c, n
end

-- Ob c in einem der Bereiche {von, bis, von, bis, ...} liegt.
local function in_bereichen(bereiche, c)
	local i = 1
	while true do
		local von = bereiche[i]
		if von == nil or c < von then
			return false
		end
		if c <= bereiche[i + 1] then
			return true
		end
		i = i + 2
	end
end

-- Der Wert 0..9 einer Ziffer außerhalb von ASCII, sonst -1.
local function ziffernwert(c)
	local nullen = daten.ziffernullen
	local i, null = 1, nil
	while true do
		local z = nullen[i]
		if z == nil or z > c then
			break
		end
		null = z
		i = i + 1
	end
	if null and c - null < 10 then
		return c - null
	end
	return -1
end

local function ist_leerraum(c)
	if c < 0x80 then
		return (c >= 9 and c <= 13) or c == 32
	end
	return in_bereichen(daten.leerraum, c)
end

-- `text` mit den Ziffern jeder Schrift als ASCII-Ziffern und den Strichen
-- als "-" (wenn `ziffern` und `striche`), ohne Formatierungszeichen (wenn
-- `marken`) und mit den anderen Trennern eines Tages als "." (wenn `tag`).
local function angleichen(text, tag, marken, ziffern, striche)
	local aus, i, n = {}, 1, #text
	while i <= n do
		local b = byte(text, i)
		local c, laenge = nil, 1
		if b >= 0x80 then
			c, laenge = zeichen(text, i)
		end
		if not c then
			aus[#aus + 1] = (tag and b == 44) and "." or sub(text, i, i)
			laenge = 1
		else
			local ziffer = ziffern and ziffernwert(c) or -1
			if ziffer >= 0 then
				aus[#aus + 1] = string.char(48 + ziffer)
			elseif striche and in_bereichen(daten.striche, c) then
				aus[#aus + 1] = "-"
			elseif tag and in_bereichen(daten.punkte, c) then
				aus[#aus + 1] = "."
			elseif not (marken and in_bereichen(daten.formatzeichen, c)) then
				aus[#aus + 1] = sub(text, i, i + laenge - 1)
			end
		end
		i = i + laenge
	end
	return concat(aus)
end

-- `text` ohne Leerraum davor und danach.
local function ohne_leerraum(text)
	if not find(text, "[\128-\255]") then
		return (string.match(text, "^[\t-\r ]*(.-)[\t-\r ]*$"))
	end
	local anfang, ende, i, n = nil, 0, 1, #text
	while i <= n do
		local c, laenge = zeichen(text, i)
		if not c then
			c, laenge = -1, 1
		end
		if c < 0 or not ist_leerraum(c) then
			anfang = anfang or i
			ende = i + laenge - 1
		end
		i = i + laenge
	end
	if not anfang then
		return ""
	end
	return sub(text, anfang, ende)
end

-- Die Wörter von `text` zwischen Leerraum.
local function woerter(text)
	if not find(text, "[\128-\255]") then
		local liste = {}
		for wort in string.gmatch(text, "[^\t-\r ]+") do
			liste[#liste + 1] = wort
		end
		return liste
	end
	local liste, wort, i, n = {}, nil, 1, #text
	while i <= n do
		local c, laenge = zeichen(text, i)
		if not c then
			c, laenge = -1, 1
		end
		if c >= 0 and ist_leerraum(c) then
			if wort then
				liste[#liste + 1] = sub(text, wort, i - 1)
				wort = nil
			end
		else
			wort = wort or i
		end
		i = i + laenge
	end
	if wort then
		liste[#liste + 1] = sub(text, wort)
	end
	return liste
end

-- `text` mit A..Z als a..z, wie das Programm Namen vergleicht.
local KLEIN = {}
for c = 65, 90 do
	KLEIN[string.char(c)] = string.char(c + 32)
end
local function klein(text)
	return (string.gsub(text, "[A-Z]", KLEIN))
end

-- Der Wert einer Folge von ASCII-Ziffern (nicht leer), höchstens `grenze`;
-- nil für jeden anderen Text.
local HOECHSTE_GRENZE = 922337203685477571
local function ziffern(text, grenze)
	grenze = grenze or HOECHSTE_GRENZE
	if text == "" or find(text, "[^0-9]") then
		return nil
	end
	local wert = 0
	for i = 1, #text do
		if wert < grenze then
			wert = wert * 10 + byte(text, i) - 48
		end
	end
	return wert < grenze and wert or grenze
end

local function ganzzahl(text)
	local vorzeichen = sub(text, 1, 1)
	if vorzeichen == "-" or vorzeichen == "+" then
		local wert = ziffern(sub(text, 2))
		return wert and (vorzeichen == "-" and -wert or wert)
	end
	return ziffern(text)
end

-- Bis zu `laenge` Zeichen von `text` in einfachen Anführungszeichen, dann
-- "…"; was sich nicht zeigt, als ‹U+200B›, ein Byte ohne Zeichen als
-- ‹\xC3›, wie das Programm es auf Seiten und in Fenstern zitiert.
local function zitiert(text)
	local laenge = daten.zitatlaenge
	local aus, gezeigt, i, n = { "'" }, 0, 1, #text
	while i <= n do
		if gezeigt == laenge then
			aus[#aus + 1] = "…"
			break
		end
		local c, breite = zeichen(text, i)
		if c and c >= 0x20 and c < 0x7F then
			aus[#aus + 1] = string.char(c)
		elseif c and not in_bereichen(daten.unsichtbar, c) then
			aus[#aus + 1] = sub(text, i, i + breite - 1)
		else
			local code = c and format("U+%04X", c)
				or format("\\x%02X", byte(text, i))
			breite = c and breite or 1
			if gezeigt + #code + 2 > laenge then
				aus[#aus + 1] = "…"
				break
			end
			aus[#aus + 1] = "‹" .. code .. "›"
			gezeigt = gezeigt + #code + 1
		end
		i = i + breite
		gezeigt = gezeigt + 1
	end
	aus[#aus + 1] = "'"
	return concat(aus)
end

-- Eine Meldung der Bibliothek mit dem Zitat von `eingabe` für "$1".
local function meldung(name, eingabe)
	local vorlage = daten.meldungen[name]
	local stelle = find(vorlage, "$1", 1, true)
	if not stelle then
		return vorlage
	end
	return sub(vorlage, 1, stelle - 1) .. zitiert(eingabe)
		.. sub(vorlage, stelle + 2)
end

-- `text` in genau drei Teile an `trenner` geteilt, oder nil.
local function drei_teile(text, trenner)
	local a = find(text, trenner, 1, true)
	if not a then
		return nil
	end
	local b = find(text, trenner, a + 1, true)
	if not b or find(text, trenner, b + 1, true) then
		return nil
	end
	return { sub(text, 1, a - 1), sub(text, a + 1, b - 1), sub(text, b + 1) }
end

-- Jahr, Monat und Tag aus drei Zahlen an `trenner`, das Jahr an Stelle
-- `jahr_stelle` (1 oder 3) mit vier Ziffern oder mehr, die nicht mit 0
-- beginnen, die anderen mit ein oder zwei.
local function teile_lesen(text, trenner, jahr_stelle)
	local t = drei_teile(text, trenner)
	if not t then
		return nil
	end
	local werte = {}
	for i = 1, 3 do
		local teil = t[i]
		local wert = ziffern(teil, 10000)
		local form
		if i == jahr_stelle then
			form = #teil == 4 or (#teil > 4 and sub(teil, 1, 1) ~= "0")
		else
			form = #teil <= 2
		end
		if not wert or not form then
			return nil
		end
		werte[i] = wert
	end
	if jahr_stelle == 1 then
		return werte[1], werte[2], werte[3]
	end
	return werte[3], werte[2], werte[1]
end

local function iso_teile(text)
	if sub(text, 1, 1) == "-" then
		local j, m, t = teile_lesen(sub(text, 2), "-", 1)
		if j then
			return -j, m, t
		end
		return nil
	end
	if #text == 10 and sub(text, 5, 5) == "-" and sub(text, 8, 8) == "-" then
		local j, m, t = ziffern(sub(text, 1, 4)), ziffern(sub(text, 6, 7)),
			ziffern(sub(text, 9, 10))
		if not j or not m or not t then
			return nil
		end
		return j, m, t
	end
	return teile_lesen(text, "-", 1)
end

-- Die Tageszahl eines gregorianischen Tages ("JJJJ-MM-TT", "T.M.JJJJ"),
-- oder nil und die Meldung.
local function lies_gregorianisch(text)
	local tag = text
	if find(text, "[\128-\255,]") then
		tag = angleichen(text, true, true, true, true)
	end
	tag = ohne_leerraum(tag)
	local j, m, t = iso_teile(tag)
	if not j then
		j, m, t = teile_lesen(tag, ".", 3)
	end
	if not j then
		return nil, meldung("form", text)
	end
	local befund = tagesbefund(j, m, t)
	if befund ~= "gueltig" then
		return nil, meldung(befund, text)
	end
	return tageszahl(j, m, t)
end

-- -1, 0 oder 1 für "gestern", "heute", "morgen" (in jeder Schreibung).
local TAGESWOERTER = { gestern = -1, heute = 0, morgen = 1 }
local function tageswort(text)
	if daten.tageswort_marken and find(text, "[\128-\255]") then
		text = ohne_leerraum(angleichen(text, false, true, false, false))
		if find(text, "[\128-\255]") then
			return nil
		end
	end
	if #text < 5 or #text > 7 then
		return nil
	end
	return TAGESWOERTER[klein(text)]
end

-- Die Stellen der Monatsnamen (0..9), nach ihrem Namen in Kleinbuchstaben,
-- und die Wörter von "nach der stummen Zeit", ebenso; beim ersten Lesen.
local namensstellen, nachsatz_liste
local function namensposition(name)
	if not namensstellen then
		namensstellen = {}
		for i = 0, daten.anzahl_namen - 1 do
			namensstellen[klein(daten.namen[i + 1])] = i
		end
	end
	return namensstellen[klein(name)]
end
local function nachsatzwoerter()
	if not nachsatz_liste then
		nachsatz_liste = woerter(klein(daten.nachsatz))
	end
	return nachsatz_liste
end

-- Die Tageszahl eines J'ebeem-Datums ("6. Vriha'vriha 524 nach der
-- stummen Zeit", der Zusatz darf fehlen), oder nil und die Meldung.
local function lies_jebeem(text)
	local gelesen = text
	if find(text, "[\128-\255]") and (daten.jebeem_ziffern
		or daten.jebeem_striche or daten.jebeem_marken) then
		gelesen = angleichen(text, false, daten.jebeem_marken,
			daten.jebeem_ziffern, daten.jebeem_striche)
	end
	local w = woerter(gelesen)
	local nachsatz = nachsatzwoerter()
	if #w ~= 3 and #w ~= 3 + #nachsatz then
		return nil, meldung("jebeem_form", text)
	end
	for i = 4, #w do
		if klein(w[i]) ~= nachsatz[i - 3] then
			return nil, meldung("jebeem_form", text)
		end
	end
	local tagwort = w[1]
	if #tagwort < 2 or sub(tagwort, -1) ~= "." then
		return nil, meldung("jebeem_form", text)
	end
	local tag = ziffern(sub(tagwort, 1, -2))
	if not tag then
		return nil, meldung("jebeem_form", text)
	end
	if tag < 1 or tag > daten.tage_je_monat then
		return nil, meldung("jebeem_tag", text)
	end
	local monat = w[2]
	local stelle, breite = nil, 0
	for _, zeichenfolge in ipairs(daten.apostrophe) do
		local s = find(monat, zeichenfolge, 1, true)
		if s and (not stelle or s < stelle) then
			stelle, breite = s, #zeichenfolge
		end
	end
	if not stelle then
		return nil, meldung("jebeem_form", text)
	end
	local m1 = namensposition(sub(monat, 1, stelle - 1))
	local m2 = namensposition(sub(monat, stelle + breite))
	if not m1 or not m2 then
		return nil, meldung("jebeem_monat", text)
	end
	local jahr = ganzzahl(w[3])
	if not jahr then
		return nil, meldung("jebeem_form", text)
	end
	local s = daten.tiedatum + (tag - 1) + 15 * m2 + 150 * m1
		+ daten.tage_je_jahr * (jahr - daten.tiejahr)
	if jahr < -2147483648 or jahr > 2147483647 or s < daten.erster_tag
		or s > daten.letzter_tag then
		return nil, meldung("jebeem_ausserhalb", text)
	end
	return s
end

-- Die Vorlagen.

-- Die Argumente eines Aufrufs: die des {{#invoke:}} selbst, wenn es eines
-- nennt, sonst die der Vorlage.
-- Alle auf einmal gelesen: jeder einzelne Zugriff kostet die eigenständige
-- Lua-Maschine einen Weg zum Wiki und zurück.
local function alle(args)
	local kopie = {}
	for name, wert in pairs(args) do
		kopie[name] = wert
	end
	return kopie
end
local function argumente(frame)
	local eigene = alle(frame.args)
	if eigene[1] ~= nil or eigene.jebeem ~= nil then
		return eigene
	end
	local eltern = frame:getParent()
	return eltern and alle(eltern.args) or eigene
end

-- Die Werte eines Schalters (kurz=ja, beide=nein, ...), wie Vorlagen sie
-- lesen; Groß- und Kleinschreibung zählen nicht.
local JA_NEIN = { ja = true, j = true, yes = true, y = true, ["1"] = true,
	["true"] = true, wahr = true, an = true, ein = true, on = true,
	[""] = false, nein = false, n = false, no = false, ["0"] = false,
	["false"] = false, falsch = false, aus = false, off = false }
local JA_NEIN_TEXT = "ja oder nein"

-- Ein Fehler beim Lesen der Argumente: wirft die Meldung, die die
-- Vorlage als Fehler zeigt (fehlerfrei()).
local ARGUMENTFEHLER = {}
local function argumentfehler(text)
	error({ [ARGUMENTFEHLER] = text }, 0)
end

-- Ob der Schalter `name` gesetzt ist; ein anderer Wert als ja oder nein
-- ist ein Fehler.
local function schalter(args, name)
	local wert = args[name]
	if wert == nil then
		return false
	end
	local ja = JA_NEIN[string.lower(mw.text.trim(wert))]
	if ja == nil then
		argumentfehler(format("%s ist kein Wert für %s= (%s).",
			zitiert(wert), name, JA_NEIN_TEXT))
	end
	return ja
end

-- Prüft, dass `args` nur die Parameter in `bekannt` nennt.
local function nur_bekannte(args, bekannt)
	local fremde = {}
	for name in pairs(args) do
		if not bekannt[name] then
			fremde[#fremde + 1] = tostring(name)
		end
	end
	if #fremde > 0 then
		table.sort(fremde)
		local liste = {}
		for name in pairs(bekannt) do
			liste[#liste + 1] = tostring(name)
		end
		table.sort(liste)
		argumentfehler(format("%s ist kein Parameter dieser Vorlage "
			.. "(bekannt: %s).", zitiert(fremde[1]), concat(liste, ", ")))
	end
end

-- Ein Argument, wie es das Programm liest: der Inhalt von <nowiki>, ohne
-- die Marken anderer Erweiterungen, ein Ergebnis dieser Vorlagen (sein
-- <span> mit dem Sortierschlüssel, der Link des Monats) als sein Text und
-- HTML-Entitäten wie &nbsp; als ihr Zeichen, so wie die Seite sie zeigt.
local function eingabe(wert)
	if not wert then
		return wert
	end
	if find(wert, "\127", 1, true) then
		wert = mw.text.killMarkers(mw.text.unstripNoWiki(wert))
	end
	if find(wert, "<span", 1, true) then
		local innen = string.match(wert,
			'^[\t-\r ]*<span data%-sort%-value="%d+">(.-)</span>[\t-\r ]*$')
		if innen and not find(innen, "<", 1, true) then
			wert = string.gsub(innen, "%[%[:[^|%]]*|([^|%]]*)%]%]", "%1")
		end
	end
	if find(wert, "&", 1, true) then
		wert = mw.text.decode(wert, true)
	end
	return wert
end

-- Die Tageszahl von heute im Wiki (seine Zeitzone). Manche Sprachen
-- schreiben die Zahlen mit ihren eigenen Ziffern, die der Leser kennt;
-- sonst gilt der Tag nach UTC.
local function heute(frame)
	local s = lies_gregorianisch(
		frame:preprocess("{{LOCALYEAR}}-{{LOCALMONTH}}-{{LOCALDAY2}}"))
	return s or lies_gregorianisch(os.date("!%Y-%m-%d"))
end

-- Die Tageszahl eines gregorianischen Arguments: "heute", "gestern",
-- "morgen" oder ein Tag; oder nil und die Meldung.
local function gregorianisches_argument(frame, wert)
	if wert == nil then
		return nil, daten.meldungen.leer
	end
	if #wert > daten.laengste_eingabe then
		return nil, meldung("zu_lang", wert)
	end
	local text = ohne_leerraum(wert)
	if text == "" then
		return nil, wert == "" and daten.meldungen.leer
			or daten.meldungen.nur_leerraum
	end
	local tage = tageswort(text)
	if tage then
		local s = heute(frame) + tage
		if s < daten.erster_tag or s > daten.letzter_tag then
			return nil, meldung("tag_ausserhalb", text)
		end
		return s
	end
	return lies_gregorianisch(text)
end

local function jebeem_argument(wert)
	if wert == nil then
		return nil, daten.meldungen.leer
	end
	if #wert > daten.laengste_eingabe then
		return nil, meldung("zu_lang", wert)
	end
	local text = ohne_leerraum(wert)
	if text == "" then
		return nil, wert == "" and daten.meldungen.leer
			or daten.meldungen.nur_leerraum
	end
	return lies_jebeem(text)
end

-- Die Meldung als Fehler, wie Wikis ihn zeigen ({{#iferror:}} erkennt
-- ihn), mit der Wartungskategorie.
local function fehler(text, args)
	local strong = mw.html.create("strong"):addClass("error")
		:wikitext(mw.text.nowiki(text))
	local kategorie = ""
	local ns = mw.title.getCurrentTitle().namespace
	local ohne = false
	if args.kategorie ~= nil then
		ohne = JA_NEIN[string.lower(mw.text.trim(args.kategorie))] == false
	end
	if ns ~= 10 and ns ~= 828 and not ohne then
		kategorie = "[[Category:" .. FEHLERKATEGORIE .. "]]"
	end
	return tostring(strong) .. kategorie
end

-- Ein Ergebnis mit dem Sortierschlüssel seines Tages.
local function mit_schluessel(s, text)
	return tostring(mw.html.create("span")
		:attr("data-sort-value", sortierschluessel(s)):wikitext(text))
end

-- Der Link des Monatsnamens nach verweis=: mit ja auf den Artikel des
-- Monats, sonst auf das Muster, in dem jedes $1 für den Monatsnamen steht;
-- ein Muster ohne $1 steht vor dem Namen ("Monat" wie "Monat $1"). Ein
-- Muster mit http://, https:// oder // gibt einen externen Link. Nil ohne
-- Link (verweis=nein); ein Muster, das keinen Seitennamen ergibt, ist ein
-- Fehler.
local function verweisziel(args)
	local wert = args.verweis
	if wert == nil then
		return nil
	end
	local muster = mw.text.trim(wert)
	local ja = JA_NEIN[string.lower(muster)]
	if ja == false then
		return nil
	elseif ja then
		muster = "$1"
	elseif not find(muster, "$1", 1, true) then
		muster = muster .. " $1"
	end
	local function ziel(name)
		return (string.gsub(muster, "%$1", function()
			return name
		end))
	end
	local extern = string.match(muster, "^[Hh][Tt][Tt][Pp][Ss]?://")
		or sub(muster, 1, 2) == "//"
	local probe = ziel("Nargo'nargo")
	if extern then
		if find(probe, "[%z\1- \127<>%[%]{}|\"]") then
			argumentfehler(format("%s ergibt für verweis= keine Adresse.",
				zitiert(wert)))
		end
		return function(name)
			return "[" .. string.gsub(ziel(name), "'", "%%27") .. " "
				.. name .. "]"
		end
	end
	if find(probe, "://", 1, true) or not mw.title.new(probe) then
		argumentfehler(format("%s ergibt für verweis= keinen Seitennamen.",
			zitiert(wert)))
	end
	return function(name)
		return "[[:" .. ziel(name) .. "|" .. name .. "]]"
	end
end

-- Das Ergebnis von `rechnen`, oder der Fehler, den es beim Lesen der
-- Argumente meldet.
local function fehlerfrei(args, rechnen)
	local gut, ergebnis = pcall(rechnen)
	if gut then
		return ergebnis
	end
	if type(ergebnis) == "table" and ergebnis[ARGUMENTFEHLER] then
		return fehler(ergebnis[ARGUMENTFEHLER], args)
	end
	error(ergebnis, 0)
end

-- {{J'ebeem-Datum|TAG|kurz=ja|verweis=ja|beide=ja}}
local JEBEEM_PARAMETER = { [1] = true, kurz = true, verweis = true,
	beide = true, kategorie = true }
function p.jebeem(frame)
	local args = argumente(frame)
	return fehlerfrei(args, function()
		nur_bekannte(args, JEBEEM_PARAMETER)
		schalter(args, "kategorie")
		local kurz, beide = schalter(args, "kurz"), schalter(args, "beide")
		local verweis = verweisziel(args)
		local s, fehlertext = gregorianisches_argument(frame, eingabe(args[1]))
		if not s then
			return fehler(fehlertext, args)
		end
		local text = jebeem_text(s, kurz, verweis)
		if beide then
			text = tmj_text(s) .. " (" .. text .. ")"
		end
		return mit_schluessel(s, text)
	end)
end

-- {{Gregorianisches Datum|J'EBEEM-DATUM|form=iso}}
local GREGORIANISCH_PARAMETER = { [1] = true, form = true, kategorie = true }
function p.gregorianisch(frame)
	local args = argumente(frame)
	return fehlerfrei(args, function()
		nur_bekannte(args, GREGORIANISCH_PARAMETER)
		schalter(args, "kategorie")
		local form = args.form and string.lower(mw.text.trim(args.form)) or ""
		if form ~= "" and form ~= "iso" and form ~= "tmj" then
			argumentfehler(format("%s ist kein Wert für form= (iso oder tmj).",
				zitiert(args.form)))
		end
		local s, fehlertext = jebeem_argument(eingabe(args[1]))
		if not s then
			return fehler(fehlertext, args)
		end
		return mit_schluessel(s, form == "iso" and iso_text(s) or tmj_text(s))
	end)
end

-- {{J'ebeem-Monatsblatt|TAG}} oder {{J'ebeem-Monatsblatt|jebeem=DATUM}}:
-- die 15 Tage des J'ebeem-Monats mit gregorianischem Tag und Wochentag.
local MONATSBLATT_PARAMETER = { [1] = true, jebeem = true, kategorie = true }
local monatsblatt
function p.monatsblatt(frame)
	local args = argumente(frame)
	return fehlerfrei(args, function()
		nur_bekannte(args, MONATSBLATT_PARAMETER)
		schalter(args, "kategorie")
		local s, fehlertext
		if args.jebeem ~= nil and args[1] == nil then
			s, fehlertext = jebeem_argument(eingabe(args.jebeem))
		else
			s, fehlertext = gregorianisches_argument(frame, eingabe(args[1]))
		end
		if not s then
			return fehler(fehlertext, args)
		end
		return monatsblatt(s)
	end)
end
function monatsblatt(s)
	local tag, m1, m2, jahr = jebeem_datum(s)
	local erster = s - (tag - 1)
	local tabelle = mw.html.create("table")
		:addClass("wikitable"):addClass("jebeem-monatsblatt")
	tabelle:tag("caption"):wikitext(monatsname(m1, m2) .. daten.vor_jahr .. jahr)
	tabelle:tag("tr"):tag("th"):attr("scope", "col"):wikitext("Tag"):done()
		:tag("th"):attr("scope", "col"):wikitext("Gregorianischer Tag"):done()
		:tag("th"):attr("scope", "col"):wikitext("Wochentag")
	for t = 1, daten.tage_je_monat do
		local d = erster + t - 1
		local zeile = tabelle:tag("tr")
		if t == tag then
			zeile:addClass("jebeem-monatsblatt-tag")
				:css("font-weight", "bold")
		end
		zeile:tag("th"):attr("scope", "row"):wikitext(t .. ".")
		if d < daten.erster_tag or d > daten.letzter_tag then
			zeile:tag("td"):attr("colspan", "2"):wikitext(daten.ausserhalb)
		else
			zeile:tag("td"):attr("data-sort-value", sortierschluessel(d))
				:wikitext(tmj_text(d))
			zeile:tag("td"):wikitext(daten.wochentage[wochentag(d) + 1])
		end
	end
	return tostring(tabelle)
end

-- Für andere Module: require("Module:J'ebeem-Datum").
-- _jebeem(text) gibt den J'ebeem-Text eines gregorianischen Tages,
-- _gregorianisch(text) den Tag (TT.MM.JJJJ) eines J'ebeem-Datums, jeweils
-- oder nil und die Meldung.
-- Von einer Seite ({{#invoke:}}) gerufen sind sie ein Fehler.
local function nicht_fuer_seiten(frame, name)
	return fehler(format("%s ist für andere Module; auf Seiten: %s.", name,
		name == "_jebeem" and "{{J'ebeem-Datum}}"
		or "{{Gregorianisches Datum}}"), {})
end
local function ist_frame(wert)
	return type(wert) == "table" and type(wert.getParent) == "function"
end
-- A text read by `lesen` and written by `schreiben`, for other modules;
-- from a page only the German error (the templates are the way there).
local function fuer_module(name, lesen, schreiben)
	return function(text)
		if ist_frame(text) then
			return nicht_fuer_seiten(text, name)
		end
		if type(text) ~= "string" then
			return nil, daten.meldungen.leer
		end
		local s, m = lesen(ohne_leerraum(text))
		if not s then
			return nil, m
		end
		return schreiben(s)
	end
end
p._jebeem = fuer_module("_jebeem", lies_gregorianisch, jebeem_text)
p._gregorianisch = fuer_module("_gregorianisch", lies_jebeem, tmj_text)

-- Für die Tests des Programms, die das Modul mit der Bibliothek vergleichen.
p._intern = {
	tmj_text = tmj_text,
	iso_text = iso_text,
	jebeem_text = jebeem_text,
	lies_gregorianisch = lies_gregorianisch,
	lies_jebeem = lies_jebeem,
	tageswort = tageswort,
	tageszahl = tageszahl,
}

return p
