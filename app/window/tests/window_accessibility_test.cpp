// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <tuple>

#include "window_fixture.h"

using namespace kalvorin;
using kalvorin::testing::WindowFixture;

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

// What a screen reader is told of the window: every control's role, name and description,
// a new line and an emptied list spoken without moving the focus, and the one object that
// has the focus.
class WindowAccessibilityTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { ReadSettings(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void announcesEveryControl_data();
    void announcesEveryControl();
    void announcesAnAppendedLine();
    void announcesAnEmptiedList_data();
    void announcesAnEmptiedList();
    void tellsTheCurrentLineAndOneFocus();
    void givesItsNumberOfLinesAfresh();
    void isAFrameToAScreenReader();
    void labelsTheDialogsField();
};

void WindowAccessibilityTest::announcesEveryControl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("description");  // empty: only that there is one
    const int button = QAccessible::Button;
    const int list = QAccessible::List;
    // clang-format off
    QTest::newRow("Command1") << "Command1" << button << "Tidspunkt"                      << "";
    QTest::newRow("Command2") << "Command2" << button << "Decimaltal"                     << "";
    QTest::newRow("List1")    << "List1"    << list   << "Tidspunkter i decimaltal"
                              << "Tidspunkter omregnet til decimaltimer";
    QTest::newRow("List2")    << "List2"    << list   << "Decimaltal som tidspunkter"
                              << "Decimaltimer omregnet til timer, minutter og sekunder";
    QTest::newRow("Command4") << "Command4" << button << "RYD tidspunkter i decimaltal"   << "";
    QTest::newRow("Command5") << "Command5" << button << "RYD decimaltal som tidspunkter" << "";
    QTest::newRow("Command3") << "Command3" << button << "SLUT"                           << "";
    // clang-format on
}

void WindowAccessibilityTest::announcesEveryControl() {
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

void WindowAccessibilityTest::announcesAnAppendedLine() {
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

void WindowAccessibilityTest::announcesAnEmptiedList_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("list");
    // clang-format off
    QTest::newRow("RYD under List1") << "Command4" << "List1";
    QTest::newRow("RYD under List2") << "Command5" << "List2";
    // clang-format on
}

void WindowAccessibilityTest::announcesAnEmptiedList() {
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

void WindowAccessibilityTest::tellsTheCurrentLineAndOneFocus() {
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

// A screen reader that remembers the lines it counted in a list reads their number from
// the list's attributes, as it is now: after a line is appended, and after RYD.
void WindowAccessibilityTest::givesItsNumberOfLinesAfresh() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ScreenReader reader;
    QVERIFY(reader.Listening());
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(Control<QWidget>("List1"));
    QAccessibleAttributesInterface* attributes = list->attributesInterface();
    QVERIFY(attributes);
    QCOMPARE(attributes->attributeKeys(), QList{QAccessible::Attribute::Custom});
    const auto setSize = [attributes] {
        return attributes->attributeValue(QAccessible::Attribute::Custom)
            .value<QHash<QString, QString>>()
            .value(QStringLiteral("setsize"));
    };
    QCOMPARE(setSize(), QStringLiteral("0"));
    Convert("Command1", QStringLiteral("2,0441"));
    QCOMPARE(setSize(), QStringLiteral("1"));
    Convert("Command1", QStringLiteral("1,3"));
    QCOMPARE(setSize(), QStringLiteral("2"));
    auto* clear = Control<QPushButton>("Command4");
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Space);
    QCOMPARE(setSize(), QStringLiteral("0"));
    QVERIFY(!attributes->attributeValue(QAccessible::Attribute::Level).isValid());
#else
    QSKIP("Qt 6.4 passes no attributes of an object on to a screen reader");
#endif
}

void WindowAccessibilityTest::isAFrameToAScreenReader() {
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

void WindowAccessibilityTest::labelsTheDialogsField() {
    ModalScript script;
    script.Escape();
    Press("Command1", script);
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(script.shown[0].fieldName.trimmed(), QStringLiteral("Decimaltal:"));
}

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
