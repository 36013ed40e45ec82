/*
 * Carries out what pages share: error boxes through the dialogs, the money decimals, reload
 * without marking the document modified, and commit and refusal, which report a bad value, bring
 * the page's tab forward and answer false.
 */
#include "configurator/shell/page.hpp"

#include "configurator/shell/focus_field.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

void PageContext::show_error(const Message& text, std::initializer_list<MessageArg> args, BoxIcon icon) const {
  show_error(qtext(text, args), icon);
}

void PageContext::show_error(const QString& text, BoxIcon icon) const {
  dialogs.inform(window, qtext(msg::shell::caption_error), text, icon);
}

unsigned PageContext::money_decimals() const {
  uint8_t d = document.machine.decimal_point;
  // A decimal point above 3 falls back to the state's money decimals.
  return d <= 3 ? d : state.money_decimals;
}

Page::Page(int number, PageContext& context) : number_(number), context_(context) {}

void Page::reload() {
  // The flag makes changed() ignore the editors' notifications while show_values fills them.
  context_.reload = true;
  show_values();
  context_.reload = false;
}

bool Page::commit() {
  // An unmodified document skips storing and answers true.
  if (!context_.state.modified) return true;
  return store_values();
}

bool Page::refuse(const Message& text, std::initializer_list<MessageArg> args, BoxIcon icon) {
  context_.show_error(text, args, icon);
  if (context_.select_page_tab) context_.select_page_tab(number_);
  return false;
}

bool Page::refuse_value(const form::Refusal& refusal, QWidget* field) {
  // The text is taken in the interface's current language; Icon::None shows the box without an
  // icon.
  const BoxIcon icon = refusal.icon == form::Icon::Error ? BoxIcon::Error : BoxIcon::None;
  context_.show_error(QString::fromStdString(form::refusal_text(refusal, ui_language().language_index)), icon);
  if (context_.select_page_tab) context_.select_page_tab(number_);
  focus_refused_field(field);
  return false;
}

}  // namespace mervik
