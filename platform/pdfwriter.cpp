// Our own PDF 1.4 writer for laid-out reports: catalog, page tree, document information,
// the standard fonts named with their WinAnsi widths, pictures as JPEG images, one
// uncompressed content stream per page and a cross-reference table of byte offsets.

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <cmath>
#include <mutex>
#include <vector>

#include "common/atomicfile.h"
#include "platform/report.h"
#include "platform/standardfonts.h"

namespace platform {
namespace {

// 72 points to the inch and 25.4 mm to the inch, so A4's 210 mm is about 595.28 pt.
constexpr double kPtPerMm = 72.0 / 25.4;
// A picture drawn 144 pt (two inches) wide keeps at most 600 pixels across.
constexpr double kPictureDpi = 300;  // pictures are stored at most at print resolution

// A number with at most three decimals and no trailing zeros ("12.5", "-3", "0.001").
void appendNumber(QByteArray& out, double value) {
  // The value is rounded to thousandths once, and the sign is tested after rounding, so -0.0001
  // rounds to 0 and writes "0", never "-0"; -3.14159 gives v = -3142.
  long long v = std::llround(value * 1000.0);
  if (v < 0) {
    out.append('-');
    v = -v;
  }
  // Splits 3142 into whole 3 and fraction 142.
  const long long whole = v / 1000;
  int fraction = static_cast<int>(v % 1000);
  char buffer[32];
  int n = 0;
  long long w = whole;
  // Digits come out least significant first and are appended in reverse; the do-while writes "0"
  // for a zero whole part.
  do {
    buffer[n++] = static_cast<char>('0' + w % 10);
    w /= 10;
  } while (w > 0);
  while (n > 0) out.append(buffer[--n]);
  // The fraction is always written as three digits with trailing zeros trimmed: 500 gives ".5", 1
  // gives ".001".
  if (fraction != 0) {
    out.append('.');
    char digits[3] = {static_cast<char>('0' + fraction / 100), static_cast<char>('0' + fraction / 10 % 10),
                      static_cast<char>('0' + fraction % 10)};
    int len = 3;
    while (len > 0 && digits[len - 1] == '0') --len;
    out.append(digits, len);
  }
}

// Appends to the byte array it refers to; a double goes through appendNumber and an int is written
// as a plain decimal, so the static type of each operand decides its format.
struct Out {
  QByteArray& bytes;
  Out& operator<<(const char* s) {
    bytes.append(s);
    return *this;
  }
  Out& operator<<(const QByteArray& s) {
    bytes.append(s);
    return *this;
  }
  Out& operator<<(double v) {
    appendNumber(bytes, v);
    return *this;
  }
  Out& operator<<(int v) {
    bytes.append(QByteArray::number(v));
    return *this;
  }
  Out& operator<<(char c) {
    bytes.append(c);
    return *this;
  }
};

// Each component is written as a fraction from 0 to 1 before the operator; red with "rg" writes "1
// 0 0 rg". "rg" sets the fill colour and "RG" the stroke colour.
void appendColour(Out& o, const QColor& c, const char* op) {
  o << c.redF() << ' ' << c.greenF() << ' ' << c.blueF() << ' ' << op << '\n';
}

// A PDF literal string of WinAnsi bytes: parentheses and backslash escaped.
void appendLiteral(QByteArray& out, const QByteArray& bytes) {
  out.append('(');
  for (const char c : bytes) {
    if (c == '(' || c == ')' || c == '\\') out.append('\\');
    out.append(c);
  }
  out.append(')');
}

// A text string of the document information: literal when plain ASCII, UTF-16BE with its
// byte-order mark otherwise.
QByteArray infoString(const QString& text) {
  // Any character below a blank or above "~" forces the UTF-16 form, so control characters and
  // non-ASCII text never go raw into a literal.
  bool ascii = true;
  for (const QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E) ascii = false;
  QByteArray out;
  if (ascii) {
    appendLiteral(out, text.toLatin1());
    return out;
  }
  out = "<FEFF";
  // Each UTF-16 unit becomes exactly four uppercase hex digits: adding 0x10000 gives five digits
  // and mid(1) drops the leading 1, so 0xE9 becomes "00E9".
  for (const QChar c : text) out.append(QByteArray::number(c.unicode() + 0x10000, 16).mid(1).toUpper());
  out.append('>');
  return out;
}

// Writes "D:" and the local date and time, then "Z" at UTC or the offset as sign, hours and
// minutes: an offset of 19800 s is 330 minutes, written "+05'30'".
QByteArray pdfDate(const QDateTime& moment) {
  QByteArray d = "(D:" + moment.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
  const int offset = moment.offsetFromUtc();
  if (offset == 0) {
    d += "Z";
  } else {
    const int minutes = std::abs(offset) / 60;
    d += (offset < 0 ? "-" : "+") + QByteArray::number(minutes / 60).rightJustified(2, '0') + "'" +
         QByteArray::number(minutes % 60).rightJustified(2, '0') + "'";
  }
  return d + ")";
}

// Width and height are in pixels; components is 1 for grey and 3 for RGB, the only counts the
// writer accepts.
struct Picture {
  QByteArray data;  // JPEG bytes, or raw RGB samples when no JPEG could be made
  bool jpeg = true;
  int width = 0;
  int height = 0;
  int components = 3;
};

// Width, height and number of components from the frame header of a JPEG stream.
bool readJpegHeader(const QByteArray& jpeg, Picture& picture) {
  // Walks the marker segments from offset 2, just after the start-of-image marker. Each segment's
  // two-byte big-endian length counts itself, so the next marker is at i + 2 + length.
  const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(jpeg.at(i)); };
  qsizetype i = 2;
  while (i + 9 < jpeg.size()) {
    if (byte(i) != 0xFF) return false;
    const unsigned char marker = byte(i + 1);
    const int length = byte(i + 2) << 8 | byte(i + 3);
    // Start-of-frame markers are 0xC0 to 0xCF except 0xC4, 0xC8 and 0xCC. The frame header holds
    // height at i+5, width at i+7 and the component count at i+9, all inside the loop's bound.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      picture.height = byte(i + 5) << 8 | byte(i + 6);
      picture.width = byte(i + 7) << 8 | byte(i + 8);
      picture.components = byte(i + 9);
      // A four-component JPEG is rejected, and encodePicture then stores raw RGB instead.
      return picture.width > 0 && picture.height > 0 && (picture.components == 1 || picture.components == 3);
    }
    i += 2 + length;
  }
  return false;
}

// The picture as it is stored: opaque on white, no larger than print resolution at the size
// it is drawn, JPEG at quality 95.
Picture encodePicture(const QImage& source, const QSizeF& drawnPt) {
  QImage image = source;
  // Pixels allowed per side, rounded up and at least 1: a side drawn 100 pt wide allows
  // ceil(416.67) = 417.
  const QSize most(std::max(1, static_cast<int>(std::ceil(drawnPt.width() / 72.0 * kPictureDpi))),
                   std::max(1, static_cast<int>(std::ceil(drawnPt.height() / 72.0 * kPictureDpi))));
  // Only shrinks, keeping the aspect ratio; a smaller image keeps its own size.
  if (image.width() > most.width() || image.height() > most.height())
    image = image.scaled(most, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // JPEG and the image dictionary carry no alpha, so transparent parts are painted over white and
  // print white.
  if (image.hasAlphaChannel()) {
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    p.end();
    image = flat;
  } else if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_Grayscale8) {
    image = image.convertToFormat(QImage::Format_RGB32);
  }
  Picture picture;
  QBuffer buffer(&picture.data);
  buffer.open(QIODevice::WriteOnly);
  // Kept as JPEG only when the save works and its header reads back with 1 or 3 components.
  if (image.save(&buffer, "JPG", 95) && readJpegHeader(picture.data, picture)) return picture;
  // No JPEG writer: the samples themselves, unfiltered.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  // Resets whatever the failed save left in data. Raw samples are always three components, the
  // default.
  picture = Picture{};
  picture.jpeg = false;
  picture.width = rgb.width();
  picture.height = rgb.height();
  picture.data.reserve(qsizetype(rgb.width()) * rgb.height() * 3);
  for (int y = 0; y < rgb.height(); ++y)
    picture.data.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
  return picture;
}

// The last picture encoded, by the image's cache key and the size it is drawn at: a page
// written again with the same logo (a second "Crea PDF", the next document) reuses its JPEG.
Picture encodedPicture(const QImage& source, const QSizeF& drawnPt) {
  // Holds one entry behind a mutex; lastKey 0 means nothing is cached. Encoding runs outside the
  // lock, so two threads may encode the same image, and the later one is stored.
  static std::mutex mutex;
  static qint64 lastKey = 0;
  static QSizeF lastSize;
  static Picture last;
  {
    const std::lock_guard<std::mutex> lock(mutex);
    if (lastKey != 0 && lastKey == source.cacheKey() && lastSize == drawnPt) return last;
  }
  Picture picture = encodePicture(source, drawnPt);
  const std::lock_guard<std::mutex> lock(mutex);
  lastKey = source.cacheKey();
  lastSize = drawnPt;
  last = picture;
  return picture;
}

// Object numbers are reserved before any object is written, so references can point forward. Each
// reserved number must be begun once before finish, which writes the cross-reference table from
// the offsets that begin recorded.
class Writer {
public:
  QByteArray bytes;

  int reserve() {
    offsets_.push_back(-1);
    // A number is its 1-based position in offsets_, so the first reserve gives 1; 0 is the
    // cross-reference table's free entry.
    return static_cast<int>(offsets_.size());
  }
  void begin(int number) {
    // Records where "N 0 obj" starts, the offset the cross-reference table needs.
    offsets_[number - 1] = bytes.size();
    out() << number << " 0 obj\n";
  }
  void end() { bytes.append("endobj\n"); }
  void stream(int number, const QByteArray& dictionary, const QByteArray& data) {
    begin(number);
    // /Length counts only the data, not the line break that follows it before "endstream".
    out() << "<< " << dictionary << " /Length " << static_cast<int>(data.size()) << " >>\nstream\n";
    bytes.append(data);
    bytes.append("\nendstream\n");
    end();
  }
  void finish(int root, int info) {
    const qsizetype xref = bytes.size();
    // Counts one more than the objects, for the free entry 0.
    const int size = static_cast<int>(offsets_.size()) + 1;
    out() << "xref\n0 " << size << "\n";
    // Each entry is exactly 20 bytes: ten digits, blank, five digits, blank, "f" or "n", blank,
    // line break.
    bytes.append("0000000000 65535 f \n");
    for (const qsizetype offset : offsets_) {
      // Offsets are zero-padded to ten digits: 15 becomes "0000000015".
      bytes.append(QByteArray::number(offset).rightJustified(10, '0'));
      bytes.append(" 00000 n \n");
    }
    out() << "trailer\n<< /Size " << size << " /Root " << root << " 0 R /Info " << info << " 0 R >>\nstartxref\n";
    // The offset of the "xref" keyword, taken before the table was written.
    bytes.append(QByteArray::number(xref));
    bytes.append("\n%%EOF\n");
  }
  Out out() { return Out{bytes}; }

private:
  std::vector<qsizetype> offsets_;
};


// A picture as the pages use it: its image object and the number of its /Im name.
struct PictureUse {
  int object;
  // Counted from 1, so the first picture is named /Im1.
  int index;
};

// A picture is stored once per image and drawn size.
QByteArray pictureKey(const LaidOutShape& s) {
  // The drawn size is rounded to tenths of a point: 100.04 and 100.0 share a key, 100.06 does not.
  // numberObjects and appendShape build the same key, so each drawn picture finds its object.
  return QByteArray::number(s.picture.cacheKey()) + ' ' + QByteArray::number(qRound(s.rect.width() * 10)) + ' ' +
         QByteArray::number(qRound(s.rect.height() * 10));
}

// The numbers of the file's objects, given before any is written: catalog, page tree and
// information, each font used, each picture, then each page followed by its content stream.
struct PdfObjects {
  int catalog = 0;
  int pageTree = 0;
  int info = 0;
  // Zero means the face is not used.
  int fontObject[stdfont::kFaceCount] = {};
  QHash<QByteArray, PictureUse> pictureOf;
  std::vector<std::pair<int, Picture>> pictures;
  std::vector<int> pageObjects;
};

// Reserves numbers in the order catalog, page tree, info, fonts, pictures, pages, so the first
// three are 1, 2 and 3. Pictures are encoded here, before anything is written.
PdfObjects numberObjects(Writer& w, const ReportDocument& doc) {
  PdfObjects objects;
  objects.catalog = w.reserve();
  objects.pageTree = w.reserve();
  objects.info = w.reserve();
  for (const LaidOutPage& page : doc.pages)
    for (const LaidOutRun& run : page.runs) {
      const int face = static_cast<int>(stdfont::faceOf(run.font));
      // The first run in a face reserves its font object; later runs reuse it.
      if (!objects.fontObject[face]) objects.fontObject[face] = w.reserve();
    }
  for (const LaidOutPage& page : doc.pages)
    for (const LaidOutShape& s : page.shapes) {
      // appendShape skips exactly the same shapes.
      if (s.kind != LaidOutShape::Kind::Picture || s.picture.isNull() || s.rect.isEmpty()) continue;
      const QByteArray key = pictureKey(s);
      if (objects.pictureOf.contains(key)) continue;
      const int object = w.reserve();
      // The index is the count before this picture is added, plus one.
      objects.pictureOf.insert(key, {object, static_cast<int>(objects.pictures.size()) + 1});
      objects.pictures.emplace_back(object, encodedPicture(s.picture, s.rect.size()));
    }
  for (size_t i = 0; i < doc.pages.size(); ++i) {
    objects.pageObjects.push_back(w.reserve());
    // Reserved right after its page, so its number is always the page's number plus one, which
    // writePages relies on.
    w.reserve();  // its content stream
  }
  return objects;
}

void writeCatalog(Writer& w, const PdfObjects& objects, const QString& title, const PdfSettings& settings) {
  w.begin(objects.catalog);
  w.out() << "<< /Type /Catalog /Pages " << objects.pageTree << " 0 R";
  // /ViewerPreferences is written only when it has an entry; DisplayDocTitle also needs a title.
  if ((settings.displayDocTitle && !title.isEmpty()) || settings.noPrintScaling) {
    w.out() << " /ViewerPreferences <<";
    if (settings.displayDocTitle && !title.isEmpty()) w.out() << " /DisplayDocTitle true";
    if (settings.noPrintScaling) w.out() << " /PrintScaling /None";
    w.out() << " >>";
  }
  w.out() << " >>\n";
  w.end();
}

void writePageTree(Writer& w, const PdfObjects& objects) {
  w.begin(objects.pageTree);
  w.out() << "<< /Type /Pages /Kids [";
  for (const int p : objects.pageObjects) w.out() << p << " 0 R ";
  w.out() << "] /Count " << static_cast<int>(objects.pageObjects.size()) << " >>\n";
  w.end();
}

// The document information: the entries given, then the dates.
void writeInfo(Writer& w, const PdfObjects& objects, const QString& title, const PdfSettings& settings) {
  w.begin(objects.info);
  w.out() << "<<";
  const auto entry = [&](const char* key, const QString& value) {
    // An empty value leaves its entry out.
    if (!value.isEmpty()) w.out() << " /" << key << ' ' << infoString(value);
  };
  entry("Title", title);
  entry("Subject", settings.subject);
  entry("Author", settings.author);
  entry("Creator", settings.creator);
  entry("Producer", settings.producer);
  // An invalid moment falls back to the current time; creation and modification share one date.
  const QByteArray date = pdfDate(settings.moment.isValid() ? settings.moment : QDateTime::currentDateTime());
  w.out() << " /CreationDate " << date << " /ModDate " << date << " >>\n";
  w.end();
}

// Each standard font used, with its widths sixteen to a line.
void writeFonts(Writer& w, const PdfObjects& objects) {
  // Each font object lists widths for codes 32 to 255 with the WinAnsi encoding; the resource name
  // is /F plus the face number plus one.
  for (int face = 0; face < stdfont::kFaceCount; ++face) {
    if (!objects.fontObject[face]) continue;
    const auto f = static_cast<stdfont::Face>(face);
    w.begin(objects.fontObject[face]);
    w.out() << "<< /Type /Font /Subtype /Type1 /BaseFont /" << stdfont::pdfName(f)
            << " /FirstChar 32 /LastChar 255 /Widths [";
    const stdfont::WidthTable& widths = stdfont::widths(f);
    for (size_t i = 0; i < widths.size(); ++i) {
      if (i % 16 == 0) w.out() << '\n';
      w.out() << static_cast<int>(widths[i]) << ' ';
    }
    w.out() << "]\n/Encoding /WinAnsiEncoding >>\n";
    w.end();
  }
}

void writePictures(Writer& w, const PdfObjects& objects) {
  for (const auto& [object, picture] : objects.pictures) {
    // Raw samples are always RGB; only JPEG data gets /DCTDecode, and raw data is written
    // unfiltered.
    QByteArray dictionary = "/Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width) +
                            " /Height " + QByteArray::number(picture.height) + " /ColorSpace " +
                            (picture.components == 1 ? "/DeviceGray" : "/DeviceRGB") + " /BitsPerComponent 8";
    if (picture.jpeg) dictionary += " /Filter /DCTDecode";
    w.stream(object, dictionary, picture.data);
  }
}

// The resources every page shares: the fonts used and the pictures.
QByteArray pageResources(const PdfObjects& objects) {
  // One dictionary shared by every page lists every font and picture in the document, so a page
  // may list ones it does not draw.
  QByteArray resources = "<< /ProcSet [/PDF /Text /ImageB /ImageC]";
  bool anyFont = false;
  for (int face = 0; face < stdfont::kFaceCount; ++face) {
    if (!objects.fontObject[face]) continue;
    if (!anyFont) resources += " /Font <<";
    anyFont = true;
    // /F is the face plus one, the same name pageContent selects.
    resources += " /F" + QByteArray::number(face + 1) + ' ' + QByteArray::number(objects.fontObject[face]) + " 0 R";
  }
  if (anyFont) resources += " >>";
  if (!objects.pictures.empty()) {
    resources += " /XObject <<";
    // The hash's order is arbitrary, but each name comes from its stored index, so names and
    // objects still match.
    for (auto it = objects.pictureOf.cbegin(); it != objects.pictureOf.cend(); ++it)
      resources += " /Im" + QByteArray::number(it->index) + ' ' + QByteArray::number(it->object) + " 0 R";
    resources += " >>";
  }
  resources += " >>";
  return resources;
}

// A shape of a page whose height is `height`, in PDF's upward coordinates.
void appendShape(Out& s, const LaidOutShape& shape, double height, const PdfObjects& objects) {
  // PDF's y runs up from the bottom, the layout's down from the top, so a rectangle's lower edge
  // is height - bottom: on A4 (841.89 pt), a bottom of 120 gives 721.89.
  const QRectF& r = shape.rect;
  switch (shape.kind) {
    case LaidOutShape::Kind::Fill:
      s << "q ";
      appendColour(s, shape.colour, "rg");
      s << r.left() << ' ' << height - r.bottom() << ' ' << r.width() << ' ' << r.height() << " re f Q\n";
      break;
    case LaidOutShape::Kind::Frame:
      s << "q ";
      appendColour(s, shape.colour, "RG");
      // 0 J is a butt cap and 0 j a mitre join; the stroke colour comes from "RG".
      s << shape.width << " w 0 J 0 j " << r.left() << ' ' << height - r.bottom() << ' ' << r.width() << ' '
        << r.height() << " re S Q\n";
      break;
    case LaidOutShape::Kind::Line:
      s << "q ";
      appendColour(s, shape.colour, "RG");
      // Draws from the rectangle's top-left corner to its bottom-right corner; a horizontal line
      // has a rectangle of height zero.
      s << shape.width << " w 0 J " << r.left() << ' ' << height - r.top() << " m " << r.right() << ' '
        << height - r.bottom() << " l S Q\n";
      break;
    case LaidOutShape::Kind::Picture: {
      // Skipped under the same test as in numberObjects, so the key below is always in pictureOf.
      if (shape.picture.isNull() || r.isEmpty()) break;
      const PictureUse use = objects.pictureOf.value(pictureKey(shape));
      // An image fills the unit square, so "cm" scales it to the rectangle's size and moves it to
      // the lower-left corner.
      s << "q " << r.width() << " 0 0 " << r.height() << ' ' << r.left() << ' ' << height - r.bottom()
        << " cm /Im" << use.index << " Do Q\n";
      break;
    }
  }
}

// A page's content stream: its shapes, then its runs of text, each clipped to its box.
QByteArray pageContent(const LaidOutPage& page, const PdfObjects& objects) {
  const double height = page.paperPt.height();
  QByteArray stream;
  // Only a capacity guess; the stream grows beyond it as needed.
  stream.reserve(qsizetype(page.runs.size()) * 120 + qsizetype(page.shapes.size()) * 60 + 64);
  Out s{stream};
  for (const LaidOutShape& shape : page.shapes) appendShape(s, shape, height, objects);
  for (const LaidOutRun& run : page.runs) {
    const QRectF& c = run.clip;
    // Each run's clip is set inside q and Q, so it ends with the run. "re W n" clips without
    // painting, then Tf selects the font and its size in points.
    s << "q " << c.left() << ' ' << height - c.bottom() << ' ' << c.width() << ' ' << c.height() << " re W n\nBT /F"
      << static_cast<int>(stdfont::faceOf(run.font)) + 1 << ' ' << run.font.points << " Tf ";
    appendColour(s, run.colour, "rg");
    s << run.origin.x() << ' ' << height - run.origin.y() << " Td ";
    // Appends to the same array that s writes to, so the string lands between "Td" and "Tj".
    appendLiteral(stream, stdfont::winAnsi(run.text));
    s << " Tj ET Q\n";
  }
  return stream;
}

// Each page's object, then its content stream.
void writePages(Writer& w, const ReportDocument& doc, const PdfObjects& objects) {
  // Built once, since every page shares it.
  const QByteArray resources = pageResources(objects);
  for (size_t i = 0; i < doc.pages.size(); ++i) {
    const LaidOutPage& page = doc.pages[i];
    const int pageObject = objects.pageObjects[i];
    // numberObjects reserved each content stream right after its page.
    const int content = pageObject + 1;
    w.begin(pageObject);
    w.out() << "<< /Type /Page /Parent " << objects.pageTree << " 0 R /MediaBox [0 0 " << page.paperPt.width() << ' '
            << page.paperPt.height() << "] /Resources " << resources << " /Contents " << content << " 0 R >>\n";
    w.end();
    // An empty dictionary: the content stream carries only its /Length.
    w.stream(content, QByteArray(), pageContent(page, objects));
  }
}

}  // namespace

QByteArray pdfBytes(const ReportDocument& document) { return pdfBytes(document, PdfSettings{}); }

QByteArray pdfBytes(const ReportDocument& source, const PdfSettings& settings) {
  // A document without pages still makes a valid file: one blank A4 page.
  const ReportDocument* doc = &source;
  ReportDocument blank;
  if (source.pages.empty()) {
    blank.title = source.title;
    // 210 × 297 mm is about 595.28 × 841.89 pt.
    blank.pages.push_back(LaidOutPage{QSizeF(210, 297) * kPtPerMm, {}, {}});
    doc = &blank;
  }

  Writer w;
  w.bytes.reserve(4096);
  // The second line is a comment of bytes above 127, which marks the file as binary.
  w.bytes.append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
  // Every number is known before writing, so the write calls below may refer to objects written
  // later.
  const PdfObjects objects = numberObjects(w, *doc);
  // A title in the settings wins over the document's own.
  const QString title = settings.title.isEmpty() ? doc->title : settings.title;
  writeCatalog(w, objects, title, settings);
  writePageTree(w, objects);
  writeInfo(w, objects, title, settings);
  writeFonts(w, objects);
  writePictures(w, objects);
  writePages(w, *doc, objects);
  // Must come last: the table covers every object written above.
  w.finish(objects.catalog, objects.info);
  return w.bytes;
}

bool writeReportPdf(const ReportDocument& document, const QString& path) {
  return writeReportPdf(document, path, PdfSettings{});
}

bool writeReportPdf(const ReportDocument& document, const QString& path, const PdfSettings& settings,
                    QString* failure) {
  // Only a FileWriteError becomes false with its message; failure may be null.
  try {
    saveReportPdf(document, path, settings);
    return true;
  } catch (const common::FileWriteError& e) {
    if (failure) *failure = QString::fromUtf8(e.what());
    return false;
  }
}

void saveReportPdf(const ReportDocument& document, const QString& path, const PdfSettings& settings) {
  // The whole file is built in memory first, then handed to replaceFile; its errors reach the
  // caller as exceptions.
  common::replaceFile(path, pdfBytes(document, settings));
}

}  // namespace platform
