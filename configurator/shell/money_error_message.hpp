#pragma once
// The message a page shows for a money amount it cannot read (common/money_text.hpp),
// with the field's name as its "%s" ("Max. credit").
#include "common/message.hpp"
#include "common/money_text.hpp"

namespace mervik {

const Message& money_error_message(MoneyError error);

}  // namespace mervik
