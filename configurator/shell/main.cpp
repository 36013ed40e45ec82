// Mervik_Configurator: edits a vending machine's configuration and writes it as an
// EVA-DTS configuration file.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTimer>
#include <cstdlib>

#include "configurator/catalogue/dictionaries.hpp"
#include "configurator/catalogue/dictionary_dialog.hpp"
#include "configurator/pages/page_factory.hpp"
#include "configurator/shell/app_icon.hpp"
#include "configurator/shell/main_window.hpp"
#include "configurator/shell/picture_dialogs.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/qt_user_dialogs.hpp"
#include "configurator/shell/time_zone_list.hpp"
#include "configurator/shell/ui_language.hpp"

int main(int argc, char** argv) {
  using namespace mervik;
  // The user's language first; the soluble names get their built-in defaults from it.
  ui_language().set(user_default_langid());
  set_default_soluble_names(ui_language().language_index);

  // The argument is a file path and nothing else: Qt sees only the program name, so a
  // file called "-reverse" or "-style" is opened, not taken as an option.
  const char* file = argc > 1 ? argv[1] : nullptr;
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  QApplication::setWindowIcon(app_icon());
  SettingsStore& store = configurator_store();
  // MERVIK_SCREENSHOT=file.png: save a picture of the window once shown and end (shows
  // the program runs on machines without a display). Nobody answers boxes then: the
  // questions of the first start and of the file are answered as --strict answers them.
  const char* shot = std::getenv("MERVIK_SCREENSHOT");
  const bool picture_mode = shot != nullptr && shot[0] != '\0';
  QtUserDialogs shown_dialogs(store);
  PictureDialogs picture_dialogs;
  UserDialogs& dialogs = picture_mode ? static_cast<UserDialogs&>(picture_dialogs) : shown_dialogs;
  load_settings(store, dialogs, nullptr);
  const ProgramSettings& settings = program_settings();
  load_dictionaries_at_start({settings.products_xml, settings.categories_xml, settings.icons_xml});
  const TimeZoneList zones = load_time_zones();

  MainWindow window(dialogs, store, zones,
                    {create_settings_page, settings_page_exists,
                     [&dialogs, &store](QWidget* parent) { return run_dictionary_dialog(dialogs, store, parent); }});
  if (file) window.open_command_line(QFile::decodeName(file));
  window.show();

  if (picture_mode) {
    QString path = QString::fromLocal8Bit(shot);
    QTimer::singleShot(0, &window, [&window, path] {
      bool saved = window.grab().save(path);
      window.state().modified = false;  // nothing to ask about on the way out
      window.close();
      QApplication::exit(saved ? 0 : 1);
    });
  }
  return QApplication::exec();
}
