#pragma once

#include <QString>

// How a duration in seconds is shown: S, SS, M:SS, MM:SS, H:MM:SS or HH:MM:SS.
enum tTimeSpinButtonFormat { tsbS, tsbSS, tsbM_SS, tsbMM_SS, tsbH_MM_SS, tsbHH_MM_SS };

// The text of NewVal seconds in pFormat. Durations of an hour and more always show the hours;
// from 100 hours on every format is H:MM:SS.
QString EncodeTimeText(tTimeSpinButtonFormat pFormat, int NewVal);

// Seconds of a clock-like text: the last three ":"-separated fields are seconds, minutes and
// hours, earlier fields drop out, blanks and control characters are skipped and an empty text
// is 0. Any other character raises platform::Error "Illegal Value". A result beyond the integer
// range answers the largest integer.
int DecodeTimeText(const QString &NewVal);
