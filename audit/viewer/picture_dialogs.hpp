#pragma once
// The viewer's dialogs in picture mode (MERVIK_SCREENSHOT), when nobody is there to
// answer: no box is shown. A file's first question is answered as `mervik --strict`
// answers it (No, or Cancel for a once-only warning), which ends the load; messages and
// questions are written to standard error, file choosers are cancelled.
#include "audit/viewer/viewer_dialogs.hpp"

namespace mervik {

class PictureViewerDialogs : public ViewerDialogs {
 public:
  void set_language(uint8_t language_index) override { language_index_ = language_index; }
  void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text) override;
  Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) override;
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override;
  void show_questions(QWidget* parent, const QString& caption, const QString& summary, const QString& listing) override;
  std::optional<QString> open_file_name(QWidget*, const QString&, const QStringList&) override { return std::nullopt; }
  std::optional<QString> save_file_name(QWidget*, const QString&, const QStringList&, const QString&) override {
    return std::nullopt;
  }

 private:
  uint8_t language_index_ = kEnglish;
};

}  // namespace mervik
