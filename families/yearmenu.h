#pragma once
// The year menu: the window between the picture menu and a document editor whose archive
// is split by year. The user types a four-digit year; the menu hands the editor the path of
// that year's archive, the year and the editor's caption, closes, and its close handler
// shows the editor. Left without opening a year it shows the picture menu again. A member
// is this window fed its own table.

#include <QString>
#include <optional>

#include "platform/windows.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class PictureButton;
}

namespace families {

// The second box of the invoice menu: a button that opens another resident window
// without a year.
struct YearMenuSecondBox {
  QString title;           // "Grafici statistici incassi mensili:"
  QString buttonName;      // "btnApriRiepStats"
  QString tag;             // written into lblMemory: "statistiche_fat"
  QString targetInstance;  // the start-up instance it shows: "frmStatistiche"
  QString picture;         // decorative picture beside the box
};

struct YearMenuTable {
  QString caption;          // the menu's own fixed caption
  QString yearEditName;     // "txtAnnoPreventivi"
  QString openButtonName;   // "btnApriPreventivi"
  QString yearBoxTitle;     // "Archivio referti:"
  QString information;      // the information line
  QString informationName;  // "lblInfo"
  QString picture;          // decorative picture of the menu
  QString extension;        // ".ref": archive = program folder + year + extension
  QString editorInstance;   // the editor's start-up instance: "frmReferti"
  QString editorCaption;    // the editor's caption before the year
  QString editorTag;        // written into lblMemory when a year is opened: "referti"
  QString helpTitle;
  QString helpText;
  std::optional<YearMenuSecondBox> secondBox;
};

class YearMenu : public platform::ResidentWindow {
  Q_OBJECT
public:
  // The next-window selector's value for "back to the picture menu", and the picture
  // menu's instance.
  static QString backToMenuTag() { return QStringLiteral("avvio"); }
  static QString pictureMenuInstance() { return QStringLiteral("frmAvvio"); }
  static QString yearWarning() {
    return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  }

  // The year typed, checked: the edit's text without surrounding blanks when it is a
  // calendar year of four digits, otherwise nothing.
  static std::optional<QString> checkedYear(const QString& text);

  const YearMenuTable& table() const { return table_; }

  QLineEdit* yearEdit() const { return txtAnno_; }
  QPushButton* openButton() const { return btnApri_; }
  QPushButton* secondButton() const { return btnSecondo_; }  // nullptr without a second box
  QLabel* memory() const { return lblMemory_; }
  platform::PictureButton* helpPicture() const { return imgGuida_; }
  platform::PictureButton* exitPicture() const { return imgEsci_; }

protected:
  YearMenu(YearMenuTable table, QWidget* owner);

  void FormShow() override;
  void FormClose() override;

private slots:
  void btnApriPreventiviClick();
  void btnApriRiepStatsClick();
  void imgEsciClick();
  void imgGuidaClick();

private:
  void FormCreate();
  void build();
  QFrame* buildPanel();
  QFrame* buildYearBox(QFrame* panel);
  QFrame* buildSecondBox(const YearMenuSecondBox& second, QFrame* panel);
  void setTabOrders();
  void connectControls();


  // Sets the next-window selector and closes; a close that is refused leaves the
  // selector on the picture menu again.
  void closeTowards(const QString& tag);
  // The start-up instance the close handler shows for a selector value.
  QString routeOf(const QString& tag) const;

  YearMenuTable table_;
  QLineEdit* txtAnno_ = nullptr;
  QPushButton* btnApri_ = nullptr;
  QPushButton* btnSecondo_ = nullptr;
  QLabel* lblMemory_ = nullptr;
  platform::PictureButton* imgGuida_ = nullptr;
  platform::PictureButton* imgEsci_ = nullptr;
};

}  // namespace families
