// The decimal digits of 0 to 99, two characters each, for writing integers
// two digits at a time.
#pragma once

extern const char DigitPairs[100][2];
