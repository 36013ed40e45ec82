#pragma once
// What both programs ask of the user through message boxes and file choosers. The
// programs answer with the real boxes (QtDialogs); the tests from a script.
#include <QString>
#include <QStringList>
#include <optional>

#include "common/load_questions.hpp"
#include "common/message.hpp"
#include "common/prompter.hpp"

class QWidget;

namespace mervik {

// The icon of a box. None shows no icon: a plain notice or refusal.
enum class BoxIcon { None, Information, Warning, Error };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // The language of the boxes' own buttons, where it is not the program's current one.
  virtual void set_language(uint8_t /*language_index*/) {}

  // A box with one OK.
  virtual void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) = 0;
  // Yes or No.
  virtual bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) = 0;
  // Yes, No or Cancel.
  virtual Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) = 0;
  // A reader's continue prompt: Yes, "Yes to all" or No.
  virtual ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) = 0;
  // After a load that asked something: the questions with their lines, to read and copy.
  virtual void show_questions(QWidget* parent, const QString& caption, const QString& summary,
                              const QString& listing) = 0;

  // Filters as "EVA-DTS (*.DTS)"; nothing when the user cancels.
  virtual std::optional<QString> open_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                const QString& start) = 0;
  // Asks before overwriting; `suffix` is added to a name typed without one.
  virtual std::optional<QString> save_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                                const QString& start, const QString& suffix) = 0;
};

// The real boxes and choosers, with buttons in the program's current language.
class QtDialogs : public virtual Dialogs {
 public:
  void set_language(uint8_t language_index) override { language_index_ = language_index; }
  void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) override;
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override;
  void show_questions(QWidget* parent, const QString& caption, const QString& summary, const QString& listing) override;
  std::optional<QString> open_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                        const QString& start) override;
  std::optional<QString> save_file_name(QWidget* parent, const QString& title, const QStringList& filters,
                                        const QString& start, const QString& suffix) override;

 protected:
  // The language of the buttons, asked at each box.
  virtual uint8_t language_index() const { return language_index_; }

 private:
  QString text(const Message& m) const;
  uint8_t language_index_ = kEnglish;
};

// The boxes in picture mode (MERVIK_SCREENSHOT), when nobody is there to answer: none is
// shown. Each is written to standard error with the answer given: a question is answered
// as `mervik --strict` answers a reader (No, or Cancel where the box has it), which ends
// a file's load at its first question; file choosers are cancelled.
class UnattendedDialogs : public virtual Dialogs {
 public:
  void set_language(uint8_t language_index) override { language_index_ = language_index; }
  void inform(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  bool ask_yes_no(QWidget* parent, const QString& caption, const QString& text, BoxIcon icon) override;
  Answer ask_yes_no_cancel(QWidget* parent, const QString& caption, const QString& text) override;
  ContinueChoice ask_continue(QWidget* parent, const QString& caption, const QString& text) override;
  void show_questions(QWidget* parent, const QString& caption, const QString& summary, const QString& listing) override;
  std::optional<QString> open_file_name(QWidget*, const QString&, const QStringList&, const QString&) override {
    return std::nullopt;
  }
  std::optional<QString> save_file_name(QWidget*, const QString&, const QStringList&, const QString&,
                                        const QString&) override {
    return std::nullopt;
  }

 protected:
  // The language of the answers written, asked at each box.
  virtual uint8_t language_index() const { return language_index_; }

 private:
  uint8_t language_index_ = kEnglish;
};

// A load's questions as message boxes, captioned `caption`.
class DialogPrompter : public LoadPrompter {
 public:
  DialogPrompter(Dialogs& dialogs, QWidget* parent, uint8_t language_index, const Message& caption);
  // Offers the list of this load's questions, when it asked any.
  void offer_questions();

 private:
  ContinueChoice show_continue(const std::string& text) override;
  Answer show_once_only(const std::string& text) override;

  Dialogs& dialogs_;
  QWidget* parent_;
  const Message& caption_;
};

}  // namespace mervik
