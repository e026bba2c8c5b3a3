// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvorin::verify {

// Writes a finite float with FormatSingle, reads the text back and writes it again; says
// what did not hold, empty when all did. The text must read back as a finite float written
// the same, with one exception: seven digits cannot always tell the floats on either side
// of a power of ten apart, so a float written "1E+28" reads back as the float below,
// written "9,999999E+27". That text must then read back as itself.
std::string CheckWrittenReadsBack(float value, std::string_view separator);

// Runs one 32-bit float, given by its bit pattern, through number text and both
// conversions, and says what did not hold; empty when everything did:
// - a finite value is written as a text that reads back as CheckWrittenReadsBack says,
//   and its shortest exact text reads back as the very same float;
// - "nan" and "inf" texts are refused: no text reads as one;
// - clock time to decimal hours gives a finite result and raises nothing, the text of its
//   exact value reads as a number, and it writes the entry in its line as a text that reads
//   back as the very same float;
// - decimal hours to clock time gives minutes and seconds from 0 to 59 when the hours fit
//   -32768 to 32767, and writes the entry in its line as a text that reads back as the very
//   same float; and an overflow otherwise.
// Numbers are written with a comma, a point or an Arabic decimal separator (U+066B), in
// turn by the pattern's remainder after division by three.
std::string CheckEntry(std::uint32_t bits);

}  // namespace kalvorin::verify
