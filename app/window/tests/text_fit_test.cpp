// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <memory>

#include "main_window.h"
#include "modal_script.h"
#include "twips.h"

using namespace kalvorin;

namespace {

// The font the layout was drawn for, as Windows sets Tahoma 8: 11 pixels at 96 dots per
// inch. Debian has Wine's Tahoma, with the same widths, in fonts-wine.
constexpr char kTahomaFile[] = "/usr/share/wine/fonts/tahoma.ttf";

struct DesktopFont {
    const char* name;
    const char* family;
    double points;  // 0: Tahoma's 11 pixels
    const char* package;
};

// The font the layout was drawn for first: the others are held to the lines it fits.
// clang-format off
constexpr DesktopFont kFonts[] = {
    {"tahoma-8",     "Tahoma",      0,  "fonts-wine"},
    {"dejavu-sans-9", "DejaVu Sans", 9,  "fonts-dejavu-core"},  // Debian's default
    {"noto-sans-10",  "Noto Sans",   10, "fonts-noto-core"},    // KDE's
    {"cantarell-11",  "Cantarell",   11, "fonts-cantarell"},    // GNOME's
};
// clang-format on

// Entries from short to long, negative ones among them, for each button, with the
// README's examples first.
// clang-format off
const char* const kClockEntries[] = {
    "2,0441", "0", "1,3", "0,3", "12,303", "-2,0441", "123,4559", "-999,5959", "12345,0001",
    "1234567",
};
const char* const kDecimalEntries[] = {
    "2,078056", "1,5", "0", "10,45", "0,00625", "-1,25", "32767,5", "-32768", "-1234,5678",
    "12345,678",
};
// clang-format on

QFont FontOf(const DesktopFont& desktop) {
    QFont font(QString::fromLatin1(desktop.family));
    if (desktop.points > 0) {
        font.setPointSizeF(desktop.points);
    } else {
        font.setPixelSize(11);
    }
    return font;
}

}  // namespace

// Every result line that fits its list in the font the layout was drawn for fits it in the
// desktops' usual fonts too, which write wider for their size, without a scroll bar; and
// the instruction text fits its label. Run at 96 dots per inch and at 144 (a scale of 1,5).
class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void referenceWidthsAreTahomas();
    void linesFitInEveryFont();

  private:
    // The line the entry gives, and whether it shows whole in its list.
    struct Shown {
        QString line;
        bool whole = false;
    };
    static Shown Convert(Form1& window, const char* button, const char* list, const char* entry);
    static void SaveScreenshot(const DesktopFont& desktop);
};

void TextFitTest::initTestCase() {
    QVERIFY2(QFontDatabase::addApplicationFont(QString::fromLatin1(kTahomaFile)) >= 0,
             "Wine's Tahoma is in fonts-wine");
    for (const DesktopFont& desktop : kFonts) {
        // Fontconfig would give another font in its place without a word.
        QVERIFY2(
            QFontInfo(FontOf(desktop)).family() == QLatin1String(desktop.family),
            qPrintable(QStringLiteral("%1 is in %2")
                           .arg(QLatin1String(desktop.family), QLatin1String(desktop.package))));
    }
}

void TextFitTest::referenceWidthsAreTahomas() {
    // The widths the window's own font is measured against, at 96 dots per inch.
    const QFontMetricsF metrics(FontOf(kFonts[0]));
    for (const Twips::DrawnText& drawn : Twips::DrawnTexts()) {
        const double width = metrics.horizontalAdvance(QString::fromLatin1(drawn.text));
        QVERIFY2(qAbs(width - drawn.pixels) < 0.01,
                 qPrintable(QStringLiteral("'%1': %2").arg(QLatin1String(drawn.text)).arg(width)));
    }
}

TextFitTest::Shown TextFitTest::Convert(Form1& window, const char* button, const char* list,
                                        const char* entry) {
    auto* box = window.findChild<QListWidget*>(QString::fromLatin1(list));
    ModalScript script;
    script.Type(QString::fromLatin1(entry));
    QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    if (!script.Done() || box->count() != 1) return {};
    Shown shown{box->item(0)->text(), box->horizontalScrollBar()->maximum() == 0};
    // Emptied for the next, whose width is then its own.
    QTest::mouseClick(window.findChild<QPushButton*>(QLatin1String(list) == QLatin1String("List1")
                                                         ? QStringLiteral("Command4")
                                                         : QStringLiteral("Command5")),
                      Qt::LeftButton);
    return shown;
}

void TextFitTest::linesFitInEveryFont() {
    // Whether a line fits its list in the font the layout was drawn for, by the line.
    std::map<QString, bool> fitsAsDrawn;
    const QFontMetrics asDrawn(FontOf(kFonts[0]));
    for (const DesktopFont& desktop : kFonts) {
        QApplication::setFont(FontOf(desktop));
        Form1 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* label = window.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), desktop.name);

        const struct {
            const char* button;
            const char* list;
            int twips;  // the list's width
            const char* const* entries;
            std::size_t count;
        } sides[] = {
            {"Command1", "List1", 2415, kClockEntries, std::size(kClockEntries)},
            {"Command2", "List2", 2535, kDecimalEntries, std::size(kDecimalEntries)},
        };
        for (const auto& side : sides) {
            for (std::size_t i = 0; i < side.count; ++i) {
                const Shown shown = Convert(window, side.button, side.list, side.entries[i]);
                QVERIFY2(!shown.line.isEmpty(), side.entries[i]);
                const QString what =
                    QStringLiteral("%1: '%2'").arg(QLatin1String(desktop.name), shown.line);
                if (&desktop == &kFonts[0]) {
                    // As drawn: in a list box of that font, whose border takes two pixels
                    // each side at 96 dots per inch, in whole pixels as Windows writes.
                    const double room = side.twips / 15.0 - 4.0;
                    fitsAsDrawn[shown.line] = asDrawn.horizontalAdvance(shown.line) <= room;
                    // The README's examples, the first of each side, fit as drawn.
                    if (i == 0) QVERIFY2(fitsAsDrawn[shown.line], qPrintable(what));
                }
                QVERIFY2(fitsAsDrawn.count(shown.line) == 1, qPrintable(what));
                if (fitsAsDrawn[shown.line]) QVERIFY2(shown.whole, qPrintable(what));
            }
        }
        SaveScreenshot(desktop);
    }
    // Long entries make lines too long even as drawn: those may scroll, and the table has
    // some, so that the rule above is not met by lines that all fit anyway.
    QVERIFY(std::any_of(fitsAsDrawn.begin(), fitsAsDrawn.end(),
                        [](const auto& line) { return !line.second; }));
}

// Where KALVORIN_SCREENSHOT_DIR names a folder: the window with the README's examples and a
// longer line on each side, in this font at this scale.
void TextFitTest::SaveScreenshot(const DesktopFont& desktop) {
    const QString folder = qEnvironmentVariable("KALVORIN_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    Form1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto& [button, entry] : {std::pair{"Command1", "2,0441"},
                                        {"Command1", "-2,0441"},
                                        {"Command1", "123,4559"},
                                        {"Command2", "2,078056"},
                                        {"Command2", "-1,25"},
                                        {"Command2", "10,45"}}) {
        ModalScript script;
        script.Type(QString::fromLatin1(entry));
        QTest::mouseClick(window.findChild<QPushButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
        QVERIFY(script.Done());
    }
    const QString scale = QString::number(qRound(window.devicePixelRatio() * 96));
    const QString file = QDir(folder).filePath(
        QStringLiteral("%1-%2-dpi.png").arg(QLatin1String(desktop.name), scale));
    QVERIFY2(window.grab().save(file), qPrintable(file));
}

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
