#pragma once

#include "TPlatformServices.h"

#include <string>

class QLocale;

// The log line of a new session for the given date and time: the locale's
// full month name, the day, the year, and the time in the locale's long time
// format (hour, separator, two-digit minutes and seconds, the morning or
// afternoon text where the locale has a 12-hour clock).
std::string SessionLine(const TDate& date, const TTime& time, const QLocale& locale);

// The session line for the present moment in the user's locale. The date is
// read before the time, so a line written just before midnight can pair that
// day with a time just after it.
std::string SessionLine();
