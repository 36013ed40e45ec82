// The planogram page with 96 cells: filling its list (what opening or reloading the
// page does), and opening the cell dialog on one of its cells.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/display_charset.hpp"
#include "configurator/catalogue/cell_dialog.hpp"
#include "configurator/catalogue/planogram_page.hpp"
#include "configurator/catalogue/text_list_model.hpp"
#include "configurator/model/defaults.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/qt_user_dialogs.hpp"
#include "platform/settings_store.hpp"

namespace mervik {
namespace {

// One QApplication serves the whole process and is built on the first call. The offscreen platform
// is set before construction so no display is needed, and argc and argv are static because Qt
// requires them to stay valid while the application lives.
QApplication& app() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *instance;
}

// A document with one snack section whose 96 cells are all set.
std::unique_ptr<SettingsRecord> full_planogram() {
  auto r = std::make_unique<SettingsRecord>();
  reset_to_defaults(*r, kEnglish);
  r->machine.section_layout = 0x01;
  const PlanogramSection s{false, 0};
  for (unsigned n : cell_numbers(s)) {
    ProductCell& c = section_cell(*r, s, n);
    // Each cell is cleared first, so every field not set below starts from its default.
    c = {};
    c.present = kCellPresent;
    copy_wide(u"Product " + utf8_to_utf16(cell_number_text(s, n)), c.name, 21);
    // Cell n gets four prices from 100+n to 103+n, so cell 5 gets 105, 106, 107 and 108.
    for (unsigned k = 0; k < 4; ++k) c.prices[k] = 100 + n + k;
    c.price_flags = 0xFF | kEndDateGiven;
    for (PriceRule& rule : c.price_rules) rule = {90, 0x70, 0x3E, 0x01, 0x41};
    c.price_end_date = 261231;
    c.article_id = kArticleGiven | n;
    c.priority = kPriorityGiven | 1;
    c.lift_position = 100;
    c.fresh = 1;
    c.tax = 2;
  }
  return r;
}

struct Fixture {
  // Members initialise in declaration order, and that order matters. The context refers to the
  // document, state and dialogs, and the dialogs refer to the store, all declared before them.
  std::unique_ptr<SettingsRecord> document = full_planogram();
  DocumentState state{};
  SettingsStore store{"/nonexistent/mervik-bench.conf"};
  QtUserDialogs dialogs{store};
  PageContext context{*document, state, dialogs, nullptr};
};

void BM_FillPlanogramPage96Cells(benchmark::State& state) {
  app();
  Fixture f;
  f.context.section = page_info(kSnack1PlanogramPage)->section;
  PlanogramPage page(kSnack1PlanogramPage, f.context);
  // The page is built and sized once, so only reload and the model's row count fall in the timing.
  page.resize(1000, 640);
  for (auto _ : state) {
    page.reload();
    benchmark::DoNotOptimize(page.model().rowCount());
  }
}
BENCHMARK(BM_FillPlanogramPage96Cells)->Unit(benchmark::kMillisecond);

void BM_OpenPlanogramPage96Cells(benchmark::State& state) {
  app();
  Fixture f;
  f.context.section = page_info(kSnack1PlanogramPage)->section;
  for (auto _ : state) {
    // Here construction, the first reload, sizing, showing and the event pass are all timed, and
    // the page is destroyed at the end of each round.
    PlanogramPage page(kSnack1PlanogramPage, f.context);
    page.reload();
    page.resize(1000, 640);
    page.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenPlanogramPage96Cells)->Unit(benchmark::kMillisecond);

void BM_OpenCellDialog(benchmark::State& state) {
  app();
  Fixture f;
  for (auto _ : state) {
    // Each round builds a new dialog over the same document, and processEvents lets its show run
    // to completion inside the timing.
    CellDialog dialog({*f.document, {false, 0}, f.dialogs, 2, 0x1B, false, false});
    dialog.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_OpenCellDialog)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mervik
