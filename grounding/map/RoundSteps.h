// Round steps for scales people read: 1, 2, 2.5 or 5 times a power of ten.
#pragma once

// The smallest round step that divides `range` into at most `most` parts.
//   (100, 8) -> 20;  (10231, 5) -> 2500;  (0.3, 4) -> 0.1
double RoundStep(double range, int most);
