// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

#include "main_window.h"
#include "modal_script.h"

namespace kalvorin::testing {

// The real window for a test, opened afresh for each test function, under the run's
// settings as CTest hands them in: the regional decimal separator, the screen's scale and
// the desktop's font. Expectations are written with a comma and turned into the
// separator of the run. A suite derives from it and calls ReadSettings, OpenWindow and
// CloseWindow from its initTestCase, init and cleanup.
class WindowFixture : public QObject {
  protected:
    // Fails the run where the settings are missing, or where the window takes another
    // separator than the run names.
    void ReadSettings();
    void OpenWindow();
    void CloseWindow() { window_.reset(); }

    QString Local(QString text) const { return text.replace(QLatin1Char(','), separator_); }
    template <typename T>
    T* Control(const char* name) const {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    QStringList Lines(const char* list) const;
    // Presses a button with the mouse and lets the script answer what it opens.
    void Press(const char* button, ModalScript& script);
    void Convert(const char* button, const QString& entry);

    QString separator_;  // as the settings give it, possibly several characters
    qreal scale_ = 1.0;
    double grow_ = 1.0;  // the run's font size against the reference of 9 points
    // Whether the run's font is the one the layout was drawn for, Tahoma 8.
    bool drawnFont_ = false;
    std::unique_ptr<Form1> window_;
};

}  // namespace kalvorin::testing
