// The calling speed, each of its numbers named once: the speed slider's range and design value,
// the rule that turns the slider's value into the time between calls, and the value a new
// preferences file stores. The period is derived from the range: the right end ("Fast") gives
// the fastest period and each step to the left one millisecond more, so widening the range
// lengthens the slowest period and never changes the fastest.
#pragma once

namespace callingspeed {

inline constexpr int SliderMinimum = 1000;
inline constexpr int SliderMaximum = 26000;
// Where the window's design puts the thumb, before the preferences move it.
inline constexpr int DesignValue = 7000;

// Milliseconds between calls at the slider's right end.
inline constexpr int FastestPeriod = 5000;

// Milliseconds between calls for a slider value.
constexpr int PeriodOf(int value) { return FastestPeriod + (SliderMaximum - value); }

// One call every 30 down to 5 seconds over the slider's range.
static_assert(PeriodOf(SliderMinimum) == 30000 && PeriodOf(SliderMaximum) == 5000);

// What a new preferences file stores: a call every 9916 ms, shown as "10 Sec".
inline constexpr int StoredDefault = 21084;

}  // namespace callingspeed
