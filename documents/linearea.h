#pragma once
// The article lines of a quote or pro-forma invoice editor: thirty lines, each with its
// quantity, code, description, price, discount, amount label, exemption mark and article
// picker button, shown five at a time on six pages with their arrows, and the totals row below
// them (the VAT rate, the five totals and "Calcola"). One block for both kinds of document;
// the kind gives the grand total's caption and the picker's tags.
//
// Every control carries the name the editor's record binds (txtQuant01 ... txtQuant30,
// txtImporto01, chkEs01, txtPercIva, txtTotFattura ...), so the editor's save, browsing and
// clear reach them through its field bindings like any other field.
//
// The block is a member of the paged-rows family (families/pagedrows.h): one table of columns
// gives its pages, numbers, captions, picker buttons, Enter along a line and the figures a
// change makes stale; the block draws its cells, its page banners and the totals row and
// brings the calculation. Its behaviour:
// - the 91 number fields (quantities, prices, discounts, the VAT rate) take digits and the
//   comma only; every key pressed in one of them (Tab aside), and every change made to it
//   (typed, pasted, cut, deleted, undone, set through the accessibility interface), first
//   empties the figures it makes stale: its line's amount and the five totals. A paste of anything but digits and commas, or past
//   the field's length, is refused whole. Leaving such a field (a focus move inside the
//   window: not a message box, the picker or a preview taking the focus) normalises it;
// - Enter moves along one line (quantity, code, description, price, discount, mark), Enter
//   or Space on the mark toggles it; Enter in the VAT rate goes to the window's `txtNote`;
// - a picked article or a mark toggled in any way (click, key, the accessibility toggle action)
//   empties the figures it makes stale too;
// - the page arrows show the next or previous five lines with the focus on the first
//   quantity; the hints go to the StatusHint given.
//
// How the editor uses it: build it with the editor as an ancestor (its focus order is set
// when it is built); clear() from the editor's clear; as the save's first step, after the
// field being typed in is committed (platform::commitEdit), calculate(), which stops the
// save when it returns false; and among the save's checks valuesFit(), which stops it when
// a text would change when the record cuts it to its field's width. Browsing, the searches
// and the clear write the controls through platform::setControlText, a write of the program's
// (platform::ProgramWrite), and so run none of the block's behaviour; so do the block's own
// clear, calculation and leaving rule.

#include <QList>
#include <QWidget>
#include <array>
#include <utility>
#include <vector>

#include "documents/documentkind.h"
#include "domain/documents/documentrecord.h"
#include "families/pagedrows.h"

class QAbstractButton;
class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
namespace platform {
class StatusHint;
}

namespace documents {

class LineArea : public families::PagedRows {
  Q_OBJECT
public:
  static constexpr int kPages = 6;
  static constexpr int kLinesPerPage = 5;

  LineArea(const DocumentKind& kind, platform::StatusHint* hints, QWidget* parent = nullptr);

  const DocumentKind& kind() const { return *kind_; }

  // The page shown, 1 to 6 (currentPage()), and the page panels grpPage01 ... grpPage06
  // (page()), are the family's. Shows one page; the others are hidden.
  void showPage(int page) { switchPage(page, nullptr); }

  QPushButton* calcolaButton() const { return cmdCalcola_; }

  // The editor's clear: every line's texts, amounts and marks and the five totals empty (not
  // "0,00"), page 1 shown; the VAT rate kept.
  void clear();

  // "Calcola": the line amounts and the totals from the controls. False when the calculation
  // failed (the user has been told); the save refuses to write then.
  bool calculate();

  // The save's check of the block: false, with a warning and the focus on the field (a
  // total's: on the VAT rate; a line amount's: on its line's quantity), when a text would
  // read otherwise once the record cuts it to its field's width. A number whose cut drops
  // only what reads as nothing (the ",00" of a ten-digit price) is stored silently.
  bool valuesFit();
  // Whether a record field of the block holds a number (a line's quantity, price, discount
  // or amount, the VAT rate, a total).
  static bool holdsNumber(const QString& field);

  // The focusable controls in their Tab order: page after page (on page 1 the marks of lines
  // 4 and 5 last), then the VAT rate and "Calcola". The editor places the block in its own
  // order by the first and the last.
  const QList<QWidget*>& tabOrder() const { return tabOrder_; }

  // The controls of line 1 to 30, and of the totals row.
  QLineEdit* quantity(int line) const { return at(line).quantity; }
  QLineEdit* code(int line) const { return at(line).code; }
  QLineEdit* description(int line) const { return at(line).description; }
  QLineEdit* price(int line) const { return at(line).price; }
  QLineEdit* discount(int line) const { return at(line).discount; }
  QLabel* amount(int line) const { return at(line).amount; }
  QCheckBox* mark(int line) const { return at(line).mark; }
  QLineEdit* rate() const { return txtPercIva_; }
  // txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura.
  const std::array<QLabel*, 5>& totals() const { return totals_; }

  // The handlers.
  void cmdCalcolaClick();
  // The article picker of a line: the price-list search with the line's tag.
  void impMagClick(int line);
  // The working arrows of a page: the next page (pages 1 to 5) or the previous (2 to 6).
  void imgAvantiClick(int page);
  void imgIndietroClick(int page);

protected:
  QLayout* buildPageHeader(int page, QWidget* panel) override;
  QWidget* buildCell(int column, int row, QWidget* panel, QGridLayout* grid, int gridRow, int gridColumn) override;
  void rowBuilt(int line) override;
  void emptyStale(int line) override { emptyFigures(line); }

private:
  struct Line {
    QLineEdit* quantity = nullptr;
    QLineEdit* code = nullptr;
    QLineEdit* description = nullptr;
    QLineEdit* price = nullptr;
    QLineEdit* discount = nullptr;
    QLabel* amount = nullptr;
    QCheckBox* mark = nullptr;
  };

  const Line& at(int line) const { return lines_[std::size_t(line - 1)]; }
  QWidget* buildTotals(platform::StatusHint* hints);
  void applyNumberRule(QLineEdit* edit, QWidget* highlight, int line, QString (*normal)(const QString&));
  void listTabOrder();
  // Empties the figures a change in a line's number field makes stale: the line's amount
  // (none for line 0, the VAT rate) and the five totals.
  void emptyFigures(int line);
  // Shows the page of a control and gives it the focus.
  void focusControl(int line, QWidget* control);

  const DocumentKind* kind_;
  platform::StatusHint* hints_;
  std::array<Line, kDocumentLines> lines_{};
  std::array<QLabel*, 5> totals_{};
  QLineEdit* txtPercIva_ = nullptr;
  QPushButton* cmdCalcola_ = nullptr;
  QList<QWidget*> tabOrder_;
  // The number fields of the line being built, with their highlights: they take their rule
  // once the line's Enter chain stands.
  std::vector<std::pair<QLineEdit*, QFrame*>> numbers_;
  int amountWidth_ = 0;
  // The marks of lines 4 and 5, laid out after line 5's discount.
  struct LateMark {
    QCheckBox* mark;
    QGridLayout* grid;
    int row;
    int column;
  };
  std::vector<LateMark> lateMarks_;
  // Set while the focus leaves a field for another window or a pop-up: no leaving then.
  bool focusLeavesWindow_ = false;
};

}  // namespace documents
