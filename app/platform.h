// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <string>

// What differs between the systems the program runs on, with one file for each system,
// chosen by the build: the rest of the program never asks which system it is on.

// The decimal separator of the user's regional settings, as the system gives it now, in
// UTF-8.
std::string RegionalDecimalSeparator();
