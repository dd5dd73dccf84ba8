/*
 * Checks IniFile reading and writing and writeFileAtomically on real files in a temporary folder.
 * An IniFile reads the file when constructed and answers readString from those bytes: names are
 * trimmed and folded for A to Z only, and the first matching section and key win. writeString and
 * writeStrings build the whole new content and replace the file in one step, keeping every other
 * line byte for byte and the file's own line end style. A failed write, whether from invalid names
 * or values or from lack of space, leaves both the file and the object's bytes as they were.
 * FileSizeLimit lowers the process's file-size limit within a scope, which forces that failure
 * even for root.
 */
#include "common/inifile.h"

#include <gtest/gtest.h>

#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using common::IniError;
using common::IniFile;
using common::writeFileAtomically;

// Fixture giving each test its own temporary folder, so the file name can stay the same in every
// test and nothing carries over between tests.
class IniFileTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  // Without an argument the path is the settings file's usual name; other names let one test hold
  // several files side by side.
  QString path(const QString& name = QStringLiteral("Velkaro.ini")) const { return dir_.filePath(name); }

  static void put(const QString& file, const QByteArray& bytes) { testing_support::putFile(file, bytes); }
  static QByteArray get(const QString& file) { return testing_support::getFile(file); }

  // Hidden and system entries are listed too, so a temporary file left behind by a failed or
  // finished write would show up in the comparisons that expect a single name.
  QStringList entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  QTemporaryDir dir_;
};

// ---- reading -----------------------------------------------------------------------------

TEST_F(IniFileTest, MissingFileReadsDefaultsAndCreatesNothing) {
  // The constructor on a path that does not exist neither throws nor creates the file; every read
  // then falls back to its default.
  const IniFile ini(path());
  EXPECT_EQ(ini.path(), path());
  EXPECT_EQ(ini.readString(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare")), QString());
  EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("def")), QStringLiteral("def"));
  EXPECT_TRUE(ini.bytes().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(path()));
  EXPECT_TRUE(entries().isEmpty());
}

// Section and key names are compared after trimming spaces and with A to Z folded, while values
// keep their inner spaces and are only trimmed at the ends.
TEST_F(IniFileTest, ReadsSectionsAndKeysWithoutRegardToCase) {
  put(path(),
      "[Numerazione Fatture]\r\n"
      "Inizio=250\r\n"
      "Indicazione Anno Solare=S\xEC\r\n"
      "  [ intestazione studio ]  \r\n"
      "  Rigo 2  =  Via Roma 1  \r\n"
      "DENOMINAZIONE=Studio \"Bianchi\"\r\n"
      "Luogo=\"  Milano  \"\r\n"
      "Medico=a=b=c\r\n"
      "Vuoto=\r\n"
      "Citato=\"\r\n");
  const IniFile ini(path());
  EXPECT_EQ(ini.readString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("250"));
  // The query is folded as well, so any mix of upper and lower case reaches the same line.
  EXPECT_EQ(ini.readString(QStringLiteral("NUMERAZIONE fatture"), QStringLiteral("inizio")), QStringLiteral("250"));
  EXPECT_EQ(ini.readString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Indicazione Anno Solare")),
            QStringLiteral("Sì"));
  EXPECT_EQ(ini.readString(QStringLiteral("Intestazione Studio"), QStringLiteral("Rigo 2")), QStringLiteral("Via Roma 1"));
  // The names in the query are trimmed too: " rigo 2 " finds the line written as "  Rigo 2  ".
  EXPECT_EQ(ini.readString(QStringLiteral(" Intestazione Studio "), QStringLiteral(" rigo 2 ")),
            QStringLiteral("Via Roma 1"));
  // Quotes inside the value, not around all of it, stay as they are.
  EXPECT_EQ(ini.readString(QStringLiteral("Intestazione Studio"), QStringLiteral("Denominazione")),
            QStringLiteral("Studio \"Bianchi\""));
  // A pair of quotes around the whole value is removed, and only that.
  EXPECT_EQ(ini.readString(QStringLiteral("Intestazione Studio"), QStringLiteral("Luogo")), QStringLiteral("  Milano  "));
  // Only the first '=' separates key from value, so "Medico=a=b=c" gives "a=b=c".
  EXPECT_EQ(ini.readString(QStringLiteral("Intestazione Studio"), QStringLiteral("Medico")), QStringLiteral("a=b=c"));
  // A key that is present with nothing after '=' gives an empty string, not the default "x".
  EXPECT_EQ(ini.readString(QStringLiteral("Intestazione Studio"), QStringLiteral("Vuoto"), QStringLiteral("x")), QString());
  // A lone quote is not a pair around the value, so it is kept.
  EXPECT_EQ(ini.readString(QStringLiteral("Intestazione Studio"), QStringLiteral("Citato")), QStringLiteral("\""));
  // Keys belong to their own section only.
  EXPECT_EQ(ini.readString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Luogo"), QStringLiteral("-")),
            QStringLiteral("-"));
  // A section name must match as a whole: "Intestazione" does not reach "[ intestazione studio ]".
  EXPECT_EQ(ini.readString(QStringLiteral("Intestazione"), QStringLiteral("Luogo"), QStringLiteral("-")), QStringLiteral("-"));
}

// The file holds single Windows-1252 bytes for the accented letters; folding touches only A to Z,
// so à and À, é and É stay different letters.
TEST_F(IniFileTest, CaseFoldingIsOnlyForAToZ) {
  put(path(), "[Citt\xE0]\nPerch\xE9=1\n");
  const IniFile ini(path());
  EXPECT_EQ(ini.readString(QStringLiteral("CITTà"), QStringLiteral("PERCHé")), QStringLiteral("1"));
  EXPECT_EQ(ini.readString(QStringLiteral("CITTÀ"), QStringLiteral("Perché"), QStringLiteral("-")), QStringLiteral("-"));
  EXPECT_EQ(ini.readString(QStringLiteral("Città"), QStringLiteral("PERCHÉ"), QStringLiteral("-")), QStringLiteral("-"));
}

// A key above the first header belongs to no section: neither an empty section name nor a later
// section finds it.
TEST_F(IniFileTest, KeyBeforeAnySectionIsNeverMatched) {
  put(path(), "Valore=orfano\r\n[Accesso]\r\nAltro=1\r\n");
  const IniFile ini(path());
  EXPECT_EQ(ini.readString(QString(), QStringLiteral("Valore"), QStringLiteral("-")), QStringLiteral("-"));
  EXPECT_EQ(ini.readString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("-")), QStringLiteral("-"));
}

// Lines starting with ';' or '#', lines without '=' and a line with an empty key are skipped;
// "[non chiuso" lacks its ']' and so opens no section, leaving "K=vero" inside [S].
TEST_F(IniFileTest, CommentsAndGarbageAreNotKeys) {
  put(path(), "[S]\n;K=commento\n#K=cancelletto\nriga senza uguale\n=senza chiave\n[non chiuso\nK=vero\n");
  const IniFile ini(path());
  EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("vero"));
  // The comment line's text is not a key even when asked for by its literal name.
  EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral(";K"), QStringLiteral("-")), QStringLiteral("-"));
}

// Only the first [S] is searched ("[s]" is the same name once folded): within it the first K wins,
// and J, found only in the second copy, is not found.
TEST_F(IniFileTest, FirstOccurrenceOfSectionAndKeyWins) {
  put(path(), "[S]\nK=uno\nK=due\n[T]\nK=t\n[s]\nK=tre\nJ=solo nella seconda\n");
  const IniFile ini(path());
  EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("uno"));
  EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("J"), QStringLiteral("-")), QStringLiteral("-"));
}

TEST_F(IniFileTest, AcceptsLfAndCrlfAndNoFinalLineEnd) {
  put(path("lf.ini"), "[A]\nK=lf\n");
  put(path("crlf.ini"), "[A]\r\nK=crlf\r\n");
  put(path("end.ini"), "[A]\r\nK=fine");
  EXPECT_EQ(IniFile(path("lf.ini")).readString(QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("lf"));
  EXPECT_EQ(IniFile(path("crlf.ini")).readString(QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("crlf"));
  EXPECT_EQ(IniFile(path("end.ini")).readString(QStringLiteral("A"), QStringLiteral("K")), QStringLiteral("fine"));
}

// bytes() holds the file exactly as read, with mixed line ends and bytes that are not valid text.
TEST_F(IniFileTest, BytesAreTheFileAsRead) {
  const QByteArray original("; header\r\n[A]\nK = v\r\n\r\n\n  garbage \x80\xFF\r\nlast");
  put(path(), original);
  EXPECT_EQ(IniFile(path()).bytes(), original);
}

// A folder with the file's name cannot be read as a file, so the constructor throws.
TEST_F(IniFileTest, UnreadableFileThrows) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Velkaro.ini")));
  EXPECT_THROW(IniFile{path()}, IniError);
}

// ---- writing -----------------------------------------------------------------------------

TEST_F(IniFileTest, WriteCreatesFileWithCrlf) {
  // With no file the first write creates it with CRLF line ends, and the object's bytes follow the
  // file.
  IniFile ini(path());
  ini.writeString(QStringLiteral("Numerazione Referti"), QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì"));
  const QByteArray expected("[Numerazione Referti]\r\nIndicazione Anno Solare=S\xEC\r\n");
  EXPECT_EQ(get(path()), expected);
  EXPECT_EQ(ini.bytes(), expected);
  // A second key in the same section goes after the section's existing key.
  ini.writeString(QStringLiteral("Numerazione Referti"), QStringLiteral("Inizio"), QStringLiteral("1"));
  EXPECT_EQ(get(path()), QByteArray("[Numerazione Referti]\r\nIndicazione Anno Solare=S\xEC\r\nInizio=1\r\n"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Velkaro.ini")});  // no temporary file left
}

TEST_F(IniFileTest, WrittenValuesReadBack) {
  const QString values[] = {
      QStringLiteral("Sì"), QStringLiteral("€ 12,50 – “Rossi”"), QString(), QStringLiteral("a=b"),
      QStringLiteral("3B5E9A73FF00"), QStringLiteral("; non è un commento"),
  };
  int i = 0;
  for (const QString& v : values) {
    SCOPED_TRACE(v.toStdString());
    const QString key = QStringLiteral("Chiave %1").arg(i++);
    // Each write and read uses a fresh object, so the value really comes back from the file; this
    // includes an empty value and one starting with ';'.
    IniFile(path()).writeString(QStringLiteral("Prova"), key, v);
    EXPECT_EQ(IniFile(path()).readString(QStringLiteral("Prova"), key, QStringLiteral("-")), v);
  }
}

// The value goes in as given, spaces and quotes included; Ω has no Windows-1252 byte and is
// written as '?'.
TEST_F(IniFileTest, ValueIsWrittenAsItIsInCp1252) {
  IniFile ini(path());
  ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral(" \"x\" àΩ "));
  EXPECT_EQ(get(path()), QByteArray("[S]\r\nK= \"x\" \xE0? \r\n"));
}

// The line is rewritten with the file's spelling of the key and without the spaces around '=', and
// the object's next read sees the new value.
TEST_F(IniFileTest, ReplacesExistingKeyKeepingItsSpelling) {
  put(path(), "[Modulo Privacy]\r\n  titolare = Vecchio  \r\nAltro=1\r\n");
  IniFile ini(path());
  ini.writeString(QStringLiteral("MODULO PRIVACY"), QStringLiteral("Titolare"), QStringLiteral("Dott. Bianchi"));
  EXPECT_EQ(get(path()), QByteArray("[Modulo Privacy]\r\ntitolare=Dott. Bianchi\r\nAltro=1\r\n"));
  EXPECT_EQ(ini.readString(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare")), QStringLiteral("Dott. Bianchi"));
}

// The new key goes right after K2, the last key line of [A], ahead of the blank lines; the comment
// between keys stays where it was.
TEST_F(IniFileTest, InsertsNewKeyAfterTheSectionsLastKey) {
  put(path(),
      "[A]\r\n"
      "K1=1\r\n"
      "; nota\r\n"
      "K2=2\r\n"
      "\r\n"
      "\r\n"
      "[B]\r\n"
      "X=1\r\n");
  IniFile(path()).writeString(QStringLiteral("a"), QStringLiteral("Nuova"), QStringLiteral("v"));
  EXPECT_EQ(get(path()), QByteArray("[A]\r\n"
                                    "K1=1\r\n"
                                    "; nota\r\n"
                                    "K2=2\r\n"
                                    "Nuova=v\r\n"
                                    "\r\n"
                                    "\r\n"
                                    "[B]\r\n"
                                    "X=1\r\n"));
}

// A section with no key lines takes the new key right below its header, above its comment.
TEST_F(IniFileTest, InsertsIntoSectionWithoutKeysRightAfterItsHeader) {
  put(path(), "[A]\n; solo commento\n\n[B]\nX=1\n");
  IniFile(path()).writeString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("v"));
  EXPECT_EQ(get(path()), QByteArray("[A]\nK=v\n; solo commento\n\n[B]\nX=1\n"));
}

// A missing section is added at the end after one blank line, using the file's CRLF.
TEST_F(IniFileTest, AppendsMissingSectionAfterABlankLine) {
  put(path(), "[A]\r\nK=1\r\n");
  IniFile(path()).writeString(QStringLiteral("Modulo Privacy"), QStringLiteral("Titolare"), QStringLiteral("x"));
  EXPECT_EQ(get(path()), QByteArray("[A]\r\nK=1\r\n\r\n[Modulo Privacy]\r\nTitolare=x\r\n"));
}

// The file already ends in a blank line, so no second one is added before "[B]".
TEST_F(IniFileTest, AppendsMissingSectionWithoutDoublingABlankLine) {
  put(path(), "[A]\nK=1\n\n");
  IniFile(path()).writeString(QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("2"));
  EXPECT_EQ(get(path()), QByteArray("[A]\nK=1\n\n[B]\nK=2\n"));
}

// An empty file gives no line end style and nothing to separate from, so it gets CRLF and no
// leading blank line.
TEST_F(IniFileTest, EmptyExistingFileGetsNoLeadingBlankLine) {
  put(path(), "");
  IniFile(path()).writeString(QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("2"));
  EXPECT_EQ(get(path()), QByteArray("[B]\r\nK=2\r\n"));
}

// An LF-only file stays LF-only for replaced keys, inserted keys and a new section alike.
TEST_F(IniFileTest, KeepsTheFilesLineEndStyle) {
  put(path(), "[A]\nK=1\n");
  IniFile ini(path());
  ini.writeString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("2"));
  ini.writeString(QStringLiteral("A"), QStringLiteral("J"), QStringLiteral("3"));
  ini.writeString(QStringLiteral("C"), QStringLiteral("L"), QStringLiteral("4"));
  EXPECT_EQ(get(path()), QByteArray("[A]\nK=2\nJ=3\n\n[C]\nL=4\n"));
}

// A replaced last line keeps its missing line end; adding a key after it first ends that line, in
// the file's CRLF style, then writes the new one.
TEST_F(IniFileTest, FileWithoutFinalLineEnd) {
  put(path(), "[A]\r\nK=1");
  IniFile(path()).writeString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("2"));
  EXPECT_EQ(get(path()), QByteArray("[A]\r\nK=2"));
  IniFile(path()).writeString(QStringLiteral("A"), QStringLiteral("J"), QStringLiteral("3"));
  EXPECT_EQ(get(path()), QByteArray("[A]\r\nK=2\r\nJ=3\r\n"));
  // A comment without a line end is ended with CRLF before the blank line and the new section.
  put(path(), "; solo un commento");
  IniFile(path()).writeString(QStringLiteral("B"), QStringLiteral("K"), QStringLiteral("v"));
  EXPECT_EQ(get(path()), QByteArray("; solo un commento\r\n\r\n[B]\r\nK=v\r\n"));
}

// Both writes go to the first [S] (the second uses lower case), and the later [S] stays untouched.
TEST_F(IniFileTest, WritesTheFirstOfTwoEqualSections) {
  put(path(), "[S]\nK=uno\n[T]\n[S]\nK=due\n");
  IniFile(path()).writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("1"));
  IniFile(path()).writeString(QStringLiteral("s"), QStringLiteral("J"), QStringLiteral("2"));
  EXPECT_EQ(get(path()), QByteArray("[S]\nK=1\nJ=2\n[T]\n[S]\nK=due\n"));
}

// The key above any section is never treated as the one asked for, so [Accesso] is added at the
// end with its own "Valore" line.
TEST_F(IniFileTest, KeyBeforeAnySectionIsNotWritten) {
  put(path(), "Valore=orfano\r\n");
  IniFile(path()).writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("AB"));
  EXPECT_EQ(get(path()), QByteArray("Valore=orfano\r\n\r\n[Accesso]\r\nValore=AB\r\n"));
}

// Comments, stray lines, unusual spacing, a lone LF, and bytes that are not text must all come
// through each rewrite unchanged; only the intended line changes or is added.
TEST_F(IniFileTest, KeepsEveryOtherLineByteForByte) {
  const QByteArray before =
      "; Velkaro settings \x80\r\n"
      "# another comment\r\n"
      "stray line without equals\r\n"
      "Orphan=before any section\r\n"
      "\r\n"
      "[Ditta Emittente]\r\n"
      "Ragione Sociale = Studio  Medico \"Rossi\"  \r\n"
      "\tIndirizzo=Via Verdi, 3\r\n"
      "Citt\xE0=Sal\xF2\r\n"
      "Mixed=lf only\n"
      "Trailing=spaces   \r\n"
      "\r\n"
      "[Foreign Tool]\r\n"
      "Path=C:\\Programmi\\Altro\r\n"
      "Weird==x==\r\n"
      "  \r\n"
      "[Intestazione Studio]\r\n"
      "Luogo=Milano\r\n"
      "Denominazione=Studio\r\n"
      "\x01\x02 binary-ish \xFF\r\n";
  put(path(), before);
  IniFile(path()).writeString(QStringLiteral("intestazione studio"), QStringLiteral("luogo"), QStringLiteral("Salò"));
  QByteArray expected = before;
  expected.replace("Luogo=Milano\r\n", "Luogo=Sal\xF2\r\n");
  EXPECT_EQ(get(path()), expected);

  // "Trailing=spaces   " is the last key line of [Ditta Emittente], so the new key goes right
  // after it, ahead of the blank line.
  IniFile(path()).writeString(QStringLiteral("Ditta Emittente"), QStringLiteral("Partita IVA"), QStringLiteral("01234567890"));
  expected.replace("Trailing=spaces   \r\n", "Trailing=spaces   \r\nPartita IVA=01234567890\r\n");
  EXPECT_EQ(get(path()), expected);

  // The file ends with a non-blank line, so the new section is preceded by one CRLF blank line.
  IniFile(path()).writeString(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio"), QStringLiteral("1"));
  expected.append("\r\n[Numerazione Fatture]\r\nInizio=1\r\n");
  EXPECT_EQ(get(path()), expected);
}

// A line break in a value, '=' in a key, a key that is only spaces and ']' in a section name would
// each make the file read back differently; each throws before anything changes, and the file and
// bytes() stay as they were.
TEST_F(IniFileTest, RejectsNamesAndValuesThatWouldBreakTheFile) {
  put(path(), "[S]\r\nK=1\r\n");
  const QByteArray before = get(path());
  IniFile ini(path());
  EXPECT_THROW(ini.writeString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("a\r\n[X]")), IniError);
  EXPECT_THROW(ini.writeString(QStringLiteral("S"), QStringLiteral("K=J"), QStringLiteral("1")), IniError);
  EXPECT_THROW(ini.writeString(QStringLiteral("S"), QStringLiteral("  "), QStringLiteral("1")), IniError);
  EXPECT_THROW(ini.writeString(QStringLiteral("S]"), QStringLiteral("K"), QStringLiteral("1")), IniError);
  EXPECT_EQ(get(path()), before);
  EXPECT_EQ(ini.bytes(), before);
}

// ---- failed writes -----------------------------------------------------------------------

// Tests run as root, where a read-only folder does not stop a write. A file size limit does:
// the new content cannot be written, so the commit fails with the old file in place.
class FileSizeLimit {
public:
  // The current limits are saved first so the destructor can put them back; SIGXFSZ is ignored so
  // that a write past the limit fails with an error instead of ending the test process, and only
  // the soft limit is lowered, which ok() reports as set or not.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  // Restores the limit and the earlier signal handler, so later tests in the same process can
  // write normally.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
  bool ok_ = false;
};

// The file is 36 bytes and the limit 16, so any rewrite of the whole file fails; both a
// replacement and a new section must throw.
TEST_F(IniFileTest, FailedWriteLeavesFileAndObjectUntouched) {
  const QByteArray before("; commento\r\n[Accesso]\r\nValore=0A1B\r\n");
  put(path(), before);
  IniFile ini(path());
  {
    FileSizeLimit limit(16);
    ASSERT_TRUE(limit.ok());
    EXPECT_THROW(ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("FFFFFFFFFFFF")),
                 IniError);
    EXPECT_THROW(ini.writeString(QStringLiteral("Nuova"), QStringLiteral("K"), QStringLiteral("v")), IniError);
  }
  // After both failures the file, the object's bytes and its reads are as before, and no temporary
  // file is left.
  EXPECT_EQ(get(path()), before);
  EXPECT_EQ(ini.bytes(), before);
  EXPECT_EQ(ini.readString(QStringLiteral("Accesso"), QStringLiteral("Valore")), QStringLiteral("0A1B"));
  EXPECT_EQ(ini.readString(QStringLiteral("Nuova"), QStringLiteral("K"), QStringLiteral("-")), QStringLiteral("-"));
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Velkaro.ini")});  // no temporary file left

  // With the limit gone the same object writes normally.
  ini.writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("FF"));
  EXPECT_EQ(get(path()), QByteArray("; commento\r\n[Accesso]\r\nValore=FF\r\n"));
}

// ---- several keys in one replacement --------------------------------------------------------

TEST_F(IniFileTest, WriteStringsSetsEveryKeyInOneReplacement) {
  put(path(),
      "; impostazioni\r\n[Numerazione Fatture]\r\nInizio=11\r\n; fine\r\n\r\n[Ditta Emittente]\nNome=Studio\n");
  IniFile ini(path());
  ini.writeStrings(QStringLiteral("numerazione fatture"),
                   {{QStringLiteral("INIZIO"), QStringLiteral("250")},
                    {QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì")},
                    {QStringLiteral("Inizio"), QStringLiteral("251")}});
  const QByteArray expected(
      "; impostazioni\r\n[Numerazione Fatture]\r\nInizio=251\r\nIndicazione Anno Solare=S\xEC\r\n; fine\r\n\r\n"
      "[Ditta Emittente]\nNome=Studio\n");
  EXPECT_EQ(get(path()), expected);
  EXPECT_EQ(ini.bytes(), expected);

  // A new section takes all its keys at once; an empty list writes nothing.
  ini.writeStrings(QStringLiteral("Modulo Privacy"),
                   {{QStringLiteral("Titolare"), QStringLiteral("Dott. Verdi")}, {QStringLiteral("Luogo"), QString()}});
  EXPECT_EQ(get(path()), expected + "\r\n[Modulo Privacy]\r\nTitolare=Dott. Verdi\r\nLuogo=\r\n");
  // An empty list writes nothing at all, so no file is created for a path that did not exist.
  IniFile(path(QStringLiteral("nuovo.ini"))).writeStrings(QStringLiteral("A"), {});
  EXPECT_EQ(entries(), QStringList{QStringLiteral("Velkaro.ini")});
}

// Sizes: the header line is 23 bytes and "Inizio=11\r\n" 11, so 34 in all; "250" makes it 35, and
// the second line (23-byte key, '=', two bytes for "Sì" and CRLF) adds 28, for 63.
TEST_F(IniFileTest, WriteStringsIsAllOrNothing) {
  const QByteArray before("[Numerazione Fatture]\r\nInizio=11\r\n");  // 34 bytes
  put(path(), before);
  IniFile ini(path());
  const std::vector<std::pair<QString, QString>> both = {
      {QStringLiteral("Inizio"), QStringLiteral("250")},                   // 35 bytes alone
      {QStringLiteral("Indicazione Anno Solare"), QStringLiteral("Sì")},  // 63 bytes with it
  };

  // A name that would break the file: nothing is written, not even the valid key before it.
  EXPECT_THROW(ini.writeStrings(QStringLiteral("Numerazione Fatture"), {both[0], {QStringLiteral("K=J"), QStringLiteral("1")}}),
               IniError);
  EXPECT_EQ(get(path()), before);

  // Room for the first key alone, not for both: one replacement, so neither is written.
  {
    // 40 bytes is room for the 35-byte result of the first key alone but not for the 63 bytes of
    // both, so the combined write must fail whole, reporting lack of space.
    FileSizeLimit limit(40);
    ASSERT_TRUE(limit.ok());
    try {
      ini.writeStrings(QStringLiteral("Numerazione Fatture"), both);
      ADD_FAILURE() << "no error";
    } catch (const IniError& e) {
      EXPECT_TRUE(e.lackOfSpace()) << e.what();
    }
    EXPECT_EQ(get(path()), before);
    EXPECT_EQ(ini.bytes(), before);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Velkaro.ini")});
    // The single key alone gives 35 bytes, within the limit.
    ini.writeString(QStringLiteral("Numerazione Fatture"), both[0].first, both[0].second);  // fits
  }
  EXPECT_EQ(get(path()), QByteArray("[Numerazione Fatture]\r\nInizio=250\r\n"));
  // With the limit restored, the same pair succeeds; "Inizio" already holds 250, so only the
  // second line is added.
  ini.writeStrings(QStringLiteral("Numerazione Fatture"), both);
  EXPECT_EQ(get(path()), QByteArray("[Numerazione Fatture]\r\nInizio=250\r\nIndicazione Anno Solare=S\xEC\r\n"));
}

TEST_F(IniFileTest, WriteIntoReadOnlyFolderThrows) {
  // Root writes regardless of folder permissions, so the check only means something for other
  // users.
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const QString sub = dir_.filePath(QStringLiteral("sola lettura"));
  ASSERT_TRUE(QDir().mkdir(sub));
  const QString file = sub + QStringLiteral("/Velkaro.ini");
  const QByteArray before("[A]\r\nK=1\r\n");
  put(file, before);
  // Removing write permission from the folder leaves the file readable but blocks any replacement
  // inside that folder.
  ASSERT_TRUE(QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  IniFile ini(file);
  EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("2")), IniError);
  // Permission is given back before the checks, so the temporary folder can still be removed even
  // if an expectation fails.
  QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(get(file), before);
  EXPECT_EQ(ini.bytes(), before);
}

// Under a regular file or under a missing folder the write cannot happen; the object keeps empty
// bytes, reads fall back to defaults, and neither path is created.
TEST_F(IniFileTest, WriteWhereTheFolderCannotExistThrows) {
  put(path("file.txt"), "x");
  const QString underFile = path("file.txt") + QStringLiteral("/Velkaro.ini");
  const QString underMissing = path("manca") + QStringLiteral("/Velkaro.ini");
  for (const QString& p : {underFile, underMissing}) {
    SCOPED_TRACE(p.toStdString());
    IniFile ini(p);
    EXPECT_THROW(ini.writeString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("1")), IniError);
    EXPECT_TRUE(ini.bytes().isEmpty());
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("K"), QStringLiteral("-")), QStringLiteral("-"));
  }
  EXPECT_EQ(get(path("file.txt")), QByteArray("x"));
  EXPECT_FALSE(QFileInfo::exists(path("manca")));
}

// The error text includes the full path that could not be written.
TEST_F(IniFileTest, ErrorMessageNamesTheFile) {
  const QString p = path("manca") + QStringLiteral("/Velkaro.ini");
  try {
    writeFileAtomically(p, "x");
    FAIL() << "no exception";
  } catch (const IniError& e) {
    EXPECT_NE(std::string(e.what()).find(p.toStdString()), std::string::npos) << e.what();
  }
}

// A 1000-byte file is replaced by 10 bytes with a NUL inside, so nothing of the old length
// remains; empty content still creates an empty file, and no other entry is left in the folder.
TEST_F(IniFileTest, WriteFileAtomicallyReplacesTheWholeFile) {
  put(path("a.bin"), QByteArray(1000, 'x'));
  writeFileAtomically(path("a.bin"), QByteArray("nuovo\0dati", 10));
  EXPECT_EQ(get(path("a.bin")), QByteArray("nuovo\0dati", 10));
  writeFileAtomically(path("b.bin"), QByteArray());
  EXPECT_TRUE(QFileInfo::exists(path("b.bin")));
  EXPECT_EQ(get(path("b.bin")), QByteArray());
  EXPECT_EQ(entries(), (QStringList{QStringLiteral("a.bin"), QStringLiteral("b.bin")}));
}

// Writing onto a folder's path throws, and the folder is still there afterwards.
TEST_F(IniFileTest, WriteFileAtomicallyOntoAFolderThrows) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("cartella")));
  EXPECT_THROW(writeFileAtomically(path("cartella"), "x"), IniError);
  EXPECT_TRUE(QFileInfo(path("cartella")).isDir());
}

}  // namespace
