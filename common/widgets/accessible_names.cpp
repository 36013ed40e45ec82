#include "common/widgets/accessible_names.hpp"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>

#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/qt_text.hpp"

namespace mervik {
namespace {

bool is_value_control(const QWidget* w) {
  if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w)) return true;
  // The text field inside a number or list field is that field's part.
  return qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()) &&
         !qobject_cast<const QComboBox*>(w->parentWidget());
}

// The nearest box around `w` whose title says more than w's own name (a row's choices
// stand in a box titled as the row).
const QGroupBox* titled_box_of(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (auto* box = qobject_cast<const QGroupBox*>(p);
        box && !box->title().isEmpty() && spoken(box->title()) != w->accessibleName())
      return box;
  return nullptr;
}

}  // namespace

void name_apart_by_boxes(QWidget* window, uint8_t language_index) {
  QHash<QString, QList<QWidget*>> by_name;
  for (QWidget* w : window->findChildren<QWidget*>())
    if (is_value_control(w) && !w->accessibleName().isEmpty()) by_name[w->accessibleName()].append(w);
  for (const QList<QWidget*>& same : std::as_const(by_name)) {
    if (same.size() < 2) continue;
    for (QWidget* w : same)
      if (const QGroupBox* box = titled_box_of(w, window)) {
        const MessageArg args[] = {MessageArg(spoken(box->title()).toStdString()),
                                   MessageArg(w->accessibleName().toStdString())};
        w->setAccessibleName(message_qtext(msg::dialogs::caption_and_text, language_index, args));
      }
  }
}

}  // namespace mervik
