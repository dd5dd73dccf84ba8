#pragma once
// The price list of products and services: the editor of "Magazzino.pro". Its card keeps
// the service (description, price, kind, times, article code, staff, notes) and, for goods
// kept in the store, the stock with its buttons, the cost and the value of the stock.

#include "families/recordbrowser.h"

class TfrmServizi : public families::RecordBrowserForm {
  Q_OBJECT
public:
  explicit TfrmServizi(QWidget* owner = nullptr);

  static QString readyText() { return QStringLiteral("Pronto per salvare una nuova scheda..."); }
  static QString descriptionWarning() {
    return QStringLiteral(
        "Attenzione: per salvare la scheda è necessario indicare una descrizione del prodotto o servizio.");
  }
  static QString priceWarning() {
    return QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'importo del prodotto o servizio.");
  }
  static QString notAWholeNumberMessage() {
    return QStringLiteral(
        "Attenzione: il valore indicato non è un numero intero.\n\r\n\rCorreggere il valore e premere di nuovo Salva.");
  }
  static QString helpTitle() { return QStringLiteral("Applicazione Tariffario Prodotti e Servizi."); }
  static QStringList helpParagraphs();

  // What the value calculation came to.
  enum class ValueResult { Done, NotConverted, TooLarge };
  // The value of the stock: cost x stock on exact decimals, rounded to cents half away from
  // zero ("1,005" x 1 gives "1,01"). Empty cost, stock and value first take their zero
  // texts; a cost or stock that does not convert gives "0,00" and stays as it is; a product
  // beyond any amount the archive could hold gives "0,00" and TooLarge.
  ValueResult calculateValue();

  // New: an empty card, amounts "0,00", stock and threshold "0".
  void clearForm() override { clearRecord(); }

  void btnAggiungiClick() { openStockDialog(true); }
  void btnSottraiClick() { openStockDialog(false); }
  void btnValoreClick() { calculateValue(); }
  void impFornitoreClick();
  void cmdFileClick();
  void cmdTrovaClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdSottoscortaClick();

protected:
  void FormShow() override { clearForm(); }
  void buildContent() override;
  bool checkBeforeSave() override;

private:
  void openStockDialog(bool adding);
  // Rounds a whole-number field to units; false, with a warning and the focus there, when
  // its text is not a number.
  bool roundWholeNumber(const QString& controlName);
  QString text(const QString& controlName) const;
  void setText(const QString& controlName, const QString& text);
};
