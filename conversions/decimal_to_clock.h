#pragma once

#include "conversion_window.h"

namespace kalvorin {

// Asks for a number of hours and appends it to List2 as whole hours, minutes and rounded
// seconds: "Tital  2,078056 er  2 t. 4 m. 41 s. ". A cancelled dialog changes nothing.
void DecimalToClock(ConversionWindow& window);

}  // namespace kalvorin
