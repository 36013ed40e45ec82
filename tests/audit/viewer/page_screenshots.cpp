// Saves a picture of every page of the viewer for an audit file, in the given
// languages, to look at the pages without a display:
//   QT_QPA_PLATFORM=offscreen audit_viewer_screenshots FILE.DTS OUTDIR [langid...]
#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QThread>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "audit/viewer/audit_window.hpp"
#include "audit/viewer/sales_page.hpp"
#include "tests/audit/viewer/viewer_test_support.hpp"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FILE.DTS OUTDIR [langid...]\n", argv[0]);
    return 2;
  }
  QApplication app(argc, argv);
  QTemporaryDir config;  // never touch the user's own settings
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  mervik::test::ScriptedDialogs dialogs;
  mervik::SettingsStore store(mervik::viewer_store_path());
  std::vector<uint16_t> languages;
  for (int i = 3; i < argc; ++i) languages.push_back(static_cast<uint16_t>(std::atoi(argv[i])));
  if (languages.empty()) languages = {mervik::kLangEnglish};

  QDir out(QString::fromLocal8Bit(argv[2]));
  out.mkpath(".");
  for (uint16_t langid : languages) {
    mervik::ViewerLanguage language;
    language.set(langid);
    mervik::AuditWindow window(language, dialogs, store);
    window.resize(1100, 640);
    window.show();
    if (!window.load_file(QString::fromLocal8Bit(argv[1]), false)) {
      std::fprintf(stderr, "cannot load %s\n", argv[1]);
      return 1;
    }
    for (int i = 0; i < window.tab_bar()->count(); ++i) {
      window.tab_bar()->setCurrentIndex(i);
      // A chart lays itself out on the events after it is shown.
      for (int round = 0; round < 5; ++round) {
        QApplication::processEvents();
        QThread::msleep(20);
      }
      QString name = QString("%1-%2-%3.png").arg(langid).arg(i, 2, 10, QChar('0')).arg(
          static_cast<int>(window.tab_pages()[static_cast<size_t>(i)]));
      if (!window.grab().save(out.filePath(name))) return 1;
      // The Sales page once more, by value.
      if (auto* sales = dynamic_cast<mervik::SalesPage*>(window.current_page())) {
        sales->set_measure(mervik::SalesPage::Measure::Value);
        QApplication::processEvents();
        if (!window.grab().save(out.filePath(name.replace(".png", "-value.png")))) return 1;
      }
    }
  }
  return 0;
}
