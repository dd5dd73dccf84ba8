/*
 * Scrambles a text into upper-case hexadecimal digits and back with a running 16-bit key. Both
 * directions start the key at the same value and advance it with the scrambled byte, never the
 * plain one, so Decrypt can replay the key sequence from the digits alone. Decrypt turns every
 * pair into a byte before it unscrambles anything, so a bad pair throws and returns no partial
 * text.
 */
#include "domain/shell/crypt.h"

#include <cstdint>
#include <vector>

namespace Crypt {
namespace {
constexpr std::uint16_t kStart = 0x3B5E;
constexpr std::uint16_t kMultiplier = 0x9A73;
constexpr std::uint16_t kIncrement = 0x71D4;

// The cast keeps the low 16 bits, so the product wraps modulo 65536 instead of overflowing.
std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled) {
  return static_cast<std::uint16_t>((scrambled + key) * kMultiplier + kIncrement);
}

int hexValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}
}  // namespace

// Two digits per character: a three-character text gives six digits. Only the low byte of each
// UTF-16 unit is kept.
QString Encrypt(const QString& text) {
  static const char digits[] = "0123456789ABCDEF";
  QString result;
  result.reserve(text.size() * 2);
  std::uint16_t key = kStart;
  for (QChar ch : text) {
    const auto plain = static_cast<std::uint8_t>(ch.unicode() & 0xFF);
    // Only the key's high byte takes part in the XOR; the full key changes at every step.
    const auto c = static_cast<std::uint8_t>(plain ^ (key >> 8));
    result += QLatin1Char(digits[c >> 4]);
    result += QLatin1Char(digits[c & 0x0F]);
    key = nextKey(key, c);
  }
  return result;
}

QString Decrypt(const QString& text) {
  // Integer division drops a last odd digit: five digits give two pairs.
  const qsizetype pairs = text.size() / 2;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(pairs));
  for (qsizetype j = 0; j < pairs; ++j) {
    const int high = hexValue(text[2 * j]);
    const int low = hexValue(text[2 * j + 1]);
    if (high < 0 || low < 0)
      throw ConversionError("'" + text.mid(2 * j, 2).toStdString() + "' is not a valid hexadecimal pair");
    bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
  }
  QString result;
  result.reserve(pairs);
  std::uint16_t key = kStart;
  for (std::uint8_t c : bytes) {
    // Each result character comes from one byte, so it lies between U+0000 and U+00FF.
    result += QChar(static_cast<char16_t>(c ^ (key >> 8)));
    key = nextKey(key, c);
  }
  return result;
}

}  // namespace Crypt
