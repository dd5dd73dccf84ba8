#pragma once
// The scrambling of the program's password: two upper-case hexadecimal digits per
// character, each byte XORed with a running 16-bit key that advances with the scrambled
// byte. Texts whose characters lie between U+0000 and U+00FF come back unchanged.

#include <QString>
#include <stdexcept>

namespace Crypt {

class ConversionError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Scrambles a text; each character contributes the low 8 bits of its UTF-16 unit.
QString Encrypt(const QString& text);

// Unscrambles hexadecimal digits (either case); a last single digit is ignored. Throws
// ConversionError, producing nothing, when any pair is not two hexadecimal digits.
QString Decrypt(const QString& text);

}  // namespace Crypt
