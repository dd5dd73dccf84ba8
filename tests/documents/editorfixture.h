/*
 * Drives the quote and invoice editors through the same parameterised tests and reads back what
 * they save. Each Kind row holds one kind's window and control object names, its file extension
 * and the texts it shows. at() and counted() read a length-prefixed text out of a raw archive
 * record. EditorTest fixes the clock and registers the start-up windows and pickers in its
 * constructor. openYear() or openOtherYear() must open an editor before the control helpers reach
 * into it. The archive helpers map a year to a file in the test folder and cut that file into
 * kRecordSize slices.
 */
#pragma once
// The quote and invoice editors driven offscreen from their year menus, both kinds through the
// same tests: a table of what the two kinds show the user, and a fixture with the start-up
// windows they reach.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/clock.h"
#include "common/recordlayout.h"
#include "documents/documentbindings.h"
#include "documents/documentkind.h"
#include "documents/documentwindows.h"
#include "documents/pickers.h"
#include "patients/pickers.h"
#include "platform/registry.h"
#include "platform/widgets.h"
#include "registers/pickers.h"
#include "shell/tfrmavvio.h"
#include "tests/support/editormessages.h"
#include "tests/support/boxes.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace documents_test {

using testing_support::kArchiveMessage;
using testing_support::kEmptyArchive;
using testing_support::kAppended;
using testing_support::kUpdated;
using testing_support::kSettingsFailure;
using testing_support::kInvalidStart;
using testing_support::kInvalidDate;

// Turns a UTF-8 literal, such as the accented texts in kKinds, into a QString.
inline QString u(const char* text) { return QString::fromUtf8(text); }
// Pads to at least two digits with a leading zero: 7 gives "07" and 12 gives "12", while 123 stays
// "123".
inline QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }


// Matches the field table below: Saldata's length byte at 4923, plus its 2 characters, ends the
// record at 4923 + 1 + 2 = 4926.
inline constexpr int kRecordSize = 4926;

// What the two kinds show the user, written out.
struct Kind {
  const char* name;  // for the test names
  // Called to reach the kind object; quote() and invoice() below are the two values used.
  const documents::DocumentKind* (*kind)();
  const char* menu;
  const char* yearEdit;
  const char* openButton;
  const char* editor;
  const char* otherMenu;  // the other kind's year menu and editor
  const char* otherYearEdit;
  const char* otherOpenButton;
  const char* otherEditor;
  const char* extension;
  const char* designedCaption;
  const char* caption;  // before the year
  const char* tag;
  const char* numberingSection;  // as the settings file spells it, Windows-1252
  const char* numberingCaption;
  const char* numberCaption;
  const char* totalCaption;
  const char* missingCustomer;
  const char* missingNumber;
  const char* missingDate;
  // True only in the Fatture row.
  bool invoice;
};

inline const documents::DocumentKind* quote() { return &documents::quoteKind(); }
inline const documents::DocumentKind* invoice() { return &documents::invoiceKind(); }

// The fields are in Kind's order, and each row's other* fields name the other row's menu, year
// edit, open button and editor.
inline const Kind kKinds[] = {
    {"Preventivi", quote, "frmMenuPreventivi", "txtAnnoPreventivi", "btnApriPreventivi", "frmPreventivi",
     "frmMenuFatture", "txtAnnoFatture", "btnApriFatture", "frmFatture", ".pre", " Velkaro 3.0 - Archivio Preventivi",
     " Velkaro 3.0 - Archivio preventivi anno ", "preventivi", "Numerazione Preventivi",
     "Impostazione inizio numerazione preventivi", "Preventivo n.", "TOTALE PREVENTIVO:",
     "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del Cliente.",
     "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.",
     "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.", false},
    {"Fatture", invoice, "frmMenuFatture", "txtAnnoFatture", "btnApriFatture", "frmFatture", "frmMenuPreventivi",
     "txtAnnoPreventivi", "btnApriPreventivi", "frmPreventivi", ".fat", " Velkaro 3.0 - Archivio Fatture Proforma",
     " Velkaro 3.0 - Archivio fatture proforma anno ", "fatture", "Numerazione Fatture",
     "Impostazione inizio numerazione fatture", "Proforma n.", "TOTALE PROFORMA:",
     "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.",
     "Attenzione: per salvare la scheda è necessario indicare il numero della fattura proforma.",
     "Attenzione: per salvare la scheda è necessario indicare la data della fattura proforma.", true},
};

// Lets gtest print a parameter by its name instead of its raw bytes.
inline void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

// Gives each instantiated test its kind's name, Preventivi or Fatture, as a suffix.
inline std::string kindName(const ::testing::TestParamInfo<Kind>& info) { return info.param.name; }

// Where a counted text lies in a document record.
struct At {
  // Position of the length byte; the characters start at offset + 1.
  int offset;
  // Largest length the field may hold.
  int capacity;
};

// The offset and capacity of a field, written out as the record's tables give them.
inline At at(const char* field) {
  struct Known {
    const char* field;
    At at;
  };
  // Each entry starts capacity + 1 bytes after the one before it: NumFatt at 0 holds 30, so Data
  // starts at 31. Not every field of the record is listed.
  static const Known known[] = {
      {"NumFatt", {0, 30}},         {"Data", {31, 20}},          {"Ditta", {52, 50}},
      {"ViaDitta", {103, 50}},      {"CapDitta", {154, 12}},     {"CittaDitta", {167, 50}},
      {"ProvDitta", {218, 2}},      {"IvaDitta", {221, 30}},     {"CodFiscDitta", {252, 30}},
      {"Libero01", {283, 50}},      {"Libero02", {334, 50}},     {"Cliente", {385, 50}},
      {"ViaCliente", {436, 50}},    {"CapCliente", {487, 12}},   {"CittaCliente", {500, 50}},
      {"ProvCliente", {551, 2}},    {"IvaCliente", {554, 30}},   {"CodFiscCliente", {585, 30}},
      {"Riferimenti", {616, 50}},   {"Pagamento", {667, 50}},    {"Banca", {718, 50}},
      {"Iban", {769, 50}},          {"Veicolo", {820, 50}},      {"Marca", {871, 50}},
      {"Colore", {922, 50}},        {"Immatricolazione", {973, 50}}, {"Alimentazione", {1024, 50}},
      {"Targa", {1075, 50}},        {"Quant01", {1126, 6}},      {"Quant30", {1329, 6}},
      {"Codice01", {1336, 20}},     {"Codice07", {1462, 20}},    {"Desc01", {1966, 55}},
      {"Desc02", {2022, 55}},       {"Desc03", {2078, 55}},
      {"Desc30", {3590, 55}},       {"Prezzo01", {3646, 10}},    {"PercSconto01", {3976, 6}},
      {"Importo01", {4186, 10}},    {"Importo30", {4505, 10}},   {"Es01", {4516, 2}},
      {"Es07", {4534, 2}},          {"Es30", {4603, 2}},         {"TotImponibile", {4606, 10}},
      {"PercIva", {4617, 10}},      {"TotImposta", {4628, 10}},  {"TotIva", {4639, 10}},
      {"TotEsente", {4650, 10}},    {"TotFattura", {4661, 10}},  {"Note", {4672, 250}},
      {"Saldata", {4923, 2}},
  };
  for (const Known& k : known)
    if (qstrcmp(k.field, field) == 0) return k.at;
  // For an unknown name the test is marked failed and {0, 0} is returned, so counted() then reads
  // the record's first byte against a capacity of 0.
  ADD_FAILURE() << "no offset for " << field;
  return {0, 0};
}

// A counted text's characters, as bytes, checked against its capacity.
inline QByteArray counted(const QByteArray& record, const char* field) {
  const At a = at(field);
  // The length byte is read as unsigned, so a length of 200 stays 200 and does not become
  // negative.
  const int length = static_cast<unsigned char>(record.at(a.offset));
  // A length above capacity is reported without stopping the test, and the bytes are still
  // returned.
  EXPECT_LE(length, a.capacity) << field;
  // Data holding "10/06/2025" has the byte 10 at offset 31 and the characters at 32 to 41.
  return record.mid(a.offset + 1, length);
}

// RegistryTest provides the start-up window registry and the folder; the Kind parameter picks
// which editor the helpers address.
class EditorTest : public testing_support::RegistryTest, public ::testing::WithParamInterface<Kind> {
protected:
  EditorTest() {
    // A fixed now of 10 June 2025, 09:05:42, which agrees with the default year "2025" used by the
    // helpers below.
    common::setClock([] { return QDateTime(QDate(2025, 6, 10), QTime(9, 5, 42)); });
    add<TfrmAvvio>();
    add<TfrmMenuPreventivi>();
    add<TfrmPreventivi>();
    add<TfrmMenuFatture>();
    add<TfrmFatture>();
    // The patient and article pickers, with the editors' tags, as the start-up enters them.
    patients::registerPickers();
    registers::registerPickers();
    documents::registerPickers();
  }
  // Clears the fixed clock so later tests get the normal one again.
  ~EditorTest() override { common::setClock({}); }

  const Kind& k() const { return GetParam(); }
  // Looks the editor up by object name and casts it without any check, so the name in Kind must
  // match a registered editor.
  documents::DocumentEditor* editor() const {
    return static_cast<documents::DocumentEditor*>(platform::StartupRegistry::find(QString::fromLatin1(k().editor)));
  }
  documents::DocumentEditor* otherEditor() const {
    return static_cast<documents::DocumentEditor*>(platform::StartupRegistry::find(QString::fromLatin1(k().otherEditor)));
  }

  // The picture menu shows the kind's year menu; the year is typed and opened.
  void openYear(const QString& year = QStringLiteral("2025")) { openThrough(k().menu, k().yearEdit, k().openButton, year); }
  void openOtherYear(const QString& year = QStringLiteral("2025")) {
    openThrough(k().otherMenu, k().otherYearEdit, k().otherOpenButton, year);
  }
  // Shows the named year menu, hides the picture menu, types the year and clicks the open button.
  void openThrough(const char* menuName, const char* yearEdit, const char* openButton, const QString& year) {
    QWidget* pictureMenu = platform::StartupRegistry::find(QStringLiteral("frmAvvio"));
    QWidget* menu = platform::StartupRegistry::find(QString::fromLatin1(menuName));
    platform::showStartupWindow(menu->objectName());
    pictureMenu->hide();
    // Makes the menu the active window before its year edit is typed into and its button clicked.
    QApplication::setActiveWindow(menu);
    menu->findChild<QLineEdit*>(QString::fromLatin1(yearEdit))->setText(year);
    QTest::mouseClick(menu->findChild<QPushButton*>(QString::fromLatin1(openButton)), Qt::LeftButton);
    // After the click, each visible registered window in turn is made active, so the last visible
    // one in all()'s order ends up active.
    for (QWidget* w : platform::StartupRegistry::all())
      if (w->isVisible()) QApplication::setActiveWindow(w);
  }

  // Uses EXPECT rather than ASSERT because gtest's ASSERT only works in functions returning void;
  // a missing field gives null.
  QLineEdit* edit(const QString& name) const {
    QLineEdit* e = editor()->field(name);
    EXPECT_TRUE(e) << name.toStdString();
    return e;
  }
  QLineEdit* edit(const char* name) const { return edit(QString::fromLatin1(name)); }
  // combo, check and label give null when the control is missing or is of another type.
  QComboBox* combo(const char* name) const {
    return qobject_cast<QComboBox*>(editor()->control(QString::fromLatin1(name)));
  }
  QCheckBox* check(const char* name) const {
    return qobject_cast<QCheckBox*>(editor()->control(QString::fromLatin1(name)));
  }
  QLabel* label(const char* name) const { return qobject_cast<QLabel*>(editor()->control(QString::fromLatin1(name))); }
  // The text of any control of the editor: an edit, a combo, a label, or a mark as "Sì"/"No".
  QString text(const char* name) const {
    return platform::controlText(editor()->control(QString::fromLatin1(name)));
  }
  void set(const char* name, const QString& value) const {
    platform::setControlText(editor()->control(QString::fromLatin1(name)), value);
  }
  void click(const char* name) {
    auto* b = editor()->findChild<QAbstractButton*>(QString::fromLatin1(name));
    // A missing button ends this helper at once and marks the test failed.
    ASSERT_TRUE(b) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // The editor's position label as it currently reads.
  QString position() const { return editor()->lblPosizione->text(); }
  QString focused() const {
    QWidget* f = QApplication::focusWidget();
    // A combo's own line edit, whose name ends in "Edit", is reported under the combo's name.
    if (f && f->objectName().endsWith(QLatin1String("Edit")) && qobject_cast<QComboBox*>(f->parentWidget()))
      f = f->parentWidget();  // a province combo's own edit
    return f ? f->objectName() : QStringLiteral("<none>");
  }

  // For example, year "2025" with the quote kind gives "2025.pre".
  QString archiveName(const QString& year = QStringLiteral("2025")) const {
    return year + QString::fromLatin1(k().extension);
  }
  QString archive(const QString& year = QStringLiteral("2025")) const { return folder.path(archiveName(year)); }
  QByteArray archiveBytes() const { return folder.read(archiveName()); }
  // Record 1 is bytes 4926 to 9851; past the end of the file the result is short or empty.
  QByteArray record(int index) const { return archiveBytes().mid(index * kRecordSize, kRecordSize); }

  // Writes the named-field records through the document layout into the chosen year's archive
  // file.
  void store(const std::vector<testing_support::NamedFields>& documents, const QString& year = QStringLiteral("2025")) {
    testing_support::storeRecords(archive(year), documents::documentLayout(), documents);
  }

  // A document the save accepts.
  void fillRequired() const {
    set("txtCliente", QStringLiteral("Bianchi Anna"));
    set("txtNumFatt", QStringLiteral("7/2025"));
    set("txtData", QStringLiteral("10/06/2025"));
  }

  // Every field of the record as the controls show it, to compare a window before and after.
  QStringList shownFields() const {
    // One "name = text" line per bound control, in the bindings' order, so a before-and-after
    // comparison also catches changes of order.
    QStringList all;
    for (const QString& f : fieldControls())
      all << f + QStringLiteral(" = ") + platform::controlText(editor()->control(f));
    return all;
  }
  static QStringList fieldControls() {
    QStringList names;
    // The control names come from the document bindings, so a newly bound field is included here
    // without changing this code.
    for (const families::FieldBinding& b : documents::documentBindings().entries()) names << b.control;
    return names;
  }
};

}  // namespace documents_test
