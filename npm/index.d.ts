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

/** A J'ebeem date with its text, "6. Vriha'vriha 524 nach der stummen Zeit". */
export interface JebeemErgebnis extends JebeemDatum {
  text: string;
}

/** A Gregorian day, 01.01.0001 to 31.12.9999. */
export interface GregorianischerTag {
  jahr: number;
  monat: number;
  tag: number;
}

export interface Kalender {
  /**
   * The Gregorian day jahr-monat-tag in the J'ebeem calendar.
   * @throws {RangeError} a day that does not exist or lies outside
   *   01.01.0001 to 31.12.9999, with the German sentence as message
   * @throws {TypeError} an argument that is no whole number
   */
  nachJebeem(jahr: number, monat: number, tag: number): JebeemErgebnis;
  /**
   * A J'ebeem date as its Gregorian day.
   * @throws {RangeError} fields outside normal use, or a day outside
   *   01.01.0001 to 31.12.9999
   * @throws {TypeError} a field that is no whole number
   */
  nachGregorianisch(datum: JebeemDatum): GregorianischerTag;
  /** The ten month names, by position 0 to 9. */
  readonly monatsnamen: readonly string[];
}

/** Loads the calendar (WebAssembly, inlined in the package). */
export default function laden(): Promise<Kalender>;
