/*
 * Turns a day number into its weekday name, short or long, in the language the message table picks
 * by index. It looks the name up as a row of one of two seven-entry tables that start at Sunday.
 */
#include "common/weekday.hpp"

#include "common/message.hpp"

namespace mervik {

namespace {
constexpr Message kShort[7] = {
    {"вс", "su", "So", "di"}, {"пн", "mo", "Mo", "lu"}, {"вт", "tu", "Di", "ma"},
    {"ср", "we", "Mi", "me"}, {"чт", "th", "Do", "je"}, {"пт", "fr", "Fr", "ve"},
    {"сб", "sa", "Sa", "sa"},
};
constexpr Message kLong[7] = {
    {"воскресенье", "sunday", "Sonntag", "dimanche"}, {"понедельник", "monday", "Montag", "lundi"},
    {"вторник", "tuesday", "Dienstag", "mardi"},      {"среда", "wednesday", "Mittwoch", "mercredi"},
    {"четверг", "thursday", "Donnerstag", "jeudi"},   {"пятница", "friday", "Freitag", "vendredi"},
    {"суббота", "saturday", "Samstag", "samedi"},
};
}  // namespace

std::string weekday_name(int day, bool long_form, uint8_t language_index) {
  // Both 0 and 7 pass this check, so a caller can count Sunday either way; anything outside 0..7
  // would index past the tables.
  if (day < 0 || day > 7) return "??";
  const Message* names = long_form ? kLong : kShort;
  // The modulo folds day 7 onto row 0: weekday_name(7, false, i) reads kShort[0], the same Sunday
  // entry as day 0.
  return std::string(message_text(names[day % 7], language_index));
}

}  // namespace mervik
