#pragma once
// The invoice summaries by year, month and quarter, and the statistics chart.
//
// The three summaries are one window fed a table (documents::SummaryTable): each reads the
// invoice archive the editor has open, lists the period's invoices with the invoice search's
// line, adds up four of their totals and prints the list with the totals. The monthly and
// quarterly ones first ask for the period. The statistics window is resident: it asks for a
// year, reads that year's invoices and draws their monthly takings as bars or as a pie, and
// prints the chart.

#include <QString>
#include <QStringList>

#include "domain/documents/invoicesums.h"
#include "platform/chart.h"
#include "platform/windows.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace families {
class RecordList;
}
namespace platform {
class PictureButton;
}

namespace documents {

// The period a summary window covers.
enum class SummaryPeriodKind { Year, Month, Quarter };

// Everything in which the three summaries differ.
struct SummaryTable {
  QString caption;
  SummaryPeriodKind period;
  QString chooserText;   // lblApri; empty for the yearly summary, which has no chooser
  QStringList items;     // of cboSelezione, each covering the months in `months`
  QString initialTitle;  // of titTipologia, until a listing finds a dated record
  QString titlePrefix;   // the listing's title before the period and the year
  bool gradient;         // the background around the central panel
};

const SummaryTable& yearlySummaryTable();
const SummaryTable& monthlySummaryTable();
const SummaryTable& quarterlySummaryTable();

// The one window of the three summaries.
class InvoiceSummaryWindow : public platform::TransientModalDialog {
  Q_OBJECT
public:
  static QString helpTitle() { return QStringLiteral("Riepilogo fatture proforma emesse."); }
  static QString helpText();
  static QString countText(qsizetype count) {
    return QStringLiteral("Il presente riepilogo contiene %1 fatture proforma.").arg(count);
  }

  const SummaryTable& table() const { return table_; }

  // The list panel.
  QWidget* panContainer;
  QLabel* titTipologia;
  QLineEdit* txtTrova;
  QPushButton* btnTrova;
  families::RecordList* lstRecords;
  QLabel* lblTotImponibile;
  QLabel* lblTotImposta;
  QLabel* lblTotEsente;
  QLabel* lblTotale;
  QLabel* panInfo;
  QPushButton* btnStampa;
  QPushButton* btnEsci;
  platform::PictureButton* imgGuida;
  // The chooser panel (monthly and quarterly only; nullptr in the yearly window).
  QWidget* panSelezione = nullptr;
  QComboBox* cboSelezione = nullptr;
  QLabel* lblAnno = nullptr;
  QPushButton* btnVisualizza = nullptr;
  platform::PictureButton* icoGuida = nullptr;
  platform::PictureButton* icoEsci = nullptr;

  // The listing: the period's invoices, their totals and their count. An archive that cannot
  // be read is reported and nothing is listed; totals that are not numbers and dates that
  // cannot be read are named in one warning after the listing.
  void listing();
  void btnVisualizzaClick() { listing(); }
  void btnTrovaClick();
  void btnStampaClick();
  void imgGuidaClick();

  void done(int result) override;
  // Shown maximised on the screen it is shown on.
  void setVisible(bool visible) override;

protected:
  InvoiceSummaryWindow(const SummaryTable& table, QWidget* owner);

  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void build();
  QWidget* buildListPanel();
  QWidget* buildTypeStrip(QWidget* list, const QFont& font);
  QWidget* buildTotals(QWidget* list, const QFont& font);
  void buildChooser(QWidget* centre);
  QWidget* buildChooserBand(QWidget* chooser);
  void FormShow();
  void FormClose();
  // The year of the summary: the editor's lblAnno for the year, the window's own otherwise.
  QString summaryYear() const;
  SummaryPeriod chosenPeriod() const;

  const SummaryTable& table_;
  QStackedLayout* panels_ = nullptr;
};

}  // namespace documents

class TfrmRiepAnnuale : public documents::InvoiceSummaryWindow {
  Q_OBJECT
public:
  explicit TfrmRiepAnnuale(QWidget* owner = nullptr);
};

class TfrmRiepMensile : public documents::InvoiceSummaryWindow {
  Q_OBJECT
public:
  explicit TfrmRiepMensile(QWidget* owner = nullptr);
};

class TfrmRiepTrimestrale : public documents::InvoiceSummaryWindow {
  Q_OBJECT
public:
  explicit TfrmRiepTrimestrale(QWidget* owner = nullptr);
};

// The statistics of the invoices: the monthly takings of a year, as bars or as a pie.
class TfrmStatistiche : public platform::ReturnToMenuWindow {
  Q_OBJECT
public:
  explicit TfrmStatistiche(QWidget* owner = nullptr);

  static QString helpTitle() { return QStringLiteral("Grafici statistici incassi mensili."); }
  static QString helpText();
  // The twelve points: the month's name and colour.
  struct Month {
    const char* name;
    const char* label;  // the hidden sum label
    QRgb colour;
  };
  static const Month* months();  // twelve

  // What the copies question proposes to the print dialog for an answer: the number when it
  // is one of digits alone within what the dialog takes, 1 for every other answer (empty,
  // with a blank or a letter, too large), and the least the dialog takes for 0.
  static int proposedCopies(const QString& answer);

  // The year panel. The controls are made at the first showing, so the start-up builds
  // nothing of the window.
  QWidget* panAvvio = nullptr;
  QLineEdit* txtAnno = nullptr;
  QPushButton* btnApri = nullptr;
  platform::PictureButton* imgGuida = nullptr;
  platform::PictureButton* imgEsci = nullptr;
  QLabel* lblFile = nullptr;
  QLabel* memMesi[12] = {};
  // The chart panel.
  QWidget* panContainer = nullptr;
  QLabel* lblTitolo = nullptr;
  platform::PictureButton* cmdGuida = nullptr;
  platform::Chart* ChartStats = nullptr;
  QPushButton* btnTorta = nullptr;
  QPushButton* btnBarre = nullptr;
  QPushButton* btnStampa = nullptr;
  QPushButton* btnEsci = nullptr;
  QLabel* panInfo = nullptr;

  void setVisible(bool visible) override;

  void btnApriClick();
  void btnBarreClick();
  void btnTortaClick();
  void btnStampaClick();
  void imgGuidaClick();

protected:
  void FormShow() override;

private:
  void build();
  QWidget* buildYearPanel(QWidget* centre);
  QWidget* buildYearBand(QWidget* start);
  QWidget* buildChartPanel(QWidget* centre);
  void addHints(QWidget* chartPanel, QWidget* info, QWidget* imgFattura);
  QStackedLayout* panels_ = nullptr;
  // The kind chosen last: every later chart is drawn so, also after the window was closed.
  platform::Chart::Kind chartKind_ = platform::Chart::Kind::Bar;
};
