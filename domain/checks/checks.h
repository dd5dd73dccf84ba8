#pragma once
// The checks behind the check dialogs, without any window: the Italian tax code (codice
// fiscale) and VAT number (partita IVA) with the VAT offices, payment card numbers with
// their types, and IBANs.

#include <QString>

namespace dialogs {

// The count characters of `text` that begin at the 1-based position `start`; fewer when
// the text ends sooner, none when start is beyond it or count is not positive.
QString SubstringFromTo(const QString& text, int start, int count);

// Tax code: 16 characters whose 16th is the check letter of the first 15, weighed by the
// odd-place and even-place tables of the digits 0 to 9, the letters A to Z (capitals) and
// the seven codes between them. Any other length, and any character outside those tables
// (a lower-case or accented letter, a blank, a hyphen), gives false.
bool IsValidCodiceFiscale(const QString& code);

// VAT number: exactly 11 digits, the 11th the check digit of the first 10.
bool IsValidPartitaIva(const QString& number);

// The VAT office of a three-digit office code ("001" Torino ... "121" Napoli 2); empty
// for a code the table does not list (the code keeps its leading zeros).
QString vatOfficeName(const QString& code);

// The card type code of a card number: 0 when the digits among its first 20 characters
// fail the Luhn check (or there are none), otherwise the value of the first digit minus 2
// (so -2 to 7).
int CardTypeCode(const QString& text);

// The type name shown for a passing card: by the code, and for code 1 by the first two
// characters of the trimmed text. Empty when the code names no listed type (0, a first
// digit 0, 1, 2, 7, 8 or 9, or a code 1 whose text starts with none of the listed pairs).
QString cardTypeName(int code, const QString& trimmedText);

// IBAN: the text with every letter A to Z replaced by its number 10 to 35.
QString IbanLettersToDigits(const QString& text);

// The remainder modulo 97 of the rearranged IBAN (capitals, the first "IBAN" removed, the
// first four characters moved to the end, letters turned into numbers); 0 when a
// character other than a digit or a letter A to Z is left, or nothing is left at all.
int IbanMod97(const QString& text);

// True when the text, with every blank removed, has the IBAN remainder 1.
bool IsValidIban(const QString& text);

}  // namespace dialogs
