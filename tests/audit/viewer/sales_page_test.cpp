// The viewer's Sales page on real widgets (offscreen): the bars are the product pages'
// numbers, the count/value switch, the keyboard, and the picture saved on request.
#include <gtest/gtest.h>

#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <memory>

#include "audit/pages/page_texts.hpp"
#include "audit/viewer/audit_window.hpp"
#include "audit/viewer/sales_page.hpp"
#include "tests/audit/audit_test_support.hpp"
#include "tests/audit/viewer/viewer_test_support.hpp"
#include "tests/common/test_support.hpp"

// The system's fontconfig keeps a cache for the life of the process, which the leak
// checker of the sanitizer build reports at exit; it is not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace mervik {
namespace {

class SalesPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::application();
    ASSERT_TRUE(config_.isValid() && files_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    store_ = std::make_unique<SettingsStore>(viewer_store_path());
  }

  // The window with the file loaded and the Sales tab showing.
  std::unique_ptr<AuditWindow> open(const QString& path, uint16_t langid = kLangEnglish) {
    ViewerLanguage language;
    language.set(langid);
    auto w = std::make_unique<AuditWindow>(language, dialogs_, *store_);
    EXPECT_TRUE(w->load_file(path, false));
    const std::vector<AuditPage> pages = w->tab_pages();
    const auto sales = std::find(pages.begin(), pages.end(), AuditPage::Sales);
    EXPECT_NE(sales, pages.end());
    w->tab_bar()->setCurrentIndex(static_cast<int>(sales - pages.begin()));
    dialogs_.boxes.clear();  // the reader's questions about a file of another maker
    return w;
  }

  static SalesPage* page(const AuditWindow& w) { return dynamic_cast<SalesPage*>(w.current_page()); }

  QTemporaryDir config_, files_;
  test::ScriptedDialogs dialogs_;
  std::unique_ptr<SettingsStore> store_;
};

// The page's "3 (0.04) / 5 (0.10)" as numbers: count or value, since reset or total.
std::string page_text(const std::string& cell, bool value, bool total) {
  const size_t split = cell.find(" / ");
  const std::string part = total ? cell.substr(split + 3) : cell.substr(0, split);
  const size_t open = part.find(" (");
  return value ? part.substr(open + 2, part.size() - open - 3) : part.substr(0, open);
}
double page_number(const std::string& cell, bool value, bool total) {
  const std::string text = page_text(cell, value, total);
  return text == "-" ? 0 : std::stod(text);
}

TEST_F(SalesPageTest, BarsAreTheProductPagesNumbersByCountAndByValue) {
  auto w = open(QString::fromStdString(test::data_path("realworld/rhevendors.DTS")));
  SalesPage* sales = page(*w);
  ASSERT_NE(sales, nullptr);
  // Every product of the product pages, in their order, named as they name it.
  std::vector<std::string> paid;
  QStringList names;
  for (AuditPage p : w->tab_pages())
    if (is_product_page(p))
      for (const auto& row : products_list(w->data(), p, {true, true}, kEnglish).rows) {
        paid.push_back(row[4]);
        const QString name = QString::fromStdString(row[1]).trimmed();
        names << QString::fromStdString(row[0]) + (name.isEmpty() ? "" : QString::fromUtf8(" \u2013 ") + name);
      }
  ASSERT_GE(paid.size(), 5u);
  EXPECT_EQ(sales->categories(), names);  // "cell – name": two cells of one name stay apart

  for (bool value : {false, true}) {
    SCOPED_TRACE(value ? "value" : "count");
    sales->set_measure(value ? SalesPage::Measure::Value : SalesPage::Measure::Count);
    const std::vector<double> res = sales->since_reset_bars(), tot = sales->total_bars();
    ASSERT_EQ(res.size(), paid.size());
    ASSERT_EQ(tot.size(), paid.size());
    // Every bar, a bar of 0 included, is labelled with the page's text: money in the
    // file's format ("475.50", not "475.5"), an absent one as 0.
    const QStringList labels = sales->value_labels();
    ASSERT_EQ(labels.size(), static_cast<qsizetype>(2 * paid.size()));
    for (size_t i = 0; i < paid.size(); ++i) {
      EXPECT_DOUBLE_EQ(res[i], page_number(paid[i], value, false)) << paid[i];
      EXPECT_DOUBLE_EQ(tot[i], page_number(paid[i], value, true)) << paid[i];
      for (bool total : {false, true}) {
        std::string text = page_text(paid[i], value, total);
        if (text == "-") text = value ? "0.00" : "0";
        EXPECT_EQ(labels[static_cast<qsizetype>(2 * i + total)].toStdString(), text) << paid[i];
      }
    }
    EXPECT_EQ(sales->chart_view()->chart()->title(), value ? "Value of paid vends per product" : "Paid vends per product");
  }
  // The amounts are not all whole numbers: the value bars are money, not counts.
  const std::vector<double> money = sales->total_bars();
  EXPECT_TRUE(std::any_of(money.begin(), money.end(), [](double v) { return v != static_cast<long>(v); }));
}

TEST_F(SalesPageTest, KeyboardSwitchesAndScreenReadersHearTheLabels) {
  auto w = open(QString::fromStdString(test::data_path("realworld/rhevendors.DTS")));
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  SalesPage* sales = page(*w);
  ASSERT_NE(sales, nullptr);
  QComboBox* box = sales->measure_box();
  auto* label = sales->findChild<QLabel*>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->buddy(), box);
  EXPECT_EQ(label->text(), "&Show:");
  EXPECT_EQ(box->accessibleName(), "Show");
  EXPECT_EQ(sales->save_button()->accessibleName(), "Save as picture");
  EXPECT_EQ(sales->chart_view()->accessibleName(), "Paid vends per product");
  EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(sales->save_button()->focusPolicy() & Qt::TabFocus);

  // Alt+S reaches the switch; the arrow key picks the value.
  QTest::keyClick(w.get(), Qt::Key_S, Qt::AltModifier);
  EXPECT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(sales->measure(), SalesPage::Measure::Value);
  EXPECT_EQ(sales->chart_view()->accessibleName(), "Value of paid vends per product");
  auto* axis = qobject_cast<QValueAxis*>(sales->chart_view()->chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->titleText(), "Value of paid vends");
  EXPECT_EQ(axis->labelFormat(), "%.2f");  // the file's two decimals

  // Another language makes the page again, still by value.
  w->set_language(kLangGerman);
  ASSERT_NE(page(*w), nullptr);
  EXPECT_EQ(page(*w)->measure(), SalesPage::Measure::Value);
  EXPECT_EQ(page(*w)->measure_box()->accessibleName(), "Anzeigen");
}

TEST_F(SalesPageTest, SavesThePictureAsPngAndKeepsTheOldFileOnFailure) {
  auto w = open(QString::fromStdString(test::data_path("realworld/rhevendors.DTS")), kLangRussian);
  w->show();
  SalesPage* sales = page(*w);
  ASSERT_NE(sales, nullptr);
  ASSERT_TRUE(sales->save_button()->isEnabled());
  const QString path = files_.filePath("chart.png");
  dialogs_.file_names = {path};
  sales->save_button()->click();
  ASSERT_EQ(dialogs_.file_choosers_shown, 1);
  EXPECT_EQ(dialogs_.last_file_title, "Сохранить диаграмму как рисунок");
  EXPECT_EQ(dialogs_.last_filters, (QStringList{"Рисунок PNG (*.png *.PNG)", "Все файлы (*)"}));
  EXPECT_EQ(dialogs_.last_suffix, "png");
  EXPECT_TRUE(dialogs_.boxes.empty());
  QImage picture;
  ASSERT_TRUE(picture.load(path, "PNG"));
  EXPECT_EQ(picture.size(), sales->chart_view()->size() * sales->chart_view()->devicePixelRatio());

  // A folder that does not exist: the file cannot be created, and it is said.
  dialogs_.file_names = {files_.filePath("no/such/folder/chart.png")};
  sales->save_button()->click();
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_EQ(dialogs_.boxes[0].text, "Не удаётся создать файл");
  EXPECT_EQ(dialogs_.boxes[0].icon, BoxIcon::Error);
  // A cancelled chooser writes nothing and says nothing.
  dialogs_.file_names = {std::nullopt};
  sales->save_button()->click();
  EXPECT_EQ(dialogs_.boxes.size(), 1u);
  EXPECT_TRUE(picture.load(path, "PNG"));
}

TEST_F(SalesPageTest, AFileWithoutProductsSaysSo) {
  const QString path = test::write_file(files_, "BOARDS.DTS", audit_envelope({"MA5*0*BOARDS*SNACK1*PB-S1*204*CS-S1"}));
  auto w = open(path);
  SalesPage* sales = page(*w);
  ASSERT_NE(sales, nullptr);
  EXPECT_TRUE(sales->categories().isEmpty());
  EXPECT_FALSE(sales->save_button()->isEnabled());
  EXPECT_FALSE(sales->measure_box()->isEnabled());
  auto labels = sales->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
    return l->text() == "The file holds no products." && !l->isHidden();
  }));
}

}  // namespace
}  // namespace mervik
