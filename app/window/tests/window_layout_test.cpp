// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "window_fixture.h"

using namespace kalvorin;
using kalvorin::testing::WindowFixture;

// The window's controls in their places in twips, grown with the desktop's font and drawn
// in as many more device pixels on a scaled screen, and left to right under every
// setting. Run under each scale and font size.
class WindowLayoutTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadSettings(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void placesEveryControl_data();
    void placesEveryControl();
    void keepsPlacesWhenResized();
    void showsTheInstructions();
    void laysOutLeftToRightUnderEverySetting();

  private:
    // Whether a place at the default font has grown with the window into this one.
    bool GrownFrom(QRect actual, QRect place) const;
};

bool WindowLayoutTest::GrownFrom(QRect actual, QRect place) const {
    // The window's own growth, which a font may push a little past the font's.
    const double grown = window_->width() / 512.0;
    const auto near = [grown](int pixels, int from) {
        return std::abs(pixels - std::lround(from * grown)) <= 1;
    };
    return near(actual.left(), place.left()) && near(actual.top(), place.top()) &&
           near(actual.right() + 1, place.right() + 1) &&
           near(actual.bottom() + 1, place.bottom() + 1);
}

void WindowLayoutTest::placesEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");  // logical pixels: twips / 15
    // clang-format off
    QTest::newRow("Label1")   << "Label1"   << QString()    << QRect(80, 8, 385, 57);
    QTest::newRow("Command1") << "Command1" << "Tidspunkt"  << QRect(88, 72, 81, 25);
    QTest::newRow("Command2") << "Command2" << "Decimaltal" << QRect(360, 72, 97, 25);
    QTest::newRow("List1")    << "List1"    << QString()    << QRect(88, 120, 161, 69);
    QTest::newRow("List2")    << "List2"    << QString()    << QRect(288, 120, 169, 69);
    QTest::newRow("Command4") << "Command4" << "RYD"        << QRect(88, 216, 65, 33);
    QTest::newRow("Command5") << "Command5" << "RYD"        << QRect(392, 216, 65, 33);
    QTest::newRow("Command3") << "Command3" << "SLUT"       << QRect(248, 280, 49, 33);
    // clang-format on
}

void WindowLayoutTest::placesEveryControl() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QCOMPARE(window_->windowTitle(), QStringLiteral("KALVORIN 2"));
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    // Every place in proportion to the window, which grows with the font: with a larger one,
    // and with one that writes wider than the font the layout was drawn for; in that font a
    // little only, as much as the toolkit's list margins, wider than a list box's, take.
    const double grown = window_->width() / 512.0;
    if (drawnFont_) {
        QVERIFY2(grown <= 1.05, qPrintable(QString::number(window_->width())));
    } else {
        QVERIFY2(window_->width() >= std::lround(512 * grow_),
                 qPrintable(QString::number(window_->width())));
    }
    QVERIFY(GrownFrom(QRect(QPoint(), window_->size()), QRect(0, 0, 512, 349)));
    QVERIFY2(GrownFrom(control->geometry(), place), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                   .arg(control->x())
                                                                   .arg(control->y())
                                                                   .arg(control->width())
                                                                   .arg(control->height())));
    // On a scaled screen the same places, in as many more device pixels.
    QCOMPARE(window_->devicePixelRatio(), scale_);
    QCOMPARE(control->grab().size(), control->size() * scale_);
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), caption);
        // The caption fits inside the button's frame, whatever the font.
        const QFontMetrics metrics = button->fontMetrics();
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        QVERIFY2(metrics.horizontalAdvance(caption) + margin <= button->width(),
                 qPrintable(QString::number(metrics.horizontalAdvance(caption))));
        QVERIFY(metrics.height() + margin <= button->height());
    }
}

void WindowLayoutTest::keepsPlacesWhenResized() {
    QMap<QString, QRect> before;
    for (auto* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        before[control->objectName()] = control->geometry();
    }
    QCOMPARE(before.size(), 8);
    for (QSize size : {QSize(900, 700), QSize(200, 150)}) {
        window_->resize(size);
        QTRY_COMPARE(window_->size(), size);
        for (auto* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QCOMPARE(control->geometry(), before[control->objectName()]);
        }
    }
}

void WindowLayoutTest::showsTheInstructions() {
    auto* label = Control<QLabel>("Label1");
    const QString text = label->text();
    QCOMPARE(text.size(), 212);
    QVERIFY(
        text.startsWith(QStringLiteral("'Intast Tidspunkt i decimaltalform: 2 t. 4 m. 41 s. "
                                       "som 2,0441 Indtast Decimaltal direkte.")));
    QVERIFY(text.endsWith(QStringLiteral("Kontrolpanel/International/Instillinger. '")));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // Wrapped, the whole text fits the label's box.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QString::number(label->heightForWidth(label->width()))));
}

void WindowLayoutTest::laysOutLeftToRightUnderEverySetting() {
    // As under -reverse, or an Arabic, Persian or Pashto setting with Qt's translation.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    window_ = std::make_unique<Form1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    Qt::LayoutDirection dialog = Qt::RightToLeft;
    ModalScript script;
    script.While([&dialog] { dialog = OpenDialog()->layoutDirection(); });
    script.Type(Local(QStringLiteral("-1,25")));
    Press("Command2", script);
    QApplication::setLayoutDirection(Qt::LeftToRight);

    QCOMPARE(dialog, Qt::LeftToRight);
    for (auto* control : window_->findChildren<QWidget*>()) {
        QVERIFY2(control->isLeftToRight(), qPrintable(control->objectName()));
    }
    QCOMPARE(Control<QWidget>("Command1")->x() < Control<QWidget>("Command2")->x(), true);
    // The line starts at the list's left edge, where a right-to-left list would end it.
    auto* list = Control<QListWidget>("List2");
    const QImage image = list->viewport()->grab().toImage();
    const QRect line = list->visualItemRect(list->item(0));
    int first = image.width();
    for (int y = line.top(); y <= line.bottom() && y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                first = std::min(first, x);
                break;
            }
        }
    }
    QVERIFY2(first < image.width() / 4, qPrintable(QString::number(first)));
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
