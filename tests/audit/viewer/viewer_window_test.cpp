// The audit viewer's window on real widgets (offscreen): tabs that follow the loaded
// file, the language menu and its stored choice, Open and Export with their messages.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QActionGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabBar>
#include <QTableView>

#include "audit/pages/page_texts.hpp"
#include "audit/viewer/audit_window.hpp"
#include "audit/viewer/page_widgets.hpp"
#include "audit/viewer/viewer_messages.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/audit/viewer/viewer_test_support.hpp"
#include "tests/common/box_clicker.hpp"
#include "tests/common/test_support.hpp"

// The system's fontconfig keeps a cache for the life of the process, which the leak
// checker of the sanitizer build reports at exit; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace mervik {
namespace {

using test::ScriptedDialogs;

class ViewerWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::application();
    ASSERT_TRUE(config_.isValid() && files_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    qputenv("LC_ALL", "en_US.UTF-8");
    store_ = std::make_unique<SettingsStore>(viewer_store_path());
  }

  std::unique_ptr<AuditWindow> start() {
    ViewerLanguage language = load_viewer_language(*store_, dialogs_);
    return std::make_unique<AuditWindow>(language, dialogs_, *store_);
  }

  QString audit_file(const QString& name, const std::vector<std::string>& lines) {
    return test::write_file(files_, name, audit_envelope(lines));
  }

  static QStringList tab_texts(const AuditWindow& w) {
    QStringList t;
    for (int i = 0; i < w.tab_bar()->count(); ++i) t << w.tab_bar()->tabText(i);
    return t;
  }

  static std::vector<AuditPage> product_tabs(const AuditWindow& w) {
    std::vector<AuditPage> p;
    for (AuditPage page : w.tab_pages())
      if (is_product_page(page)) p.push_back(page);
    return p;
  }

  static QMenu* language_menu(AuditWindow& w) { return w.menuBar()->actions().at(1)->menu(); }

  static QStringList items(QMenu* menu, QStringList* checked = nullptr) {
    QStringList texts;
    for (QAction* a : menu->actions()) {
      texts << a->text();
      if (checked && a->isChecked()) *checked << a->text();
    }
    return texts;
  }

  QTemporaryDir config_, files_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<SettingsStore> store_;
};

// With every product section loaded (14 tabs) and the window at its starting size,
// each tab is in sight in every language: the tabs wrap into rows instead of hiding
// the last ones behind scroll arrows.
TEST_F(ViewerWindow, EveryTabStaysInSightInEveryLanguage) {
  auto w = start();
  ASSERT_TRUE(w->load_file(QString::fromStdString(test::data_path("audit/every_record.DTS")), false));
  w->show();
  ASSERT_EQ(w->tab_bar()->count(), 14);  // eight fixed, five product tabs and Sales
  for (uint16_t langid : {kLangRussian, kLangEnglish, kLangGerman, kLangFrench}) {
    w->set_language(langid);
    QApplication::processEvents();
    const QRect bar = w->tab_bar()->rect();
    for (int i = 0; i < w->tab_bar()->count(); ++i)
      EXPECT_TRUE(bar.contains(w->tab_bar()->tabRect(i))) << langid << ": " << w->tab_bar()->tabText(i).toStdString();
  }
}

// Qt's own texts (the buttons of its dialogs, the file chooser's labels) follow the
// program's language, and switch with it.
TEST_F(ViewerWindow, QtsOwnTextsFollowTheLanguage) {
  auto w = start();
  struct Case {
    uint16_t langid;
    const char* cancel;
    const char* look_in;
  } cases[] = {{kLangFrench, "Annuler", "Voir dans :"},
               {kLangGerman, "Abbrechen", "Suchen in:"},
               {kLangRussian, "Отмена", "Перейти к:"},
               {kLangEnglish, "Cancel", "Look in:"}};
  for (const Case& c : cases) {
    w->set_language(c.langid);
    QDialogButtonBox buttons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel) << c.langid;
    QFileDialog chooser(w.get());
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    auto* look_in = chooser.findChild<QLabel*>("lookInLabel");
    ASSERT_NE(look_in, nullptr);
    EXPECT_EQ(look_in->text().toStdString(), c.look_in) << c.langid;
  }
}

// A file of another maker asks hundreds of questions: after "Yes to all" in the real
// box the rest of the load's continue prompts are answered unseen, and the list of
// every question with its line follows the load.
TEST_F(ViewerWindow, YesToAllAndTheListOfQuestionsInTheRealBoxes) {
  QtViewerDialogs real;
  AuditWindow w(load_viewer_language(*store_, real), real, *store_);
  int continue_boxes = 0;
  QString listing;
  test::BoxClicker clicker([&](QMessageBox& box) -> QAbstractButton* {
    if (box.objectName() == "continue_box") {
      ++continue_boxes;
      return box.findChild<QPushButton*>("yes_to_all");
    }
    if (box.objectName() == "questions_box") listing = box.detailedText();
    return box.buttons().value(0);  // Yes to a once-only warning, OK elsewhere
  });
  ASSERT_TRUE(w.load_file(QString::fromStdString(test::data_path("realworld/rhevendors.DTS")), false));
  EXPECT_EQ(continue_boxes, 1);
  const QStringList lines = listing.split('\n');
  EXPECT_GT(lines.size(), 100);
  EXPECT_TRUE(lines.filter(QRegularExpression("^Line [0-9]+: Product number error \\(PA701\\)\\. .* — Yes \\(to all\\)$")).size() > 50)
      << listing.left(2000).toStdString();
}

TEST_F(ViewerWindow, ProductTabsFollowEachLoadedFile) {
  auto w = start();
  EXPECT_TRUE(product_tabs(*w).empty());
  EXPECT_EQ(w->windowTitle(), "Mervik VM audit");

  QString coffee = audit_file("TWOHOT.DTS", {"PA1*C3*0*TEA", "PA1*D7*0*MILK"});
  ASSERT_TRUE(w->load_file(coffee, true));
  EXPECT_EQ(product_tabs(*w), (std::vector<AuditPage>{AuditPage::Coffee1, AuditPage::Coffee2}));
  EXPECT_EQ(tab_texts(*w), (QStringList{"VM", "Current data", "Common audit", "Coins", "Bills", "VM Hot 1",
                                        "VM Hot 2", "Sales", "Errors", "Power boards", "Summary"}));

  // The coffee 2 tab is showing when a file without coffee replaces it: the tab goes and
  // the first tab is shown.
  w->tab_bar()->setCurrentIndex(6);
  ASSERT_NE(dynamic_cast<ProductsPage*>(w->current_page()), nullptr);
  QString plain = audit_file("PLAIN.DTS", {"ID1*VS-1"});
  ASSERT_TRUE(w->load_file(plain, true));
  EXPECT_TRUE(product_tabs(*w).empty());
  EXPECT_EQ(w->tab_bar()->currentIndex(), 0);
  EXPECT_EQ(w->windowTitle(), "Mervik VM audit (file PLAIN.DTS)");

  // A tab that stays stays selected.
  w->tab_bar()->setCurrentIndex(3);
  QString snack = audit_file("SNACK1.DTS", {"PA1*10*0*WATER"});
  ASSERT_TRUE(w->load_file(snack, true));
  EXPECT_EQ(product_tabs(*w), (std::vector<AuditPage>{AuditPage::Snack1}));
  EXPECT_EQ(w->tab_pages()[static_cast<size_t>(w->tab_bar()->currentIndex())], AuditPage::Coins);
}

TEST_F(ViewerWindow, OpenConfirmsAndReportsAFileThatCannotBeOpened) {
  auto w = start();
  QString good = audit_file("GOOD.DTS", {"ID1*VS-9"});
  dialogs_.open_paths = {good, files_.filePath("MISSING.DTS"), std::nullopt};
  w->open_command();
  EXPECT_EQ(dialogs_.chooser_titles.back(), "Open audit file");
  EXPECT_EQ(dialogs_.chooser_filters, (QStringList{"EVA-DTS (*.DTS *.dts)", "All files (*)"}));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].caption, "Ok");
  EXPECT_EQ(dialogs_.shown[0].text, "File opened successfully");
  EXPECT_EQ(dialogs_.shown[0].icon, BoxIcon::None);

  w->open_command();
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].caption, "Error");
  EXPECT_EQ(dialogs_.shown[1].text, "Cannot open file");
  EXPECT_EQ(dialogs_.shown[1].icon, BoxIcon::Error);
  EXPECT_EQ(w->windowTitle(), "Mervik VM audit (file GOOD.DTS)");

  w->open_command();  // cancelled: nothing happens
  EXPECT_EQ(dialogs_.shown.size(), 2u);

  // A folder and a pipe are no audit files; the pipe must not hang the program.
  QString fifo = files_.filePath("PIPE.DTS");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  dialogs_.open_paths = {files_.path(), fifo};
  w->open_command();
  w->open_command();
  ASSERT_EQ(dialogs_.shown.size(), 4u);
  EXPECT_EQ(dialogs_.shown[2].text, "Cannot open file");
  EXPECT_EQ(dialogs_.shown[3].text, "Cannot open file");
  EXPECT_EQ(w->windowTitle(), "Mervik VM audit (file GOOD.DTS)");
}

TEST_F(ViewerWindow, CommandLineLoadShowsNoSuccessMessage) {
  auto w = start();
  QString file = audit_file("CMDLINE.DTS", {"ID1*VS-5", "PA1*10*0*WATER"});
  ASSERT_TRUE(w->load_file(file, false));
  EXPECT_TRUE(dialogs_.shown.empty());
  EXPECT_EQ(w->windowTitle(), "Mervik VM audit (file CMDLINE.DTS)");
}

// A file on the command line that cannot be shown says why, as Open does: empty pages
// alone would leave the user guessing.
TEST_F(ViewerWindow, CommandLineFileThatCannotBeShownSaysWhy) {
  auto w = start();
  QString fifo = files_.filePath("PIPE.DTS");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString empty = test::write_file(files_, "EMPTY.DTS", "");
  const struct {
    QString path;
    QString text;
  } cases[] = {
      {files_.filePath("NONE.DTS"), "Cannot open file"},
      {files_.path(), "Cannot open file"},
      {fifo, "Cannot open file"},
      {empty, "Cannot read the file \"" + empty + "\": No data available. The file was not opened."},
  };
  for (const auto& c : cases) {
    dialogs_.shown.clear();
    EXPECT_FALSE(w->load_file(c.path, false)) << c.path.toStdString();
    ASSERT_EQ(dialogs_.shown.size(), 1u) << c.path.toStdString();
    EXPECT_EQ(dialogs_.shown[0].text, c.text);
    EXPECT_EQ(dialogs_.shown[0].icon, BoxIcon::Error);
  }
  w->set_language(kLangRussian);
  dialogs_.shown.clear();
  EXPECT_FALSE(w->load_file(files_.filePath("NONE.DTS"), false));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Не удаётся открыть файл");
}

TEST_F(ViewerWindow, AnEndedLoadKeepsTheShownFile) {
  auto w = start();
  ASSERT_TRUE(w->load_file(audit_file("FIRST.DTS", {"ID1*VS-1", "PA1*C3*0*TEA"}), true));
  dialogs_.shown.clear();
  // A file with a bad control sum: the reader asks, the user says No.
  std::string broken = audit_envelope({"ID1*VS-2"});
  broken.replace(broken.find("G85*") + 4, 4, "0000");
  dialogs_.answers = {Answer::No};
  EXPECT_FALSE(w->load_file(test::write_file(files_, "BROKEN.DTS", broken), true));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].caption, "Warning");
  EXPECT_EQ(dialogs_.shown[0].text, "File control sum did not match. Do you want to continue file loading?");
  EXPECT_EQ(w->windowTitle(), "Mervik VM audit (file FIRST.DTS)");
  EXPECT_STREQ(w->data().vm_serial, "VS-1");
  EXPECT_EQ(product_tabs(*w), (std::vector<AuditPage>{AuditPage::Coffee1}));
}

TEST_F(ViewerWindow, FrenchRetitlesEverythingAndComesBackNextStart) {
  auto w = start();
  ASSERT_TRUE(w->load_file(audit_file("ALL.DTS", {"PA1*10", "PA1*110", "PA1*C1", "PA1*D1", "PA1*T"}), false));
  ASSERT_EQ(w->tab_bar()->count(), 14);  // eight fixed, five product tabs and Sales
  QStringList checked;
  EXPECT_EQ(items(language_menu(*w), &checked), (QStringList{"Russian", "English", "French"}));
  EXPECT_EQ(checked, QStringList{"English"});

  language_menu(*w)->actions().at(2)->trigger();
  EXPECT_EQ(w->windowTitle(), "Audit du distributeur Mervik (fichier ALL.DTS)");
  for (int i = 0; i < w->tab_bar()->count(); ++i)
    EXPECT_EQ(w->tab_bar()->tabText(i).toStdString(),
              message_text(audit_page_title(w->tab_pages()[static_cast<size_t>(i)]), kFrench));
  checked.clear();
  EXPECT_EQ(items(language_menu(*w), &checked), (QStringList{"Russe", "Anglais", "Français"}));
  EXPECT_EQ(checked, QStringList{"Français"});
  EXPECT_EQ(w->menuBar()->actions().at(0)->text(), "&Fichier");
  // The menus of the old language are gone, not kept hidden behind the new ones.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly).size(), 2);
  // The page on show is made again in French.
  auto* page = dynamic_cast<FormPage*>(w->current_page());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->form()[0].fields[0].label, "Numéro de série\u00a0:");

  // Stored as two bytes, and the next start comes up in French.
  EXPECT_EQ(store_->read_binary("Language"), (std::vector<uint8_t>{12, 0}));
  auto next = start();
  EXPECT_EQ(next->language().langid, kLangFrench);
  EXPECT_EQ(next->windowTitle(), "Audit du distributeur Mervik");
  EXPECT_EQ(next->tab_bar()->tabText(0), "Distributeur");
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(ViewerWindow, OnlyTheGermanMenuOffersGerman) {
  qputenv("LC_ALL", "de_DE.UTF-8");
  auto german = start();
  QStringList checked;
  EXPECT_EQ(items(language_menu(*german), &checked), (QStringList{"Russisch", "Englisch", "Deutsch", "Französisch"}));
  EXPECT_EQ(checked, QStringList{"Deutsch"});
  EXPECT_EQ(german->tab_bar()->tabText(0), "Automat");

  // From German to English: the German item goes away.
  language_menu(*german)->actions().at(1)->trigger();
  EXPECT_EQ(items(language_menu(*german)), (QStringList{"Russian", "English", "French"}));

  // A language without its own menu (Italian) gets the English one.
  QFile::remove(QString::fromStdString(store_->path()));
  qputenv("LC_ALL", "it_IT.UTF-8");
  auto italian = start();
  checked.clear();
  EXPECT_EQ(items(language_menu(*italian), &checked), (QStringList{"Russian", "English", "French"}));
  EXPECT_EQ(checked, QStringList{"English"});
}

TEST_F(ViewerWindow, StoredLanguageOfTheWrongSizeIsIgnored) {
  ASSERT_EQ(store_->write_binary("Language", {12, 0, 0}), SettingsStore::WriteResult::Ok);
  EXPECT_EQ(start()->language().langid, kLangEnglish);
  ASSERT_EQ(store_->write_text("Language", u"12"), SettingsStore::WriteResult::Ok);
  EXPECT_EQ(start()->language().langid, kLangEnglish);
  ASSERT_EQ(store_->write_binary("Language", {0x19, 0x04}), SettingsStore::WriteResult::Ok);
  EXPECT_EQ(start()->language().langid, kLangRussian);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(ViewerWindow, UnreadableStoreIsReported) {
  QString path = QString::fromStdString(store_->path());
  ASSERT_EQ(store_->write_binary("Language", {12, 0}), SettingsStore::WriteResult::Ok);
  QFile::setPermissions(path, QFileDevice::Permissions());
  if (QFile(path).open(QIODevice::ReadOnly)) GTEST_SKIP() << "running with rights that read any file";
  EXPECT_EQ(start()->language().langid, kLangEnglish);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Error opening registry key. Can not load settings.");
  EXPECT_EQ(dialogs_.shown[0].caption, "Error");
}

TEST_F(ViewerWindow, UnreachableStoreIsReportedOnLoadAndSave) {
  // The program's folder in the config directory is a file: nothing can be kept.
  test::write_file(config_, "Mervik", "not a folder");
  auto w = start();
  EXPECT_EQ(w->language().langid, kLangEnglish);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].caption, "Error");
  EXPECT_EQ(dialogs_.shown[0].text, "Error accessing registry. Program cannot save and load its parameters.");
  EXPECT_EQ(dialogs_.shown[0].icon, BoxIcon::Error);

  language_menu(*w)->actions().at(0)->trigger();  // Russian
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].caption, "Ошибка");
  EXPECT_EQ(dialogs_.shown[1].text, "Ошибка доступа к файлу настроек. Параметры не сохранены.");
  EXPECT_EQ(w->language().langid, kLangRussian);  // the switch itself still happens
}

TEST_F(ViewerWindow, ExportWritesTheWorkbookInPlaceOfTheOldFile) {
  auto w = start();
  ASSERT_TRUE(w->load_file(test::write_file(files_, "E.DTS", test::read_file(test::data_path("audit/every_record.DTS"))),
                           false));
  QString target = test::write_file(files_, "OUT.XML", "old content");
  dialogs_.save_paths = {target};
  w->export_command();
  EXPECT_EQ(dialogs_.chooser_titles.back(), "Exporting to Excel");
  EXPECT_EQ(dialogs_.save_suffix, "XML");
  EXPECT_TRUE(dialogs_.shown.empty());
  std::string written = test::read_file(target.toStdString());
  EXPECT_EQ(written.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(written.find("<Worksheet ss:Name=\"Coins\">"), std::string::npos);
  EXPECT_NE(written.find("SER-CB101"), std::string::npos);
  EXPECT_EQ(QDir(files_.path()).entryList(QDir::Files).size(), 2);  // no temporary file left
}

TEST_F(ViewerWindow, AFailedExportLeavesTheOldFileAlone) {
  auto w = start();
  ASSERT_TRUE(w->load_file(test::write_file(files_, "E.DTS", test::read_file(test::data_path("audit/every_record.DTS"))),
                           false));
  QString target = test::write_file(files_, "OUT.XML", "old content");

  // The file system refuses to grow any file beyond 100 bytes.
  struct rlimit old_limit;
  getrlimit(RLIMIT_FSIZE, &old_limit);
  struct rlimit small = old_limit;
  small.rlim_cur = 100;
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  dialogs_.save_paths = {target};
  w->export_command();
  setrlimit(RLIMIT_FSIZE, &old_limit);

  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].caption, "Error");
  EXPECT_EQ(dialogs_.shown[0].text, "The export file could not be written. An existing file was left unchanged.");
  EXPECT_EQ(test::read_file(target.toStdString()), "old content");
  EXPECT_EQ(QDir(files_.path()).entryList(QDir::Files).size(), 2);

  // A folder that does not exist: the file cannot be created.
  dialogs_.save_paths = {files_.filePath("no/such/folder/OUT.XML")};
  w->export_command();
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].text, "Cannot create file");
}

TEST_F(ViewerWindow, ProductFiltersRefillTheList) {
  auto w = start();
  ASSERT_TRUE(w->load_file(test::write_file(files_, "R.DTS", test::read_file(test::data_path("audit_viewer/page_rules.DTS"))),
                           false));
  std::vector<AuditPage> pages = w->tab_pages();
  w->tab_bar()->setCurrentIndex(static_cast<int>(std::find(pages.begin(), pages.end(), AuditPage::Snack1) - pages.begin()));
  auto* page = dynamic_cast<ProductsPage*>(w->current_page());
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->blocked_box()->isChecked());
  EXPECT_TRUE(page->unnamed_box()->isChecked());
  EXPECT_EQ(page->view()->model()->rowCount(), 2);
  page->blocked_box()->click();
  EXPECT_EQ(page->view()->model()->rowCount(), 4);
  page->unnamed_box()->click();
  EXPECT_EQ(page->view()->model()->rowCount(), 2);
  EXPECT_EQ(page->view()->model()->index(1, 0).data().toString(), "1B");
}

TEST_F(ViewerWindow, ListsHaveGridRowSelectionFittedColumnsAndFollowTheWindow) {
  auto w = start();
  ASSERT_TRUE(w->load_file(test::write_file(files_, "R.DTS", test::read_file(test::data_path("audit_viewer/page_rules.DTS"))),
                           false));
  w->show();
  w->tab_bar()->setCurrentIndex(4);  // Bills
  auto* page = dynamic_cast<ListPage*>(w->current_page());
  ASSERT_NE(page, nullptr);
  QTableView* view = page->view();
  EXPECT_TRUE(view->showGrid());
  EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectRows);
  // Every column is wide enough for its header and each of its texts.
  QFontMetrics metrics = view->fontMetrics();
  for (int c = 0; c < view->model()->columnCount(); ++c) {
    EXPECT_GE(view->columnWidth(c), view->horizontalHeader()->sectionSizeHint(c)) << c;
    for (int r = 0; r < view->model()->rowCount(); ++r)
      EXPECT_GT(view->columnWidth(c), metrics.horizontalAdvance(view->model()->index(r, c).data().toString()))
          << r << ", " << c;
  }
  for (QSize size : {QSize(900, 500), QSize(1300, 800)}) {
    w->resize(size);
    QApplication::processEvents();
    QRect r = view->geometry();
    int left = r.left(), top = r.top();
    EXPECT_EQ(page->width() - r.right() - 1, left) << size.width();
    EXPECT_EQ(page->height() - r.bottom() - 1, left) << size.height();
    EXPECT_EQ(top, left);
  }
}

// The machines' own files open through the Open command, their questions answered
// Yes, and every tab shows a page.
TEST_F(ViewerWindow, RealWorldFilesOpenAndEveryTabShows) {
  auto w = start();
  struct Case {
    const char* name;
    bool coins;  // the file reports its coins (CA11)
  } cases[] = {{"animo.DTS", false}, {"animo2.DTS", false}, {"rhevendors.DTS", true}, {"sielaff.DTS", true}};
  for (auto [name, has_coins] : cases) {
    SCOPED_TRACE(name);
    dialogs_.shown.clear();
    dialogs_.open_paths = {QString::fromStdString(test::data_path(std::string("realworld/") + name))};
    w->open_command();
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "File opened successfully");
    EXPECT_EQ(w->windowTitle(), QString("Mervik VM audit (file %1)").arg(name));
    for (int i = 0; i < w->tab_bar()->count(); ++i) {
      w->tab_bar()->setCurrentIndex(i);
      ASSERT_NE(w->current_page(), nullptr) << i;
      if (auto* list = dynamic_cast<ListPage*>(w->current_page())) {
        EXPECT_EQ(list->view()->model()->columnCount(), static_cast<int>(list->list().headers.size()));
      }
    }
    w->tab_bar()->setCurrentIndex(3);  // Coins
    auto* coins = dynamic_cast<ListPage*>(w->current_page());
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->view()->model()->rowCount() > 0, has_coins);
  }
}

// The real program, started as the launcher starts it: the file on its command line,
// nothing asked, the window shown with the file's tabs (MERVIK_SCREENSHOT makes it save
// the shown window and end).
TEST_F(ViewerWindow, TheProgramShowsTheFileGivenOnItsCommandLine) {
  auto run = [&](const QString& file, const QString& picture) {
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MERVIK_SCREENSHOT", picture);
    env.insert("XDG_CONFIG_HOME", config_.path());
    // In the sanitizer build the program's leak check passes over fontconfig's cache too.
    env.insert("LSAN_OPTIONS", "suppressions=" + test::write_file(files_, "lsan.supp", "leak:libfontconfig.so\n"));
    program.setProcessEnvironment(env);
    program.start(MERVIK_AUDIT_PATH, file.isEmpty() ? QStringList() : QStringList{file});
    EXPECT_TRUE(program.waitForFinished(30000));
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  };
  // A file named like a Qt option is still the file.
  QString file = test::write_file(files_, "-reverse", test::read_file(test::data_path("audit/every_record.DTS")));
  QString loaded = files_.filePath("loaded.png"), empty = files_.filePath("empty.png"),
          missing = files_.filePath("missing.png");
  ASSERT_EQ(run(file, loaded), 0);
  ASSERT_EQ(run("", empty), 0);
  ASSERT_EQ(run(files_.filePath("NOSUCH.DTS"), missing), 0);  // without data; the box goes to standard error
  QImage with_file(loaded), without(empty), not_found(missing);
  ASSERT_FALSE(with_file.isNull());
  EXPECT_EQ(with_file.size(), QSize(1200, 700));
  EXPECT_NE(with_file, without);  // the data and its product tabs are on show
  EXPECT_EQ(not_found, without);
}

// In picture mode nobody answers: the file's first question is answered as mervik
// --strict answers it, written to standard error, and the program takes its picture and
// ends instead of waiting.
TEST_F(ViewerWindow, PictureModeAnswersTheFilesQuestionAndEnds) {
  std::string content = test::read_file(test::data_path("audit/every_record.DTS"));
  const size_t crc = content.find("G85*");
  ASSERT_NE(crc, std::string::npos);
  content[crc + 4] = content[crc + 4] == '0' ? '1' : '0';  // the control sum no longer matches
  const QString file = test::write_file(files_, "damaged.DTS", content), picture = files_.filePath("shown.png");
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("MERVIK_SCREENSHOT", picture);
  env.insert("XDG_CONFIG_HOME", config_.path());
  env.insert("LC_ALL", "C");
  env.insert("LSAN_OPTIONS", "suppressions=" + test::write_file(files_, "lsan.supp", "leak:libfontconfig.so\n"));
  program.setProcessEnvironment(env);
  program.start(MERVIK_AUDIT_PATH, {file});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_FALSE(QImage(picture).isNull());
  const QString said = QString::fromUtf8(program.readAllStandardError());
  EXPECT_TRUE(said.contains("File control sum did not match. Do you want to continue file loading? — No"))
      << said.toStdString();
}

}  // namespace
}  // namespace mervik
