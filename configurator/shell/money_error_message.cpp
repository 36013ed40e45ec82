/*
 * Maps a money parse error to the message a page shows; every value without its own case,
 * BadCharacter among them, gets the bad-character message.
 */
#include "configurator/shell/money_error_message.hpp"

#include "configurator/shell/shell_messages.hpp"

namespace mervik {

const Message& money_error_message(MoneyError error) {
  switch (error) {
    case MoneyError::TooManyDecimals: return msg::shell::money_too_many_decimals;
    case MoneyError::SecondPoint: return msg::shell::money_second_point;
    case MoneyError::TooBig: return msg::shell::money_too_big;
    default: return msg::shell::money_bad_character;
  }
}

}  // namespace mervik
