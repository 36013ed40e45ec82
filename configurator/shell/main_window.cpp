/*
 * The window holds the document, a working copy for loads, a row of tabs and a scroll area that
 * shows one page at a time. Document commands run between prologue, which commits the open page
 * and asks about unsaved changes, and epilogue, which reloads the page, rebuilds the tabs and
 * refreshes the File menu. A file is read into the working copy, and only a completed load is
 * copied over the document. Each tab carries its page number as data; changing tab commits the
 * open page and creates the next one through the page source, keeping state_.modified as it was,
 * so that showing a page never counts as a change.
 */
#include "configurator/shell/main_window.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <cstring>

#include "common/display_charset.hpp"
#include "common/config_reader_messages.hpp"
#include "common/widgets/combo_box_accessible.hpp"
#include "common/widgets/qt_text.hpp"
#include "common/widgets/qt_translations.hpp"
#include "common/dts_reader.hpp"
#include "common/system_error_text.hpp"
#include "configurator/catalogue/catalogue_messages.hpp"
#include "configurator/dts/config_reader.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/model/section_copy.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/save_path.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/user_dialogs.hpp"
#include "configurator/shell/vm_number.hpp"

namespace mervik {

namespace m = msg::shell;

MainWindow::MainWindow(UserDialogs& dialogs, SettingsStore& store, const TimeZoneList& zones, PageSource pages)
    : dialogs_(dialogs),
      store_(store),
      zones_(zones),
      pages_(std::move(pages)),
      document_(std::make_unique<SettingsRecord>()),
      working_copy_(std::make_unique<SettingsRecord>()),
      context_{*document_, state_, dialogs_, this} {
  install_combo_box_accessibility();
  // Both records start empty before any page reads them.
  reset_to_empty(*document_);
  reset_to_empty(*working_copy_);
  // Pages reach the window only through these hooks in the shared context, to rebuild the tabs or
  // to go back to their own tab.
  context_.rebuild_tabs = [this] { rebuild_tabs(); };
  context_.select_page_tab = [this](int page) { select_page_tab(page); };
  context_.zones = &zones_;

  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(0);
  tabs_ = new TabRows;
  area_ = new QScrollArea;
  area_->setAlignment(Qt::AlignCenter);
  area_->setFrameShape(QFrame::StyledPanel);
  area_->horizontalScrollBar()->setSingleStep(10);
  area_->verticalScrollBar()->setSingleStep(10);
  layout->addWidget(tabs_);
  layout->addWidget(area_, 1);
  setCentralWidget(central);

  // Qt's own texts are switched before the menu is built, so both appear in the current language.
  use_qt_translations(ui_language().language_index);
  build_menu();
  update_title();
  // Whatever the steps above did, the window starts with nothing to save.
  state_.modified = false;

  // The fixed tabs, the first page, then the section tabs.
  for (int page : tab_pages(0, !zones_.entries.empty(), pages_.exists)) {
    int index = tabs_->addTab(qtext(page_info(page)->title));
    tabs_->setTabData(index, page);
  }
  // From a tab change switch_page does nothing when the tab of the open page is clicked again.
  connect(tabs_, &TabRows::currentChanged, this, [this] { switch_page(true); });
  // Opens the page of the first tab, since nothing is open yet.
  switch_page(false);
  rebuild_tabs();

  // Ctrl+Tab and Ctrl+Page Down go to the next tab, with Shift or Page Up back.
  auto step_tab = [this](int step) {
    int n = tabs_->count();
    // The step wraps round: with 5 tabs, -1 from index 0 gives (0 - 1 + 5) % 5 = 4, the last tab.
    if (n > 0) tabs_->setCurrentIndex((tabs_->currentIndex() + step + n) % n);
  };
  for (QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [step_tab] { step_tab(1); });
  // With Shift held, Qt reports Ctrl+Tab as Key_Backtab.
  for (QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [step_tab] { step_tab(-1); });

  resize(1040, 740);
}

// The page is deleted here, while the document and context it refers to still exist.
MainWindow::~MainWindow() { close_page(); }

// Menu ------------------------------------------------------------------------

void MainWindow::build_menu() {
  menuBar()->clear();
  // The old menus go once control is back in the event loop (a language command is
  // still running inside one of them); left alone they would pile up, hidden.
  for (QMenu* old : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
  // The old actions belonged to the deleted menus; action() must only find the new ones.
  actions_.clear();
  // Each command is registered under its id, so action() can find it later, for example to enable
  // Save.
  auto add = [this](QMenu* menu, int id, const Message& text, void (MainWindow::*command)()) {
    QAction* a = menu->addAction(qtext(text));
    connect(a, &QAction::triggered, this, command);
    actions_.emplace_back(id, a);
    return a;
  };
  file_menu_ = menuBar()->addMenu(qtext(m::menu_file));
  add(file_menu_, kNewDefaults, m::menu_new_defaults, &MainWindow::new_defaults);
  add(file_menu_, kNewEmpty, m::menu_new_empty, &MainWindow::new_empty);
  file_menu_->addSeparator();
  add(file_menu_, kCopy, m::menu_copy, &MainWindow::master_slave_copy);
  file_menu_->addSeparator();
  add(file_menu_, kOpen, m::menu_open, &MainWindow::open_file);
  add(file_menu_, kMerge, m::menu_merge, &MainWindow::merge_file);
  add(file_menu_, kSave, m::menu_save, &MainWindow::save);
  add(file_menu_, kSaveAs, m::menu_save_as, &MainWindow::save_as);
  // Save is brought up to date whenever the File menu opens, not only when state changes.
  connect(file_menu_, &QMenu::aboutToShow, this, &MainWindow::update_file_menu);

  QMenu* settings = menuBar()->addMenu(qtext(m::menu_settings));
  add(settings, kSolubleNames, m::menu_soluble_names, &MainWindow::soluble_names);
  // The products database item exists only when a handler was supplied.
  if (pages_.products_database)
    add(settings, kProductsDatabase, msg::catalogue::menu_products_database, &MainWindow::products_database);

  QMenu* language = menuBar()->addMenu(qtext(m::menu_language));
  auto* group = new QActionGroup(language);
  struct Item {
    int id;
    const Message* text;
    uint16_t langid;
  };
  for (Item item : {Item{kRussian, &m::menu_russian, kLangRussian}, Item{kEnglish, &m::menu_english, kLangEnglish},
                    Item{kFrench, &m::menu_french, kLangFrench}, Item{kGerman, &m::menu_german, kLangGerman}}) {
    QAction* a = language->addAction(qtext(*item.text));
    a->setCheckable(true);
    // The entry of the current language starts checked; the action group keeps exactly one checked
    // afterwards.
    a->setChecked(language_index_of(item.langid) == ui_language().language_index);
    group->addAction(a);
    uint16_t langid = item.langid;
    connect(a, &QAction::triggered, this, [this, langid] { switch_language(langid); });
    actions_.emplace_back(item.id, a);
  }
  // Sets the Save item's state for the freshly built menu.
  update_file_menu();
}

// Linear search by id; null when that command is not in the menu, as the products database item
// when no handler exists.
QAction* MainWindow::action(int command_id) const {
  for (const auto& [id, a] : actions_)
    if (id == command_id) return a;
  return nullptr;
}

void MainWindow::update_file_menu() {
  bool has_path = state_.current_path[0] != u'\0';
  // The same two conditions save() checks, so the item is enabled exactly when Save would write.
  if (QAction* save = action(kSave)) save->setEnabled(has_path && state_.modified);
}

void MainWindow::update_title() { setWindowTitle(QString::fromStdString(document_title(state_, ui_language().language_index))); }

// Document commands -------------------------------------------------------------

bool MainWindow::prologue(const Message* unsaved_question) {
  // A page that refuses its value stops the command, and the document stays as it was.
  if (page_ && !page_->commit()) return false;
  // The user is asked only when there are unsaved changes; a null question skips asking.
  if (unsaved_question && state_.modified &&
      !dialogs_.ask_yes_no(this, qtext(m::caption_shell_warning), qtext(*unsaved_question), BoxIcon::Warning))
    return false;
  return true;
}

void MainWindow::epilogue() {
  // The page shows the new contents first; rebuild_tabs may then replace it if its section tab is
  // gone.
  if (page_) page_->reload();
  rebuild_tabs();
  update_file_menu();
}

void MainWindow::new_defaults() {
  if (!prologue(&m::unsaved_lose)) return;
  // The path is cleared and the title updated before the record is reset.
  set_current_path(state_, u"");
  update_title();
  reset_to_defaults(*document_, ui_language().language_index);
  // A default document counts money with two decimals; new_empty leaves the setting as it was.
  state_.money_decimals = 2;
  state_.modified = false;
  epilogue();
}

void MainWindow::new_empty() {
  if (!prologue(&m::unsaved_lose)) return;
  set_current_path(state_, u"");
  update_title();
  reset_to_empty(*document_);
  state_.modified = false;
  epilogue();
}

void MainWindow::master_slave_copy() {
  if (!prologue(&m::unsaved_copy)) return;
  std::optional<CopyRequest> request = dialogs_.ask_copy(this);
  if (!request) return;
  // A part whose source section the machine does not have would clear the destination:
  // asked first, and left out unless the user wants it.
  const uint8_t layout = document_->machine.section_layout;
  // Sections are numbered from 0 here but shown from 1: copying 0 to 1 asks about sections 1 and
  // 2.
  const auto from = static_cast<unsigned>(request->from), to = static_cast<unsigned>(request->to);
  auto confirmed = [&](const Message& question) {
    return dialogs_.ask_yes_no(this, qtext(m::caption_shell_warning), qtext(question, {MessageArg(from + 1), MessageArg(to + 1)}),
                               BoxIcon::Warning);
  };
  // If the user declines, that part is dropped from the request.
  if (request->snack && !snack_section_exists(layout, from)) request->snack = confirmed(m::copy_missing_snack);
  if (request->hot && !hot_section_exists(layout, from)) request->hot = confirmed(m::copy_missing_coffee);
  // With both parts dropped nothing is copied and the document is not marked modified.
  if (!request->snack && !request->hot) return;
  // Snack first, then hot, in the chosen direction.
  if (request->snack) copy_snack_section(*document_, static_cast<unsigned>(request->from), static_cast<unsigned>(request->to));
  if (request->hot) copy_hot_section(*document_, static_cast<unsigned>(request->from), static_cast<unsigned>(request->to));
  state_.modified = true;
  epilogue();
  dialogs_.inform(this, qtext(m::caption_ok), qtext(m::settings_copied), BoxIcon::Information);
}

QStringList MainWindow::open_filters() const {
  return {qtext(m::filter_eva_dts) + QStringLiteral(" (*.DTS *.dts)"), qtext(m::filter_all_files) + QStringLiteral(" (*)")};
}

// Reads a file into the working copy; the document is not touched.
bool MainWindow::load_into_working_copy(const QString& path, bool reset, bool silent) {
  // The path in the system's file name encoding, for ::open.
  QByteArray native = QFile::encodeName(path);
  // The document keeps its path in 1023 characters; a longer one is not taken.
  bool fits = path.size() < static_cast<qsizetype>(std::size(state_.current_path));
  // Non-blocking, so that a FIFO or a device cannot hang the program; only a regular
  // file is read.
  int fd = fits ? ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK) : -1;
  struct stat info {};
  // A failed fstat or anything but a regular file is treated like a file that cannot be opened.
  if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) {
    // Silent loads, from the command line, fail without a message box.
    if (!silent) dialogs_.inform(this, qtext(m::caption_error), qtext(m::cannot_open_file), BoxIcon::Error);
    return false;
  }
  // Collects the questions the reader raises, to be offered once the file is closed.
  DialogPrompter prompter(dialogs_, this, ui_language().language_index, msg::caption_warning);
  DtsReader reader(fd);
  // Open starts from the empty record; Merge lays the file over a copy of the document.
  bool loaded = reset ? load_configuration(&reader, prompter, *working_copy_, true)
                      : merge_configuration(reader, prompter, *document_, *working_copy_);
  ::close(fd);
  prompter.offer_questions();
  // A read error is reported whether or not the load counted as completed.
  if (reader.failed())
    dialogs_.inform(this, qtext(m::caption_error),
                    qtext(m::read_failed, {MessageArg(path.toStdString()),
                                           MessageArg(system_error_text(reader.read_error(), ui_language().language_index))}),
                    BoxIcon::Error);
  // Every caller makes a completed load its document: money follows its decimal point.
  if (loaded) state_.money_decimals = decimals_after_load(working_copy_->machine.decimal_point);
  return loaded;
}

void MainWindow::open_command_line(const QString& argument) {
  std::u16string path = to_u16(argument);
  // An empty argument, or one that would not fit in the path buffer with its terminator, is
  // ignored.
  if (path.size() + 1 < 2 || path.size() + 1 > std::size(state_.current_path)) return;
  // A file that cannot be read leaves the window with the empty document, and no message is shown.
  if (!load_into_working_copy(argument, true, true)) return;
  *document_ = *working_copy_;
  state_.modified = false;
  epilogue();
  set_current_path(state_, path);
  update_title();
  // The file choosers start from this file.
  file_buffer_ = argument;
}

void MainWindow::open_file() {
  if (!prologue(&m::unsaved_lose)) return;
  std::optional<QString> path = dialogs_.open_file_name(this, qtext(m::open_title), open_filters(), file_buffer_);
  if (!path) return;
  // Kept before loading, so even a file that failed to load is offered again next time.
  file_buffer_ = *path;
  if (!load_into_working_copy(*path, true, false)) return;
  *document_ = *working_copy_;
  state_.modified = false;
  epilogue();
  // Path and title change only after a completed load; a failed open keeps the old document and
  // path.
  set_current_path(state_, to_u16(*path));
  update_title();
  dialogs_.inform(this, qtext(m::caption_ok), qtext(m::file_loaded), BoxIcon::Information);
}

void MainWindow::merge_file() {
  if (!prologue(&m::unsaved_merge)) return;
  std::optional<QString> path = dialogs_.open_file_name(this, qtext(m::merge_title), open_filters(), file_buffer_);
  if (!path) return;
  file_buffer_ = *path;
  if (!load_into_working_copy(*path, false, false)) return;
  *document_ = *working_copy_;
  // The result matches no file, so it counts as changed; the path stays, so Save writes over the
  // current file.
  state_.modified = true;
  epilogue();
  dialogs_.inform(this, qtext(m::caption_ok), qtext(m::file_merged), BoxIcon::Information);
}

void MainWindow::save() {
  // The page is committed before the check below, so values just typed count as changes.
  if (page_ && !page_->commit()) return;
  if (state_.current_path[0] == u'\0' || !state_.modified) return;
  // The save dialog may put a new name into the path: the choosers start from it next time.
  file_buffer_ = from_u16(wide_view(state_.current_path, std::size(state_.current_path)));
  // The callback lets the title follow the path once the file is written.
  save_configuration(this, file_buffer_, *document_, state_, dialogs_, [this] { update_title(); });
  update_file_menu();
}

void MainWindow::save_as() {
  if (page_ && !page_->commit()) return;
  QStringList filters;
  // vm_number need not end with a terminator; strnlen stops at the field's size.
  std::string number(document_->machine.vm_number, strnlen(document_->machine.vm_number, sizeof document_->machine.vm_number));
  if (!number.empty()) {
    bool accepted = uppercase_vm_number_prefix(number);
    std::memcpy(document_->machine.vm_number, number.data(), number.size());  // upper-cased in the document itself
    // The filter for this machine's file name is offered only when the number's prefix was
    // accepted.
    if (accepted)
      filters << qtext(m::filter_for_vm, {MessageArg(number)}) + QStringLiteral(" (%1)").arg(QString::fromStdString(vm_file_name(number)));
  }
  filters << qtext(m::filter_specific_vm) + QStringLiteral(" (C*.DTS c*.dts)")
          << qtext(m::filter_all_vms) + QStringLiteral(" (CONF_GEN*.DTS conf_gen*.dts)");
  if (page_) page_->reload();  // shows the upper-cased number
  std::optional<QString> path = dialogs_.save_file_name(this, qtext(m::save_title), filters, file_buffer_, QStringLiteral("DTS"));
  if (!path) return;
  file_buffer_ = *path;
  save_configuration(this, file_buffer_, *document_, state_, dialogs_, [this] { update_title(); });
  update_file_menu();
}

void MainWindow::soluble_names() {
  // Nothing happens when the dialog returns false; otherwise the open page is made again to show
  // the new names.
  if (!dialogs_.run_soluble_names(this, false)) return;
  if (page_ && page_->commit()) open_page_for(page_->number());
}

void MainWindow::products_database() {
  // Without a handler, or when it returns false, the page is left as it is.
  if (!pages_.products_database || !pages_.products_database(this)) return;
  if (page_ && page_->commit()) open_page_for(page_->number());
}

void MainWindow::switch_language(uint16_t langid) {
  ui_language().set(langid);
  use_qt_translations(ui_language().language_index);
  build_menu();
  // Each tab finds its title again through the page number in its data.
  for (int i = 0; i < tabs_->count(); ++i) tabs_->setTabText(i, qtext(page_info(tabs_->tabData(i).toInt())->title));
  update_title();
  // The open page is made again in the new language, unless it holds a value it cannot store.
  if (page_ && page_->commit()) open_page_for(page_->number());
  // The choice is stored last, once the window already shows the new language.
  store_language(store_, langid, dialogs_, this);
}

// Escape is the window's own only when nothing else took it: an open list, an inline
// editor, a dialog or a field being typed in each close what is open first. (A
// shortcut would see the key before any of them.)
void MainWindow::keyPressEvent(QKeyEvent* event) {
  // Only Escape without modifiers closes; any other key, Shift+Escape included, goes to
  // QMainWindow.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Answering No keeps the window open; without unsaved changes nothing is asked.
  if (state_.modified &&
      !dialogs_.ask_yes_no(this, qtext(m::caption_shell_warning), qtext(m::unsaved_exit), BoxIcon::Warning)) {
    event->ignore();
    return;
  }
  // Values still in the open page's controls are dropped.
  close_page();  // nothing is stored
  event->accept();
}

// Page framework -------------------------------------------------------------------

std::vector<int> MainWindow::tab_page_numbers() const {
  std::vector<int> pages;
  for (int i = 0; i < tabs_->count(); ++i) pages.push_back(tabs_->tabData(i).toInt());
  return pages;
}

void MainWindow::select_page_tab(int page) {
  for (int i = 0; i < tabs_->count(); ++i)
    if (tabs_->tabData(i).toInt() == page) {
      // The blocker keeps currentChanged from calling switch_page, so the open page is not
      // committed again.
      QSignalBlocker block(tabs_);
      tabs_->setCurrentIndex(i);
      return;
    }
}

void MainWindow::rebuild_tabs() {
  // The tabs the document's section layout calls for, in their order.
  std::vector<int> wanted = tab_pages(document_->machine.section_layout, !zones_.entries.empty(), pages_.exists);
  {
    QSignalBlocker block(tabs_);
    // Removing from the end keeps the indices of the tabs not yet checked valid.
    for (int i = tabs_->count() - 1; i >= 0; --i)
      if (std::find(wanted.begin(), wanted.end(), tabs_->tabData(i).toInt()) == wanted.end()) tabs_->removeTab(i);
    // Missing tabs go in at their place: with tabs A, C and wanted A, B, C, position 1 holds C,
    // not B, so B is inserted there and C matches at 2.
    for (size_t i = 0; i < wanted.size(); ++i) {
      int index = static_cast<int>(i);
      if (index < tabs_->count() && tabs_->tabData(index).toInt() == wanted[i]) continue;
      tabs_->insertTab(index, qtext(page_info(wanted[i])->title));
      tabs_->setTabData(index, wanted[i]);
    }
  }
  int selected = tabs_->currentIndex();
  // The open page is still selected: it only needs sizing again.
  if (page_ && selected >= 0 && tabs_->tabData(selected).toInt() == page_->number()) {
    layout_page();
    return;
  }
  // The open page's tab is gone: the first tab's page replaces it.
  if (page_) select_page_tab(page_->number());
  // If its tab just moved, selecting it again keeps the open page.
  if (page_ && tabs_->currentIndex() >= 0 && tabs_->tabData(tabs_->currentIndex()).toInt() == page_->number()) {
    layout_page();
    return;
  }
  {
    QSignalBlocker block(tabs_);
    // Otherwise the first tab is selected without a signal, and switch_page opens its page.
    tabs_->setCurrentIndex(0);
  }
  switch_page(false);
}

void MainWindow::switch_page(bool from_tab_change) {
  int index = tabs_->currentIndex();
  // With no tabs there is no page to open.
  if (index < 0) return;
  int number = tabs_->tabData(index).toInt();
  if (page_) {
    if (from_tab_change && number == page_->number()) return;
    bool modified = state_.modified;
    if (!page_->commit()) return;  // it selected its own tab again
    state_.modified = modified;
  }
  open_page_for(number);
}

void MainWindow::open_page_for(int number) {
  close_page();
  // Building and reloading a page may set the modified flag; it is put back, as showing a page
  // changes nothing.
  bool modified = state_.modified;
  const PageInfo* info = page_info(number);
  // The page works on its own section, or on the whole machine when the number is unknown.
  context_.section = info ? info->section : kWholeMachine;
  // No page is made without a factory or for an unknown number; the area then shows nothing and
  // has no scroll bars.
  page_ = pages_.create && info ? pages_.create(number, context_) : nullptr;
  if (page_) page_->reload();
  state_.modified = modified;
  if (!page_) {
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return;
  }
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Stretched pages fill the window; the others keep their natural size, centred.
  area_->setWidgetResizable(info->stretched);
  // Sized before it goes into the area, so a non-stretched page starts at its natural size.
  page_->adjustSize();
  area_->setWidget(page_);
  layout_page();
  tabs_->setFocus();  // a page opened from its tab: the arrows go on through the tabs
}

void MainWindow::close_page() {
  if (!page_) return;
  // The area gives up the page before it is deleted, and page_ is cleared, so neither keeps a
  // pointer to it.
  QWidget* taken = area_->takeWidget();
  page_ = nullptr;
  delete taken;
}

void MainWindow::layout_page() {
  if (!page_) return;
  // Non-stretched pages get their size hint, at least their minimum size hint, whenever the tabs
  // change.
  if (!area_->widgetResizable()) page_->resize(page_->sizeHint().expandedTo(page_->minimumSizeHint()));
}

}  // namespace mervik
