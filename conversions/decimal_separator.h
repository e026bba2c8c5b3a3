// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <string>
#include <string_view>

namespace kalvorin {

// The decimal separator to read and write numbers with, from the one the regional
// settings give (UTF-8, possibly several characters). It is taken as it stands, unless it
// could not be told apart from the number itself: empty, or holding a digit, a sign, an e
// or E, or white space. Then numbers are written with a point.
std::string UsableSeparator(std::string_view regional);

}  // namespace kalvorin
