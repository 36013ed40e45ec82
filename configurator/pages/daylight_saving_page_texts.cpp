/*
 * Turns a DlsRule into the page's three strings: shifts become signed hours:minutes, and each
 * transition becomes week, weekday, month and time in the chosen language.
 */
#include "configurator/pages/daylight_saving_page_texts.hpp"

#include <cstdio>
#include <cstdlib>

#include "common/message.hpp"
#include "common/weekday.hpp"
#include "configurator/pages/daylight_saving_page_messages.hpp"

namespace mervik {

namespace {

namespace m = msg::daylight_saving_page;

std::string hours_minutes(unsigned minutes) {
  char text[16];
  // Hours are cut to five digits, so the text always fits 16 bytes; for example, 90 minutes gives
  // "1:30".
  std::snprintf(text, sizeof text, "%u:%02u", minutes / 60 % 100000, minutes % 60);
  return text;
}

std::string signed_shift(int32_t shift) {
  // Widening to 64 bits before abs keeps INT32_MIN from overflowing; for example, -30 becomes 30
  // and then "-0:30".
  const unsigned size = static_cast<unsigned>(std::abs(static_cast<int64_t>(shift)) % 10000000);
  return (shift < 0 ? "-" : "+") + hours_minutes(size);
}

// "the last sunday of March, 2:00": week 5 (and 0) is the last one; a month outside
// 1..12 is told as the nearest end of the year.
std::string switching_day(const DlsTransition& t, uint8_t language) {
  // A weekday of 0 or any value above 6 is Sunday and takes the neuter words; 3, 5 and 6 take the
  // feminine ones.
  const unsigned day = t.day_of_week <= 6 ? t.day_of_week : 0;
  const Message* weeks = day == 0 ? m::week_neuter : (day == 3 || day == 5 || day == 6) ? m::week_feminine
                                                                                          : m::week_masculine;
  const unsigned week = t.week >= 1 && t.week <= 4 ? t.week - 1u : 4u;
  // Month 0 maps to January and anything above 12 to December; month 3 gives index 2, "of March".
  const unsigned month = t.month == 0 ? 0u : t.month > 12 ? 11u : t.month - 1u;
  return std::string(message_text(weeks[week], language)) + " " + weekday_name(static_cast<int>(day), true, language) +
         " " + std::string(message_text(m::month_of[month], language)) + ", " +
         hours_minutes(unsigned{t.hour} * 60 + t.minute);
}

}  // namespace

DlsTexts describe_dls_rule(const DlsRule* rule, uint8_t language_index) {
  if (rule == nullptr) return {"-", "-", "-"};
  DlsTexts texts;
  // A zero shift reads "0:00", without a sign.
  texts.offset = rule->shift == 0 ? "0:00" : signed_shift(rule->shift);
  texts.summer = switching_day(rule->start, language_index);
  texts.winter = switching_day(rule->end, language_index) + "(" + signed_shift(rule->shift) + ")";
  return texts;
}

}  // namespace mervik
