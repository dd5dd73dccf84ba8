#pragma once
// The price-list search: finds products and services by up to ten criteria and writes the
// chosen one into the window that opened it: the whole card into the price-list window, or
// the article's code, description and price into one article line of a quote or a
// pro-forma invoice (the article picker).

#include <QString>

#include "families/searchwindow.h"

namespace registers {

// The number of article lines of a quote or an invoice, each with its own picker tag.
inline constexpr int kArticleLines = 30;

// The search's table: the price-list archive, the ten criteria, the line, the print title
// and the 61 tags ("servizi", "pre_art_01" ... "pre_art_30", "fat_art_01" ... "fat_art_30")
// with what each fills.
const families::SearchWindowTable& priceListSearchTable();

// Opens the price-list search for a caller: a new window owned by `owner`, the caller's tag
// in its lblMemory, shown modally and freed when it closes.
void openPriceListSearch(QWidget* owner, const QString& tag);

}  // namespace registers

class TfrmTrovaServizi : public families::SearchWindow {
  Q_OBJECT
public:
  explicit TfrmTrovaServizi(QWidget* owner = nullptr);
};
