// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include "main_window.h"

#include <QAccessibleWidget>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <iterator>

#include "command_button.h"
#include "copied_result.h"
#include "decimal_separator.h"
#include "decimal_to_clock.h"
#include "error_report.h"
#include "focus_cue.h"
#include "input_dialog.h"
#include "kalvorin2-16.xpm"
#include "kalvorin2-32.xpm"
#include "list_box.h"
#include "platform.h"
#include "twips.h"
#include "window_system.h"

namespace kalvorin {

namespace {

const char kInstructions[] =
    "'Intast Tidspunkt i decimaltalform: 2 t. 4 m. 41 s. som 2,0441 Indtast Decimaltal "
    "direkte. Hvorvidt du skal bruge komma eller punktum som decimaltalseparator finder du "
    "i Kontrolpanel/International/Instillinger. '";

// Every control says what it is to a screen reader; the buttons' names are their captions,
// but for the two RYD, which say which list they clear.
QPushButton* MakeButton(const char* name, const char* caption, const char* description,
                        QWidget* parent, const char* spoken = nullptr) {
    auto* button = new CommandButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(spoken ? QString::fromUtf8(spoken) : button->text());
    button->setAccessibleDescription(QString::fromUtf8(description));
    return button;
}

ListBox* MakeList(const char* name, const char* accessibleName, const char* description,
                  QWidget* parent) {
    auto* list = new ListBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(QString::fromUtf8(accessibleName));
    list->setAccessibleDescription(QString::fromUtf8(description));
    return list;
}

// The window as a screen reader knows an application's main window on this system.
QAccessibleInterface* WindowAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("kalvorin::Form1") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), MainWindowRole());
}

// The window's size in twips.
constexpr int kWidth = 7680;
constexpr int kHeight = 5235;

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
    QAccessible::installFactory(&WindowAccessible);
    // The program's texts are Danish: left to right under every setting, and with -reverse,
    // which would right-align the lines and move their trailing ". " to the front.
    setLayoutDirection(Qt::LeftToRight);
    setWindowTitle(QStringLiteral("KALVORIN 2"));
    new FocusCue(this);
    // From XPM source compiled in: read without a search for image plugins, which would
    // be the one thing the window adds to its first frame.
    QIcon icon;
    icon.addPixmap(QPixmap(kalvorin2_16_xpm));
    icon.addPixmap(QPixmap(kalvorin2_32_xpm));
    setWindowIcon(icon);
    // Shown at the size the font's size alone gives; the controls are made once the window
    // has been handed to the X server or the window manager (setVisible).
    resize(Twips::ForFont(*this).Size(kWidth, kHeight));
}

void Form1::setVisible(bool visible) {
    QWidget::setVisible(visible);
    // Every control that Qt makes sets up the desktop's accessibility bridge, which asks
    // the session bus and the X server about a screen reader and waits for their answers;
    // made after the window is mapped, they do so while the window manager frames it, as
    // an empty window does, and still ahead of the first frame.
    if (visible) MakeControls();
}

void Form1::MakeControls() {
    if (Label1) return;
    Label1 = new QLabel(QString::fromLatin1(kInstructions), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Created in tab order, which is also the order Tab visits them.
    Command1 = MakeButton("Command1", "Tidspunkt", "Omregn et tidspunkt til decimaltal", this);
    List1 = MakeList("List1", "Tidspunkter i decimaltal", "Tidspunkter omregnet til decimaltimer",
                     this);
    List2 = MakeList("List2", "Decimaltal som tidspunkter",
                     "Decimaltimer omregnet til timer, minutter og sekunder", this);
    Command2 = MakeButton("Command2", "Decimaltal",
                          "Omregn et decimaltal til timer, minutter og sekunder", this);
    Command3 = MakeButton("Command3", "SLUT", "Afslut programmet", this);
    Command4 = MakeButton("Command4", "RYD", "Ryd listen med tidspunkter i decimaltal", this,
                          "RYD tidspunkter i decimaltal");
    Command5 = MakeButton("Command5", "RYD", "Ryd listen med decimaltal som tidspunkter", this,
                          "RYD decimaltal som tidspunkter");
    // The texts are measured once the window is exposed (eventFilter).
    PlaceControls(false);
    // Children made after their window is shown are shown one by one.
    if (isVisible()) {
        for (auto* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->show();
    }
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
}

namespace {

// A control's place in twips.
struct Place {
    QWidget* control;
    int left;
    int top;
    int width;
    int height;
};

// A list box of the font the layout was drawn for has a border of two pixels each side
// at 96 dots per inch, and its lines the rest of its width.
constexpr double kDrawnListBorders = 4.0;

// Whether a control shows its text whole in this place: the instruction text wrapped
// inside its box, a caption inside its button's margins, and in a list the lines a list
// box of the layout's font had room for, in this font, which writes `wider` than that one.
bool ShowsWhole(const Place& place, const Twips& twips, double wider) {
    const QRect box = twips.Rect(place.left, place.top, place.width, place.height);
    if (auto* list = qobject_cast<QListWidget*>(place.control)) {
        // The line's text as the list's delegate places it, inside the frame.
        const int margin =
            list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int room = box.width() - 2 * list->frameWidth() - 2 * margin;
        const double drawnRoom = place.width / 15.0 - kDrawnListBorders;
        return room >= wider * drawnRoom * list->logicalDpiX() / 96.0;
    }
    if (auto* label = qobject_cast<QLabel*>(place.control)) {
        return label->heightForWidth(box.width()) <= box.height();
    }
    if (auto* button = qobject_cast<QPushButton*>(place.control)) {
        const QFontMetrics metrics = button->fontMetrics();
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return metrics.horizontalAdvance(button->text()) + margin <= box.width() &&
               metrics.height() + margin <= box.height();
    }
    return true;
}

}  // namespace

void Form1::PlaceControls(bool measureTexts) {
    const Place places[] = {
        {Label1, 1200, 120, 5775, 855},    {Command1, 1320, 1080, 1215, 375},
        {Command2, 5400, 1080, 1455, 375}, {List1, 1320, 1800, 2415, 1035},
        {List2, 4320, 1800, 2535, 1035},   {Command4, 1320, 3240, 975, 495},
        {Command5, 5880, 3240, 975, 495},  {Command3, 3720, 4200, 735, 495},
    };
    // A font does not grow every text in exact proportion to its size: where a larger one
    // would cut a text, the whole window grows a little more, all in proportion still.
    const double wider = measureTexts ? Twips::WiderThanDrawn(*this) : 1.0;
    Twips twips = measureTexts ? Twips::ForTexts(*this, wider) : Twips::ForFont(*this);
    for (int tries = 0; measureTexts && tries < 100; ++tries) {
        const bool whole = std::all_of(
            std::begin(places), std::end(places),
            [&twips, wider](const Place& place) { return ShowsWhole(place, twips, wider); });
        if (whole) break;
        twips = twips.Larger();
    }
    resize(twips.Size(kWidth, kHeight));
    for (const Place& place : places) {
        place.control->setGeometry(twips.Rect(place.left, place.top, place.width, place.height));
    }
}

void Form1::showEvent(QShowEvent* event) {
    // The texts are measured when the window is first exposed, ahead of its first frame:
    // the first measure loads the fonts, which the window would otherwise wait for before
    // it is mapped, and under a window manager the window is exposed only once it is
    // framed.
    if (!textsMeasured_ && windowHandle()) windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle() &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        textsMeasured_ = true;
        // Exposed at once by some platforms, before setVisible has made the controls.
        MakeControls();
        PlaceControls(true);
    }
    return QWidget::eventFilter(watched, event);
}

std::string Form1::DecimalSeparator() const {
    if (!pressSeparator_.empty()) return pressSeparator_;
    return UsableSeparator(RegionalDecimalSeparator());
}

void Form1::RunConversion(const std::function<void()>& conversion) {
    // Asked again at every press, so that a change of the regional settings applies from
    // the next one.
    pressSeparator_ = UsableSeparator(RegionalDecimalSeparator());
    RunHandler(this, pressSeparator_, conversion);
    pressSeparator_.clear();
}

std::optional<std::string> Form1::InputBox(const std::string& prompt, const std::string& title) {
    const std::optional<QString> text =
        kalvorin::InputBox(this, QString::fromStdString(prompt), QString::fromStdString(title));
    if (!text) return std::nullopt;
    return text->toStdString();
}

void Form1::AddItem(ResultList list, const std::string& line, const LineResult& result) {
    (list == ResultList::List1 ? List1 : List2)
        ->AppendLine(QString::fromStdString(line), CopiedResult(result));
}

void Form1::Command1_Click() {
    RunConversion([this] { ClockToDecimal(*this, clockFields_); });
}

void Form1::Command2_Click() {
    RunConversion([this] { DecimalToClock(*this); });
}

void Form1::Command3_Click() {
    // The last window closing ends the program; nothing is asked or kept.
    close();
}

// The lines' memory is freed as the list is cleared, and returned to the system at once:
// the allocations of the presses since would otherwise keep it with the program.
void Form1::Command4_Click() {
    List1->clear();
    ReturnFreedMemory();
}

void Form1::Command5_Click() {
    List2->clear();
    ReturnFreedMemory();
}

}  // namespace kalvorin
