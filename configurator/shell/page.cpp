#include "configurator/shell/page.hpp"

#include "configurator/shell/editors.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

void PageContext::show_error(const Message& text, std::initializer_list<MessageArg> args) const {
  dialogs.inform(window, qtext(msg::shell::caption_error), qtext(text, args), BoxIcon::Error);
}

Page::Page(int number, PageContext& context) : number_(number), context_(context) {}

void Page::reload() {
  context_.reload = true;
  show_values();
  context_.reload = false;
}

bool Page::commit() {
  if (!context_.state.modified) return true;
  return store_values();
}

bool Page::refuse(const Message& text, std::initializer_list<MessageArg> args) {
  context_.show_error(text, args);
  if (context_.select_page_tab) context_.select_page_tab(number_);
  return false;
}

bool Page::store(CheckedNumber& number) {
  if (number.store_value()) return true;
  return refuse(*number.error());
}

bool Page::store(MoneyEdit& money) {
  if (money.store_value()) return true;
  std::string name(message_text(money.field_name(), ui_language().language_index));
  return refuse(*money.error(), {MessageArg(name)});
}

}  // namespace mervik
