#pragma once
// The payment pages as rows: "Payments", "Cards", "Cash", "Coiner", "Coins", "Bills"
// and "Tokens". The steps that are not a row are hooks of the page classes.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

// "Cards": the bonus box, whose one "Set" box sets the threshold and the bonus together.
enum CardsPageHook : int { kCardBonusHook = 1 };

// "Coiner": the changer type with its protocol and inhibit choices (one byte), and
// the sixteen channels.
enum CoinerPageHook : int { kChangerTypeHook = 1, kChangerChannelsHook };

// "Coins" and "Bills": entries 1 to 16 of the table.
enum MoneyTablePageHook : int { kTableEntriesHook = 1 };

// "Tokens": the title over each token's "Set:" amount, on as many lines as it takes.
enum TokensPageHook : int { kTokenMaxPriceHook = 1 };

const form::PageForm& payment_page_form();
const form::PageForm& cards_page_form();
const form::PageForm& cash_page_form();
const form::PageForm& coiner_page_form();
const form::PageForm& coins_page_form();
const form::PageForm& bills_page_form();
const form::PageForm& tokens_page_form();

}  // namespace mervik
