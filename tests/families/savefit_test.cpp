// No save stores a value cut: in every register window a value one character over its
// field's capacity refuses the save with the warning naming the field, the focus on it and
// the archive left byte for byte, while one exactly at capacity is stored whole. A memo given
// more than it holds through the accessibility interface is held, or refused by the save;
// a picked name longer than its field shows as the save stores it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextCursor>

#include "domain/appointments/appointmentrecord.h"
#include "appointments/appointmentwindows.h"
#include "domain/clinical/analysisrecord.h"
#include "clinical/clinicalwindows.h"
#include "clinical/pickers.h"
#include "domain/clinical/prescriptionrecord.h"
#include "domain/clinical/reportrecord.h"
#include "common/clock.h"
#include "domain/documents/documentrecord.h"
#include "documents/documentwindows.h"
#include "documents/pickers.h"
#include "families/listpanel.h"
#include "families/pickertargets.h"
#include "families/recordbrowser.h"
#include "families/searchwindow.h"
#include "domain/patients/patientrecord.h"
#include "patients/tfrmpazienti.h"
#include "platform/memo.h"
#include "platform/widgets.h"
#include "domain/registers/registerrecords.h"
#include "registers/tfrmfarmaci.h"
#include "registers/tfrmfornitori.h"
#include "registers/tfrmservizi.h"
#include "tests/support/boxes.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace {

using testing_support::box;
using testing_support::boxesShown;
using testing_support::NamedFields;

const char kUpdated[] = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";

// The family's warning for a field, as the user reads it.
std::string tooLong(const char* subject, int capacity) {
  return "Attenzione: il campo \"" + std::string(subject) + "\" supera i " + std::to_string(capacity) +
         " caratteri che l'archivio può contenere e non può essere salvato senza cambiarne il valore.\n\r\n\r"
         "Correggere i dati e premere di nuovo Salva.";
}

class SaveFit;
using Make = families::RecordBrowserForm* (*)(SaveFit&);

// One member of the family: its window, its archive and a stored record its save accepts,
// the control tried, the name the warning gives it, and whether a longer value set into the
// control stays on screen (an edit that cuts what is set into it shows what is stored).
struct Member {
  const char* name;
  Make make;
  const char* archive;
  const common::RecordLayout& (*layout)();
  std::vector<std::pair<const char*, const char*>> record;
  const char* control;
  const char* subject;
  bool keepsLonger = true;
};

class SaveFit : public testing_support::RegistryTest, public ::testing::WithParamInterface<Member> {
public:
  template <class T>
  static families::RecordBrowserForm* make(SaveFit& test) {
    return test.add<T>();
  }

protected:
  SaveFit() { common::setClock([] { return QDateTime(QDate(2025, 6, 10), QTime(9, 5, 42)); }); }
  ~SaveFit() override { common::setClock({}); }

  // The member's window on its archive, holding one stored record, that record shown.
  families::RecordBrowserForm* openStored(const Member& m) {
    NamedFields fields;
    for (const auto& [field, value] : m.record) fields.push_back({QString::fromLatin1(field), QString::fromUtf8(value)});
    testing_support::storeRecords(folder.path(QString::fromLatin1(m.archive)), m.layout(), {fields});
    families::RecordBrowserForm* w = m.make(*this);
    if (auto* file = qobject_cast<QLabel*>(w->control(QStringLiteral("lblFile"))))
      file->setText(folder.path(QString::fromLatin1(m.archive)));
    if (auto* year = qobject_cast<QLabel*>(w->control(QStringLiteral("lblAnno")))) year->setText(QStringLiteral("2025"));
    w->show();
    QApplication::setActiveWindow(w);
    w->toolbarButton(QStringLiteral("cmdPrimo"))->click();
    EXPECT_EQ(w->lblPosizione->text(), QStringLiteral("1"));
    modal.clear();
    return w;
  }

  QByteArray archiveBytes(const Member& m) const { return folder.read(QString::fromLatin1(m.archive)); }
};

// The characters a counted or terminated field stores.
QByteArray storedChars(const common::Field& field, const QByteArray& record) {
  if (field.kind == common::FieldKind::Counted)
    return record.mid(field.offset + 1, static_cast<unsigned char>(record.at(field.offset)));
  const QByteArray all = record.mid(field.offset, field.size());
  return all.left(all.indexOf('\0'));
}

const std::vector<std::pair<const char*, const char*>> kReportRecord = {
    {"StudioMedico", "Studio Medico Rossi"}, {"NumFatt", "1"},       {"Data", "10/06/2025"},
    {"Tipologia", "Visita"},                {"Paziente", "Bianchi"}, {"CodFisc", "BNCNNA80A41H501U"},
    {"Importo", "0,00"}};
const std::vector<std::pair<const char*, const char*>> kPrescriptionRecord(kReportRecord.begin(), kReportRecord.end() - 1);

const Member kMembers[] = {
    {"Patient", SaveFit::make<TfrmPazienti>, "Pazienti.pro", patients::patientLayout, {{"Cognome", "Bianchi"}},
     "lblDesc03", "Descrizione allegato 3"},
    {"Supplier", SaveFit::make<TfrmFornitori>, "Fornitori.pro", registers::supplierLayout,
     {{"Ditta", "Farmacia Centrale"}}, "txtProvRes", "Prov."},
    {"PriceList", SaveFit::make<TfrmServizi>, "Magazzino.pro", registers::priceListLayout,
     {{"Descrizione", "Visita"}, {"Prezzo", "80,00"}}, "lblFile02", "Allegato 2"},
    {"Drug", SaveFit::make<TfrmFarmaci>, "Farmaci.pro", registers::drugLayout, {{"Farmaco", "Tachipirina"}},
     "lblDesc01", "Descrizione allegato 1"},
    {"TestCard", SaveFit::make<TfrmAnalisi>, "Analisi.pro", clinical::analysisLayout,
     {{"Laboratorio", "Lab Rossi"}, {"Esame", "Emocromo"}}, "lblFile01", "Allegato 1"},
    {"Report", SaveFit::make<TfrmReferti>, "2025.ref", clinical::reportLayout, kReportRecord, "txtReferto",
     "Referto medico"},
    {"Prescription", SaveFit::make<TfrmPrescrizioni>, "2025.med", clinical::prescriptionLayout, kPrescriptionRecord,
     "txtPaziente", "Cognome e nome paziente"},
    {"Appointment", SaveFit::make<TfrmScadenzario>, "2025.sca", appointments::appointmentLayout,
     {{"Giorno", "15"}, {"Mese", "Giugno"}, {"Anno", "2025"}, {"Data", "15/06/2025"}, {"OreApp", "10"},
      {"MinutiApp", "00"}, {"Ora", "10:00"}, {"Avviso", "2"}, {"Conducente", "Bianchi Anna"},
      {"Manutenzione", "Controllo"}, {"Contatto", "Dott. Rossi"}, {"Costo", "0,00"}, {"DaConfermare", "No"},
      {"Effettuata", "No"}},
     "txtConducente", "Cognome e nome paziente", false},
    {"Quote", SaveFit::make<TfrmPreventivi>, "2025.pre", documents::documentLayout,
     {{"Cliente", "Rossi Mario"}, {"NumFatt", "1/2025"}, {"Data", "10/06/2025"}}, "txtDitta", "Ditta emittente"},
    {"Invoice", SaveFit::make<TfrmFatture>, "2025.fat", documents::documentLayout,
     {{"Cliente", "Rossi Mario"}, {"NumFatt", "1/2025"}, {"Data", "10/06/2025"}}, "txtCliente",
     "Cognome e nome o ragione sociale Cliente"},
};

TEST_P(SaveFit, AValueOverItsCapacityIsRefusedAndOneAtCapacityIsStoredWhole) {
  const Member& m = GetParam();
  families::RecordBrowserForm* w = openStored(m);
  QWidget* control = w->control(QString::fromLatin1(m.control));
  ASSERT_TRUE(control);
  const common::Field* f = nullptr;
  for (const families::FieldBinding& b : w->bindings().entries())
    if (b.control == QLatin1String(m.control)) f = w->layout().field(b.field);
  ASSERT_TRUE(f);
  const QByteArray before = archiveBytes(m);

  // One over: accented letters, one byte each in the archive.
  const QString over = QString(f->capacity, QChar(0xE8)) + QLatin1Char('x');
  platform::setControlText(control, over);
  w->toolbarButton(QStringLiteral("cmdSalva"))->click();
  if (m.keepsLonger) {
    EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", tooLong(m.subject, f->capacity).c_str())});
    if (control->isVisibleTo(w)) {
      EXPECT_EQ(QApplication::focusWidget(), control);
    }
    EXPECT_EQ(archiveBytes(m), before);
    EXPECT_EQ(platform::controlText(control), over);
  } else {
    // Cut where it was set: the card shows what the save then stores.
    EXPECT_EQ(platform::controlText(control), over.left(f->capacity));
    EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kUpdated)});
  }

  // Exactly at capacity: stored whole, in place.
  modal.clear();
  const QString full = QString(f->capacity - 1, QChar(0xE8)) + QLatin1Char('y');
  platform::setControlText(control, full);
  w->toolbarButton(QStringLiteral("cmdSalva"))->click();
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kUpdated)});
  const QByteArray after = archiveBytes(m);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(storedChars(*f, after), QByteArray(f->capacity - 1, '\xE8') + 'y');
}

INSTANTIATE_TEST_SUITE_P(EveryMember, SaveFit, ::testing::ValuesIn(kMembers),
                         [](const ::testing::TestParamInfo<Member>& info) { return std::string(info.param.name); });

// A screen reader, a dictation or an automation tool writes a memo through its accessible
// interface.
class MemoAccess : public SaveFit {};

TEST_F(MemoAccess, AReportMemoSet4100CharactersThroughTheAccessibleValueIsRefusedByTheSave) {
  const Member& report = kMembers[5];
  ASSERT_STREQ(report.name, "Report");
  families::RecordBrowserForm* w = openStored(report);
  auto* memo = qobject_cast<platform::Memo*>(w->control(QStringLiteral("txtFarmaci")));
  ASSERT_TRUE(memo);
  const QByteArray before = archiveBytes(report);
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(memo);
  ASSERT_TRUE(access);
  access->setText(QAccessible::Value, QString(4100, QLatin1Char('a')));
  // The card shows every character, so the save cannot store it.
  EXPECT_EQ(platform::controlText(memo), QString(4100, QLatin1Char('a')));
  w->toolbarButton(QStringLiteral("cmdSalva"))->click();
  EXPECT_EQ(boxesShown(modal), QStringList{box("avviso", tooLong("Farmaci prescritti", 4000).c_str())});
  EXPECT_EQ(archiveBytes(report), before);
  // The section of the memo is shown and the memo has the focus.
  EXPECT_TRUE(memo->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), memo);
}

TEST_F(MemoAccess, TextInsertedOrReplacedPastTheLimitIsRefusedWholeAndWhatFitsGoesIn) {
  platform::Memo memo(QStringLiteral("txtReferto"));
  memo.setStoredLimit(4000);
  memo.show();
  platform::setControlText(&memo, QString(1999, QLatin1Char('a')) + QStringLiteral("\r\n") + QString(1990, QLatin1Char('b')));
  ASSERT_EQ(memo.storedLength(), 3991);
  QAccessibleEditableTextInterface* edit = QAccessible::queryAccessibleInterface(&memo)->editableTextInterface();
  ASSERT_TRUE(edit);
  const QString shown = platform::controlText(&memo);

  edit->insertText(10, QStringLiteral("0123456789"));  // 10: one too many
  EXPECT_EQ(platform::controlText(&memo), shown);
  edit->insertText(0, QStringLiteral("0123\n5678"));  // 10 stored: the line break counts two
  EXPECT_EQ(platform::controlText(&memo), shown);
  // A replacement that would pass the limit does not go in (the accessible interface removes
  // the old text first, as its own step).
  edit->replaceText(0, 3, QStringLiteral("0123456789ABC"));  // 13 in place of 3
  EXPECT_FALSE(platform::controlText(&memo).contains(QStringLiteral("ABC")));
  EXPECT_LE(memo.storedLength(), 4000);
  platform::setControlText(&memo, shown);
  // A cursor of the document, as the context menu's insertions use.
  QTextCursor cursor(memo.document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QString(10, QLatin1Char('z')));
  EXPECT_EQ(platform::controlText(&memo), shown);

  edit->replaceText(0, 3, QStringLiteral("0123456789AB"));  // 12 in place of 3: exactly 4000
  EXPECT_EQ(platform::controlText(&memo), QStringLiteral("0123456789AB") + shown.mid(3));
  EXPECT_EQ(memo.storedLength(), 4000);
  edit->deleteText(0, 12);
  EXPECT_EQ(platform::controlText(&memo), shown.mid(3));
}

TEST_F(MemoAccess, AMemoSetLongerByCodeShowsWholeAndMayBeShortenedButNotLengthened) {
  platform::Memo memo(QStringLiteral("txtReferto"));
  memo.setStoredLimit(4000);
  memo.show();
  memo.setPlainText(QString(4100, QLatin1Char('a')));
  EXPECT_EQ(memo.storedLength(), 4100);
  QAccessibleEditableTextInterface* edit = QAccessible::queryAccessibleInterface(&memo)->editableTextInterface();
  edit->insertText(0, QStringLiteral("b"));
  EXPECT_EQ(platform::controlText(&memo), QString(4100, QLatin1Char('a')));
  edit->deleteText(0, 50);
  EXPECT_EQ(memo.storedLength(), 4050);
  edit->insertText(0, QStringLiteral("c"));
  EXPECT_EQ(memo.storedLength(), 4050);
}

// A document's number whose cut drops only the ",00" that the amount completion added is
// stored without a word: its value is the same.
TEST_F(SaveFit, ADocumentPriceOfTenDigitsLosesOnlyItsCompletedZerosInTheRecord) {
  const Member& quote = kMembers[8];
  ASSERT_STREQ(quote.name, "Quote");
  families::RecordBrowserForm* w = openStored(quote);
  platform::setControlText(w->control(QStringLiteral("txtQuant01")), QStringLiteral("1"));
  platform::setControlText(w->control(QStringLiteral("txtPrezzo01")), QStringLiteral("1234567890,00"));
  w->toolbarButton(QStringLiteral("cmdSalva"))->click();
  EXPECT_EQ(boxesShown(modal), QStringList{box("informazione", kUpdated)});
  const common::Field* price = documents::documentLayout().field(QStringLiteral("Prezzo01"));
  EXPECT_EQ(storedChars(*price, archiveBytes(quote)), QByteArray("1234567890"));
}

// The patient picker of the document and prescription editors writes a name longer than its
// field as the field keeps it: the card shows what its save stores.
TEST_F(SaveFit, APickedSixtyCharacterNameShowsAsItsFieldStoresIt) {
  const QString surname = QStringLiteral("Della Valle Brambilla Santamaria Lodi Ferraris");  // 46
  const QString name = QStringLiteral("Anna Maria Vittoria");
  common::RecordValues patient(patients::patientLayout().fields().size());
  patient[std::size_t(patients::patientLayout().indexOf(QStringLiteral("Cognome")))] = surname;
  patient[std::size_t(patients::patientLayout().indexOf(QStringLiteral("Nome")))] = name;
  const QString shown = QStringLiteral("Della Valle Brambilla Santamaria Lodi Ferraris Ann");
  ASSERT_EQ(surname.size() + 1 + name.size(), 66);
  families::RecordBrowserForm* invoice = make<TfrmFatture>(*this);
  families::RecordBrowserForm* prescription = make<TfrmPrescrizioni>(*this);
  documents::registerPickers();
  clinical::registerPickers();
  const struct {
    const char* tag;
    families::RecordBrowserForm* window;
    const char* control;
  } cases[] = {{"fatture", invoice, "txtCliente"}, {"prescrizioni", prescription, "txtPaziente"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tag);
    const families::RecordTarget* target =
        families::pickerTarget(QString::fromLatin1(families::kPatientPicker), QString::fromLatin1(c.tag));
    ASSERT_TRUE(target);
    families::fillTarget(*target, patients::patientLayout(), patient, 1);
    EXPECT_EQ(platform::controlText(c.window->control(QString::fromLatin1(c.control))), shown);
  }
}

}  // namespace
