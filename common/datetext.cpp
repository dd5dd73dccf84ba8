#include "common/datetext.h"

namespace common {

QString dateText(const QDate& date) {
  int year = 0, month = 0, day = 0;
  date.getDate(&year, &month, &day);
  // The usual years written digit by digit: a save completes its date with this, and the
  // locale's formatting machinery costs as much as the rest of the check.
  if (!date.isValid() || year < 1 || year > 9999) return date.toString(QStringLiteral("dd/MM/yyyy"));
  const auto digit = [](int n) { return QChar(u'0' + n); };
  const QChar text[10] = {digit(day / 10),          digit(day % 10),         QLatin1Char('/'),
                          digit(month / 10),        digit(month % 10),       QLatin1Char('/'),
                          digit(year / 1000),       digit(year / 100 % 10),  digit(year / 10 % 10),
                          digit(year % 10)};
  return QString(text, 10);
}

QString timeText(const QTime& time) { return time.toString(QStringLiteral("HH:mm")); }

namespace {

// A cursor over the text, with the scanning steps of the date conversion.
class Scanner {
public:
  explicit Scanner(const QString& text) : s_(text) {}

  void skipBlanks() {
    while (pos_ < s_.size() && s_.at(pos_) == QLatin1Char(' ')) ++pos_;
  }

  // Blanks, then the character.
  bool scanChar(QChar ch) {
    skipBlanks();
    if (pos_ < s_.size() && s_.at(pos_) == ch) {
      ++pos_;
      return true;
    }
    return false;
  }

  // Blanks, then a run of digits that stops once the value has reached four digits
  // (1000 or more). `count` is the number of digit characters taken.
  bool scanNumber(int& value, int& count) {
    skipBlanks();
    qsizetype i = pos_;
    int n = 0;
    while (i < s_.size() && n < 1000) {
      const char16_t u = s_.at(i).unicode();
      if (u < u'0' || u > u'9') break;
      n = n * 10 + (u - u'0');
      ++i;
    }
    if (i == pos_) return false;
    count = static_cast<int>(i - pos_);
    value = n;
    pos_ = i;
    return true;
  }

  bool atEnd() const { return pos_ >= s_.size(); }

private:
  const QString& s_;
  qsizetype pos_ = 0;
};

}  // namespace

std::optional<QDate> parseDateText(const QString& text, const QDate& today) {
  const QChar sep = QLatin1Char('/');
  Scanner sc(text);
  int day = 0, month = 0, year = 0;
  int dayLen = 0, monthLen = 0, yearLen = 0;
  if (!sc.scanNumber(day, dayLen) || !sc.scanChar(sep) || !sc.scanNumber(month, monthLen)) {
    return std::nullopt;
  }
  const int thisYear = today.isValid() ? today.year() : QDate::currentDate().year();
  if (sc.scanChar(sep)) {
    if (!sc.scanNumber(year, yearLen)) return std::nullopt;
    if (yearLen <= 2) {
      // The year between thisYear - 50 and thisYear + 49 that ends in these digits.
      const int base = thisYear - 50;
      int y = base - ((base % 100) + 100) % 100 + year;  // the century of base, plus the digits
      if (y < base) y += 100;
      year = y;
    }
  } else {
    year = thisYear;
  }
  sc.scanChar(sep);  // an optional trailing separator
  sc.skipBlanks();
  if (!sc.atEnd()) return std::nullopt;
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  const QDate date(year, month, day);
  if (!date.isValid()) return std::nullopt;
  return date;
}

bool isValidDateText(const QString& text, const QDate& today) {
  return parseDateText(text, today).has_value();
}

}  // namespace common
