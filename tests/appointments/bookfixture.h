#pragma once
// The appointment book with the picture menu, on a program folder of its own and a clock
// fixed on 15 March 2024, 09:05:42, driven as a user would: from the picture menu, through
// the start panel, on the card.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "domain/appointments/appointmentrecord.h"
#include "appointments/appointmentwindows.h"
#include "appointments/pickers.h"
#include "common/clock.h"
#include "patients/pickers.h"
#include "shell/tfrmavvio.h"
#include "platform/widgets.h"
#include "tests/support/boxes.h"
#include "tests/support/controltexts.h"
#include "tests/support/records.h"
#include "tests/support/shellfixture.h"

namespace testing_support {

inline QString u8(const char* text) { return QString::fromUtf8(text); }

class BookTest : public RegistryTest {
protected:
  BookTest() {
    setToday(QDate(2024, 3, 15));
    menu = add<TfrmAvvio>();
    w = add<TfrmScadenzario>();
    // The patient picker with the book's tag, as the start-up enters it.
    patients::registerPickers();
    appointments::registerPickers();
  }
  ~BookTest() override { common::setClock({}); }

  static void setToday(const QDate& today) {
    common::setClock([today] { return QDateTime(today, QTime(9, 5, 42)); });
  }

  // The picture menu's "Appuntamenti" shows the book.
  void openBook() {
    platform::showStartupWindow(QStringLiteral("frmAvvio"));
    QApplication::setActiveWindow(menu);
    auto* picture = menu->findChild<QAbstractButton*>(QStringLiteral("imgAppuntamenti"));
    ASSERT_TRUE(picture);
    QTest::mouseClick(picture, Qt::LeftButton);
    QApplication::setActiveWindow(w);
  }

  // The book shown, the year typed and opened.
  void openYear(const QString& year = QStringLiteral("2024")) {
    openBook();
    w->txtAnno->setText(year);
    QTest::mouseClick(w->btnApri, Qt::LeftButton);
  }

  void click(const char* name) {
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_TRUE(b) << name;
    ASSERT_TRUE(b->isEnabled()) << name;
    QTest::mouseClick(b, Qt::LeftButton);
  }
  QLineEdit* edit(const char* name) const {
    QLineEdit* e = w->field(QString::fromLatin1(name));
    EXPECT_TRUE(e) << name;
    return e;
  }
  QComboBox* combo(const char* name) const { return w->findChild<QComboBox*>(QString::fromLatin1(name)); }
  QString focused() const {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("<none>");
  }
  QString position() const { return w->lblPosizione->text(); }

  // Puts a text in a control as a stored record or a picker would: an edit's or a combo's
  // text, a check box ticked on "Sì".
  void set(const char* control, const QString& text) {
    QWidget* c = w->control(QString::fromLatin1(control));
    ASSERT_TRUE(c) << control;
    platform::setControlText(c, text);
  }
  void set(const char* control, const char* text) { set(control, QString::fromUtf8(text)); }

  // A card the save accepts: 15 March 2024 at 09:30, two days of notice.
  void fillCard() {
    set("txtGiorno", "15");
    set("txtMese", "Marzo");
    set("txtOreApp", "09");
    set("txtMinutiApp", "30");
    set("txtAvviso", "2");
    set("txtConducente", "Bianchi Anna");
    set("txtCodFisc", "BNCNNA80A41H501U");
    set("txtVeicolo", "anna.bianchi@example.com");
    set("txtManutenzione", "Visita cardiologica");
    set("txtCosto", "80,00");
    set("txtContatto", "Dott. Rossi");
    set("txtNote", "Portare gli esami");
    w->chkDaConfermare->setChecked(true);
  }

  QString archive(const QString& year = QStringLiteral("2024")) const { return folder.path(year + QStringLiteral(".sca")); }
  void store(const QString& year, const std::vector<NamedFields>& appointments) {
    storeRecords(archive(year), appointments::appointmentLayout(), appointments);
  }
  // The stored appointment at `index` of the 2024 archive, field by field.
  common::RecordValues stored(int index) const {
    const QByteArray bytes = folder.read(QStringLiteral("2024.sca"));
    return common::decodeRecord(appointments::appointmentLayout(),
                                bytes.mid(index * appointments::kAppointmentRecordSize, appointments::kAppointmentRecordSize));
  }
  static QString fieldOf(const common::RecordValues& values, const char* field) {
    return values[std::size_t(appointments::appointmentLayout().indexOf(QString::fromLatin1(field)))];
  }

  TfrmAvvio* menu;
  TfrmScadenzario* w;
};

// One appointment as the book stores it.
inline NamedFields appointment(const char* day, const char* month, const char* date, const char* notice,
                               const char* patient) {
  return {{QStringLiteral("Giorno"), QString::fromUtf8(day)},
          {QStringLiteral("Mese"), QString::fromUtf8(month)},
          {QStringLiteral("Anno"), QString::fromUtf8(date).right(4)},
          {QStringLiteral("Data"), QString::fromUtf8(date)},
          {QStringLiteral("OreApp"), QStringLiteral("10")},
          {QStringLiteral("MinutiApp"), QStringLiteral("00")},
          {QStringLiteral("Ora"), QStringLiteral("10:00")},
          {QStringLiteral("Avviso"), QString::fromUtf8(notice)},
          {QStringLiteral("Conducente"), QString::fromUtf8(patient)},
          {QStringLiteral("Manutenzione"), QStringLiteral("Controllo")},
          {QStringLiteral("Contatto"), QStringLiteral("Dott. Rossi")},
          {QStringLiteral("Costo"), QStringLiteral("0,00")},
          {QStringLiteral("DaConfermare"), QStringLiteral("No")},
          {QStringLiteral("Effettuata"), QStringLiteral("No")}};
}

}  // namespace testing_support
