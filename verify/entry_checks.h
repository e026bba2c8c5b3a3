#pragma once

#include <cstdint>
#include <string>

namespace kalvorin::verify {

// Writes a finite float with FormatSingle, reads the text back and writes it again; says
// what did not hold, empty when all did. The text must read back as a finite float written
// the same, with one exception: seven digits cannot always tell the floats on either side
// of a power of ten apart, so a float written "1E+28" reads back as the float below,
// written "9,999999E+27". That text must then read back as itself.
std::string CheckWrittenReadsBack(float value, char separator);

// Runs one 32-bit float, given by its bit pattern, through number text and both
// conversions, and says what did not hold; empty when everything did:
// - a finite value is written as a text that reads back as CheckWrittenReadsBack says,
//   and its shortest exact text reads back as the very same float;
// - "nan" and "inf" texts are refused: no text reads as one;
// - clock time to decimal hours gives a finite result and raises nothing;
// - decimal hours to clock time gives minutes and seconds from 0 to 59 when the hours fit
//   -32768 to 32767, and an overflow otherwise.
// Numbers are written with a comma for odd patterns and a point for even ones.
std::string CheckEntry(std::uint32_t bits);

}  // namespace kalvorin::verify
