// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <memory>
#include <tuple>
#include <utility>

#include "list_box.h"
#include "main_window.h"
#include "modal_script.h"

using namespace kalvorin;

namespace {

// The key that types a character: a blank is Space, \n is Enter and \x1b is Escape.
std::pair<Qt::Key, QString> KeyFor(QChar typed) {
    if (typed == QLatin1Char('\n')) return {Qt::Key_Return, QStringLiteral("\r")};
    if (typed == QLatin1Char('\x1b')) return {Qt::Key_Escape, QString(typed)};
    return {Qt::Key(typed.toUpper().unicode()), QString(typed)};
}

// A key event as the window system gives it out, at the time it was typed.
void SendKey(QWindow* window, QEvent::Type type, QChar typed, ulong at) {
    const auto [key, text] = KeyFor(typed);
    QKeyEvent event(type, key, Qt::NoModifier, text);
    event.setTimestamp(at);
    // As QTest sends its own: sendEvent would take the mark of the window system off.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window, &event);
}

}  // namespace

// The real window, pressed and answered through the keyboard and the mouse. The suite
// runs once under a comma and once under a point setting; expectations are written with
// a comma and turned into the separator of the run.
class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void placesEveryControl_data();
    void placesEveryControl();
    void keepsPlacesWhenResized();
    void showsTheInstructions();
    void visitsControlsInTabOrder();
    void hasNoDefaultButtonAndNoAccessKeys();
    void listsKeepOrderAndOneSelection();
    void showsTheIcon();
    void announcesEveryControl_data();
    void announcesEveryControl();
    void labelsTheDialogsField();
    void copiesFromTheContextMenu_data();
    void copiesFromTheContextMenu();
    void copiesNothingFromAnEmptyList();
    void keysCopyAndSelectTheCurrentLine();
    void fitsEveryLineAndShowsItWhole();
    void scrollsALongListLineByLine();
    void announcesAnAppendedLine();
    void announcesAnEmptiedList_data();
    void announcesAnEmptiedList();
    void tellsTheCurrentLineAndOneFocus();
    void isAFrameToAScreenReader();

    void convertsClockTimes_data();
    void convertsClockTimes();
    void titlesEachClockDialogWithTheEntryBefore();
    void pressesTheFocusedButtonFromTheKeyboard_data();
    void pressesTheFocusedButtonFromTheKeyboard();
    void convertsDecimalHours_data();
    void convertsDecimalHours();
    void titlesEveryDecimalDialogZero();
    void reportsAnErrorAndGoesOn_data();
    void reportsAnErrorAndGoesOn();
    void cancelIsQuiet_data();
    void cancelIsQuiet();
    void takesNoInputWhileTheDialogIsOpen();
    void clicksOnTheWindowChangeNothingWhileTheDialogIsOpen();
    void typedAheadKeysReachTheDialog_data();
    void typedAheadKeysReachTheDialog();
    void keysGivenToTheClosingDialogGoToTheNextPress_data();
    void keysGivenToTheClosingDialogGoToTheNextPress();
    void keepsTheDialogWithItsWindow();

    void laysOutLeftToRightUnderEverySetting();

    void clearsOnlyItsOwnList();
    void quitsWithoutAQuestion();

  private:
    QString Local(QString text) const { return text.replace(QLatin1Char(','), separator_); }
    template <typename T>
    T* Control(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    QStringList Lines(const char* list) const;
    // Presses a button with the mouse and lets the script answer what it opens.
    void Press(const char* button, ModalScript& script);
    void Convert(const char* button, const QString& entry);

    // Whether a place at the default font has grown with the window into this one.
    bool GrownFrom(QRect actual, QRect place) const;

    QString separator_;  // as the settings give it, possibly several characters
    qreal scale_ = 1.0;
    double grow_ = 1.0;
    std::unique_ptr<Form1> window_;
};

void MainWindowTest::initTestCase() {
    const QString expected = qEnvironmentVariable("KALVORIN_TEST_SEPARATOR");
    QVERIFY2(!expected.isEmpty(), "KALVORIN_TEST_SEPARATOR names the run's separator");
    separator_ = expected;
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        scale_ = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    }
    // The desktop's font, as a user sets it larger than the reference of 9 points, Qt's
    // default on Linux and Windows' message font.
    const double points = qEnvironmentVariable("KALVORIN_TEST_FONT_POINTS").toDouble();
    QVERIFY2(points > 0, "KALVORIN_TEST_FONT_POINTS names the run's font size");
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    QApplication::setFont(font);
    grow_ = points / 9.0;
    // The toolkit has set the C library's locale from the environment by now; what it
    // says must make no difference.
    qInfo("C library decimal point: '%s'", std::localeconv()->decimal_point);
    // The window must take its separator from the regional settings.
    QCOMPARE(QString::fromStdString(Form1().DecimalSeparator()), separator_);
}

void MainWindowTest::init() {
    window_ = std::make_unique<Form1>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MainWindowTest::cleanup() { window_.reset(); }

QStringList MainWindowTest::Lines(const char* list) const {
    QStringList lines;
    auto* widget = Control<QListWidget>(list);
    for (int i = 0; i < widget->count(); ++i) lines << widget->item(i)->text();
    return lines;
}

void MainWindowTest::Press(const char* button, ModalScript& script) {
    QTest::mouseClick(Control<QPushButton>(button), Qt::LeftButton);
    QVERIFY2(script.Done(), qPrintable(script.failures.join(QStringLiteral("; "))));
}

void MainWindowTest::Convert(const char* button, const QString& entry) {
    ModalScript script;
    script.Type(Local(entry));
    Press(button, script);
}

void MainWindowTest::placesEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place");  // logical pixels: twips / 15
    QTest::newRow("Label1") << "Label1" << QString() << QRect(80, 8, 385, 57);
    QTest::newRow("Command1") << "Command1"
                              << "Tidspunkt" << QRect(88, 72, 81, 25);
    QTest::newRow("Command2") << "Command2"
                              << "Decimaltal" << QRect(360, 72, 97, 25);
    QTest::newRow("List1") << "List1" << QString() << QRect(88, 120, 161, 69);
    QTest::newRow("List2") << "List2" << QString() << QRect(288, 120, 169, 69);
    QTest::newRow("Command4") << "Command4"
                              << "RYD" << QRect(88, 216, 65, 33);
    QTest::newRow("Command5") << "Command5"
                              << "RYD" << QRect(392, 216, 65, 33);
    QTest::newRow("Command3") << "Command3"
                              << "SLUT" << QRect(248, 280, 49, 33);
}

bool MainWindowTest::GrownFrom(QRect actual, QRect place) const {
    // The window's own growth, which a font may push a little past the font's.
    const double grown = window_->width() / 512.0;
    const auto near = [grown](int pixels, int from) {
        return std::abs(pixels - std::lround(from * grown)) <= 1;
    };
    return near(actual.left(), place.left()) && near(actual.top(), place.top()) &&
           near(actual.right() + 1, place.right() + 1) &&
           near(actual.bottom() + 1, place.bottom() + 1);
}

void MainWindowTest::placesEveryControl() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QCOMPARE(window_->windowTitle(), QStringLiteral("KALVORIN 2"));
    auto* control = window_->findChild<QWidget*>(name);
    QVERIFY(control);
    if (grow_ == 1.0) {
        // At the default font exactly as drawn: 15 twips to the pixel.
        QCOMPARE(window_->size(), QSize(512, 349));
        QCOMPARE(control->geometry(), place);
    } else {
        // A larger font grows the window with it, and every place in proportion.
        QVERIFY2(window_->width() >= std::lround(512 * grow_),
                 qPrintable(QString::number(window_->width())));
        QVERIFY(GrownFrom(QRect(QPoint(), window_->size()), QRect(0, 0, 512, 349)));
        QVERIFY2(GrownFrom(control->geometry(), place), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                                       .arg(control->x())
                                                                       .arg(control->y())
                                                                       .arg(control->width())
                                                                       .arg(control->height())));
    }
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

void MainWindowTest::keepsPlacesWhenResized() {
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

void MainWindowTest::showsTheInstructions() {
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

void MainWindowTest::visitsControlsInTabOrder() {
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, QStringList({"List1", "List2", "Command2", "Command3", "Command4", "Command5",
                                   "Command1"}));
}

void MainWindowTest::hasNoDefaultButtonAndNoAccessKeys() {
    for (auto* button : window_->findChildren<QPushButton*>()) {
        QVERIFY(!button->isDefault());
        QVERIFY(!button->text().contains(QLatin1Char('&')));
    }
    // Enter in a list presses nothing.
    ModalScript script;
    QTest::keyClick(Control<QWidget>("List1"), Qt::Key_Return);
    QVERIFY(script.shown.isEmpty());
}

void MainWindowTest::listsKeepOrderAndOneSelection() {
    Convert("Command1", QStringLiteral("2,75"));
    Convert("Command1", QStringLiteral("1,3"));
    auto* list = Control<QListWidget>("List1");
    QVERIFY(!list->isSortingEnabled());
    QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(Lines("List1"), QStringList({Local(" Tid 2,75 er 3,25"), Local(" Tid 1,3 er 1,5")}));

    // A click selects the line under it, and only that one.
    QVERIFY(list->selectedItems().isEmpty());
    for (int row : {1, 0}) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(row)});
        QCOMPARE(list->currentRow(), row);
    }
}

void MainWindowTest::showsTheIcon() {
    const QList<QSize> sizes = window_->windowIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(32, 32)));
}

void MainWindowTest::announcesEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("description");  // empty: only that there is one
    const int button = QAccessible::Button;
    QTest::newRow("Command1") << "Command1" << button << "Tidspunkt"
                              << "";
    QTest::newRow("Command2") << "Command2" << button << "Decimaltal"
                              << "";
    QTest::newRow("List1") << "List1" << int(QAccessible::List) << "Tidspunkter i decimaltal"
                           << "Tidspunkter omregnet til decimaltimer";
    QTest::newRow("List2") << "List2" << int(QAccessible::List) << "Decimaltal som tidspunkter"
                           << "Decimaltimer omregnet til timer, minutter og sekunder";
    QTest::newRow("Command4") << "Command4" << button << "RYD tidspunkter i decimaltal"
                              << "";
    QTest::newRow("Command5") << "Command5" << button << "RYD decimaltal som tidspunkter"
                              << "";
    QTest::newRow("Command3") << "Command3" << button << "SLUT"
                              << "";
}

void MainWindowTest::announcesEveryControl() {
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QString, spoken);
    QFETCH(QString, description);
    QAccessibleInterface* control =
        QAccessible::queryAccessibleInterface(window_->findChild<QWidget*>(name));
    QVERIFY(control);
    QCOMPARE(int(control->role()), role);
    QCOMPARE(control->text(QAccessible::Name), spoken);
    const QString said = control->text(QAccessible::Description);
    if (description.isEmpty()) {
        QVERIFY2(!said.isEmpty(), "no description");
    } else {
        QCOMPARE(said, description);
    }
}

namespace {

// What the window told the screen readers, as (event, role of the object, its name, or
// the message of an announcement, and whether the window had the keyboard then).
using Told = std::tuple<QAccessible::Event, QAccessible::Role, QString, bool>;

QList<Told>& AllTold() {
    static QList<Told> told;
    return told;
}

void Tell(QAccessibleEvent* event) {
    QAccessibleInterface* object = event->accessibleInterface();
    QString name = object ? object->text(QAccessible::Name) : QString();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
    const bool windowActive = QApplication::activeWindow() != nullptr && OpenDialog() == nullptr;
    AllTold().append(
        {event->type(), object ? object->role() : QAccessible::NoRole, name, windowActive});
}

// What a screen reader speaks on its own, wherever the focus is: an announcement where
// the toolkit has one, else a notification shown. Marked where it was said while a
// dialog still had the keyboard, which the screen reader's words for the focus coming
// back would cut off.
QStringList Spoken() {
    QStringList spoken;
    for (const auto& [event, role, name, windowActive] : AllTold()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const bool notice = event == QAccessible::Announcement;
#else
        const bool notice = event == QAccessible::ObjectShow && role == QAccessible::Notification;
#endif
        if (notice) spoken << (windowActive ? name : QStringLiteral("(too early) ") + name);
    }
    return spoken;
}

// The toolkit's accessibility switched on, as when a screen reader listens: only then
// does the window tell anything. Every event goes to Tell.
class ScreenReader {
  public:
    ScreenReader()
        : accessibility_(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        AllTold().clear();
        QAccessible::installUpdateHandler(&Tell);
        if (accessibility_) accessibility_->setActive(true);
    }
    ~ScreenReader() {
        if (accessibility_) accessibility_->setActive(false);
        QAccessible::installUpdateHandler(nullptr);
    }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    bool Listening() const { return accessibility_ != nullptr && QAccessible::isActive(); }

  private:
    QPlatformAccessibility* accessibility_;
};

// Every object of the window's tree that says it has the focus, as "role name".
void CollectFocused(QAccessibleInterface* object, QStringList& focused) {
    if (object->state().focused) {
        focused << QStringLiteral("%1 %2")
                       .arg(int(object->role()))
                       .arg(object->text(QAccessible::Name));
    }
    for (int i = 0; i < object->childCount(); ++i) {
        if (QAccessibleInterface* child = object->child(i)) CollectFocused(child, focused);
    }
}

}  // namespace

void MainWindowTest::announcesAnAppendedLine() {
    Convert("Command1", QStringLiteral("1,3"));
    ScreenReader reader;
    QVERIFY(reader.Listening());
    Convert("Command1", QStringLiteral("2,0441"));
    const QString line = Local(QStringLiteral(" Tid 2,0441 er 2,078056"));

    // Spoken once, once the window has the keyboard back.
    QTRY_COMPARE(Spoken(), QStringList{line});
    const auto created = std::find_if(AllTold().begin(), AllTold().end(), [](const Told& told) {
        return std::get<0>(told) == QAccessible::ObjectCreated;
    });
    QVERIFY2(created != AllTold().end(), "no new line told");
    QCOMPARE(std::get<1>(*created), QAccessible::ListItem);
    QCOMPARE(std::get<2>(*created), line);
    // The focus stayed on the button; the list selected and scrolled nothing.
    auto* list = Control<QListWidget>("List1");
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
    QVERIFY(list->selectedItems().isEmpty());
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    // And nothing more is said later.
    QTest::qWait(50);
    QCOMPARE(Spoken(), QStringList{line});
}

void MainWindowTest::announcesAnEmptiedList_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    QTest::newRow("RYD under List1") << "Command4"
                                     << "List1";
    QTest::newRow("RYD under List2") << "Command5"
                                     << "List2";
}

void MainWindowTest::announcesAnEmptiedList() {
    QFETCH(QString, button);
    QFETCH(QString, list);
    Convert("Command1", QStringLiteral("1,3"));
    Convert("Command2", QStringLiteral("1,5"));
    ScreenReader reader;
    QVERIFY(reader.Listening());
    auto* clear = Control<QPushButton>(button.toLatin1().constData());
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Space);
    QCOMPARE(Control<QListWidget>(list.toLatin1().constData())->count(), 0);
    QTRY_COMPARE(Spoken(), QStringList{QStringLiteral("Listen er tom")});
    QCOMPARE(QApplication::focusWidget(), clear);
}

void MainWindowTest::tellsTheCurrentLineAndOneFocus() {
    Convert("Command2", QStringLiteral("1,5"));
    Convert("Command1", QStringLiteral("2,0441"));
    Convert("Command1", QStringLiteral("1,3"));
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    ScreenReader reader;
    QVERIFY(reader.Listening());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
    const auto focused = [window] {
        QStringList all;
        CollectFocused(window, all);
        return all;
    };
    const QString button = QString::number(int(QAccessible::Button));
    const QString item = QString::number(int(QAccessible::ListItem));
    QCOMPARE(focused(), QStringList{button + QStringLiteral(" Tidspunkt")});

    // Tab into a list: the focus is on its current line, the first, and on that alone;
    // a screen reader is told so, and reads the line with its place among the others.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QString first = item + Local(QStringLiteral("  Tid 2,0441 er 2,078056"));
    QTRY_VERIFY(std::any_of(AllTold().begin(), AllTold().end(), [](const Told& told) {
        return std::get<0>(told) == QAccessible::Focus &&
               std::get<1>(told) == QAccessible::ListItem;
    }));
    const Told last = *std::find_if(AllTold().rbegin(), AllTold().rend(), [](const Told& told) {
        return std::get<0>(told) == QAccessible::Focus;
    });
    QCOMPARE(std::get<1>(last), QAccessible::ListItem);
    QCOMPARE(std::get<2>(last), Local(QStringLiteral(" Tid 2,0441 er 2,078056")));
    QCOMPARE(focused(), QStringList{first});
    QAccessibleInterface* list1 = QAccessible::queryAccessibleInterface(Control<QWidget>("List1"));
    QCOMPARE(list1->childCount(), 2);
    QCOMPARE(list1->indexOfChild(list1->focusChild()), 0);

    // Down: the next line, told as the focus again.
    AllTold().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(focused(), QStringList{item + Local(QStringLiteral("  Tid 1,3 er 1,5"))});
    QVERIFY(std::any_of(AllTold().begin(), AllTold().end(), [this](const Told& told) {
        return std::get<0>(told) == QAccessible::Focus &&
               std::get<2>(told) == Local(QStringLiteral(" Tid 1,3 er 1,5"));
    }));

    // On to the other list and a button: the line left behind has no focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(),
             QStringList{item + Local(QStringLiteral(" Tital  1,5 er  1 t. 30 m. 0 s. "))});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), QStringList{button + QStringLiteral(" Decimaltal")});
    QVERIFY(!list1->child(1)->state().focused);
}

void MainWindowTest::isAFrameToAScreenReader() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(window_.get());
    QVERIFY(window);
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QCOMPARE(window->role(), QAccessible::Window);
#else
    QCOMPARE(window->role(), QAccessible::Border);  // what AT-SPI calls a frame
#endif
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("KALVORIN 2"));
    QCOMPARE(window->childCount(), 8);
}

void MainWindowTest::labelsTheDialogsField() {
    ModalScript script;
    script.Escape();
    Press("Command1", script);
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(script.shown[0].fieldName.trimmed(), QStringLiteral("Decimaltal:"));
}

void MainWindowTest::copiesFromTheContextMenu_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");  // the current line, highlighted but not selected
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("copied");
    QTest::newRow("Kopiér: the line as it stands") << "List1" << 0 << "Kopiér"
                                                   << " Tid 2,0441 er 2,078056";
    QTest::newRow("Kopiér: its trailing blank too") << "List2" << 1 << "Kopiér"
                                                    << "Tital  -1,25 er  -2 t. 45 m. 0 s. ";
    QTest::newRow("Kopiér resultat: decimal hours") << "List1" << 0 << "Kopiér resultat"
                                                    << "2,078056";
    QTest::newRow("Kopiér resultat: negative decimal hours") << "List1" << 1 << "Kopiér resultat"
                                                             << "-1,5";
    QTest::newRow("Kopiér resultat: a duration") << "List2" << 0 << "Kopiér resultat"
                                                 << "2:04:41";
    // -2 h + 45 min: a quarter past one, before zero.
    QTest::newRow("Kopiér resultat: a negative duration") << "List2" << 1 << "Kopiér resultat"
                                                          << "-1:15:00";
    QTest::newRow("Kopiér alle: one line each") << "List1" << 1 << "Kopiér alle"
                                                << " Tid 2,0441 er 2,078056\n Tid -1,3 er -1,5";
}

void MainWindowTest::copiesFromTheContextMenu() {
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QString, entry);
    QFETCH(QString, copied);
    Convert("Command1", QStringLiteral("2,0441"));
    Convert("Command1", QStringLiteral("-1,3"));
    Convert("Command2", QStringLiteral("2,078056"));
    Convert("Command2", QStringLiteral("-1,25"));
    auto* widget = Control<QListWidget>(list.toLatin1().constData());
    widget->selectionModel()->setCurrentIndex(widget->model()->index(row, 0),
                                              QItemSelectionModel::NoUpdate);
    QVERIFY(widget->selectedItems().isEmpty());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    QStringList entries;
    QAction* chosen = nullptr;
    for (QAction* action : widget->actions()) {
        entries << action->text();
        if (action->text() == entry) chosen = action;
    }
    QCOMPARE(entries, QStringList({"Kopiér", "Kopiér resultat", "Kopiér alle"}));
    QVERIFY(chosen && chosen->isEnabled());
    chosen->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), Local(copied));
    // Copying selected nothing and changed no line.
    QVERIFY(widget->selectedItems().isEmpty());
    QCOMPARE(Lines("List1").size() + Lines("List2").size(), 4);
}

void MainWindowTest::copiesNothingFromAnEmptyList() {
    auto* list = Control<QListWidget>("List1");
    const auto enabled = [list] {
        QList<bool> states;
        for (QAction* action : list->actions()) states << action->isEnabled();
        return states;
    };
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    for (QAction* action : list->actions()) action->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    Convert("Command1", QStringLiteral("1,3"));
    QCOMPARE(enabled(), QList<bool>({false, false, true}));  // no current line yet
    list->setCurrentRow(0);
    QCOMPARE(enabled(), QList<bool>({true, true, true}));
    QTest::mouseClick(Control<QPushButton>("Command4"), Qt::LeftButton);
    QCOMPARE(enabled(), QList<bool>({false, false, false}));
}

void MainWindowTest::keysCopyAndSelectTheCurrentLine() {
    Convert("Command1", QStringLiteral("2,0441"));
    Convert("Command1", QStringLiteral("1,3"));
    auto* list = Control<QListWidget>("List1");
    // The dialog gone, the window has the keyboard again, on the button pressed.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
    QTest::keyClick(Control<QWidget>("Command1"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    // The focus highlights the first line and selects nothing.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->selectedItems().isEmpty());

    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             Local(QStringLiteral(" Tid 2,0441 er 2,078056")));
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Local(QStringLiteral("2,078056")));

    // Space selects the current line; it does not move to the next line that starts with a
    // blank, as every line here does.
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().front(), list->item(0));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Local(QStringLiteral(" Tid 1,3 er 1,5")));
}

void MainWindowTest::fitsEveryLineAndShowsItWhole() {
    Convert("Command2", QStringLiteral("0"));
    Convert("Command2", QStringLiteral("-32768"));
    auto* list = Control<QListWidget>("List2");
    // The longer line, added later, widens every line's box to its own width: it can be
    // scrolled into view whole.
    const int needed = list->fontMetrics().horizontalAdvance(list->item(1)->text());
    QTRY_VERIFY(list->visualItemRect(list->item(1)).width() >= needed);
    QCOMPARE(list->visualItemRect(list->item(0)).width(),
             list->visualItemRect(list->item(1)).width());
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    // A line too long for its box shows whole as its tooltip, over the line.
    const QPoint over = list->visualItemRect(list->item(1)).center();
    QHelpEvent help(QEvent::ToolTip, over, list->viewport()->mapToGlobal(over));
    QCoreApplication::sendEvent(list->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), list->item(1)->text());
    // And the list scrolled nowhere by itself.
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    QCOMPARE(list->horizontalScrollBar()->value(), 0);
}

void MainWindowTest::scrollsALongListLineByLine() {
    // More lines than the box shows: its own layout, not the list view's, places them, and
    // the item view's keys, clicks and scroll bar must go through it.
    auto* list = Control<ListBox>("List1");
    constexpr int kLines = 40;
    for (int row = 0; row < kLines; ++row) {
        list->AppendLine(Local(QStringLiteral(" Tid %1,3 er %1,5").arg(row)));
    }
    const int height =
        list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top();
    QVERIFY(height > 0);
    const int shown = list->viewport()->height() / height;
    QVERIFY2(shown > 1 && 2 * shown < kLines, qPrintable(QString::number(shown)));
    // The scroll bar counts whole lines, and the appends scrolled nowhere.
    QScrollBar* bar = list->verticalScrollBar();
    QCOMPARE(bar->maximum(), kLines - shown);
    QCOMPARE(bar->pageStep(), shown);
    QCOMPARE(bar->value(), 0);

    list->setFocus();
    list->setCurrentRow(0);
    // Down past the lowest line in view scrolls by one line.
    for (int step = 0; step < shown; ++step) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), shown);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(list->visualItemRect(list->item(shown)).top(), (shown - 1) * height);
    // End: the last line, at the bottom of the box.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->currentRow(), kLines - 1);
    QCOMPARE(bar->value(), kLines - shown);
    QCOMPARE(list->visualItemRect(list->item(kLines - 1)).top(), (shown - 1) * height);
    // A click on the top line in view picks the line shown there.
    const int top = bar->value();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(4, height / 2));
    QCOMPARE(list->currentRow(), top);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(top)});
    // Page Up goes a box of lines up, and the box follows.
    QTest::keyClick(list, Qt::Key_PageUp);
    QCOMPARE(list->currentRow(), top - shown);
    QCOMPARE(bar->value(), top - shown);
    // The scroll bar dragged to the end shows the last lines.
    bar->setValue(bar->maximum());
    QCOMPARE(list->indexAt(QPoint(4, (shown - 1) * height + height / 2)).row(), kLines - 1);
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(bar->value(), 0);
}

void MainWindowTest::convertsClockTimes_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("instructions' example") << "2,0441"
                                           << " Tid 2,0441 er 2,078056";
    QTest::newRow("half past one") << "1,3"
                                   << " Tid 1,3 er 1,5";
    QTest::newRow("ten to eleven") << "10,45"
                                   << " Tid 10,45 er 10,75";
    QTest::newRow("negative") << "-2,0441"
                              << " Tid -2,0441 er -2,078056";
    QTest::newRow("zero") << "0"
                          << " Tid 0 er 0";
    QTest::newRow("blanks around") << "  12,303 "
                                   << " Tid 12,303 er 12,50833";
}

void MainWindowTest::convertsClockTimes() {
    QFETCH(QString, entry);
    QFETCH(QString, line);
    Convert("Command1", entry);
    QCOMPARE(Lines("List1"), QStringList{Local(line)});
    QVERIFY(Lines("List2").isEmpty());
}

void MainWindowTest::titlesEachClockDialogWithTheEntryBefore() {
    ModalScript script;
    script.Type(Local(QStringLiteral("2,0441")));
    Press("Command1", script);
    script.Type(Local(QStringLiteral("1,3")));
    Press("Command1", script);
    script.Escape();
    Press("Command1", script);
    QCOMPARE(script.shown.size(), 3);
    QCOMPARE(script.shown[0].title, QStringLiteral("0"));
    QCOMPARE(script.shown[1].title, Local(QStringLiteral("2,0441")));
    QCOMPARE(script.shown[2].title, Local(QStringLiteral("1,3")));
    for (const auto& shown : script.shown) QCOMPARE(shown.text, QStringLiteral("Decimaltal: "));
}

void MainWindowTest::pressesTheFocusedButtonFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void MainWindowTest::pressesTheFocusedButtonFromTheKeyboard() {
    QFETCH(int, key);
    ModalScript script;
    script.Type(Local(QStringLiteral("2,75")));
    auto* button = Control<QPushButton>("Command1");
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key(key));
    QVERIFY2(script.Done(), qPrintable(script.failures.join(QStringLiteral("; "))));
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 2,75 er 3,25"))});
}

void MainWindowTest::convertsDecimalHours_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("back from the example") << "2,078056"
                                           << "Tital  2,078056 er  2 t. 4 m. 41 s. ";
    QTest::newRow("held below, split as typed") << "10,45"
                                                << "Tital  10,45 er  10 t. 27 m. 0 s. ";
    QTest::newRow("seconds carry into the hour") << "2,999986"
                                                 << "Tital  2,999986 er  3 t. 0 m. 0 s. ";
    QTest::newRow("the hours typed, not their float") << "4096,01"
                                                      << "Tital  4096,01 er  4096 t. 0 m. 36 s. ";
    QTest::newRow("tie to even") << "0,00625"
                                 << "Tital  0,00625 er  0 t. 0 m. 22 s. ";
    QTest::newRow("negative") << "-1,25"
                              << "Tital  -1,25 er  -2 t. 45 m. 0 s. ";
    QTest::newRow("lowest hour") << "-32768"
                                 << "Tital  -32768 er  -32768 t. 0 m. 0 s. ";
}

void MainWindowTest::convertsDecimalHours() {
    QFETCH(QString, entry);
    QFETCH(QString, line);
    Convert("Command2", entry);
    QCOMPARE(Lines("List2"), QStringList{Local(line)});
    QVERIFY(Lines("List1").isEmpty());
}

void MainWindowTest::titlesEveryDecimalDialogZero() {
    ModalScript script;
    script.Type(Local(QStringLiteral("2,078056")));
    Press("Command2", script);
    script.Escape();
    Press("Command2", script);
    QCOMPARE(script.shown.size(), 2);
    for (const auto& shown : script.shown) {
        QCOMPARE(shown.title, QStringLiteral("0"));
        QCOMPARE(shown.text, QStringLiteral("Decimaltal: "));
    }
    QCOMPARE(Lines("List2").size(), 1);
}

void MainWindowTest::reportsAnErrorAndGoesOn_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");  // typed as it stands, whatever the separator
    QTest::addColumn<QString>("message");
    const bool comma = separator_ == QLatin1String(",");
    const QString name = comma ? QStringLiteral("komma")
                         : separator_ == QLatin1String(".")
                             ? QStringLiteral("punktum")
                             : QStringLiteral("\u201C%1\u201D").arg(separator_);
    const QString notANumber = QStringLiteral("bruger %1 som decimaltegn").arg(name);
    const QString tooLarge = QStringLiteral("for stort");
    const QString outOfRange = QStringLiteral("fra -32768 til 32767");
    for (const char* button : {"Command1", "Command2"}) {
        const QByteArray prefix = QByteArray(button) + ": ";
        QTest::newRow(prefix + "letters") << button << "abc" << notANumber;
        QTest::newRow(prefix + "OK on an empty field") << button << "" << notANumber;
        QTest::newRow(prefix + "the other separator")
            << button << (comma ? "2.0441" : "2,0441") << notANumber;
        QTest::newRow(prefix + "beyond the float range") << button << "1e39" << tooLarge;
    }
    QTest::newRow("Command2: hours beyond 32767") << "Command2"
                                                  << "32768" << outOfRange;
    QTest::newRow("Command2: hours below -32768")
        << "Command2" << Local(QStringLiteral("-32768,5")) << outOfRange;
}

void MainWindowTest::reportsAnErrorAndGoesOn() {
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(QString, message);
    Convert("Command1", QStringLiteral("1,3"));
    Convert("Command2", QStringLiteral("1,5"));
    const QStringList list1 = Lines("List1");
    const QStringList list2 = Lines("List2");

    ModalScript script;
    script.Type(entry);
    script.Acknowledge();
    Press(button.toLatin1().constData(), script);
    QCOMPARE(script.shown.size(), 2);
    QCOMPARE(script.shown[1].title, QStringLiteral("KALVORIN 2"));
    QVERIFY2(script.shown[1].text.contains(message), qPrintable(script.shown[1].text));

    // Nothing appended, both lists intact, the entry field unchanged, and the window
    // still at work.
    QVERIFY(window_->isVisible());
    QCOMPARE(Lines("List1"), list1);
    QCOMPARE(Lines("List2"), list2);
    script.Type(Local(QStringLiteral("2,75")));
    Press("Command1", script);
    QCOMPARE(script.shown.last().title, Local(QStringLiteral("1,3")));
    QCOMPARE(Lines("List1").size(), 2);
}

void MainWindowTest::cancelIsQuiet_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Cancel button") << "Annuller";
    QTest::newRow("close box") << "close box";
}

void MainWindowTest::cancelIsQuiet() {
    QFETCH(QString, how);
    Convert("Command1", QStringLiteral("2,0441"));

    ModalScript script;  // a report would show up here as a second dialog
    if (how == QLatin1String("Escape")) {
        script.Escape();
    } else if (how == QLatin1String("close box")) {
        script.CloseBox();
    } else {
        script.Click(how);
    }
    Press("Command1", script);
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 2,0441 er 2,078056"))});

    // The entry field is unchanged: the next dialog shows the same title.
    script.Escape();
    Press("Command1", script);
    QCOMPARE(script.shown[1].title, Local(QStringLiteral("2,0441")));
}

void MainWindowTest::takesNoInputWhileTheDialogIsOpen() {
    Convert("Command1", QStringLiteral("1,3"));
    ModalScript script;
    script.While([this] {
        // Clicks on RYD and SLUT, and a key for the window, while the dialog waits.
        QTest::mouseClick(Control<QPushButton>("Command4"), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>("Command3"), Qt::LeftButton);
        QTest::keyClick(Control<QWidget>("Command2"), Qt::Key_Space);
        QCloseEvent close;
        QCoreApplication::sendEvent(window_->windowHandle(), &close);
    });
    script.Type(Local(QStringLiteral("2,75")));
    Press("Command1", script);
    QVERIFY(window_->isVisible());
    QCOMPARE(Lines("List1"), QStringList({Local(" Tid 1,3 er 1,5"), Local(" Tid 2,75 er 3,25")}));
    // The Space went to the dialog's field, not to Decimaltal.
    QVERIFY(Lines("List2").isEmpty());
}

void MainWindowTest::clicksOnTheWindowChangeNothingWhileTheDialogIsOpen() {
    Convert("Command1", QStringLiteral("1,3"));
    auto* list = Control<QListWidget>("List1");
    ModalScript script;
    script.While([this, list] {
        // As the window system delivers them: to the window, which picks the control under
        // the pointer and would give it the focus before the control itself sees the click.
        for (const char* name : {"Command3", "Command4"}) {
            auto* button = Control<QWidget>(name);
            QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                              button->mapTo(window_.get(), button->rect().center()));
        }
        const QRect line = list->visualItemRect(list->item(0));
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                          list->viewport()->mapTo(window_.get(), line.center()));
    });
    script.Escape();
    Press("Command1", script);
    QVERIFY(window_->isVisible());
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 1,3 er 1,5"))});
    QVERIFY(list->selectedItems().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
    // No control became a native window of its own, which the window system would hand
    // the clicks to directly.
    for (auto* control : window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(!control->testAttribute(Qt::WA_NativeWindow), qPrintable(control->objectName()));
    }
}

void MainWindowTest::typedAheadKeysReachTheDialog_data() {
    // The keys as typed, from the one that presses the focused button: a blank is Space,
    // \n is Enter and \x1b is Escape.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("list1");
    QTest::addColumn<QStringList>("list2");
    QTest::newRow("Tidspunkt by Space, then Enter")
        << "Command1"
        << " 2,0441\n"
        << QStringList{" Tid 2,0441 er 2,078056"} << QStringList();
    QTest::newRow("Decimaltal by Enter, then Enter")
        << "Command2"
        << "\n2,078056\n"
        << QStringList() << QStringList{"Tital  2,078056 er  2 t. 4 m. 41 s. "};
    QTest::newRow("Escape cancels, and the next press gets the keys after it")
        << "Command1"
        << " 12\x1b 1,3\n"
        << QStringList{" Tid 1,3 er 1,5"} << QStringList();
    QTest::newRow("a wrong entry's report closed by Enter, then the next press")
        << "Command1"
        << " x\n\n 1,3\n"
        << QStringList{" Tid 1,3 er 1,5"} << QStringList();
    QTest::newRow("a wrong entry's report closed by Escape, then the next press")
        << "Command2"
        << "\nabc\n\x1b\n1,5\n"
        << QStringList() << QStringList{"Tital  1,5 er  1 t. 30 m. 0 s. "};
    QTest::newRow("two presses, each line in its turn")
        << "Command2"
        << " 1,5\n\n10,45\n"
        << QStringList()
        << QStringList{"Tital  1,5 er  1 t. 30 m. 0 s. ", "Tital  10,45 er  10 t. 27 m. 0 s. "};
}

void MainWindowTest::typedAheadKeysReachTheDialog() {
    QFETCH(QString, button);
    QFETCH(QString, keys);
    QFETCH(QStringList, list1);
    QFETCH(QStringList, list2);
    // Every key is queued for the window, as the window system delivers keys typed fast,
    // before the first of them has pressed the button and so before any dialog exists.
    Control<QWidget>(button.toLatin1().constData())->setFocus();
    for (const QChar typed : Local(keys)) {
        const auto [key, text] = KeyFor(typed);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QCoreApplication::postEvent(window_->windowHandle(),
                                        new QKeyEvent(type, key, Qt::NoModifier, text));
        }
    }
    // A dialog that did not get its keys would wait for ever: close it, and fail.
    Watchdog watchdog;
    const auto localLines = [this](QStringList lines) {
        for (QString& line : lines) line = Local(line);
        return lines;
    };
    QTRY_COMPARE(QStringList(Lines("List1") + Lines("List2")),
                 QStringList(localLines(list1) + localLines(list2)));
    QVERIFY2(watchdog.closed.isEmpty(), qPrintable(watchdog.closed.join(QStringLiteral("; "))));
    QCOMPARE(Lines("List1"), localLines(list1));
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>(button.toLatin1().constData()));
}

void MainWindowTest::keysGivenToTheClosingDialogGoToTheNextPress_data() {
    // The keys typed after the Space that opens the first dialog, as fast as a program
    // types: all of them in one millisecond, the Space with them.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("lines");
    // The Space of the next press comes in the millisecond the first one came up, as a
    // repeat of it does, but after other keys, as no repeat does.
    QTest::newRow("two presses") << "1,3\n 2,5\n"
                                 << QStringList{" Tid 1,3 er 1,5", " Tid 2,5 er 2,833333"};
    // The second Enter comes up against the first, which the report has not seen.
    QTest::newRow("a wrong entry's report closed by Enter, then the next press")
        << "x\n\n 1\n"
        << QStringList{" Tid 1 er 1"};
}

void MainWindowTest::keysGivenToTheClosingDialogGoToTheNextPress() {
    QFETCH(QString, keys);
    QFETCH(QStringList, lines);
    // As the window system gives out a burst typed faster than the program takes it: the
    // keys after the Enter that closes the first dialog still go to that dialog's window,
    // which is hidden by the time they are handed on, the Space of the next press among
    // them.
    Control<QWidget>("Command1")->setFocus();
    Watchdog watchdog;
    bool typed = false;
    constexpr ulong kAt = 100000;  // milliseconds since the window system started
    QTimer burst;
    burst.setInterval(5);
    QObject::connect(&burst, &QTimer::timeout, [&] {
        QDialog* dialog = OpenDialog();
        if (typed || dialog == nullptr) return;
        typed = true;
        QWindow* first = dialog->windowHandle();
        SendKey(first, QEvent::KeyRelease, QLatin1Char(' '), kAt);
        for (const QChar character : Local(keys)) {
            SendKey(first, QEvent::KeyPress, character, kAt);
            SendKey(first, QEvent::KeyRelease, character, kAt);
        }
    });
    burst.start();
    SendKey(window_->windowHandle(), QEvent::KeyPress, QLatin1Char(' '), kAt);
    for (QString& line : lines) line = Local(line);
    QTRY_COMPARE(Lines("List1"), lines);
    QVERIFY2(watchdog.closed.isEmpty(), qPrintable(watchdog.closed.join(QStringLiteral("; "))));
    QTRY_COMPARE(QApplication::focusWidget(), Control<QWidget>("Command1"));
}

void MainWindowTest::keepsTheDialogWithItsWindow() {
    QWindow* owner = nullptr;
    bool minimisedTogether = false;
    bool restoredTogether = false;
    ModalScript script;
    script.While([&] {
        QDialog* dialog = OpenDialog();
        owner = dialog->windowHandle()->transientParent();
        // Minimised alone, as a window manager lets a user: the window goes with it, and
        // the dialog comes back with the window.
        dialog->showMinimized();
        minimisedTogether = window_->isMinimized();
        window_->showNormal();
        restoredTogether = dialog->isVisible() && !dialog->isMinimized();
    });
    script.Type(Local(QStringLiteral("1,3")));
    Press("Command1", script);
    // Owned by the window: on Windows, its owner window; on X11, transient for the window
    // itself.
    QCOMPARE(owner, window_->windowHandle());
    QVERIFY(minimisedTogether);
    QVERIFY(restoredTogether);
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 1,3 er 1,5"))});
}

void MainWindowTest::laysOutLeftToRightUnderEverySetting() {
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

void MainWindowTest::clearsOnlyItsOwnList() {
    // On empty lists a clear does nothing at all.
    QTest::mouseClick(Control<QPushButton>("Command4"), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>("Command5"), Qt::LeftButton);

    Convert("Command1", QStringLiteral("1,3"));
    Convert("Command2", QStringLiteral("1,5"));
    QTest::mouseClick(Control<QPushButton>("Command4"), Qt::LeftButton);
    QVERIFY(Lines("List1").isEmpty());
    QCOMPARE(Lines("List2"), QStringList{Local(QStringLiteral("Tital  1,5 er  1 t. 30 m. 0 s. "))});

    Convert("Command1", QStringLiteral("1,3"));
    QTest::mouseClick(Control<QPushButton>("Command5"), Qt::LeftButton);
    QVERIFY(Lines("List2").isEmpty());
    QCOMPARE(Lines("List1"), QStringList{Local(QStringLiteral(" Tid 1,3 er 1,5"))});
}

void MainWindowTest::quitsWithoutAQuestion() {
    QVERIFY(QApplication::quitOnLastWindowClosed());
    Convert("Command1", QStringLiteral("1,3"));
    ModalScript script;  // any question would show up here
    QTest::mouseClick(Control<QPushButton>("Command3"), Qt::LeftButton);
    QVERIFY(!window_->isVisible());
    QVERIFY(script.shown.isEmpty());

    // The close box, likewise.
    window_->show();
    QVERIFY(window_->close());
    QVERIFY(!window_->isVisible());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
