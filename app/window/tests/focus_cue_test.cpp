// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QApplication>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>

#include "main_window.h"
#include "modal_script.h"

using namespace kalvorin;

namespace {

// Fusion, noting the controls it draws as having the keyboard: with the focus, in a window
// that has seen the keyboard used, which is when Fusion draws a focus frame (a button's
// highlighted outline, a line's or an empty list's dotted frame).
class FocusFrames : public QProxyStyle {
  public:
    FocusFrames() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        Note(option, widget, element == PE_FrameFocusRect);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        Note(option, widget, false);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void Note(const QStyleOption* option, const QWidget* widget, bool frame) const {
        constexpr State kShown = State_HasFocus | State_KeyboardFocusChange;
        if (widget == nullptr || (option->state & kShown) != kShown) return;
        // A list's lines are drawn on its viewport.
        const QWidget* control = qobject_cast<const QListWidget*>(widget->parentWidget())
                                     ? widget->parentWidget()
                                     : widget;
        drawnFor.insert(control);
        if (frame) frames.push_back({control, option->rect});
    }

    mutable std::set<const QWidget*> drawnFor;
    // The dotted frames, of a list's line or of an empty list.
    struct Frame {
        const QWidget* control;
        QRect rect;
    };
    mutable std::vector<Frame> frames;
};

}  // namespace

// Where the keyboard is, as it is drawn: no frame before the keyboard is used, then a
// focus frame on the control that has it, after a dialog too, and on a list with no lines.
class FocusCueTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void noFrameBeforeAKey();
    void framedAfterOneKey();
    void framedAfterAConversion();
    void framedAfterAConversionStartedByAClick();
    void framedOnAnEmptyList();
    void framedOnAFullList();

  private:
    // Whether the control draws a focus frame as it is painted now.
    bool Framed(QWidget* control) const;
    template <typename T>
    T* Control(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }

    FocusFrames* style_ = nullptr;
    std::unique_ptr<Form1> window_;
};

void FocusCueTest::initTestCase() {
    style_ = new FocusFrames;
    QApplication::setStyle(style_);
}

void FocusCueTest::init() {
    window_ = std::make_unique<Form1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void FocusCueTest::cleanup() { window_.reset(); }

bool FocusCueTest::Framed(QWidget* control) const {
    style_->drawnFor.clear();
    style_->frames.clear();
    control->grab();
    // A list is drawn as having the focus whether or not a line shows it: it must show a
    // focus frame of its own.
    if (qobject_cast<QListWidget*>(control)) {
        return std::any_of(
            style_->frames.begin(), style_->frames.end(),
            [control](const FocusFrames::Frame& frame) { return frame.control == control; });
    }
    return style_->drawnFor.count(control) == 1;
}

void FocusCueTest::noFrameBeforeAKey() {
    auto* tidspunkt = Control<QPushButton>("Command1");
    QVERIFY(tidspunkt->hasFocus());
    QVERIFY(!Framed(tidspunkt));
}

void FocusCueTest::framedAfterOneKey() {
    auto* tidspunkt = Control<QPushButton>("Command1");
    // A key that neither presses the button nor moves the focus.
    QTest::keyClick(tidspunkt, Qt::Key_Shift);
    QVERIFY(tidspunkt->hasFocus());
    QVERIFY(Framed(tidspunkt));
    // And as the focus moves on.
    QTest::keyClick(tidspunkt, Qt::Key_Tab);
    QVERIFY(!Framed(tidspunkt));
    QVERIFY(Framed(Control<QListWidget>("List1")));
}

void FocusCueTest::framedAfterAConversion() {
    auto* tidspunkt = Control<QPushButton>("Command1");
    ModalScript script;
    script.Type(QStringLiteral("2,0441"));
    QTest::keyClick(tidspunkt, Qt::Key_Space);
    QVERIFY2(script.Done(), qPrintable(script.failures.join(QStringLiteral("; "))));
    QCOMPARE(Control<QListWidget>("List1")->count(), 1);
    QVERIFY(tidspunkt->hasFocus());
    QVERIFY(Framed(tidspunkt));
}

void FocusCueTest::framedAfterAConversionStartedByAClick() {
    // The entry is typed: the keyboard has been used once the dialog has gone.
    auto* decimaltal = Control<QPushButton>("Command2");
    ModalScript script;
    script.Type(QStringLiteral("1,5"));
    QTest::mouseClick(decimaltal, Qt::LeftButton);
    QVERIFY2(script.Done(), qPrintable(script.failures.join(QStringLiteral("; "))));
    QCOMPARE(Control<QListWidget>("List2")->count(), 1);
    QVERIFY(decimaltal->hasFocus());
    QVERIFY(Framed(decimaltal));
}

void FocusCueTest::framedOnAnEmptyList() {
    auto* list = Control<QListWidget>("List1");
    QTest::keyClick(Control<QPushButton>("Command1"), Qt::Key_Tab);
    QVERIFY(list->hasFocus());
    QCOMPARE(list->count(), 0);
    QVERIFY(Framed(list));
    // Where its first line would be: across the list, at its top.
    QCOMPARE(style_->frames.size(), std::size_t{1});
    const QRect frame = style_->frames.front().rect;
    QCOMPARE(frame.top(), 0);
    QCOMPARE(frame.width(), list->viewport()->width());
    QVERIFY(frame.height() > 0 && frame.height() < list->viewport()->height());
}

void FocusCueTest::framedOnAFullList() {
    auto* list = Control<QListWidget>("List1");
    for (const char* entry : {"2,0441", "1,3", "0,3", "2,75", "12,303", "-2,0441", "0"}) {
        ModalScript script;
        script.Type(QString::fromLatin1(entry));
        QTest::mouseClick(Control<QPushButton>("Command1"), Qt::LeftButton);
        QVERIFY(script.Done());
    }
    QVERIFY(list->count() >
            list->viewport()->height() / list->visualItemRect(list->item(0)).height());
    QTest::keyClick(Control<QPushButton>("Command1"), Qt::Key_Tab);
    QVERIFY(list->hasFocus());
    QVERIFY(Framed(list));
}

QTEST_MAIN(FocusCueTest)
#include "focus_cue_test.moc"
