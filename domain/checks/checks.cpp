/*
 * Checks identity and payment codes by their check characters, and names what some codes stand
 * for. The tax code is checked with two weight tables over the codes '0' to 'Z'. The VAT number
 * and card numbers use doubled digits with a check digit. The VAT office and card type come from
 * lookup tables, and the IBAN is checked by its remainder mod 97. Each function works on its
 * argument alone and keeps no state. SubstringFromTo is a 1-based substring helper.
 */
#include "domain/checks/checks.h"

#include <array>
#include <cstdint>

#include "common/text.h"

namespace dialogs {

namespace {

// The weights of the codes 48 ('0') to 90 ('Z'): digits, the seven codes ':' to '@'
// (weight 0) and the letters.
constexpr char16_t kFirstWeighed = u'0';
constexpr char16_t kLastWeighed = u'Z';
// 'Z' - '0' + 1 = 43 entries: 10 digits, 7 signs, 26 letters; both weight tables must have exactly
// this length.
constexpr std::size_t kWeighed = kLastWeighed - kFirstWeighed + 1;

// Characters in the odd places 1, 3, ..., 15: a digit weighs as the letter in the same
// place of the alphabet (0 as A, ..., 9 as J).
constexpr std::array<std::uint8_t, kWeighed> kOddWeights = {
    1,  0,  5,  7,  9,  13, 15, 17, 19, 21,                                               // 0-9
    0,  0,  0,  0,  0,  0,  0,                                                            // : to @
    1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18, 20, 11, 3,  6,  8,  12, 14, 16,  // A-U
    10, 22, 25, 24, 23};                                                                  // V-Z

// Characters in the even places 2, 4, ..., 14: digits 0 to 9, letters A to Z 0 to 25.
constexpr std::array<std::uint8_t, kWeighed> kEvenWeights = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,                                                // 0-9
    0,  0,  0,  0,  0,  0,  0,                                                            // : to @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,  // A-U
    21, 22, 23, 24, 25};                                                                  // V-Z

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }
// Meaningful only after isDigit has accepted the character.
int digitOf(QChar c) { return c.unicode() - u'0'; }

struct VatOffice {
  int code;
  const char* name;  // UTF-8
};

// Looked up by exact integer code, so "015" finds code 15; codes missing from the table give an
// empty name.
constexpr VatOffice kVatOffices[] = {
    {1, "Torino"},          {2, "Vercelli"},          {3, "Novara"},          {4, "Cuneo"},
    {5, "Asti"},            {6, "Alessandria"},       {7, "Aosta"},           {8, "Imperia"},
    {9, "Savona"},          {10, "Genova 1"},         {11, "La Spezia"},      {12, "Varese"},
    {13, "Como"},           {14, "Sondrio"},          {15, "Milano 1"},       {16, "Bergamo"},
    {17, "Brescia 1"},      {18, "Pavia"},            {19, "Cremona"},        {20, "Mantova"},
    {21, "Bolzano"},        {22, "Trento"},           {23, "Verona"},         {24, "Vicenza"},
    {25, "Belluno"},        {26, "Treviso"},          {27, "Venezia"},        {28, "Padova"},
    {29, "Rovigo"},         {30, "Udine"},            {31, "Gorizia"},        {32, "Trieste"},
    {33, "Piacenza"},       {34, "Parma"},            {35, "Reggio Emilia"},  {36, "Modena"},
    {37, "Bologna 1"},      {38, "Ferrara"},          {39, "Ravenna"},        {40, "Forlì"},
    {41, "Pesaro"},         {42, "Ancona"},           {43, "Macerata"},       {44, "Ascoli Piceno"},
    {45, "Massa Carrara"},  {46, "Lucca"},            {47, "Pistoia"},        {48, "Firenze 1"},
    {49, "Livorno"},        {50, "Pisa"},             {51, "Arezzo"},         {52, "Siena"},
    {53, "Grosseto"},       {54, "Perugia"},          {55, "Terni"},          {56, "Viterbo"},
    {57, "Rieti"},          {58, "Roma 1"},           {59, "Latina"},         {60, "Frosinone"},
    {61, "Caserta"},        {62, "Benevento"},        {63, "Napoli 1"},       {64, "Avellino"},
    {65, "Salerno"},        {66, "Aquila"},           {67, "Teramo"},         {68, "Pescara"},
    {69, "Chieti"},         {70, "Campobasso"},       {71, "Foggia"},         {72, "Bari"},
    {73, "Taranto"},        {74, "Brindisi"},         {75, "Lecce"},          {76, "Potenza"},
    {77, "Matera"},         {78, "Cosenza"},          {79, "Catanzaro"},      {80, "Reggio Calabria"},
    {81, "Trapani"},        {82, "Palermo"},          {83, "Messina"},        {84, "Agrigento"},
    {85, "Caltanissetta"},  {86, "Enna"},             {87, "Catania"},        {88, "Ragusa"},
    {89, "Siracusa"},       {90, "Sassari"},          {91, "Nuoro"},          {92, "Cagliari"},
    {93, "Pordenone"},      {94, "Isernia"},          {95, "Oristano"},       {96, "Monza (Milano 2)"},
    {97, "Prato (Firenze 2)"}, {98, "Brescia 2"},     {99, "Chiavari (Genova 2)"}, {100, "Roma 2"},
    {101, "Bologna 2"},     {102, "Napoli 2"},        {120, "Bologna 2"},     {121, "Napoli 2"},
};

struct CardPrefix {
  const char* pair;
  const char* name;
};

// Code 1 (first digit 3): the type follows the first two characters.
constexpr CardPrefix kCardPrefixes[] = {
    {"30", "Diner's Club / Carte Blanche"}, {"36", "Diner's Club / Carte Blanche"},
    {"38", "Diner's Club / Carte Blanche"}, {"34", "American Express"},
    {"37", "American Express"},             {"31", "JCB"},
    {"33", "JCB"},                          {"35", "JCB"},
};

}  // namespace

// Start is 1-based: ("ABCDEF", 2, 3) gives "BCD". A count past the end gives what remains; a start
// below 1 or past the end, or a count of 0 or less, gives an empty string.
QString SubstringFromTo(const QString& text, int start, int count) {
  if (start < 1 || count <= 0 || start > text.size()) return QString();
  return text.mid(start - 1, count);
}

bool IsValidCodiceFiscale(const QString& code) {
  // Any character outside '0'..'Z', lowercase letters included, fails before weighing, so every
  // index below is within the 43 entries.
  if (code.size() != 16) return false;
  for (QChar c : code)
    if (c.unicode() < kFirstWeighed || c.unicode() > kLastWeighed) return false;
  int sum = 0;
  for (int i = 0; i < 15; ++i) {
    const std::size_t index = code.at(i).unicode() - kFirstWeighed;
    // Index 0 is the first place, an odd one.
    sum += (i % 2 == 0) ? kOddWeights[index] : kEvenWeights[index];
  }
  // The check letter is 'A' plus the sum mod 26: a sum of 53 gives 53 % 26 = 1, so 'B'.
  return code.at(15).unicode() == u'A' + sum % 26;
}

bool IsValidPartitaIva(const QString& number) {
  if (number.size() != 11) return false;
  for (QChar c : number)
    if (!isDigit(c)) return false;
  int sum = 0;
  // The first ten digits alternate: even indices add as they are, odd ones are doubled, with 9
  // taken off when the double reaches 10. "12345678903" gives 25 + 22 = 47, so the check digit is
  // 10 - 7 = 3, and it matches.
  for (int i = 0; i < 10; ++i) {
    const int d = digitOf(number.at(i));
    if (i % 2 == 0) {
      sum += d;
    } else {
      const int twice = 2 * d;
      sum += twice >= 10 ? twice - 9 : twice;
    }
  }
  // A sum ending in 0 needs check digit 0, not 10.
  const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
  return digitOf(number.at(10)) == check;
}

QString vatOfficeName(const QString& code) {
  // Exactly three ASCII digits, so toInt cannot fail; other texts give an empty name.
  if (code.size() != 3) return QString();
  for (QChar c : code)
    if (!isDigit(c)) return QString();
  const int value = code.toInt();
  for (const VatOffice& office : kVatOffices)
    if (office.code == value) return QString::fromUtf8(office.name);
  return QString();
}

// Keeps only the digits among the first 20 characters, then checks the last one against the
// others. Starting from the digit before it and moving left, every second digit is doubled, with 9
// taken off when the double reaches 10. On success the result is the first digit minus 2: "42"
// doubles 4 to 8, needs check 2, has 2, and gives 4 - 2 = 2. A failed check gives 0.
int CardTypeCode(const QString& text) {
  QString digits;
  for (QChar c : common::leftChars(text, 20))
    if (isDigit(c)) digits += c;
  if (digits.isEmpty()) return 0;
  int sum = 0;
  bool doubled = true;  // the digit just before the check digit is doubled
  for (qsizetype i = digits.size() - 2; i >= 0; --i) {
    int d = digitOf(digits.at(i));
    if (doubled) {
      d *= 2;
      if (d >= 10) d -= 9;
    }
    sum += d;
    doubled = !doubled;
  }
  const int check = sum % 10 == 0 ? 0 : 10 - sum % 10;
  if (digitOf(digits.back()) != check) return 0;
  return digitOf(digits.front()) - 2;
}

// Code 1 needs the text itself, since its name depends on the first two characters; a pair not in
// kCardPrefixes, like any code other than 1 to 4, gives an empty name.
QString cardTypeName(int code, const QString& trimmedText) {
  switch (code) {
    case 1: {
      const QString pair = common::leftChars(trimmedText, 2);
      for (const CardPrefix& prefix : kCardPrefixes)
        if (pair == QLatin1String(prefix.pair)) return QString::fromUtf8(prefix.name);
      return QString();
    }
    case 2: return QStringLiteral("Visa");
    case 3: return QStringLiteral("MasterCard");
    case 4: return QStringLiteral("Discover");
    default: return QString();
  }
}

// Each uppercase letter becomes its two-digit number, A = 10 to Z = 35; every other character is
// copied unchanged, so a lowercase letter survives and later makes IbanMod97 return 0.
QString IbanLettersToDigits(const QString& text) {
  QString out;
  out.reserve(text.size() * 2);
  for (QChar c : text) {
    if (c.unicode() >= u'A' && c.unicode() <= u'Z')
      out += QString::number(c.unicode() - u'A' + 10);
    else
      out += c;
  }
  return out;
}

int IbanMod97(const QString& text) {
  QString iban = common::upperAZ(text);
  // Only the first "IBAN" is removed, wherever it stands in the text.
  const qsizetype prefix = iban.indexOf(QLatin1String("IBAN"));
  if (prefix >= 0) iban.remove(prefix, 4);
  // Moves the first four characters to the end before the letters become digits.
  iban = iban.mid(4) + iban.left(4);
  const QString digits = IbanLettersToDigits(iban);
  // An empty text or any leftover non-digit gives 0, which IsValidIban treats as invalid.
  if (digits.isEmpty()) return 0;
  // Folding digit by digit gives the remainder that reducing pieces of up to nine digits
  // would; any character left that is not a digit makes the whole text no number.
  int remainder = 0;
  for (QChar c : digits) {
    if (!isDigit(c)) return 0;
    // The remainder stays below 97, so any length of digits folds without overflow: "123" folds 1,
    // 12, then 123 % 97 = 26.
    remainder = (remainder * 10 + digitOf(c)) % 97;
  }
  return remainder;
}

// Only spaces are removed; a remainder of exactly 1 means valid.
bool IsValidIban(const QString& text) {
  QString compact = text;
  compact.remove(QLatin1Char(' '));
  return IbanMod97(compact) == 1;
}

}  // namespace dialogs
