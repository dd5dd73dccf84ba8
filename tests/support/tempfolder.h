#pragma once
// A temporary program folder for one test: set as the program folder while it lives.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class TempProgramFolder {
public:
  TempProgramFolder();
  ~TempProgramFolder();
  QString path(const QString& name = QString()) const;  // folder + name
  void write(const QString& name, const QByteArray& bytes) const;
  QByteArray read(const QString& name) const;
  bool exists(const QString& name) const;
  QStringList entries() const;  // every file and folder below, relative, sorted

private:
  QTemporaryDir dir_;
};

}  // namespace testing_support
