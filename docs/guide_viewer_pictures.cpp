// The audit viewer's pictures of the user guide, taken from the real window offscreen:
//   guide_viewer_pictures AUDIT_FILE OUTDIR
// AUDIT_FILE on the VM, first product and Sales pages, loaded as a user who answers the
// reader's questions "Yes to all" sees it. Ends with 1 when a picture could not be made.
#include <QApplication>
#include <algorithm>
#include <cstdio>

#include "audit/viewer/audit_window.hpp"
#include "audit/viewer/sales_page.hpp"
#include "common/widgets/dialogs.hpp"
#include "docs/guide_picture.hpp"
#include "platform/settings_store.hpp"

namespace mervik {
namespace {

// No box is shown; the reader's questions are answered as "Yes to all" answers them.
class YesToAllDialogs : public UnattendedDialogs {
 public:
  Answer ask_yes_no_cancel(QWidget*, const QString&, const QString&) override { return Answer::Yes; }
  ContinueChoice ask_continue(QWidget*, const QString&, const QString&) override { return ContinueChoice::YesToAll; }
  void show_questions(QWidget*, const QString&, const QString&, const QString&) override {}
};

void viewer_pictures(const QString& file, const QString& folder) {
  YesToAllDialogs dialogs;
  SettingsStore store(viewer_store_path());
  ViewerLanguage language;
  language.set(kLangEnglish);
  AuditWindow window(language, dialogs, store);
  if (!window.load_file(file, false)) {
    std::fprintf(stderr, "guide pictures: %s was not loaded\n", file.toUtf8().constData());
    guide_failed() = true;
    return;
  }
  window.resize(1100, 620);
  window.show();
  const struct {
    AuditPage page;
    const char* name;
  } shots[] = {{AuditPage::VmData, "audit-vm.png"}, {AuditPage::Snack1, "audit-products.png"},
               {AuditPage::Sales, "audit-sales.png"}};
  const std::vector<AuditPage> tabs = window.tab_pages();
  for (const auto& shot : shots) {
    const auto at = std::find(tabs.begin(), tabs.end(), shot.page);
    if (at == tabs.end()) {
      std::fprintf(stderr, "guide pictures: the file has no page for %s\n", shot.name);
      guide_failed() = true;
      continue;
    }
    window.tab_bar()->setCurrentIndex(static_cast<int>(at - tabs.begin()));
    // The chart by value: what each product took in.
    if (auto* sales = dynamic_cast<SalesPage*>(window.current_page())) sales->set_measure(SalesPage::Measure::Value);
    guide_picture(window, folder, shot.name);
  }
}

}  // namespace
}  // namespace mervik

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: guide_viewer_pictures AUDIT_FILE OUTDIR\n");
    return 2;
  }
  QApplication app(argc, argv);
  mervik::viewer_pictures(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
  return mervik::guide_failed() ? 1 : 0;
}
