-- SPDX-License-Identifier: MIT
-- A stand-in for the few parts of Scribunto's mw library that the wiki's
-- module uses, so that Debian's lua5.1 runs it outside a wiki:
--   mw_ersatz.laden(MODUL, DATEN) gives the module's table, with
--   Module:J'ebeem-Datum/Daten read from DATEN.
local M = {}

local function html_text(s)
  return (string.gsub(s, "[&<>\"]", { ["&"] = "&amp;", ["<"] = "&lt;",
    [">"] = "&gt;", ['"'] = "&quot;" }))
end

-- mw.html: the builder methods the module calls.
local Html = {}
Html.__index = Html
local function knoten(name, eltern)
  return setmetatable({ name = name, attrs = {}, klassen = {}, stil = {},
    teile = {}, eltern = eltern }, Html)
end
function Html:attr(n, w) self.attrs[#self.attrs + 1] = { n, w }; return self end
function Html:addClass(k) self.klassen[#self.klassen + 1] = k; return self end
function Html:css(n, w) self.stil[#self.stil + 1] = n .. ":" .. w; return self end
function Html:wikitext(t) self.teile[#self.teile + 1] = t; return self end
function Html:tag(n)
  local k = knoten(n, self)
  self.teile[#self.teile + 1] = k
  return k
end
function Html:done() return self.eltern end
function Html:__tostring()
  local a = { "<" .. self.name }
  if #self.klassen > 0 then
    a[#a + 1] = ' class="' .. table.concat(self.klassen, " ") .. '"'
  end
  for _, p in ipairs(self.attrs) do
    a[#a + 1] = " " .. p[1] .. '="' .. html_text(p[2]) .. '"'
  end
  if #self.stil > 0 then
    a[#a + 1] = ' style="' .. table.concat(self.stil, ";") .. '"'
  end
  a[#a + 1] = ">"
  for _, t in ipairs(self.teile) do a[#a + 1] = tostring(t) end
  a[#a + 1] = "</" .. self.name .. ">"
  return table.concat(a)
end

-- The parser's strip marker for the content of a tag such as <nowiki>
-- (escaped as the parser keeps it), and its pattern.
M.verwahrt = {}
M.MARKE = "\127'\"`UNIQ%-%-(%a+)%-(%x+)%-QINU`\"'\127"
function M.marke(art, inhalt)
  M.verwahrt[#M.verwahrt + 1] = (string.gsub(inhalt, "[<>]",
    { ["<"] = "&lt;", [">"] = "&gt;" }))
  return ("\127'\"`UNIQ--%s-%08X-QINU`\"'\127"):format(art, #M.verwahrt)
end

-- A frame of {{#invoke:}} from a template called with `args`.
function M.rahmen(args)
  local eltern = { args = args }
  return {
    args = {},
    getParent = function() return eltern end,
    preprocess = function() return "2272-04-30" end,
  }
end

function M.laden(modul, daten_datei)
  local geladen = dofile(daten_datei)
  mw = {
    loadData = function(name)
      assert(name == "Module:J'ebeem-Datum/Daten", name)
      return geladen
    end,
    text = {
      trim = function(s) return (string.gsub(s, "^[\t\r\n\f ]*(.-)[\t\r\n\f ]*$", "%1")) end,
      nowiki = function(s) return html_text(s) end,
      decode = function(s)
        return (string.gsub(s, "&(%w+);", { nbsp = "\194\160", amp = "&",
          lt = "<", gt = ">" }))
      end,
      -- Strip markers as the parser leaves them in arguments (M.marke).
      unstripNoWiki = function(s)
        return (string.gsub(s, M.MARKE, function(art, n)
          return art == "nowiki" and M.verwahrt[tonumber(n)] or nil
        end))
      end,
      killMarkers = function(s) return (string.gsub(s, M.MARKE, "")) end,
    },
    html = { create = function(n) return knoten(n) end },
    title = {
      getCurrentTitle = function() return { namespace = 0 } end,
      -- A page name as MediaWiki allows one: none of []{}|<> or controls.
      new = function(t)
        if t == "" or string.find(t, "[%[%]{}|<>%z\1-\31\127]") then
          return nil
        end
        return { prefixedText = t }
      end,
    },
  }
  -- Scribunto's strict: no global may be read or written undeclared.
  package.preload.strict = function()
    setmetatable(_G, {
      __newindex = function(_, n) error("globale Variable " .. n, 2) end,
      __index = function(_, n) error("unbekannte Variable " .. n, 2) end,
    })
  end
  local p = dofile(modul)
  return p
end

return M
