#pragma once
// The external card page as rows: the external card system and the bank-card
// terminal. The terminal and merchant numbers and the "empty text" checks of the
// four terminal texts are steps of the page's own.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum ExtCardPageHook : int {
  kTerminalNumberHook = 1,  // "Don't change" / "Don't update" / "Set:" eight digits
  kMerchantNumberHook,      // likewise, twelve digits
  kGreetingFilledHook,      // a ticked text box needs a text: card_messages[0] to [3]
  kMakeSelectionFilledHook,
  kSecondGreetingFilledHook,
  kSecondMakeSelectionFilledHook,
};

const form::PageForm& ext_card_page_form();

}  // namespace mervik
