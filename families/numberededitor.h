#pragma once
// The numbered editor: the register window of a document kept in one archive per calendar
// year (reports, prescriptions, quotes, pro-forma invoices). Its year menu puts the year's
// archive path into `lblFile`, the year into `lblAnno` and the caption, then shows it. Each
// showing reads the editor's settings section into its header controls and clears the
// document; closing writes the section back in one replace (a key whose control still shows
// what it showed goes back as it was read, whole) and returns to the picture menu.
// New numbers the document from the kind's numbering section and the archive's count; the
// numbering button opens the numbering dialog for the kind.

#include <QSize>
#include <QString>
#include <vector>

#include "families/recordbrowser.h"
#include "platform/shownvalues.h"

class QLabel;
class QPushButton;

namespace families {

// One key of the editor's settings section and the control that shows it.
struct SettingsKey {
  const char* key;      // "Denominazione"
  const char* control;  // "txtStudioMedico"
};

struct NumberedEditorTable {
  const char* numberingSection;  // "Numerazione Referti"
  const char* numberingTag;      // "referti": the numbering dialog's caller tag
  const char* numberControl;     // "txtNumFatt": where New writes the number
  const char* settingsSection;   // "Intestazione Studio"
  std::vector<SettingsKey> settings = {};  // read when shown, written when closed: as read, or trimmed when changed
  // The numbering button `cmdNumerazione`: its picture, size (37 x 39, or 148 x 32 for a
  // picture that carries its caption) and status text.
  const char* numberingPicture = "numerazione.svg";
  QSize numberingSize = QSize(37, 39);
  const char* numberingHint = "";
};

class NumberedEditorForm : public RecordBrowserForm {
  Q_OBJECT
public:
  // A start number ("Inizio") that is no whole number: New says so and changes nothing.
  static QString invalidStartMessage() {
    return QStringLiteral(
        "Attenzione: il numero iniziale della numerazione non è valido.\n\r\n\rCorreggerlo con il pulsante della "
        "numerazione e ripetere l'operazione.");
  }
  // The settings section could not be written when the editor closed.
  static QString settingsFailureMessage() {
    return QStringLiteral(
        "Attenzione: non è stato possibile salvare le impostazioni nel file Velkaro.ini.\n\r\n\rAccertarsi di "
        "possedere i privilegi di scrittura nella cartella di installazione del programma.");
  }

  const NumberedEditorTable& numbering() const { return numbered_; }

  // The year's archive (program folder + year + extension) and the year, as the year menu
  // wrote them.
  QLabel* lblFile = nullptr;
  QLabel* lblAnno = nullptr;
  // The numbering values New read last: the start ("1" for a blank one) and the year mark.
  QLabel* lblInizio = nullptr;
  QLabel* lblSolare = nullptr;
  // The numbering button. Made with the window, before its card is built, so that it can be
  // pressed before the editor is first shown; the member places it in its toolbar
  // (placeNumberingButton).
  QPushButton* cmdNumerazione = nullptr;

  // New: reads the numbering section and checks its start, counts the archive, clears the
  // document and numbers it; then the member starts it (startDocument). A start that is no
  // whole number, or an archive that cannot be counted, is reported and changes nothing.
  void cmdNuovoClick() override;
  // The numbering dialog for the kind's tag.
  void cmdNumerazioneClick();

protected:
  NumberedEditorForm(RecordBrowserTable table, NumberedEditorTable numbered, QWidget* owner);

  // Showing: the settings section into its controls (missing keys and an unreadable file
  // read as empty), then the clear.
  void FormShow() override;
  // Closing: the section written back in one replace (a failure is reported in the error
  // box and leaves the old file whole), then the picture menu, whatever happened. A key
  // whose control still shows what it showed when read goes back as read, byte for byte; a
  // changed one as its control's trimmed text.
  void FormClose() override;

  // What New does after the number: the member's date, time and focus.
  virtual void startDocument() {}

  // Puts the numbering button into the toolbar group of `toolbarButtonName`, just before that
  // button (or just after it). Call after buildToolbar().
  enum class Beside { Before, After };
  void placeNumberingButton(const QString& toolbarButtonName, Beside side = Beside::Before);

private:
  NumberedEditorTable numbered_;
  platform::ShownValues settingsShown_;
};

}  // namespace families
