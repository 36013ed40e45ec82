#pragma once
// The main window of Mervik_audit: the menu, the tab bar with one page shown at a
// time inside a scroll area, the file commands and the language commands.
#include <QMainWindow>
#include <memory>
#include <vector>

#include "audit/pages/page_texts.hpp"
#include "audit/reading/audit_data.hpp"
#include "audit/viewer/viewer_language.hpp"
#include "common/widgets/tab_rows.hpp"

class QAction;
class QLabel;
class QPushButton;
class QScrollArea;

namespace mervik {

class Dialogs;

class AuditWindow : public QMainWindow {
 public:
  AuditWindow(ViewerLanguage language, Dialogs& dialogs, const SettingsStore& store);
  ~AuditWindow() override;

  // Loads an audit file. From the Open command (`interactive`) a file that cannot be
  // opened is reported and a good load is confirmed; from the command line neither.
  // A failed or refused load keeps what was shown before.
  bool load_file(const QString& path, bool interactive);

  void open_command();
  void export_command();
  // Saves the chart of the Sales page as a PNG picture (the page's button).
  void save_chart_command();
  void set_language(uint16_t langid);
  // Adds the open audit to the fleet history; the outcome is shown under the tabs.
  void add_to_history_command();

  // Where the fleet history is: the setting, else the user's own file.
  std::string history_location(bool make_folder) const;
  bool history_automatic() const;
  QLabel* history_note() const { return history_note_; }
  QPushButton* history_add_button() const { return history_add_; }

  const AuditData& data() const { return *data_; }
  const ViewerLanguage& language() const { return language_; }
  TabRows* tab_bar() const { return tabs_; }
  std::vector<AuditPage> tab_pages() const;
  QWidget* current_page() const;
  QScrollArea* scroll_area() const { return scroll_; }

 private:
  void build_menu();
  void retitle();
  void rebuild_tabs();
  void show_current_page();
  void offer_history();
  void show_history_note(const QString& text, bool offer);

  ViewerLanguage language_;
  Dialogs& dialogs_;
  const SettingsStore& store_;
  std::unique_ptr<AuditData> data_;
  QString file_name_;  // without its folder; empty until a file is loaded
  QString file_path_;  // as opened
  TabRows* tabs_;
  QScrollArea* scroll_;
  QWidget* history_bar_;  // the offer to add the open audit, or what adding it came to
  QLabel* history_note_;
  QPushButton* history_add_;
};

}  // namespace mervik
