// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "clock_to_decimal.h"
#include "conversion_window.h"

class QLabel;
class QPushButton;

namespace kalvorin {

class ListBox;

// The program's one window: the instruction text, a conversion button with its result
// list and clear button for each direction, and the quit button, all in fixed places.
class Form1 : public QWidget, public ConversionWindow {
    Q_OBJECT

  public:
    explicit Form1(QWidget* parent = nullptr);

    std::string DecimalSeparator() const override;
    std::optional<std::string> InputBox(const std::string& prompt,
                                        const std::string& title) override;
    void AddItem(ResultList list, const std::string& line, const LineResult& result) override;

    void setVisible(bool visible) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The controls, once: when the window is first shown or exposed.
    void MakeControls();
    // In their places in twips, grown with the font, and a little more where a measure of
    // the texts finds one cut.
    void PlaceControls(bool measureTexts);

    // Runs a conversion with the separator the regional settings give as the press starts.
    void RunConversion(const std::function<void()>& conversion);

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;  // "Tidspunkt"
    ListBox* List1 = nullptr;
    ListBox* List2 = nullptr;
    QPushButton* Command2 = nullptr;  // "Decimaltal"
    QPushButton* Command3 = nullptr;  // "SLUT"
    QPushButton* Command4 = nullptr;  // "RYD" under List1
    QPushButton* Command5 = nullptr;  // "RYD" under List2

    ClockFields clockFields_;
    // The separator of the press under way, empty between presses: a change of the
    // settings while its dialog is up applies from the next press, so that a line reads
    // and writes its numbers alike.
    std::string pressSeparator_;
    bool textsMeasured_ = false;
};

}  // namespace kalvorin
