#include "main_window.h"

#include <QAccessibleWidget>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>

#include "command_button.h"
#include "copied_result.h"
#include "decimal_to_clock.h"
#include "error_report.h"
#include "input_dialog.h"
#include "kalvorin2-16.xpm"
#include "kalvorin2-32.xpm"
#include "list_box.h"

namespace {

// Places are kept in twips, 1/1440 inch: 15 make one logical pixel, which Qt scales
// to the screen.
QRect FromTwips(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

const char kInstructions[] =
    "'Intast Tidspunkt i decimaltalform: 2 t. 4 m. 41 s. som 2,0441 Indtast Decimaltal "
    "direkte. Hvorvidt du skal bruge komma eller punktum som decimaltalseparator finder du "
    "i Kontrolpanel/International/Instillinger. '";

// Every control says what it is to a screen reader; the buttons' names are their captions,
// but for the two RYD, which say which list they clear.
QPushButton* MakeButton(const char* name, const char* caption, const char* description, QRect place,
                        QWidget* parent, const char* spoken = nullptr) {
    auto* button = new CommandButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(spoken ? QString::fromUtf8(spoken) : button->text());
    button->setAccessibleDescription(QString::fromUtf8(description));
    button->setGeometry(place);
    return button;
}

ListBox* MakeList(const char* name, const char* accessibleName, const char* description,
                  ListBox::ResultOf resultOf, QRect place, QWidget* parent) {
    auto* list = new ListBox(parent, resultOf);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(QString::fromUtf8(accessibleName));
    list->setAccessibleDescription(QString::fromUtf8(description));
    list->setGeometry(place);
    return list;
}

// The window as a screen reader's frame. The desktop's accessibility bridge on Linux
// reports a Border as a frame, the role of an application's main window there; Window is
// its own role on the other systems.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    constexpr QAccessible::Role kFrame = QAccessible::Window;
#else
    constexpr QAccessible::Role kFrame = QAccessible::Border;
#endif
    if (className != QLatin1String("Form1") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), kFrame);
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    QAccessible::installFactory(&WindowAccessible);
    setWindowTitle(QStringLiteral("KALVORIN 2"));
    // From XPM source compiled in: read without a search for image plugins, which would
    // be the one thing the window adds to its first frame.
    QIcon icon;
    icon.addPixmap(QPixmap(kalvorin2_16_xpm));
    icon.addPixmap(QPixmap(kalvorin2_32_xpm));
    setWindowIcon(icon);
    resize(FromTwips(0, 0, 7680, 5235).size());

    Label1 = new QLabel(QString::fromLatin1(kInstructions), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(FromTwips(1200, 120, 5775, 855));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Created in tab order, which is also the order Tab visits them.
    Command1 = MakeButton("Command1", "Tidspunkt", "Omregn et tidspunkt til decimaltal",
                          FromTwips(1320, 1080, 1215, 375), this);
    List1 = MakeList("List1", "Tidspunkter i decimaltal", "Tidspunkter omregnet til decimaltimer",
                     &DecimalHoursResult, FromTwips(1320, 1800, 2415, 1035), this);
    List2 = MakeList("List2", "Decimaltal som tidspunkter",
                     "Decimaltimer omregnet til timer, minutter og sekunder", &DurationResult,
                     FromTwips(4320, 1800, 2535, 1035), this);
    Command2 =
        MakeButton("Command2", "Decimaltal", "Omregn et decimaltal til timer, minutter og sekunder",
                   FromTwips(5400, 1080, 1455, 375), this);
    Command3 =
        MakeButton("Command3", "SLUT", "Afslut programmet", FromTwips(3720, 4200, 735, 495), this);
    Command4 = MakeButton("Command4", "RYD", "Ryd listen med tidspunkter i decimaltal",
                          FromTwips(1320, 3240, 975, 495), this, "RYD tidspunkter i decimaltal");
    Command5 = MakeButton("Command5", "RYD", "Ryd listen med decimaltal som tidspunkter",
                          FromTwips(5880, 3240, 975, 495), this, "RYD decimaltal som tidspunkter");
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
}

char Form1::DecimalSeparator() const {
    // Asked at every use, so a change of the regional settings applies at once. A
    // separator other than a comma is read and written as a point.
    return QLocale::system().decimalPoint() == QStringLiteral(",") ? ',' : '.';
}

std::optional<std::string> Form1::InputBox(const std::string& prompt, const std::string& title) {
    const std::optional<QString> text =
        ::InputBox(this, QString::fromStdString(prompt), QString::fromStdString(title));
    if (!text) return std::nullopt;
    return text->toStdString();
}

void Form1::AddItem(kalvorin::ResultList list, const std::string& line) {
    (list == kalvorin::ResultList::List1 ? List1 : List2)->AppendLine(QString::fromStdString(line));
}

void Form1::Command1_Click() {
    RunHandler(this, DecimalSeparator(), [this] { kalvorin::ClockToDecimal(*this, clockFields_); });
}

void Form1::Command2_Click() {
    RunHandler(this, DecimalSeparator(), [this] { kalvorin::DecimalToClock(*this); });
}

void Form1::Command3_Click() {
    // The last window closing ends the program; nothing is asked or kept.
    close();
}

void Form1::Command4_Click() { List1->clear(); }

void Form1::Command5_Click() { List2->clear(); }
