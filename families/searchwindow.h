#pragma once
// The search window: finds the records of one archive by up to ten criteria, shows each
// record found as one fixed-width line, finds a text again among the lines, prints them,
// and on a double-click (or Enter on the selected line) writes the chosen record into the
// window named by the caller's tag: a tag of its table, or one a caller of another area
// entered for the table's picker (families/pickertargets.h).
// A member gives its table: the archive, the criteria, the line, the titles and the tags.

#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

#include "domain/listlines.h"
#include "families/listpanel.h"
#include "families/pickertargets.h"
#include "platform/dialogparts.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace families {

// One criterion: its edit, the caption beside it, the record field it is looked for in and
// its highlight rectangle. The table's order is the order of evaluation, of the Enter chain
// and of the screen (two per row).
struct SearchCriterion {
  QString edit;       // "txtCognome"
  QString caption;    // "Cognome:"
  QString field;      // "Cognome"
  QString highlight;  // "effCampo01"
  QString label = {};  // the caption's objectName; empty: "lblCampo" + its place in the table
};

// A criteria table written as UTF-8 texts, one {edit, caption, field, highlight} per row.
QList<SearchCriterion> searchCriteria(std::initializer_list<std::array<const char*, 4>> rows);

// The year page of a search over the archive of a year the user chooses: shown before the
// criteria, it takes a year of four digits (the current one proposed) and keeps the path of
// that year's archive in its own lblFile, which the search and the load then read.
struct YearPage {
  QString title;        // lblTitolo: "Importa dati da archivio annuale preventivi."
  QString information;  // lblInfo01
  QString prompt;       // lblInfoAnno: "Indicare l'anno solare e premere Apri."
  QString notice;       // lblInfo02
  QString extension;    // ".pre": the archive is the program folder + the year + this
};

struct SearchWindowTable {
  QString caption;                       // " Trova pazienti in archivio"
  std::function<QString()> archivePath;  // worked out when a command runs; unused with a year page
  const common::RecordLayout* layout = nullptr;
  QList<SearchCriterion> criteria;
  LineFormat line;
  QString countWord = QStringLiteral("riepilogo");  // or "elenco"
  int itemWidth = 1600;
  QString printTitle;     // of the list report
  QList<CallerTag> tags;  // the tags of the search's own area, in the order they are compared
  ListOrder order = ListOrder::Archive;  // of the lines listed; find-next and the print follow it
  std::optional<YearPage> yearPage = {};  // the year chosen first, when the table has one
  QString picker = {};  // the name callers of other areas enter their tags under, if any
};

class SearchWindow : public platform::FixedDialog {
  Q_OBJECT
public:
  static QString waitText() { return QStringLiteral("Ricerca schede in corso. Attendere..."); }
  // "Il presente riepilogo contiene 3 schede." (the word stays plural for one line).
  static QString countText(const QString& countWord, qsizetype lines);

  const SearchWindowTable& table() const { return table_; }

  // Year page, only in a window whose table has one (nullptr otherwise).
  QWidget* panAnno = nullptr;
  QLabel* lblTitolo = nullptr;
  QLabel* lblInfo01 = nullptr;
  QLabel* lblInfoAnno = nullptr;
  QLineEdit* txtAnno = nullptr;
  QPushButton* btnApri = nullptr;
  QLabel* lblInfo02 = nullptr;
  QPushButton* btnClose = nullptr;
  QPushButton* btnNoCerca = nullptr;  // holds the place of "Cerca", disabled
  QLabel* lblFile = nullptr;          // the chosen year's archive
  // Criteria page.
  QWidget* panAvvio;
  QLabel* lblRigo04;
  QLabel* lblRigo05;
  QLabel* lblRigo06;
  QList<QLabel*> lblCampo;  // lblCampo01 ...
  QPushButton* btnCerca;
  QPushButton* btnAnnulla;
  QLabel* lblConta;
  QLabel* lblAttendere;
  QLabel* lblMemory;  // the caller's tag
  // Result page.
  ListPanel* panContainer;

  QLineEdit* criterion(const QString& editName) const;

  // The archive searched and loaded from: the chosen year's (lblFile, trimmed) in a window
  // with a year page, the table's otherwise.
  QString archivePath() const;

  // "Apri": a year of four digits names its archive and shows the criteria; any other text
  // shows the year menu's warning and stays on the year page.
  void btnApriClick();

  // CriteriaSearch: lists the records that meet every filled-in criterion.
  void btnCercaClick();
  // Writes the record of the chosen line (double-click or Enter) into the window of the
  // caller's tag, then closes.
  void lstRecordsDblClick(int row);

  void done(int result) override;

protected:
  SearchWindow(SearchWindowTable table, QWidget* owner);

  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildYearPage(const YearPage& page);
  void FormShow();
  void FormClose();
  const RecordTarget* targetOfTag() const;

  SearchWindowTable table_;
  FixedWidthLine line_;
  QList<QLineEdit*> edits_;
};

}  // namespace families
