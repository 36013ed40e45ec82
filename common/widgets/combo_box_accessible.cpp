/*
 * Replaces Qt's accessible interface for lists (QComboBox) through an accessibility factory, so a
 * screen reader hears the list's label and not just its current entry. The value it reports is the
 * entry shown, or the typed text when the list is editable. The list's popup view is its only
 * child. Both the menu and press actions open the popup. Installing the factory needs to happen
 * once, before any list is queried.
 */
#include "common/widgets/combo_box_accessible.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/widgets/qt_text.hpp"

namespace mervik {
namespace {

class ComboBoxAccessible : public QAccessibleWidget {
 public:
  explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

  // Only the name and the value are answered here; description, help and the rest come from the
  // generic widget interface.
  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return name();
      case QAccessible::Value: return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
      default: return QAccessibleWidget::text(t);
    }
  }
  // expanded follows the popup view's visibility, so a reader hears whether the entries are open.
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = box()->view() && box()->view()->isVisible();
    s.editable = box()->isEditable();
    return s;
  }

  // The entries, as Qt gives them: the list's view.
  int childCount() const override { return box()->view() ? 1 : 0; }
  // Index 0 is the only valid child; any other index, or a list without a view, yields nullptr,
  // matching childCount.
  QAccessibleInterface* child(int index) const override {
    return index == 0 && box()->view() ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && box()->view() && child->object() == box()->view() ? 0 : -1;
  }

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  // Either action name opens the popup; unknown names are ignored.
  void doAction(const QString& action) override {
    if (action == showMenuAction() || action == pressAction()) box()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
  // Order of preference: an explicit accessible name, then the first non-empty QLabel that labels
  // the list, through spoken() so "&Mode:" becomes "Mode", and last the current text.
  QString name() const {
    if (!box()->accessibleName().isEmpty()) return box()->accessibleName();
    const auto labels = relations(QAccessible::Label);
    for (const auto& [label, relation] : labels)
      if (auto* text = qobject_cast<QLabel*>(label->object()); text && !text->text().isEmpty())
        return spoken(text->text());
    return box()->currentText();  // no label: at least what it shows
  }
};

// Qt calls this for each object it needs an interface for; returning nullptr for anything but a
// QComboBox widget leaves those objects to Qt's other factories.
QAccessibleInterface* make_interface(const QString& classname, QObject* object) {
  if (classname == QLatin1String("QComboBox") && object && object->isWidgetType())
    return new ComboBoxAccessible(static_cast<QComboBox*>(object));
  return nullptr;
}

}  // namespace

void install_combo_box_accessibility() {
  // The static flag makes repeated calls harmless, so several windows can each call this without
  // the factory being installed twice.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(make_interface);
}

}  // namespace mervik
