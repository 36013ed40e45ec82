/*
 * Keeps a selectable label's accessible name in step with its caption and value. The constructor,
 * set_value and set_caption all end in update_name. That method uses the caption alone while the
 * text is empty, and otherwise the caption_and_text message built from both.
 */
#include "common/widgets/value_label.hpp"

#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/qt_text.hpp"

namespace mervik {

ValueLabel::ValueLabel(const QString& caption, uint8_t language_index, QWidget* parent)
    : QLabel(parent), caption_(spoken(caption)), language_index_(language_index) {
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  update_name();
}

void ValueLabel::set_value(const QString& text) {
  setText(text);
  update_name();
}

void ValueLabel::set_caption(const QString& caption) {
  caption_ = spoken(caption);
  update_name();
}

void ValueLabel::update_name() {
  if (text().isEmpty()) {
    setAccessibleName(caption_);
    return;
  }
  const MessageArg args[] = {MessageArg(caption_.toStdString()), MessageArg(text().toStdString())};
  setAccessibleName(message_qtext(msg::dialogs::caption_and_text, language_index_, args));
}

}  // namespace mervik
