// Mervik_audit: shows an EVA-DTS audit file of a vending machine on tabbed pages and
// exports it as a spreadsheet. The file to show may be given as the only argument.
#include <QApplication>
#include <QFile>
#include <cstring>

#include "audit/viewer/audit_window.hpp"
#include "audit/viewer/viewer_dialogs.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mervik::QtViewerDialogs dialogs;
  mervik::SettingsStore store(mervik::viewer_store_path());
  mervik::ViewerLanguage language = mervik::load_viewer_language(store, dialogs);
  mervik::AuditWindow window(language, dialogs, store);
  // The path as given, 1 to 1023 bytes; a longer one is no path of ours.
  if (argc > 1) {
    size_t length = std::strlen(argv[1]);
    if (length >= 1 && length <= 1023) window.load_file(QFile::decodeName(argv[1]), false);
  }
  window.show();
  return app.exec();
}
