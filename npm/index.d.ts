// SPDX-License-Identifier: MIT
/** A date of the J'ebeem calendar. */
export interface JebeemDatum {
  /** The day within the month, 1 to 15. */
  tag: number;
  /** The position of the first (slow) name part, 0 to 9. */
  monat1: number;
  /** The position of the second (fast) name part, 0 to 9. */
  monat2: number;
  /** The year after the silent time, -29 to 2405 for the Gregorian days. */
  jahr: number;
}

/** A Gregorian day, 01.01.0001 to 31.12.9999. */
export interface GregorianischerTag {
  jahr: number;
  monat: number;
  tag: number;
}

/**
 * A Gregorian day as the functions take it: `{ jahr, monat, tag }`,
 * `[jahr, monat, tag]`, a `Date` (its local calendar day), or a text that
 * names a day as the command line reads it ("30.04.2272", the ISO date
 * "2272-04-30", digits of any script). The words "heute", "gestern" and
 * "morgen", which the command line also takes, are refused (KEIN_DATUM):
 * pass a `Date` for today.
 */
export type Tag = GregorianischerTag | readonly [number, number, number] |
  Date | string;

/** A J'ebeem date with its month name, text and Gregorian day. */
export interface JebeemErgebnis extends JebeemDatum {
  /** The month's name, "Vriha'vriha". */
  monat: string;
  /** "6. Vriha'vriha 524 nach der stummen Zeit". */
  text: string;
  gregorianisch: GregorianischerTag;
}

/** A J'ebeem date read from a text, with its Gregorian day. */
export interface GelesenesDatum extends JebeemDatum {
  monat: string;
  /**
   * null when the date lies outside 01.01.0001 to 31.12.9999; a year
   * beyond -2147483648 to 2147483647 is refused (AUSSERHALB).
   */
  gregorianisch: GregorianischerTag | null;
}

/** The stable codes of the errors, beside their German messages. */
export type Fehlercode =
  /** RangeError: a day that does not exist, or a text that is no day. */
  | "KEIN_DATUM"
  /** RangeError: a day outside 01.01.0001 to 31.12.9999. */
  | "AUSSERHALB"
  /** RangeError: J'ebeem fields outside their ranges, or no J'ebeem date. */
  | "KEIN_JEBEEM_DATUM"
  /** TypeError: an argument that is no whole number. */
  | "KEINE_GANZE_ZAHL"
  /** TypeError: an argument that is no text. */
  | "KEIN_TEXT"
  /**
   * TypeError: an argument of a kind the function does not take (null, no
   * argument, a boolean; no list for nachJebeemAlle).
   */
  | "FALSCHER_TYP";

/** What the functions throw: a RangeError or TypeError with a code. */
export interface JebeemFehler extends Error {
  name: "RangeError" | "TypeError";
  code: Fehlercode;
  /** For the batches: the position of the refused day ("von"/"bis"). */
  index?: number | "von" | "bis";
}

/**
 * The Gregorian day in the J'ebeem calendar. Walks from the tie day
 * (17.12.2270) one day at a time: a few µs near it, 60 µs for 1900 to
 * 2100, 1.5 ms for the year 9999. For many days use nachJebeemAlle or
 * nachJebeemBereich, which walk once for all of them.
 * @throws {JebeemFehler} KEIN_DATUM, AUSSERHALB, KEINE_GANZE_ZAHL,
 * FALSCHER_TYP
 */
export function nachJebeem(jahr: number, monat: number, tag: number):
  JebeemErgebnis;
export function nachJebeem(tag: Tag): JebeemErgebnis;
/**
 * A J'ebeem date as its Gregorian day (a single sum, constant time).
 * @throws {JebeemFehler} KEIN_JEBEEM_DATUM, AUSSERHALB, KEINE_GANZE_ZAHL,
 * FALSCHER_TYP
 */
export function nachGregorianisch(datum: JebeemDatum): GregorianischerTag;
/**
 * A J'ebeem date typed as text, read as `jebeem -r` reads it:
 * "6. Vriha'vriha 524", "6. Vriha'vriha 524 nach der stummen Zeit".
 * @throws {JebeemFehler} KEIN_JEBEEM_DATUM, KEIN_TEXT, AUSSERHALB (a year
 * beyond 32 bits)
 */
export function ausJebeemText(text: string): GelesenesDatum;
/**
 * Many days in one shared walk, in the order given: the year 9999's days
 * in a few ms. One bad day throws for the batch, with its `index`.
 */
export function nachJebeemAlle(tage: readonly Tag[]): JebeemErgebnis[];
/** Every day from `von` to `bis`, both included, in one walk. */
export function nachJebeemBereich(von: Tag, bis: Tag): JebeemErgebnis[];
/**
 * The J'ebeem month sheet of the page: `versatz` (a whole number, 0 when
 * left out) months from `datum`'s; a day of `tage` is null where it lies
 * outside 01.01.0001 to 31.12.9999.
 * @throws {JebeemFehler} KEIN_JEBEEM_DATUM, KEINE_GANZE_ZAHL, FALSCHER_TYP,
 * AUSSERHALB (the month holds no day of the range)
 */
export function monatsblatt(datum: JebeemDatum, versatz?: number): {
  titel: string; monat1: number; monat2: number; jahr: number;
  ausserhalb: string; tage: (GregorianischerTag | null)[];
};
/** The calendar as a Fantasy-Calendar JSON file, the day as its current. */
export function fantasyKalender(tag: Tag): string;
export function fantasyKalender(jahr: number, monat: number, tag: number):
  string;
/** The ten month names, by position 0 to 9. */
export const monatsnamen: readonly string[];

/** All of the above as one object. */
export interface Kalender {
  nachJebeem: typeof nachJebeem;
  nachGregorianisch: typeof nachGregorianisch;
  ausJebeemText: typeof ausJebeemText;
  nachJebeemAlle: typeof nachJebeemAlle;
  nachJebeemBereich: typeof nachJebeemBereich;
  monatsblatt: typeof monatsblatt;
  fantasyKalender: typeof fantasyKalender;
  readonly monatsnamen: readonly string[];
}

/**
 * The calendar, ready since the import: every call gives the same object.
 * Kept for code written before the functions were ready after the import.
 */
export function laden(): Promise<Kalender>;
export default laden;
