#pragma once
// Everything the viewer asks of the user: message boxes and the file choosers. The
// program answers with real dialogs, the tests from a script.
#include <QString>
#include <QStringList>
#include <optional>

#include "common/load_questions.hpp"
#include "common/prompter.hpp"

class QWidget;

namespace mervik {

enum class BoxIcon { None, Warning, Error };

class ViewerDialogs {
 public:
  virtual ~ViewerDialogs() = default;
  // The language of the dialogs' own buttons.
  virtual void set_language(uint8_t /*language_index*/) {}
  virtual void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) = 0;
  // Yes or No.
  virtual bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text) = 0;
  // Yes, No or Cancel.
  virtual Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) = 0;
  // A reader's continue prompt: Yes, "Yes to all" or No.
  virtual ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) {
    return ask_yes_no(parent, caption, text) ? ContinueChoice::Yes : ContinueChoice::No;
  }
  // After a load that asked something: the questions with their lines, to read and copy.
  virtual void show_questions(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*summary*/,
                              const QString& /*listing*/) {}
  // Filters as "EVA-DTS (*.DTS)"; nothing when the user cancels.
  virtual std::optional<QString> open_file_name(QWidget* parent, const QString& title,
                                                const QStringList& filters) = 0;
  // Asks before overwriting; `suffix` is added to a name without one.
  virtual std::optional<QString> save_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                const QString& suffix) = 0;
};

// The real dialogs, with buttons in the current language.
class QtViewerDialogs : public ViewerDialogs {
 public:
  void set_language(uint8_t language_index) override { language_index_ = language_index; }
  void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text) override;
  Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) override;
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override;
  void show_questions(QWidget* parent, const QString& caption, const QString& summary, const QString& listing) override;
  std::optional<QString> open_file_name(QWidget* parent, const QString& title, const QStringList& filters) override;
  std::optional<QString> save_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                        const QString& suffix) override;

 private:
  int run_box(QWidget* parent, const QString& caption, const QString& text, int icon,
              std::initializer_list<const Message*> buttons);
  uint8_t language_index_ = kEnglish;
};

// The audit reader's questions as message boxes captioned "Warning".
class ViewerPrompter : public LoadPrompter {
 public:
  ViewerPrompter(ViewerDialogs& dialogs, QWidget* parent, uint8_t language_index)
      : LoadPrompter(language_index), dialogs_(dialogs), parent_(parent) {}
  // Offers the list of this load's questions, when it asked any.
  void offer_questions();

 private:
  ContinueChoice show_continue(const std::string& text) override;
  Answer show_once_only(const std::string& text) override;

  ViewerDialogs& dialogs_;
  QWidget* parent_;
};

}  // namespace mervik
