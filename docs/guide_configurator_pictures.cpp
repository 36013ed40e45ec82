// The configurator's pictures of the user guide, taken from the real window offscreen:
//   guide_configurator_pictures OUTDIR
// A fleet change on the Cash page (also written as OUTDIR/CONF_GEN.DTS, for the guide's
// `mervik config show`) and the save dialog for all machines and for one. Ends with 1
// when a picture or the file could not be made.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "configurator/dts/configuration_save.hpp"
#include "configurator/pages/page_factory.hpp"
#include "configurator/shell/main_window.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/picture_dialogs.hpp"
#include "configurator/shell/program_settings.hpp"
#include "configurator/shell/save_dialog.hpp"
#include "configurator/shell/time_zone_list.hpp"
#include "configurator/shell/ui_language.hpp"
#include "common/widgets/tab_rows.hpp"
#include "docs/guide_picture.hpp"

namespace mervik {
namespace {

// A fleet change: only "Set max. credit" is set (5.00), everything else "Don't change";
// also written as CONF_GEN.DTS, for the guide's `mervik config show`.
void configurator_pictures(const QString& folder) {
  ui_language().set(kLangEnglish);
  PictureDialogs dialogs;
  SettingsStore& store = configurator_store();
  const TimeZoneList zones = load_time_zones();
  MainWindow window(dialogs, store, zones, {create_settings_page, settings_page_exists, nullptr});
  window.new_empty();
  window.document().payment.max_cash_credit = 500;
  window.document().payment.payment_presence |= kMaxCashCreditSet;
  window.resize(900, 440);
  window.show();
  // As a click on the tab does.
  const std::vector<int> tabs = window.tab_page_numbers();
  const auto cash = std::find(tabs.begin(), tabs.end(), static_cast<int>(kCashPage));
  if (cash == tabs.end()) {
    std::fprintf(stderr, "guide pictures: no Cash tab\n");
    guide_failed() = true;
    return;
  }
  window.tab_bar()->setCurrentIndex(static_cast<int>(cash - tabs.begin()));
  guide_picture(window, folder, "configurator-cash.png");

  SaveDialogInput input{QStringLiteral("fleet.DTS"), QString()};
  SaveDialog all(input, dialogs, &window);
  all.show();
  guide_picture(all, folder, "save-for-all.png");  // a name no machine takes: "Save for all VMs" is offered
  SaveDialog one(input, dialogs, &window);
  one.show();
  one.for_vm_button()->click();
  one.vm_edit()->setText(QStringLiteral("1042"));
  guide_picture(one, folder, "save-for-one.png");
  window.state().modified = false;

  const QString fleet = folder + QStringLiteral("/CONF_GEN.DTS");
  if (!save_configuration_file(fleet.toStdString(), window.document()).ok()) {
    std::fprintf(stderr, "guide pictures: cannot write %s\n", fleet.toUtf8().constData());
    guide_failed() = true;
  }
}

}  // namespace
}  // namespace mervik

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: guide_configurator_pictures OUTDIR\n");
    return 2;
  }
  QApplication app(argc, argv);
  mervik::configurator_pictures(QString::fromLocal8Bit(argv[1]));
  return mervik::guide_failed() ? 1 : 0;
}
