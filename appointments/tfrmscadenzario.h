#pragma once
// The appointment book: the area window of the appointments, one archive per calendar year.
// It has two panels of one size, one shown at a time. The start panel chooses the year to
// open, holds the calendar whose day and month the daily and monthly grids list, and tells,
// with a picture and a short sound, whether appointments are near. The card panel is the
// register card of the open year's archive, with the record commands of the register family
// (the window is a RecordBrowserForm: its cursor, bindings, toolbar actions and save), the
// patient import, the e-mail reminder, the card print and the lists, search and exports.
//
// Each opening from the picture menu shows the start panel and counts the imminent
// appointments afresh; restoring the window from minimised changes nothing. Opening a year
// shows the card panel on a new, empty card. Closing stops the sound and shows the picture
// menu again.

#include <QString>
#include <QStringList>

#include "families/controlfilledreport.h"
#include "families/recordbrowser.h"

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class Picture;
class PictureButton;
}  // namespace platform

class TfrmScadenzario : public families::RecordBrowserForm {
  Q_OBJECT
public:
  explicit TfrmScadenzario(QWidget* owner = nullptr);

  static QString caption() { return QStringLiteral(" Velkaro 3.0 - Gestione Appuntamenti"); }
  // The caption while a year is open (its "appuntamenti" in lower case).
  static QString yearCaption(const QString& year) {
    return QStringLiteral(" Velkaro 3.0 - Gestione appuntamenti anno ") + year;
  }
  static QString readyText() { return QStringLiteral("Pronto per archiviare una nuova scheda..."); }
  static QString soundFile() { return QStringLiteral("Avviso.mp3"); }
  // The tags written into the search windows' lblMemory.
  static QString searchTag() { return QStringLiteral("Scadenzario"); }
  static QString patientTag() { return QStringLiteral("scadenzario"); }
  static QString reminderSubject() { return QStringLiteral("Promemoria appuntamento studio medico"); }

  // The month names of the list, and the same lower-cased (the save's month test).
  static const QStringList& monthNames();

  // The card print: the card's twenty rows, four blank ones, the logo box left empty.
  static const families::CardReport& appointmentCard();

  // The controls, once the window is built (at its first showing, or at the first request
  // for a control).
  // Start panel.
  QWidget* panAvvio = nullptr;
  QLineEdit* txtAnno = nullptr;
  QPushButton* btnApri = nullptr;
  QCalendarWidget* calAppuntamenti = nullptr;
  platform::PictureButton* btnGiorno = nullptr;
  platform::PictureButton* btnMese = nullptr;
  QPushButton* btnOK = nullptr;
  platform::Picture* imgAssenti = nullptr;
  platform::Picture* imgPresenti = nullptr;
  platform::PictureButton* imgGuida = nullptr;
  platform::PictureButton* imgEsci = nullptr;
  QLabel* lblFile = nullptr;  // the open year's archive
  // Card panel.
  QWidget* panContainer = nullptr;
  QComboBox* txtGiorno = nullptr;
  QComboBox* txtMese = nullptr;
  QComboBox* txtOreApp = nullptr;
  QComboBox* txtMinutiApp = nullptr;
  QLabel* lblAnno = nullptr;
  QLabel* lblData = nullptr;
  QLabel* lblOra = nullptr;
  QCheckBox* chkDaConfermare = nullptr;
  QCheckBox* chkEffettuata = nullptr;
  QLineEdit* field(const QString& name) const;  // an edit of the card: "txtConducente"

  // The text the e-mail reminder sends, from the card as it stands.
  QString reminderBody() const;

  // Empties the card for a new appointment; the year, the built date and time and the
  // archive stay.
  void ClearAppointmentForm();

  // The handlers.
  void btnApriClick();
  void btnOKClick();
  void btnGiornoClick();
  void btnMeseClick();
  void cmdImportaClick();
  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdDaConfermareClick();
  void cmdDaEffettuareClick();
  void cmdEffettuateClick();
  void cmdEmailClick();
  void imgGuidaClick();
  void imgEsciClick();

protected:
  void buildContent() override;
  void clearForm() override { ClearAppointmentForm(); }
  // The save's checks in their order, the built time and date, the month and date tests.
  bool checkBeforeSave() override;
  // Duplicate keeps all but the date and time.
  void duplicateClears() override;
  void FormShow() override;
  void FormClose() override;

private:
  QWidget* buildStartPanel();
  QWidget* buildYearBox(QWidget* panel);
  QWidget* buildCalendarBox(QWidget* panel);
  QWidget* buildNoticeBox(QWidget* panel);
  QWidget* buildCardPanel();
  QWidget* buildDateRow(QList<QWidget*>& ring);
  QWidget* buildDateBox(QWidget* content, QList<QWidget*>& ring);
  QWidget* buildTimeBox(QWidget* content, QList<QWidget*>& ring);
  QWidget* buildNoticeDays(QWidget* content, QList<QWidget*>& ring);
  // The notice of imminent appointments: counted afresh from "none" at every showing.
  void showNotice();
  QString trimmedText(const QWidget* control) const;
};
