// The spreadsheet table and the RTF text, on bytes.
#include <gtest/gtest.h>

#include "common/exceltable.h"
#include "common/rtfdocument.h"

namespace {

using common::CellAlignment;
using common::ExcelHtmlTable;

// The whole template around the header cells, as a spreadsheet program expects it, with
// the sheet name "Foglio".
const QByteArray kOpening =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Foglio</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
    "<body><table x:str><tr>";
// Closes the table opened at the end of kOpening; every expected output here ends with it.
const QByteArray kClosing = "</table></body></html>";

// Header cells are always left-aligned and bold whatever the column's own alignment, with the
// width written unquoted.
QByteArray header(const char* title, int width) {
  return QByteArray("<td style=\"text-align: left; font-weight: bold;\" width=") + QByteArray::number(width) + '>' +
         title + "</td>";
}
// A left-aligned cell of text, marked so that Excel and LibreOffice keep it as typed.
QByteArray left(const QByteArray& value) {
  return "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">" + value + "</td>";
}
// A right-aligned cell has no text marker, so the spreadsheet may read its value as a number.
QByteArray right(const QByteArray& value) { return "<td style=\"text-align: right;\">" + value + "</td>"; }

// The Windows-1252 meta tag in kOpening means "à" in the title must come out as the single byte
// "\xE0", not UTF-8.
TEST(ExcelHtmlTable, WritesTheTemplateByteForByteOnOneLine) {
  ExcelHtmlTable table(QStringLiteral("Foglio"),
                       {{QStringLiteral("Data"), 150, CellAlignment::Left},
                        {QStringLiteral("Modalità di pagamento"), 250, CellAlignment::Left},
                        {QStringLiteral("Importo"), 200, CellAlignment::Right}});
  table.addRow({QStringLiteral("01/02/2024"), QStringLiteral("Contanti"), QStringLiteral("12,50")});
  // An empty row still yields one cell per column, each empty but with its column's alignment.
  table.addRow({});
  const QByteArray expected = kOpening + header("Data", 150) + header("Modalit\xE0 di pagamento", 250) +
                              header("Importo", 200) + "</tr>" + "<tr>" + left("01/02/2024") + left("Contanti") +
                              right("12,50") + "</tr>" + "<tr>" + left("") + left("") + right("") + "</tr>" +
                              kClosing;
  EXPECT_EQ(table.bytes(), expected);
  // The whole document is one line: no LF or CR is added between tags.
  EXPECT_FALSE(table.bytes().contains('\n'));
  EXPECT_FALSE(table.bytes().contains('\r'));
  // takeBytes() yields the same bytes that bytes() gave.
  EXPECT_EQ(table.takeBytes(), expected);
}

TEST(ExcelHtmlTable, WithoutRowsHoldsTheHeaderAlone) {
  ExcelHtmlTable table(QStringLiteral("Foglio"), {{QStringLiteral("Note"), 300, CellAlignment::Left}});
  EXPECT_EQ(table.bytes(), kOpening + header("Note", 300) + "</tr>" + kClosing);
}

// Values are trimmed, including tabs; a row with more values than columns drops the extra one
// ("tre"), and a shorter row is filled with empty cells.
TEST(ExcelHtmlTable, TrimsValuesAndKeepsOneCellPerColumn) {
  ExcelHtmlTable table(QStringLiteral("Foglio"), {{QStringLiteral("A"), 1, CellAlignment::Left},
                                                  {QStringLiteral("B"), 2, CellAlignment::Left}});
  table.addRow({QStringLiteral(" \t uno  "), QStringLiteral("due"), QStringLiteral("tre")});
  table.addRow({QStringLiteral("solo")});
  const QByteArray rows = "<tr>" + left("uno") + left("due") + "</tr><tr>" + left("solo") + left("") + "</tr>";
  EXPECT_EQ(table.bytes(), kOpening + header("A", 1) + header("B", 2) + "</tr>" + rows + kClosing);
}

// Left-aligned text columns get the text marker, so "00100" keeps its leading zeros and the long
// card number is not rounded; a column given CellValues::Numbers stays left-aligned without it,
// and the right-aligned amount is unmarked.
TEST(ExcelHtmlTable, MarksTextCellsForBothSpreadsheetProgramsAndLeavesAmountsAsTheyAre) {
  ExcelHtmlTable table(QStringLiteral("Foglio"),
                       {{QStringLiteral("CAP"), 120, CellAlignment::Left},
                        {QStringLiteral("Tessera sanitaria n."), 250, CellAlignment::Left},
                        {QStringLiteral("Costo"), 200, CellAlignment::Left, common::CellValues::Numbers},
                        {QStringLiteral("Importo"), 200, CellAlignment::Right}});
  table.addRow({QStringLiteral("00100"), QStringLiteral(" 80380000123456789012 "), QStringLiteral("10,00"),
                QStringLiteral("12,50")});
  const QByteArray expected =
      kOpening +
      "<td style=\"text-align: left; font-weight: bold;\" width=120>CAP</td>"
      "<td style=\"text-align: left; font-weight: bold;\" width=250>Tessera sanitaria n.</td>"
      "<td style=\"text-align: left; font-weight: bold;\" width=200>Costo</td>"
      "<td style=\"text-align: left; font-weight: bold;\" width=200>Importo</td></tr>"
      "<tr><td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">00100</td>"
      "<td style=\"text-align: left; mso-number-format:'\\@';\" sdnum=\"1040;0;@\">80380000123456789012</td>"
      "<td style=\"text-align: left;\">10,00</td>"
      "<td style=\"text-align: right;\">12,50</td></tr>" +
      kClosing;
  EXPECT_EQ(table.bytes(), expected);
}

// One input string and the exact Windows-1252 bytes expected for it, named for the test output.
struct ValueCase {
  const char* name;
  QString value;
  QByteArray bytes;
};

class HtmlValue : public ::testing::TestWithParam<ValueCase> {};

// The same bytes must come from htmlValueBytes alone and from inside a table cell.
TEST_P(HtmlValue, IsWrittenSafelyInWindows1252) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(common::htmlValueBytes(c.value), c.bytes);
  ExcelHtmlTable table(QStringLiteral("Foglio"), {{QStringLiteral("V"), 100, CellAlignment::Left}});
  table.addRow({c.value});
  EXPECT_EQ(table.bytes(), kOpening + header("V", 100) + "</tr><tr>" + left(c.bytes) + "</tr>" + kClosing);
}

// '&' is always escaped, even in something that already looks like an entity; "€" has its own
// Windows-1252 byte; characters outside the code page become decimal references, a surrogate pair
// as one code point (128512) and a lone high surrogate as 65533; a literal '?' and CR LF pass
// through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, HtmlValue,
    ::testing::Values(
        ValueCase{"plain", QStringLiteral("Rossi Mario"), "Rossi Mario"},
        ValueCase{"accented", QStringLiteral("Così è già più"), "Cos\xEC \xE8 gi\xE0 pi\xF9"},
        ValueCase{"lessThan", QStringLiteral("<b>x</b>"), "&lt;b&gt;x&lt;/b&gt;"},
        ValueCase{"ampersand", QStringLiteral("Rossi & figli"), "Rossi &amp; figli"},
        ValueCase{"alreadyAnEntity", QStringLiteral("&amp;"), "&amp;amp;"},
        ValueCase{"quote", QStringLiteral("detto \"Gigi\""), "detto &quot;Gigi&quot;"},
        ValueCase{"closingTagInNote", QStringLiteral("</td></tr></table>"), "&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;"},
        ValueCase{"euro", QStringLiteral("12 €"), "12 \x80"},
        ValueCase{"outsideTheCodePage", QStringLiteral("Łódź"), "&#321;\xF3" "d&#378;"},
        ValueCase{"beyondTheBasicPlane", QStringLiteral("ok 😀"), "ok &#128512;"},
        ValueCase{"halfAPair", QString(QChar(0xD83D)) + QStringLiteral("x"), "&#65533;x"},
        ValueCase{"questionMark", QStringLiteral("Sì?"), "S\xEC?"},
        ValueCase{"lineBreakInside", QStringLiteral("uno\r\ndue"), "uno\r\ndue"}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// Long values are written many characters at a time where they are plain: a character to
// escape or to convert, wherever it falls among plain ones (at the start, the end or across
// the edge of a group, a pair split by it), is written as it is alone, and the plain ones
// around it as they are.
TEST(HtmlValueLong, EachCharacterIsWrittenAsItIsAlone) {
  // Each of these must be escaped or converted rather than copied as a plain ASCII letter; the 😀
  // entry is two code units, and the lone 0xD83D is half a pair.
  const QString odd[] = {QStringLiteral("&"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("\""),
                         QStringLiteral("è"), QStringLiteral("€"), QStringLiteral("Ł"), QStringLiteral("😀"),
                         QString(QChar(0xD83D)), QString(QChar(0x0085)), QString(QChar(0x00A0))};
  // Lengths just below, at and above 8 and 16, plus one long value, put the odd character at every
  // position relative to a group edge.
  for (int length : {7, 8, 9, 15, 16, 17, 40}) {
    for (int at = 0; at < length; ++at) {
      for (const QString& o : odd) {
        SCOPED_TRACE(testing::Message() << length << " " << at << " " << o.toStdString());
        QString value;
        for (int i = 0; i < length; ++i) value += i == at ? o : QString(QChar(u'a' + i % 26));
        QByteArray expected;
        // The expected bytes are built one character at a time, keeping a high and low surrogate
        // together so the pair is converted as one code point; a lone high surrogate is taken
        // alone.
        for (qsizetype i = 0; i < value.size(); ++i) {
          const bool pair = value[i].isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate();
          expected += common::htmlValueBytes(value.mid(i, pair ? 2 : 1));
          if (pair) ++i;
        }
        EXPECT_EQ(common::htmlValueBytes(value), expected);
      }
    }
  }
}

// htmlEscaped works on QString and touches only <, >, & and the double quote: the apostrophe and è
// stay.
TEST(HtmlEscaped, ReplacesTheFourSpecialCharactersOnly) {
  EXPECT_EQ(common::htmlEscaped(QStringLiteral("a<b>&\"c\"' è")), QStringLiteral("a&lt;b&gt;&amp;&quot;c&quot;' è"));
  EXPECT_EQ(common::htmlEscaped(QString()), QString());
}

// ---- RTF ---------------------------------------------------------------------------------

struct RtfCase {
  const char* name;
  QString value;
  QString escaped;
};

class RtfValue : public ::testing::TestWithParam<RtfCase> {};

// rtfEscaped returns text, not bytes, so characters of the code page are left for the later
// conversion.
TEST_P(RtfValue, StaysTextInTheDocument) { EXPECT_EQ(common::rtfEscaped(GetParam().value), GetParam().escaped); }

INSTANTIATE_TEST_SUITE_P(
    Values, RtfValue,
    ::testing::Values(
        RtfCase{"plain", QStringLiteral("Rossi Mario"), QStringLiteral("Rossi Mario")},
        RtfCase{"backslash", QStringLiteral("C:\\par rossi"), QStringLiteral("C:\\\\par rossi")},
        RtfCase{"braces", QStringLiteral("{\\b x}"), QStringLiteral("\\{\\\\b x\\}")},
        RtfCase{"crlf", QStringLiteral("uno\r\ndue"), QStringLiteral("uno\\line due")},
        RtfCase{"lf", QStringLiteral("uno\ndue"), QStringLiteral("uno\\line due")},
        RtfCase{"cr", QStringLiteral("uno\rdue"), QStringLiteral("uno\\line due")},
        RtfCase{"emptyLine", QStringLiteral("uno\r\n\r\ndue"), QStringLiteral("uno\\line \\line due")},
        RtfCase{"lfcrIsTwoBreaks", QStringLiteral("uno\n\rdue"), QStringLiteral("uno\\line \\line due")},
        RtfCase{"accentedStays", QStringLiteral("è già € ok?"), QStringLiteral("è già € ok?")},
        RtfCase{"outsideTheCodePage", QStringLiteral("Łx"), QStringLiteral("\\u321?x")},
        RtfCase{"aboveSignedRange", QStringLiteral("가"), QStringLiteral("\\u-21504?")},
        RtfCase{"beyondTheBasicPlane", QStringLiteral("😀"), QStringLiteral("\\u-10179?\\u-8704?")}),
    [](const ::testing::TestParamInfo<RtfCase>& info) { return std::string(info.param.name); });

TEST(RtfText, WritesFixedFragmentsAsTheyStandAndValuesEscaped) {
  common::RtfText text;
  text.fixed(common::rtfOpening())
      .fixed(QStringLiteral("\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs40 Modulo\\par \\b ci\\'f2 che segue: "))
      .value(QStringLiteral("Però {nota}\\ Łuk\r\nfine"))
      .fixed(QStringLiteral("\\b0\\par }"));
  const QByteArray expected =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
      "{\\f1\\fnil Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}"
      "\\viewkind4\\uc1\\pard\\qc\\b\\f0\\fs40 Modulo\\par \\b ci\\'f2 che segue: "
      "Per\xF2 \\{nota\\}\\\\ \\u321?uk\\line fine"
      "\\b0\\par }";
  EXPECT_EQ(text.bytes(), expected);
}

// An empty value adds nothing, not even a space, between the two fragments.
TEST(RtfText, AnEmptyValueLeavesTheFragmentsTouching) {
  common::RtfText text;
  text.fixed(QStringLiteral("\\b ")).value(QString()).fixed(QStringLiteral("\\b0"));
  EXPECT_EQ(text.bytes(), QByteArray("\\b \\b0"));
}

// The opening is returned as text; toLatin1 turns it into bytes for comparison with the literal.
TEST(RtfOpening, IsTheHeaderFontsAndColoursOfEveryDocument) {
  EXPECT_EQ(common::rtfOpening().toLatin1(),
            QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 "
                       "Times New Roman;}{\\f1\\fnil Verdana;}}{\\colortbl ;\\red0\\green0\\blue0;}"));
}

}  // namespace
