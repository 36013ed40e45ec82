#include "audit/viewer/audit_window.hpp"

#include <fcntl.h>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <QActionGroup>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "audit/history/history_messages.hpp"
#include "audit/history/history_store.hpp"
#include "audit/reading/audit_format.hpp"
#include "audit/reading/audit_reader.hpp"
#include "audit/viewer/history_messages.hpp"
#include "audit/viewer/history_page.hpp"
#include "audit/viewer/page_widgets.hpp"
#include "audit/viewer/sales_page.hpp"
#include "audit/viewer/viewer_icon.hpp"
#include "audit/viewer/viewer_messages.hpp"
#include "audit/workbook/workbook_file.hpp"
#include "common/system_error_text.hpp"
#include "common/widgets/combo_box_accessible.hpp"
#include "common/widgets/dialogs.hpp"
#include "common/widgets/qt_translations.hpp"
#include "common/widgets/tab_rows.hpp"

namespace mervik {

namespace m = msg::viewer;
namespace mh = msg::viewer_history;

namespace {

// The settings of the fleet history in the viewer's store.
constexpr std::string_view kHistoryDatabase = "HistoryDatabase";    // text: a file or postgresql://...
constexpr std::string_view kHistoryAutomatic = "HistoryAutomatic";  // binary, one byte: 1 adds every audit

}  // namespace

AuditWindow::AuditWindow(ViewerLanguage language, Dialogs& dialogs, const SettingsStore& store)
    : language_(language), dialogs_(dialogs), store_(store), data_(std::make_unique<AuditData>()) {
  install_combo_box_accessibility();
  clear_audit(*data_);
  dialogs_.set_language(language_.index);
  use_qt_translations(language_.index);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(0);
  // Tabs wrap into rows: in Russian, German and French one row would hide the last
  // tabs behind arrows.
  tabs_ = new TabRows(central);
  scroll_ = new QScrollArea(central);
  scroll_->setWidgetResizable(true);
  scroll_->horizontalScrollBar()->setSingleStep(10);
  scroll_->verticalScrollBar()->setSingleStep(10);
  history_bar_ = new QWidget(central);
  auto* bar = new QHBoxLayout(history_bar_);
  bar->setContentsMargins(0, 4, 0, 4);
  history_note_ = new QLabel(history_bar_);
  history_note_->setWordWrap(true);
  history_add_ = new QPushButton(history_bar_);
  bar->addWidget(history_note_, 1);
  bar->addWidget(history_add_);
  history_bar_->hide();
  connect(history_add_, &QPushButton::clicked, this, [this] { add_to_history_command(); });
  layout->addWidget(tabs_);
  layout->addWidget(history_bar_);
  layout->addWidget(scroll_, 1);
  setCentralWidget(central);
  setWindowIcon(viewer_icon());
  resize(1200, 700);

  build_menu();
  rebuild_tabs();
  retitle();
  connect(tabs_, &TabRows::currentChanged, this, [this] { show_current_page(); });
}

AuditWindow::~AuditWindow() = default;

std::vector<AuditPage> AuditWindow::tab_pages() const {
  std::vector<AuditPage> pages;
  for (int i = 0; i < tabs_->count(); ++i) pages.push_back(static_cast<AuditPage>(tabs_->tabData(i).toInt()));
  return pages;
}

QWidget* AuditWindow::current_page() const { return scroll_->widget(); }

void AuditWindow::build_menu() {
  QMenuBar* bar = menuBar();
  bar->clear();
  // The old menus go once control is back in the event loop: a language command is
  // still running inside one of them.
  for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) old->deleteLater();
  QMenu* file = bar->addMenu(language_.text(m::menu_file));
  connect(file->addAction(language_.text(m::menu_open)), &QAction::triggered, this, [this] { open_command(); });
  connect(file->addAction(language_.text(m::menu_export)), &QAction::triggered, this, [this] { export_command(); });

  // Each language's menu: Russian, English, (German only in the German menu), French,
  // its own language checked.
  QMenu* languages = bar->addMenu(language_.text(m::menu_language));
  auto* group = new QActionGroup(languages);
  uint16_t shown = language_.menu_langid();
  struct Item {
    const Message* text;
    uint16_t langid;
  };
  std::vector<Item> items{{&m::menu_russian, kLangRussian}, {&m::menu_english, kLangEnglish}};
  if (shown == kLangGerman) items.push_back({&m::menu_german, kLangGerman});
  items.push_back({&m::menu_french, kLangFrench});
  for (const Item& item : items) {
    QAction* action = languages->addAction(language_.text(*item.text));
    action->setCheckable(true);
    action->setChecked(item.langid == shown);
    action->setData(item.langid);
    group->addAction(action);
    uint16_t langid = item.langid;
    connect(action, &QAction::triggered, this, [this, langid] { set_language(langid); });
  }
}

void AuditWindow::retitle() {
  setWindowTitle(QString::fromStdString(audit_window_title(file_name_.toStdString(), language_.index)));
  for (int i = 0; i < tabs_->count(); ++i)
    tabs_->setTabText(i, language_.text(audit_page_title(static_cast<AuditPage>(tabs_->tabData(i).toInt()))));
}

void AuditWindow::rebuild_tabs() {
  std::vector<AuditPage> wanted = audit_tabs(*data_);
  if (!file_name_.isEmpty()) wanted.push_back(AuditPage::History);
  int selected = tabs_->currentIndex() >= 0 ? tabs_->tabData(tabs_->currentIndex()).toInt() : -1;
  {
    QSignalBlocker block(tabs_);
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (AuditPage page : wanted) {
      int i = tabs_->addTab(language_.text(audit_page_title(page)));
      tabs_->setTabData(i, static_cast<int>(page));
    }
    int index = 0;
    for (int i = 0; i < tabs_->count(); ++i)
      if (tabs_->tabData(i).toInt() == selected) index = i;
    tabs_->setCurrentIndex(index);
  }
  show_current_page();
}

void AuditWindow::show_current_page() {
  int index = tabs_->currentIndex();
  if (index < 0) {
    delete scroll_->takeWidget();
    return;
  }
  auto page = static_cast<AuditPage>(tabs_->tabData(index).toInt());
  QWidget* widget = nullptr;
  if (page == AuditPage::History) {
    HistoryPageSettings settings;
    settings.database = QString::fromStdU16String(store_.read_text(kHistoryDatabase).value_or(u""));
    settings.automatic = history_automatic();
    // A setting that cannot be kept is said, as for the language.
    auto kept = [this](SettingsStore::WriteResult result) {
      if (result != SettingsStore::WriteResult::Ok)
        dialogs_.inform(this, language_.text(m::caption_error), language_.text(m::store_save_value), BoxIcon::Error);
    };
    settings.database_changed = [this, kept](const QString& database) {
      kept(store_.write_text(kHistoryDatabase, database.toStdU16String()));
      // The page is made again once its button's click is over.
      QMetaObject::invokeMethod(this, [this] { show_current_page(); }, Qt::QueuedConnection);
    };
    settings.automatic_changed = [this, kept](bool on) {
      kept(store_.write_binary(kHistoryAutomatic, {static_cast<uint8_t>(on ? 1 : 0)}));
    };
    widget = new HistoryPage(machine_text(data_->vm_serial), history_location(false), std::move(settings),
                             language_.index, nullptr);
  } else {
    widget = make_audit_page(page, *data_, language_.index, nullptr);
  }
  if (auto* sales = dynamic_cast<SalesPage*>(widget)) {
    sales->set_save_handler([this] { save_chart_command(); });
    // A language command makes the page again: the chart stays by count or by value.
    if (auto* shown = dynamic_cast<SalesPage*>(current_page())) sales->set_measure(shown->measure());
  }
  delete scroll_->takeWidget();
  scroll_->setWidget(widget);
}

bool AuditWindow::load_file(const QString& path, bool interactive) {
  QByteArray native = QFile::encodeName(path);
  // Only a regular file is an audit file: a folder or a pipe is refused as a file
  // that cannot be opened (O_NONBLOCK keeps a pipe without writer from hanging here).
  int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  struct stat info;
  if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) {
    // Also for the file given on the command line: empty pages alone would not say why.
    dialogs_.inform(this, language_.text(m::caption_error), language_.text(m::cannot_open), BoxIcon::Error);
    return false;
  }
  // Read into a fresh record: a load that the user ends keeps the shown file intact.
  auto loaded = std::make_unique<AuditData>();
  DialogPrompter prompter(dialogs_, this, language_.index, m::caption_warning);
  int read_error = 0;
  bool ok = load_audit(fd, prompter, *loaded, &read_error);
  ::close(fd);
  prompter.offer_questions();
  if (read_error != 0)
    dialogs_.inform(this, language_.text(m::caption_error),
                    language_.text(m::read_failed, {MessageArg(path.toStdString()),
                                                    MessageArg(system_error_text(read_error, language_.index))}),
                    BoxIcon::Error);
  if (!ok) return false;
  delete scroll_->takeWidget();  // a product page refers to the record it shows
  data_ = std::move(loaded);
  file_name_ = QString::fromStdString(std::string(file_name_part(path.toStdString())));
  file_path_ = path;
  retitle();
  rebuild_tabs();
  offer_history();
  if (interactive) dialogs_.inform(this, language_.text(m::caption_ok), language_.text(m::opened), BoxIcon::None);
  return true;
}

void AuditWindow::open_command() {
  QStringList filters{language_.text(m::filter_dts) + " (*.DTS *.dts)", language_.text(m::filter_all) + " (*)"};
  std::optional<QString> path = dialogs_.open_file_name(this, language_.text(m::open_title), filters, QString());
  if (path) load_file(*path, true);
}

void AuditWindow::export_command() {
  QStringList filters{language_.text(m::filter_xml) + " (*.XML *.xml)", language_.text(m::filter_all) + " (*)"};
  std::optional<QString> path = dialogs_.save_file_name(this, language_.text(m::export_title), filters, QString(), QStringLiteral("XML"));
  if (!path) return;
  SaveResult result = save_workbook_file(QFile::encodeName(*path).toStdString(), *data_, language_.index);
  if (result.ok()) return;
  // A target that cannot be replaced (read-only, not a file) or a folder that takes no
  // new file cannot be created; the rest failed while writing. The old file stays.
  const Message& text = result.outcome == SaveOutcome::WriteFailed ? m::export_failed : m::cannot_create;
  dialogs_.inform(this, language_.text(m::caption_error), language_.text(text), BoxIcon::Error);
}

void AuditWindow::save_chart_command() {
  auto* page = dynamic_cast<SalesPage*>(current_page());
  if (!page) return;
  QStringList filters{language_.text(m::filter_png) + " (*.png *.PNG)", language_.text(m::filter_all) + " (*)"};
  std::optional<QString> path = dialogs_.save_file_name(this, language_.text(m::sales_save_title), filters, QString(), QStringLiteral("png"));
  if (!path) return;
  const QByteArray png = page->picture_png();
  SaveResult result = save_file(QFile::encodeName(*path).toStdString(), [&](int fd) {
    qsizetype done = 0;
    while (done < png.size()) {
      ssize_t n = ::write(fd, png.constData() + done, static_cast<size_t>(png.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return n < 0 ? errno : ENOSPC;
      done += n;
    }
    return 0;
  });
  if (result.ok()) return;
  // As for the export: the old file stays, and the box says whether the file could not
  // be made at all or failed while it was written.
  const Message& text = result.outcome == SaveOutcome::WriteFailed ? m::picture_failed : m::cannot_create;
  dialogs_.inform(this, language_.text(m::caption_error), language_.text(text), BoxIcon::Error);
}

std::string AuditWindow::history_location(bool make_folder) const {
  const std::string given = QString::fromStdU16String(store_.read_text(kHistoryDatabase).value_or(u"")).toStdString();
  return given.empty() ? history::default_history_location(make_folder) : given;
}

bool AuditWindow::history_automatic() const {
  const auto value = store_.read_binary(kHistoryAutomatic);
  return value && value->size() == 1 && (*value)[0] == 1;
}

void AuditWindow::show_history_note(const QString& text, bool offer) {
  history_note_->setText(text);
  history_add_->setText(language_.text(mh::add));
  history_add_->setAccessibleName(language_.text(mh::add).remove('&'));
  history_add_->setVisible(offer);
  history_bar_->show();
}

void AuditWindow::offer_history() {
  if (history_automatic()) add_to_history_command();
  else show_history_note(language_.text(mh::offer), true);
}

void AuditWindow::add_to_history_command() {
  if (file_path_.isEmpty()) return;
  // The file's own bytes: the history keeps their digest and, for a file without an
  // audit date, their time.
  QFile file(file_path_);
  struct stat info {};
  if (!file.open(QIODevice::ReadOnly) || ::stat(QFile::encodeName(file_path_).constData(), &info) != 0) {
    show_history_note(language_.text(mh::unreadable), false);
    return;
  }
  const QByteArray bytes = file.readAll();
  const history::AuditSnapshot audit = history::snapshot_audit(
      *data_, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), info.st_mtime,
      QFile::encodeName(file_path_).toStdString());
  const std::string location = history_location(true);
  history::DbError e;
  auto store = history::HistoryStore::open(location, true, e);
  history::Stored stored = history::Stored::New;
  if (store) stored = store->store(audit, e);
  QString text;
  if (e) {
    const std::vector<MessageArg> args{MessageArg(location), MessageArg(e.detail)};
    text = QString::fromStdString(format_message(msg::history::database_fault(e.fault), language_.index, args));
  } else {
    switch (stored) {
      case history::Stored::New: text = language_.text(mh::added); break;
      case history::Stored::AlreadyThere: text = language_.text(mh::already); break;
      case history::Stored::Conflict: text = language_.text(mh::conflict); break;
      case history::Stored::NoMachine: text = language_.text(mh::no_machine); break;
    }
  }
  show_history_note(text, false);
  if (dynamic_cast<HistoryPage*>(current_page())) show_current_page();
}

void AuditWindow::set_language(uint16_t langid) {
  language_.set(langid);
  dialogs_.set_language(language_.index);
  use_qt_translations(language_.index);
  build_menu();
  retitle();
  show_current_page();
  store_viewer_language(store_, language_, dialogs_, this);
}

}  // namespace mervik
