// Every built window on a small screen (1366 x 768) and on a full HD one (1920 x 1080), as the
// program shows it: no visible control lies outside its window or beyond its window's screen,
// and the fields of codes, numbers, towns and dates show a whole usual value.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <string>

#include "app/startup.h"
#include "families/searchwindow.h"
#include "patients/tfrmpazienti.h"
#include "registers/tfrmservizi.h"
#include "platform/registry.h"
#include "platform/windows.h"
#include "tests/support/shellfixture.h"

namespace {

QScreen* screenOf(QSize size) {
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->geometry().size() == size) return screen;
  return nullptr;
}

QString describe(const QWidget* w) {
  QString name = w->objectName();
  if (name.isEmpty()) {
    if (auto* label = qobject_cast<const QLabel*>(w)) name = QLatin1Char('"') + label->text().left(40) + QLatin1Char('"');
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) name = QLatin1Char('"') + button->text() + QLatin1Char('"');
  }
  return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + name;
}

QString rectText(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The parts of a control that it draws itself (a combo's edit, a scroll area's bars) are the
// control's business; so are the rows of a scrolled view.
bool ownPart(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QLineEdit*>(p))
      return true;
    if (p->isWindow()) break;
  }
  return false;
}

// Visible controls that do not lie wholly inside their window, or whose caption is cut.
QStringList misplaced(QWidget* window) {
  QStringList faults;
  const QRect inside = window->rect();
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->isWindow() || !w->isVisibleTo(window) || ownPart(w)) continue;
    const QRect where(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!inside.contains(where)) faults << describe(w) + QStringLiteral(" at ") + rectText(where);
    if (!w->parentWidget()->rect().contains(w->geometry()))
      faults << describe(w) + QStringLiteral(" beyond its parent at ") + rectText(w->geometry());
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap() && !label->text().isEmpty() &&
                                                 label->width() < label->minimumSizeHint().width())
      faults << describe(w) + QStringLiteral(" cut: %1 < %2").arg(label->width()).arg(label->minimumSizeHint().width());
    if (auto* button = qobject_cast<QPushButton*>(w);
        button && !button->text().isEmpty() && button->width() < button->minimumSizeHint().width())
      faults << describe(w) + QStringLiteral(" cut: %1 < %2").arg(button->width()).arg(button->minimumSizeHint().width());
  }
  return faults;
}

// The width a line edit has for its text: its contents rect less the text margins and the
// edit's own two pixels each side.
int textRoom(QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.rect = edit->rect();
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  option.features = QStyleOptionFrame::None;
  QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  room = room.marginsRemoved(edit->textMargins());
  return room.width() - 2 * 2;
}

struct UsualValue {
  const char* field;
  const char* text;
};

// Values these fields hold every day.
const UsualValue kUsualValues[] = {
    {"txtCodFisc", "MRNGNN80A41H501W"},     {"txtCodFiscDent", "WMMRSS85M41L219W"},
    {"txtIva", "01234567890"},              {"txtIvaDent", "01234567890"},
    {"txtPartitaIva", "01234567890"},       {"txtIban", "IT60X0542811101000000123456"},
    {"txtDataNasc", "28/12/1988"},          {"txtData", "28/12/2024"},
    {"txtComuneNasc", "San Giovanni in Persiceto"}, {"txtComuneRes", "San Giovanni in Persiceto"},
    {"txtCittaDent", "San Giovanni in Persiceto"},
    {"txtDataPrest01", "28/12/2024"},       {"txtInizioTerap01", "28/12/2024"},
    {"txtFineTerap01", "28/12/2024"},       {"txtCap", "40017"},
    {"txtCapRes", "40017"},                 {"txtCapDent", "40017"},
    {"txtScadeCarta", "12/2028"},
};

class Screens : public testing_support::RegistryTest, public ::testing::WithParamInterface<QSize> {
protected:
  void SetUp() override {
    // The screens come from screens.json, given to the offscreen platform by CTest.
    for (QSize size : {QSize(1366, 768), QSize(1920, 1080)})
      ASSERT_TRUE(screenOf(size)) << "no screen of " << size.width() << "x" << size.height();
    folder.write(QStringLiteral("unins000.dll"), testing_support::initialStore());
    app::createStartupWindows();
  }

  // Shows a window on a screen as the program does: a resident window maximised or centred,
  // a dialog at its own size centred.
  static void showOn(QWidget* window, QScreen* screen) {
    window->setScreen(screen);
    window->move(screen->availableGeometry().topLeft());
    if (auto* resident = qobject_cast<platform::ResidentWindow*>(window))
      resident->showResident();
    else
      window->show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
  }

  void check(QWidget* window, QScreen* screen, const QString& tag) {
    SCOPED_TRACE(tag.toStdString());
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(screen->availableGeometry().contains(frame))
        << "window at " << rectText(frame).toStdString() << " on " << rectText(screen->availableGeometry()).toStdString();
    for (const QString& fault : misplaced(window)) ADD_FAILURE() << fault.toStdString();
    for (const UsualValue& usual : kUsualValues) {
      for (QLineEdit* edit : window->findChildren<QLineEdit*>(QString::fromLatin1(usual.field))) {
        if (!edit->isVisibleTo(window)) continue;
        const QString before = edit->text();
        edit->setText(QString::fromLatin1(usual.text));
        EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), textRoom(edit))
            << usual.field << " \"" << usual.text << "\" in " << edit->width() << " pixels";
        edit->setText(before);
      }
    }
  }

  QList<QWidget*> builtWindows() {
    QList<QWidget*> list;
    for (QWidget* w : platform::StartupRegistry::all()) list << w;
    return list;
  }
};

TEST_P(Screens, EveryBuiltWindowFitsAndShowsItsValuesWhole) {
  const QSize size = GetParam();
  QScreen* screen = screenOf(size);
  const QString suffix = QStringLiteral("_%1").arg(size.width());
  for (QWidget* window : builtWindows()) {
    showOn(window, screen);
    if (auto* patients = qobject_cast<TfrmPazienti*>(window)) {
      for (int section = 1; section <= TfrmPazienti::kSections; ++section) {
        patients->chooseSection(section);
        QCoreApplication::processEvents();
        check(window, screen, window->objectName() + QStringLiteral("_%1").arg(section) + suffix);
      }
    } else if (auto* search = qobject_cast<families::SearchWindow*>(window)) {
      check(window, screen, window->objectName() + suffix);
      // The list page, after a search of the empty archive.
      search->btnCercaClick();
      QCoreApplication::processEvents();
      check(window, screen, window->objectName() + QStringLiteral("_list") + suffix);
    } else {
      check(window, screen, window->objectName() + suffix);
    }
    window->hide();
  }
}

// The patient window at its size when not maximised: every section still fits and shows its
// codes, dates and towns whole.
TEST_P(Screens, ThePatientWindowNotMaximisedShowsItsValuesWhole) {
  QScreen* screen = screenOf(GetParam());
  auto* patients = window<TfrmPazienti>();
  patients->setScreen(screen);
  patients->move(screen->availableGeometry().topLeft());
  patients->showNormal();
  QCoreApplication::processEvents();
  ASSERT_FALSE(patients->isMaximized());
  ASSERT_LE(patients->width(), 1366);
  for (int section = 1; section <= TfrmPazienti::kSections; ++section) {
    patients->chooseSection(section);
    QCoreApplication::processEvents();
    check(patients, screen, QStringLiteral("frmPazienti_%1_normal_%2").arg(section).arg(GetParam().width()));
  }
}

INSTANTIATE_TEST_SUITE_P(SmallAndFullHd, Screens, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& info) {
                           return "Screen" + std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

// Where the space of a full HD screen goes: not between captions and their rows, nor between
// a field and its highlight, nor to a picture that should head its section.
class FullHd : public Screens {
protected:
  template <class T>
  T* shown() {
    T* shownWindow = window<T>();
    showOn(shownWindow, screenOf(QSize(1920, 1080)));
    return shownWindow;
  }

  // A control's rectangle in its window's coordinates.
  static QRect placed(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

  static QLabel* labelReading(QWidget* in, const QString& text) {
    for (QLabel* label : in->findChildren<QLabel*>())
      if (label->text() == text && label->isVisibleTo(in)) return label;
    return nullptr;
  }
};

TEST_F(FullHd, TheServicesKeepTheirCaptionsOverTheFirstRowAndTheirNoteUnderTheLast) {
  auto* patients = shown<TfrmPazienti>();
  patients->chooseSection(4);
  QCoreApplication::processEvents();
  QWidget* page = patients->panPrestazioni[0];
  QLabel* caption = labelReading(page, QStringLiteral("Data:"));
  QLabel* note = labelReading(
      page, QStringLiteral("P.S. Indicare la data di ogni prestazione nel formato gg/mm/aaaa e l'ora nel formato hh:mm."));
  ASSERT_TRUE(caption && note);
  const QRect first = placed(patients->field(QStringLiteral("txtDataPrest01")));
  const QRect last = placed(patients->field(QStringLiteral("txtDataPrest16")));
  EXPECT_LE(first.top() - placed(caption).bottom(), 8);
  EXPECT_GE(first.top(), placed(caption).bottom());
  EXPECT_LE(placed(note).top() - last.bottom(), 8);
  EXPECT_GE(placed(note).top(), last.bottom());
  // The pager follows right under the note.
  EXPECT_LE(placed(patients->lblPagPrest).top() - placed(note).bottom(), 16);
}

TEST_F(FullHd, TheClinicalChartPictureHeadsItsSection) {
  auto* patients = shown<TfrmPazienti>();
  patients->chooseSection(6);
  QCoreApplication::processEvents();
  auto* picture = patients->findChild<QWidget*>(QStringLiteral("imgRadiografia"));
  QLabel* instructions = nullptr;
  for (QLabel* label : patients->panSezione[5]->findChildren<QLabel*>())
    if (label->text().startsWith(QStringLiteral("E' possibile utilizzare una cartella"))) instructions = label;
  ASSERT_TRUE(picture && instructions);
  EXPECT_EQ(placed(picture).top(), placed(instructions).top());
}

TEST_F(FullHd, AProvinceHighlightLiesJustAroundItsBox) {
  auto* patients = shown<TfrmPazienti>();
  for (QComboBox* combo : {patients->txtProvNasc, patients->txtProvRes}) {
    auto* highlight = patients->findChild<QWidget*>(QStringLiteral("eff") + combo->objectName().mid(3));
    ASSERT_TRUE(highlight) << combo->objectName().toStdString();
    combo->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(highlight->isVisible());
    EXPECT_EQ(rectText(placed(highlight)), rectText(placed(combo).adjusted(-3, -3, 3, 3)))
        << combo->objectName().toStdString();
  }
}

TEST_F(FullHd, AButtonOrCaptionEndingARowStandsAsFarFromThePanelEdgeAsTheFields) {
  auto* prices = shown<TfrmServizi>();
  auto* panel = prices->findChild<QWidget*>(QStringLiteral("shpMagazzino"));
  ASSERT_TRUE(panel);
  const auto gap = [panel](const QWidget* w) { return panel->width() - (w->mapTo(panel, QPoint(w->width(), 0)).x()); };
  const int fields = gap(prices->control(QStringLiteral("txtOrdine")));
  EXPECT_GE(fields, 12);
  EXPECT_GE(gap(prices->control(QStringLiteral("btnValore"))), fields);
  QLabel* trailer = labelReading(panel, QStringLiteral("pezzi rimasti."));
  ASSERT_TRUE(trailer);
  EXPECT_GE(gap(trailer), fields);
}

}  // namespace
