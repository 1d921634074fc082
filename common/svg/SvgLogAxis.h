// Logarithmic plot axes from a whole decade to a whole decade or a whole
// multiple of one: how far one runs for the values it must show, which
// decades carry labels, and where a value lands along it.
#pragma once

// Values > 0 and finite; only these have a place on a logarithmic axis.
//   Plottable(120) -> true;  Plottable(-3) -> false;  Plottable(NaN) -> false
bool Plottable(double value);

// The smallest and largest plottable values seen; the others are left out.
struct PositiveRange {
  double smallest = 0;  // both 0 while nothing plottable was seen
  double largest = 0;
  void Include(double value);
};

struct LogAxis {
  int lowDecade;     // the axis runs from 10^lowDecade
  int highDecade;    // to endMultiple x 10^highDecade, beyond 10^lowDecade
  int labelStep;     // decade k carries a label when k is a multiple of it
  bool minorTicks;   // whether ticks at 2..9 times each decade fit
  bool minorLabels;  // whether 2 and 5 times each decade carry labels too
  bool powerLabels;  // labels 10^k, where plain 0.01 .. 10000 would not do
  int endMultiple = 1;    // 1 .. 9
  bool endLabel = false;  // whether an end between decades carries a label
};

// The whole-decade axis over `lengthPixels` that holds the range with a
// little room at both ends; labels at least 40 pixels apart, minor ticks when
// a decade is 50 pixels or more, labels at 2 and 5 when it is 150 or more
// (an axis of a decade or two says little with decade labels alone). An
// empty range gives 1 to 10.
//   30 .. 300 over 400 px   -> 10 .. 1000, labels every decade, minor ticks
//   100 .. 100 over 400 px  -> 10 .. 1000, labels at 10, 20, 50, 100, ...
//   1e-3 .. 1e6 over 200 px -> 10^-4 .. 10^7, labels 10^k every 3rd decade
LogAxis LogAxisCovering(const PositiveRange& range, double lengthPixels);

// The axis from the whole decade below the range, with room as above, to
// the first whole multiple of a decade (1, 2, .. 9 times 10^k) at or beyond
// both `end` and, with the same room, the range's largest value; ticks and
// labels as above within, and a label at the end where it lies 20 pixels or
// more beyond the last decade and plain labels are used. An `end` that is
// not plottable gives LogAxisCovering's axis.
//   0.5 .. 8 to end 61 over 345 px -> 0.1 .. 70, labels 0.1, 1, 10 and 70
//   0.5 .. 75 to end 61 over 345 px -> 0.1 .. 80, 75 with room
//   0.5 .. 8 to end 100 over 345 px -> 0.1 .. 100, labels at the decades
LogAxis LogAxisEndingNear(const PositiveRange& range, double end, double lengthPixels);

// How many decades the axis spans: 2 for 10 .. 1000, 1.5 or so for 1 .. 30.
double AxisDecades(const LogAxis& axis);

// Where a plottable value lies along the axis: 0 at its start, 1 at its end.
//   axis 10 .. 1000:  100 -> 0.5,  10 -> 0
double AxisFraction(const LogAxis& axis, double value);
