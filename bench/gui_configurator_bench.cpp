// How fast the configurator comes up and switches pages: start to the first shown
// window (in the process, and as a whole process), one tab switch, and opening each
// settings page.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "configurator/model/defaults.hpp"
#include "configurator/pages/page_factory.hpp"
#include "configurator/shell/main_window.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/qt_user_dialogs.hpp"
#include "configurator/shell/time_zone_list.hpp"

extern char** environ;

namespace mervik {
namespace {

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

std::string config_folder() {
  static const std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("mervik_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(d / "Mervik");
    std::ofstream(d / "Mervik" / "Configurator.conf") << "[General]\nHotCont1=milk\n";
    return d.string();
  }();
  return dir;
}

// What main() does up to the first shown window, the settings store included.
void BM_StartToShownWindow(benchmark::State& state) {
  app();
  SettingsStore store(config_folder() + "/Mervik/Configurator.conf");
  QtUserDialogs dialogs(store);
  for (auto _ : state) {
    load_settings(store, dialogs, nullptr);
    TimeZoneList zones = load_time_zones();
    auto window = std::make_unique<MainWindow>(dialogs, store, zones, PageSource{create_settings_page, settings_page_exists});
    window->show();
    QApplication::processEvents();
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same as a whole program: start, show, save a picture of the window, end.
void BM_ProcessStartToShownWindow(benchmark::State& state) {
  std::string shot = config_folder() + "/shot.png";
  std::string env_shot = "MERVIK_SCREENSHOT=" + shot, env_config = "XDG_CONFIG_HOME=" + config_folder();
  char platform[] = "QT_QPA_PLATFORM=offscreen";
  char* envp[] = {env_shot.data(), env_config.data(), platform, nullptr};
  char program[] = MERVIK_CONFIGURATOR_PATH;
  char* argv[] = {program, nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp) != 0) {
      state.SkipWithError("cannot start the program");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the program failed");
  }
}
BENCHMARK(BM_ProcessStartToShownWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

// A small page standing for the pages of later work.
class SmallPage : public Page {
 public:
  SmallPage(int number, PageContext& context) : Page(number, context) { setMinimumSize(300, 200); }
  void show_values() override {}
  bool store_values() override { return true; }
};

// Leaving the machine page for another and coming back: two switches per round.
void BM_TabSwitch(benchmark::State& state) {
  app();
  SettingsStore store(config_folder() + "/Mervik/Configurator.conf");
  QtUserDialogs dialogs(store);
  TimeZoneList zones;
  PageSource pages{[](int n, PageContext& c) -> Page* {
                     return n == kMachinePage ? create_settings_page(n, c) : new SmallPage(n, c);
                   },
                   [](int) { return true; }};
  MainWindow window(dialogs, store, zones, pages);
  window.show();
  QApplication::processEvents();
  for (auto _ : state) {
    window.tab_bar()->setCurrentIndex(1);
    QApplication::processEvents();
    window.tab_bar()->setCurrentIndex(0);
    QApplication::processEvents();
  }
  state.SetItemsProcessed(state.iterations() * 2);
  window.state().modified = false;
}
BENCHMARK(BM_TabSwitch)->Unit(benchmark::kMillisecond);

// Opening each built page from the machine page, on a document with every section
// (a switch to the page and its first show; the way back is not timed).
void open_page(benchmark::State& state, int number) {
  app();
  SettingsStore store(config_folder() + "/Mervik/Configurator.conf");
  QtUserDialogs dialogs(store);
  TimeZoneList zones = load_time_zones();
  MainWindow window(dialogs, store, zones, PageSource{create_settings_page, settings_page_exists});
  reset_to_defaults(window.document(), 1);
  window.document().machine.section_layout = 0x22;
  window.rebuild_tabs();
  window.show();
  QApplication::processEvents();
  int tab = -1;
  for (int i = 0; i < window.tab_bar()->count(); ++i)
    if (window.tab_bar()->tabData(i).toInt() == number) tab = i;
  if (tab < 0) {
    state.SkipWithError("the page has no tab");
    return;
  }
  for (auto _ : state) {
    window.tab_bar()->setCurrentIndex(tab);
    QApplication::processEvents();
    state.PauseTiming();
    window.tab_bar()->setCurrentIndex(0);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  window.state().modified = false;
}
[[maybe_unused]] const bool registered = [] {
  for (int number = 1; number < kPageCount; ++number)
    if (settings_page_exists(number))
      benchmark::RegisterBenchmark(("BM_OpenPage/" + std::string(page_info(number)->title.text[1])).c_str(),
                                   open_page, number)
          ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace mervik
