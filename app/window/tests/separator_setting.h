// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <QString>

#include <memory>

// Changes the decimal separator of the regional settings while the program runs, as a user
// does in the system's settings, and puts back the one there was when it goes. One file
// for each system.
class SeparatorSetting {
  public:
    SeparatorSetting();
    ~SeparatorSetting();
    SeparatorSetting(const SeparatorSetting&) = delete;
    SeparatorSetting& operator=(const SeparatorSetting&) = delete;

    // Returns whether the system took it.
    bool Set(const QString& separator);

  private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};
