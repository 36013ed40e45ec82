// How fast the audit viewer comes up with a large audit file (every product cell of
// two snack and two coffee sections, every coin, bill and event) and how long the
// biggest product page takes to fill.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include <QApplication>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "audit/pages/page_texts.hpp"
#include "audit/viewer/audit_window.hpp"
#include "audit/viewer/page_widgets.hpp"
#include "common/crc16.hpp"
#include "common/widgets/dialogs.hpp"

namespace mervik {
namespace {

QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_audit_viewer";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

// Every product line a machine writes for one product.
void product_lines(std::vector<std::string>& lines, const std::string& code, int n) {
  std::string s = std::to_string(n);
  lines.push_back("PA1*" + code + "*0*PRODUCT " + s + "****" + (n % 9 == 0 ? "1" : "0"));
  lines.push_back("PA2*" + s + "*1000*2*200*1*10*0*0*0*0*0*0");
  lines.push_back("PA3*1*100*0*0");
  lines.push_back("PA4*2*200*1*100");
  lines.push_back("PA5*231127*101500");
  lines.push_back("PA7*" + code + "*CA*0*250*" + s + "*2500*2*500");
  for (int g = 1; g <= 3; ++g) {
    lines.push_back("PA7*" + code + "*DA*" + std::to_string(g) + "*240*3*720*1*240");
    lines.push_back("PA7*" + code + "*DB*" + std::to_string(g) + "*230*3*690*1*230");
  }
  lines.push_back("PA8*1*100*0*0");
}

std::string large_audit_file() {
  std::vector<std::string> lines{"ID1*BENCH0001**1234**CHK*VM1", "ID4*2*1978", "VA1*100000*1000*50000*500"};
  const char* events[] = {"EAR", "ENK", "EKM", "EGS", "ECL", "EJ_001", "EJ_101", "ED_001", "ED_101", "EC_16"};
  for (int c = 0; c < 16; ++c) {
    std::string v = std::to_string((c + 1) * 5);
    lines.push_back("CA11*" + v + "*5*1*4*50*10*40");
    lines.push_back("CA17*" + std::to_string(c) + "*" + v + "*7*2*1*0");
    lines.push_back("CA14*" + std::to_string((c + 1) * 100) + "*7*7*70*70");
  }
  int n = 0;
  for (int section = 0; section < 2; ++section)
    for (int row = 1; row <= 8; ++row)
      for (int col = 0; col < 12; ++col) {
        char code[8];
        std::snprintf(code, sizeof code, "%X", section * 0x100 + row * 16 + col);
        product_lines(lines, code, ++n);
      }
  for (char prefix : {'C', 'D'})
    for (int sel = 1; sel <= 32; ++sel) product_lines(lines, std::string(1, prefix) + std::to_string(sel), ++n);
  for (const char* e : events) {
    lines.push_back(std::string("EA1*") + e + "*231120*0930");
    lines.push_back(std::string("EA2*") + e + "*4***1");
  }
  std::string body = "ST*001*0001\r\n";
  for (const std::string& l : lines) body += l + "\r\n";
  char g85[32];
  std::snprintf(g85, sizeof g85, "G85*%04X\r\n", crc16_update(0, body.data(), body.size()));
  return "DXS*BENCH*VA*V0/6*1\r\n" + body + g85 + "SE*" + std::to_string(lines.size() + 3) + "*0001\r\nDXE*1*1\r\n";
}

class SilentDialogs : public Dialogs {
 public:
  void inform(QWidget*, const QString&, const QString&, BoxIcon) override { ++asked; }
  bool ask_yes_no(QWidget*, const QString&, const QString&, BoxIcon) override { return ++asked, true; }
  Answer ask_yes_no_cancel(QWidget*, const QString&, const QString&) override { return ++asked, Answer::Yes; }
  ContinueChoice ask_continue(QWidget*, const QString&, const QString&) override {
    return ++asked, ContinueChoice::Yes;
  }
  void show_questions(QWidget*, const QString&, const QString&, const QString&) override {}
  std::optional<QString> open_file_name(QWidget*, const QString&, const QStringList&, const QString&) override {
    return {};
  }
  std::optional<QString> save_file_name(QWidget*, const QString&, const QStringList&, const QString&,
                                        const QString&) override {
    return {};
  }
  int asked = 0;
};

struct LargeFile {
  LargeFile() {
    path = dir.filePath("LARGE.DTS");
    std::ofstream(path.toStdString(), std::ios::binary) << large_audit_file();
  }
  QTemporaryDir dir;
  QString path;
};

LargeFile& large_file() {
  static LargeFile file;
  return file;
}

// From the window's creation, with the file given as on the command line, to the
// window shown on the screen.
void BM_StartToShownWindow(benchmark::State& state) {
  application();
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  SettingsStore store(viewer_store_path());
  SilentDialogs dialogs;
  for (auto _ : state) {
    ViewerLanguage language = load_viewer_language(store, dialogs);
    AuditWindow window(language, dialogs, store);
    if (!window.load_file(large_file().path, false)) state.SkipWithError("load failed");
    window.show();
    while (!window.windowHandle() || !window.windowHandle()->isExposed()) QApplication::processEvents();
    QApplication::processEvents();
    benchmark::DoNotOptimize(window.tab_bar()->count());
  }
  state.counters["questions"] = dialogs.asked;
}
BENCHMARK(BM_StartToShownWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The biggest product page: the 128 cells of snack 1 (the blocked ones left out, as
// the page opens), made and filled.
void BM_FillSnackPage(benchmark::State& state) {
  application();
  auto data = std::make_unique<AuditData>();
  {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    SettingsStore store(viewer_store_path());
    SilentDialogs dialogs;
    AuditWindow window(ViewerLanguage{}, dialogs, store);
    window.load_file(large_file().path, false);
    *data = window.data();
  }
  size_t rows = 0;
  for (auto _ : state) {
    ProductsPage page(*data, AuditPage::Snack1, kEnglish);
    rows = static_cast<size_t>(page.view()->model()->rowCount());
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_FillSnackPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Only the texts of that page, without widgets.
void BM_SnackPageTexts(benchmark::State& state) {
  application();
  auto data = std::make_unique<AuditData>();
  {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    SettingsStore store(viewer_store_path());
    SilentDialogs dialogs;
    AuditWindow window(ViewerLanguage{}, dialogs, store);
    window.load_file(large_file().path, false);
    *data = window.data();
  }
  for (auto _ : state) benchmark::DoNotOptimize(products_list(*data, AuditPage::Snack1, {true, true}, kEnglish));
}
BENCHMARK(BM_SnackPageTexts)->Unit(benchmark::kMicrosecond);


// The program itself, started with the file on its command line, until its window is
// on the screen: MERVIK_SCREENSHOT makes it save a picture of the shown window and end.
// The time covers loading the libraries, the settings, the window, the load and the
// picture (a few milliseconds).
void BM_ColdStartToShownWindow(benchmark::State& state) {
  QTemporaryDir config;
  std::string shot = "MERVIK_SCREENSHOT=" + config.filePath("shown.png").toStdString();
  std::string xdg = "XDG_CONFIG_HOME=" + config.path().toStdString();
  std::vector<std::string> env_text{shot, xdg, "QT_QPA_PLATFORM=offscreen", "LC_ALL=C.UTF-8"};
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  std::string program = MERVIK_AUDIT_PATH, file = large_file().path.toStdString();
  char* argv[] = {program.data(), file.data(), nullptr};
  for (auto _ : state) {
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) state.SkipWithError("spawn");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
  }
}
BENCHMARK(BM_ColdStartToShownWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace mervik
