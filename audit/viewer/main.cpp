// Mervik_audit: shows an EVA-DTS audit file of a vending machine on tabbed pages and
// exports it as a spreadsheet. The file to show may be given as the only argument.
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <string>

#include "audit/viewer/audit_window.hpp"
#include "common/widgets/dialogs.hpp"

int main(int argc, char** argv) {
  // The argument is a file path and nothing else: Qt sees only the program name, so a
  // file called "-style" or "-reverse" is opened, not taken as an option.
  std::string path = argc > 1 ? argv[1] : "";
  int qt_argc = 1;
  QApplication app(qt_argc, argv);

  // MERVIK_SCREENSHOT=file.png: save a picture of the window as soon as it is shown and
  // end (shows the program runs, with its file, on machines without a display). Nobody
  // answers boxes then: the file's questions are answered as --strict answers them.
  const char* shot = std::getenv("MERVIK_SCREENSHOT");
  const bool picture_mode = shot != nullptr && shot[0] != '\0';
  mervik::QtDialogs shown_dialogs;
  mervik::UnattendedDialogs picture_dialogs;
  mervik::Dialogs& dialogs = picture_mode ? static_cast<mervik::Dialogs&>(picture_dialogs) : shown_dialogs;
  mervik::SettingsStore store(mervik::viewer_store_path());
  mervik::AuditWindow window(mervik::load_viewer_language(store, dialogs), dialogs, store);
  // A path of 1 to 1023 bytes, loaded without the success message.
  if (!path.empty() && path.size() <= 1023) window.load_file(QFile::decodeName(path.c_str()), false);
  window.show();

  if (picture_mode) {
    QString picture = QString::fromLocal8Bit(shot);
    QTimer::singleShot(0, &window, [&window, picture] { QApplication::exit(window.grab().save(picture) ? 0 : 1); });
  }
  return app.exec();
}
