#pragma once
// The configurator's main window: the document and its working copy, the menu
// commands around them, and the page framework (one page at a time under a tab
// bar, scrolled when larger than the window).
#include <QMainWindow>
#include <functional>
#include <memory>

#include "common/widgets/tab_rows.hpp"
#include "configurator/model/document_state.hpp"
#include "configurator/model/settings_record.hpp"
#include "configurator/shell/page.hpp"
#include "configurator/shell/time_zone_list.hpp"
#include "configurator/shell/user_dialogs.hpp"

class QAction;
class QMenu;
class QScrollArea;

namespace mervik {

class SettingsStore;
class UserDialogs;

// Makes the page of a number (nullptr when that page is not built), and tells
// whether a page is built at all.
struct PageSource {
  std::function<Page*(int number, PageContext& context)> create;
  std::function<bool(int number)> exists;
  // The "Products database" command's dialog: true when the dictionaries were replaced.
  std::function<bool(QWidget* parent)> products_database;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  MainWindow(UserDialogs& dialogs, SettingsStore& store, const TimeZoneList& zones, PageSource pages);
  ~MainWindow() override;

  // The first argument of the command line: a file loaded silently when it can be.
  void open_command_line(const QString& argument);

  // Menu commands.
  void new_defaults();
  void new_empty();
  void master_slave_copy();
  void open_file();
  void merge_file();
  void save();
  void save_as();
  void soluble_names();
  void products_database();
  void switch_language(uint16_t langid);

  // Page framework.
  void rebuild_tabs();
  void select_page_tab(int page);
  Page* open_page() const { return page_; }
  int open_page_number() const { return page_ ? page_->number() : -1; }
  std::vector<int> tab_page_numbers() const;

  SettingsRecord& document() { return *document_; }
  DocumentState& state() { return state_; }
  TabRows* tab_bar() const { return tabs_; }
  QScrollArea* page_area() const { return area_; }
  QAction* action(int command_id) const;
  QMenu* file_menu() const { return file_menu_; }
  // The state of the File menu's items, as when the menu opens.
  void update_file_menu();

  // Command identifiers of the menu items.
  enum Command {
    kNewDefaults = 40006, kNewEmpty = 40018, kCopy = 40021, kOpen = 40003, kMerge = 40004, kSave = 40008,
    kSaveAs = 40010, kSolubleNames = 40012, kProductsDatabase = 40024, kRussian = 40015, kEnglish = 40016,
    kFrench = 40020, kGerman = 40017,
  };

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void build_menu();
  void update_title();
  bool prologue(const Message* unsaved_question);
  void epilogue();
  void switch_page(bool from_tab_change);
  void open_page_for(int number);
  void close_page();
  void layout_page();
  bool load_into_working_copy(const QString& path, bool reset, bool silent);
  QStringList open_filters() const;

  UserDialogs& dialogs_;
  SettingsStore& store_;
  const TimeZoneList& zones_;
  PageSource pages_;
  std::unique_ptr<SettingsRecord> document_;
  std::unique_ptr<SettingsRecord> working_copy_;
  DocumentState state_{};
  PageContext context_;
  QString file_buffer_;  // the last path opened or saved; the file choosers start from it

  TabRows* tabs_;
  QScrollArea* area_;
  Page* page_ = nullptr;
  QMenu* file_menu_ = nullptr;
  std::vector<std::pair<int, QAction*>> actions_;
};

}  // namespace mervik
