#pragma once
// The password store: the INI file "unins000.dll" in the program folder, section
// "Accesso", key "Valore", holding the scrambled password. Each use opens the file afresh.

#include <QString>

namespace shell {

class PasswordStore {
public:
  static QString path();

  // The stored value; empty when the file, the section or the key is missing. Creates
  // nothing. Throws common::IniError when an existing store cannot be read.
  static QString read();

  // Sets the stored value, creating the file and the section when missing; the file is
  // replaced atomically (common::replaceFile). Throws common::IniError on failure, the old
  // store untouched; its lackOfSpace() tells a full disk.
  static void write(const QString& value);
};

}  // namespace shell
