// The viewer and the fleet history on real widgets (offscreen), on both engines: the
// offer to add an opened audit, the automatic setting, and the History page of a
// machine with a year of visits or with none.
#include <gtest/gtest.h>

#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <memory>

#include "audit/history/history_store.hpp"
#include "audit/viewer/audit_window.hpp"
#include "audit/viewer/history_messages.hpp"
#include "audit/viewer/history_page.hpp"
#include "tests/audit/viewer/viewer_test_support.hpp"
#include "tests/common/message_table_check.hpp"
#include "tests/history/history_engines.hpp"
#include "tests/history/history_test_support.hpp"
#include "tests/support/fleet_generator.hpp"

// The system's fontconfig keeps a cache for the life of the process, which the leak
// checker of the sanitizer build reports at exit; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace mervik {
namespace {

using test::Engine;

class HistoryInViewer : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    test::application();
    ASSERT_TRUE(config_.isValid() && files_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    db_ = std::make_unique<test::ScratchDatabase>(GetParam());
    store_ = std::make_unique<SettingsStore>(viewer_store_path());
    ASSERT_EQ(store_->write_text("HistoryDatabase", QString::fromStdString(db_->location()).toStdU16String()),
              SettingsStore::WriteResult::Ok);
  }

  std::unique_ptr<AuditWindow> window(uint16_t langid = kLangEnglish) {
    ViewerLanguage language;
    language.set(langid);
    return std::make_unique<AuditWindow>(language, dialogs_, *store_);
  }

  static HistoryPage* show_history(AuditWindow& w) {
    const std::vector<AuditPage> pages = w.tab_pages();
    const auto at = std::find(pages.begin(), pages.end(), AuditPage::History);
    EXPECT_NE(at, pages.end());
    w.tab_bar()->setCurrentIndex(static_cast<int>(at - pages.begin()));
    return dynamic_cast<HistoryPage*>(w.current_page());
  }

  int64_t audits() {
    history::DbError e;
    auto store = history::HistoryStore::open(db_->location(), false, e);
    return store ? test::count_rows(store->connection(), "SELECT count(*) FROM audit") : -1;
  }

  QTemporaryDir config_, files_;
  test::ScriptedDialogs dialogs_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<test::ScratchDatabase> db_;
};

TEST_P(HistoryInViewer, OffersToAddTheOpenedAuditAndSaysWhatCameOfIt) {
  test::FleetGenerator fleet({.machines = 1});
  const QString path = test::write_file(files_, "DAY0.DTS", fleet.audit(0));
  auto w = window();
  ASSERT_TRUE(w->load_file(path, false));
  EXPECT_EQ(w->history_note()->text(), "Add this audit to the fleet history?");
  ASSERT_TRUE(w->history_add_button()->isVisibleTo(w.get()));
  HistoryPage* page = show_history(*w);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->message()->text(), "There is no history for this machine (GEN0000) yet.");
  EXPECT_FALSE(page->table()->isVisibleTo(page));

  w->history_add_button()->click();
  EXPECT_EQ(w->history_note()->text(), "The audit was added to the history.");
  EXPECT_FALSE(w->history_add_button()->isVisibleTo(w.get()));
  EXPECT_EQ(audits(), 1);
  page = dynamic_cast<HistoryPage*>(w->current_page());  // shown again with the new visit
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->visits().size(), 1u);

  ASSERT_TRUE(w->load_file(path, false));
  w->history_add_button()->click();
  EXPECT_EQ(w->history_note()->text(), "This audit is already in the history.");

  // With the setting on, the next file goes in as it is opened.
  page = show_history(*w);
  page->automatic_box()->click();
  fleet.advance_to(1);
  ASSERT_TRUE(w->load_file(test::write_file(files_, "DAY1.DTS", fleet.audit(0)), false));
  EXPECT_EQ(w->history_note()->text(), "The audit was added to the history.");
  EXPECT_EQ(audits(), 2);
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_P(HistoryInViewer, ShowsAYearOfVisitsAsChartAndTable) {
  test::FleetGenerator fleet({.machines = 2});
  {
    history::DbError e;
    auto store = history::HistoryStore::open(db_->location(), true, e);
    ASSERT_TRUE(store) << e.detail;
    for (int d = 0; d < 365; ++d) {
      fleet.advance_to(d);
      ASSERT_EQ(test::store_text(*store, fleet.audit(0), "day"), history::Stored::New);
    }
  }
  auto w = window();
  ASSERT_TRUE(w->load_file(test::write_file(files_, "LAST.DTS", fleet.audit(0)), false));
  HistoryPage* page = show_history(*w);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->message()->isVisibleTo(page));
  EXPECT_EQ(page->visits().size(), 365u);
  // A point per visit with a previous one, of vends and of value.
  const QList<QAbstractSeries*> series = page->chart_view()->chart()->series();
  ASSERT_EQ(series.size(), 2);
  EXPECT_EQ(static_cast<QLineSeries*>(series[0])->count(), 364);
  EXPECT_EQ(static_cast<QLineSeries*>(series[1])->count(), 364);
  // The latest visit first, with the units of each product since the one before.
  QTableWidget* table = page->table();
  ASSERT_EQ(table->rowCount(), 365);
  ASSERT_EQ(table->columnCount(), 4 + 6);
  EXPECT_EQ(table->item(0, 0)->text(), "2024-12-30 08:00:00");
  EXPECT_EQ(table->item(0, 4)->text().toLongLong(), test::FleetGenerator::sold(0, 364, 0));
  EXPECT_EQ(table->horizontalHeaderItem(4)->text(), "10\nPRODUCT 0");
  EXPECT_EQ(page->database_edit()->text().toStdString(), db_->location());
  EXPECT_EQ(page->database_edit()->accessibleName(), "History database");

  // In Russian.
  w->set_language(kLangRussian);
  page = dynamic_cast<HistoryPage*>(w->current_page());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->table()->horizontalHeaderItem(0)->text(), "Дата визита");

  // Another machine of the file has no history yet.
  ASSERT_TRUE(w->load_file(test::write_file(files_, "OTHER.DTS", fleet.audit(1)), false));
  page = show_history(*w);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->message()->text(), "Для этого автомата (GEN0001) в истории ещё нет визитов.");
}

TEST(HistoryInViewerTexts, HaveFourLanguages) { test::expect_complete_table(msg::viewer_history::all); }

INSTANTIATE_TEST_SUITE_P(Engines, HistoryInViewer, ::testing::Values(Engine::Sqlite, Engine::Postgres),
                         test::engine_name);

}  // namespace
}  // namespace mervik
