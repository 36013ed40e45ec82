#pragma once
// A settings page: a layout of editors bound to the document, shown inside the
// main window one at a time. It reads the document when opened or reloaded, marks
// the document modified on every change, and stores its values on leave and
// commit; a value it cannot store is reported and keeps the user on the page.
#include <QWidget>
#include <functional>
#include <initializer_list>

#include "common/message.hpp"
#include "configurator/model/document_state.hpp"
#include "configurator/model/settings_record.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/row_logic.hpp"
#include "configurator/shell/time_zone_list.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

// What the framework gives every page.
struct PageContext {
  SettingsRecord& document;
  DocumentState& state;
  UserDialogs& dialogs;
  QWidget* window = nullptr;
  // Set while a page is being (re)initialised: change notifications are ignored.
  bool reload = false;
  // The section of the open page (set when a page opens).
  PageSection section{};
  // The machine page's section counts change the tab set at once.
  std::function<void()> rebuild_tabs;
  std::function<void(int page)> select_page_tab;
  // The system's time zones, as the main window loaded them (the daylight-saving page).
  const TimeZoneList* zones = nullptr;

  void changed() {
    if (!reload) state.modified = true;
  }
  // A message box with the caption "Error" in the current language.
  void show_error(const Message& text, std::initializer_list<MessageArg> args = {},
                  BoxIcon icon = BoxIcon::Error) const;
  void show_error(const QString& text, BoxIcon icon) const;
  // Decimal places of money amounts: the record's decimal point, or the fallback.
  unsigned money_decimals() const;
};

class Page : public QWidget {
  Q_OBJECT
 public:
  Page(int number, PageContext& context);
  int number() const { return number_; }
  PageContext& context() const { return context_; }

  // Shows the document's values (initialisation and reload).
  void reload();
  // Leave and commit: stores the values while the document is modified. On an
  // invalid value the page shows a message, selects its own tab and answers false.
  bool commit();

 protected:
  virtual void show_values() = 0;
  virtual bool store_values() = 0;
  // Reports a value that cannot be stored; store_values returns its result.
  bool refuse(const Message& text, std::initializer_list<MessageArg> args = {}, BoxIcon icon = BoxIcon::Error);
  // The same for a refused field: the message with its hint, then the field focused with
  // its text selected, so the user can correct it at once.
  bool refuse_value(const form::Refusal& refusal, QWidget* field);

 private:
  int number_;
  PageContext& context_;
};

}  // namespace mervik
