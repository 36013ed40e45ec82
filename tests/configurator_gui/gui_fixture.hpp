#pragma once
// A main window on the real widgets (offscreen), with scripted user answers, and
// every page of the table present: the pages built so far are the real ones, the
// others small pages with one money field so the page protocol can be shown on them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QVBoxLayout>
#include <filesystem>
#include <memory>

#include "configurator/dts/configuration_save.hpp"
#include "configurator/pages/page_factory.hpp"
#include "configurator/shell/row_page.hpp"
#include "configurator/shell/main_window.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/ui_language.hpp"
#include "scripted_dialogs.hpp"
#include "tests/common/test_support.hpp"

namespace mervik::test {

// A page holding one money amount (stored in the machine's currency code field,
// a plain 32-bit field) so that leaving it with a bad amount can be shown.
inline constexpr Message kSetMaxCredit{"Задать макс. кредит:", "Set max. credit:", "Max. Guthaben setzen:",
                                       "Définir le crédit max. :"};
inline constexpr Message kMaxCredit{"Макс. кредит", "Max. credit", "Max. Guthaben", "Crédit max."};
inline constexpr form::Row kMoneyTestRows[] = {
    form::money(kSetMaxCredit, MERVIK_BOUND(machine.currency_code), kMaxCredit)};
inline constexpr form::PageForm kMoneyTestForm{kMoneyTestRows, {}};

class MoneyTestPage : public RowPage {
 public:
  MoneyTestPage(int number, PageContext& context) : RowPage(number, context, kMoneyTestForm) {
    build();
    setMinimumSize(300, 200);
  }
  RowEditor* money() const { return editor_at(0); }
};

inline PageSource all_pages() {
  return {[](int number, PageContext& context) -> Page* {
            if (settings_page_exists(number)) return create_settings_page(number, context);
            return new MoneyTestPage(number, context);
          },
          [](int) { return true; }};
}

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui_language().set(kLangEnglish);
    store = std::make_unique<SettingsStore>((dir / "config" / "Configurator.conf").string());
    dialogs = std::make_unique<ScriptedUserDialogs>(store.get());
    zones.entries.push_back({"(UTC+00:00) Etc/UTC", 0, DlsRule{}, 0});
  }
  void TearDown() override { window.reset(); }
  MainWindow& make_window(PageSource pages = all_pages()) {
    window = std::make_unique<MainWindow>(*dialogs, *store, zones, std::move(pages));
    return *window;
  }
  std::vector<std::string> tab_titles() const {
    std::vector<std::string> titles;
    for (int i = 0; i < window->tab_bar()->count(); ++i) titles.push_back(window->tab_bar()->tabText(i).toStdString());
    return titles;
  }
  // Writes a configuration file of a record with this section layout.
  std::string write_file(const std::string& name, uint8_t layout) {
    auto record = std::make_unique<SettingsRecord>();
    make_empty_record(*record);
    record->machine.section_layout = layout;
    record->machine.sections_seen = 1;
    std::string path = (dir / name).string();
    SaveResult saved = save_configuration_file(path, *record);
    EXPECT_TRUE(saved.ok()) << saved.error;
    return path;
  }
  void click_tab(int page) {
    for (int i = 0; i < window->tab_bar()->count(); ++i)
      if (window->tab_bar()->tabData(i).toInt() == page) window->tab_bar()->setCurrentIndex(i);
  }
  int selected_tab_page() const { return window->tab_bar()->tabData(window->tab_bar()->currentIndex()).toInt(); }

  TempFolder temp;
  std::filesystem::path dir = temp.path();
  std::unique_ptr<SettingsStore> store;
  std::unique_ptr<ScriptedUserDialogs> dialogs;
  TimeZoneList zones;
  std::unique_ptr<MainWindow> window;
};

}  // namespace mervik::test
