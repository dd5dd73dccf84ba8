#pragma once
// The opener: the single way a window hands a web address, an e-mail link, a file or a
// folder to the operating system's default handler. Files and folders are passed wrapped in
// double quotes, web addresses bare, e-mail links as percent-encoded "mailto:" URLs
// (mailtoLink). The result is not reported.

#include <QString>

class TMisc {
public:
  static void Open(const QString& sCommand);
};

namespace platform {
// quote + text + quote: how callers wrap files, folders and e-mail links.
inline QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The link an e-mail button hands to the opener: "mailto:" and the trimmed address,
// percent-encoded as a URL (a blank, a quote, "?", "%" or a letter outside ASCII cannot
// break out of the address), never wrapped in quotes. An empty address gives "mailto:".
QString mailtoLink(const QString& address);

// The same link carrying a message: the address as above (the URL's path), then
// "?subject=" and "&body=" with both texts percent-encoded whole as UTF-8, so that a blank,
// "&", "?", "#" or "%" in any of the three stays inside its own part and the e-mail program
// reads back exactly the texts given.
QString mailtoLink(const QString& address, const QString& subject, const QString& body);
}  // namespace platform
