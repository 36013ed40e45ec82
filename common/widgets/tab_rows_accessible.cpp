/*
 * Gives assistive technology a view of a TabRows bar through Qt's accessibility factory.
 * install_tab_rows_accessibility registers make_interface, which builds one TabRowsAccessible for
 * each bar. That bar interface creates a PageTabAccessible for a tab only when asked, and caches
 * the registered id under the tab's index. A file-wide hash maps each bar to its interface, so
 * that tabs_changed_for_accessibility can drop the cached tab interfaces when tabs come and go,
 * because a tab interface is tied to an index rather than to a tab. The other notify functions
 * send name, selection and focus events, and only while accessibility is active.
 */
#include "common/widgets/tab_rows_accessible.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <map>

#include "common/widgets/tab_rows.hpp"

namespace mervik {
namespace {

// One tab of the bar. It has no QObject of its own: it names the bar and its index.
class PageTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The bar is held by a QPointer, so once the bar is destroyed the tab reports itself invalid
  // instead of dangling.
  PageTabAccessible(TabRows* bar, int index) : bar_(bar), index_(index) {}

  // A tab also turns invalid when tabs are removed from the end and its index reaches count().
  // Interfaces made by child() never hold a negative index, because child() checks the range.
  bool isValid() const override { return bar_ && index_ < bar_->count(); }
  QObject* object() const override { return nullptr; }
  // The parent comes through Qt's lookup, so it is the TabRowsAccessible that the factory made for
  // the bar.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    // Only the Name text is given; every other kind is empty. "&&" becomes a placeholder first so
    // that removing single "&" cannot eat it. For example, "R&&D &Tab" is read as "R&D Tab".
    QString title = bar_->tabText(index_);
    // A mnemonic's "&" is not read out; "&&" is a plain ampersand.
    return title.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(u'&').replace(u'\x01', u'&');
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return {};
    // tabRect is in the bar's coordinates, while assistive technology expects screen coordinates:
    // the corner is mapped to global and the size is kept.
    const QRect r = bar_->tabRect(index_);
    return {bar_->mapToGlobal(r.topLeft()), r.size()};
  }
  QAccessible::Role role() const override { return QAccessible::PageTab; }
  // An invalid tab reports only invalid. A tab counts as focused only while it is selected and the
  // bar itself has keyboard focus, since the tabs are not widgets.
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    s.selectable = true;
    s.focusable = true;
    s.selected = bar_->currentIndex() == index_;
    s.focused = s.selected && bar_->hasFocus();
    s.invisible = !bar_->isVisible();
    return s;
  }
  // Only the action interface is exposed, which lets a screen reader press a tab.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
  }

  // Pressing a tab, or giving it the focus, shows its page.
  QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
  void doAction(const QString& name) override {
    if (!isValid()) return;
    // Both actions select the tab; setFocus also moves keyboard focus to the bar.
    if (name == pressAction() || name == setFocusAction()) bar_->setCurrentIndex(index_);
    if (name == setFocusAction()) bar_->setFocus(Qt::OtherFocusReason);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QPointer<TabRows> bar_;
  int index_;
};

class TabRowsAccessible;
// A function-local static map from bar to interface. Entries are added by the TabRowsAccessible
// constructor and removed by its destructor.
QHash<const TabRows*, TabRowsAccessible*>& interfaces() {
  static QHash<const TabRows*, TabRowsAccessible*> all;
  return all;
}

// The bar: a page-tab list whose children are its tabs in order.
class TabRowsAccessible : public QAccessibleWidget {
 public:
  explicit TabRowsAccessible(TabRows* bar) : QAccessibleWidget(bar, QAccessible::PageTabList), bar_(bar) {
    interfaces().insert(bar, this);
  }
  ~TabRowsAccessible() override {
    interfaces().remove(bar_);
    forget_tabs();
  }

  int childCount() const override { return bar_->count(); }
  // Tab interfaces are made lazily and their ids kept in a mutable map, because child() is const.
  // On a hit, the registered object is looked up again by its id.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= bar_->count()) return nullptr;
    auto found = tabs_.find(index);
    if (found != tabs_.end()) return QAccessible::accessibleInterface(found->second);
    auto* tab = new PageTabAccessible(bar_, index);
    // Qt takes ownership on registration; the id is kept so forget_tabs can delete the interface
    // later.
    tabs_[index] = QAccessible::registerAccessibleInterface(tab);
    return tab;
  }
  // A linear search over the cached ids; an interface this bar never made gives -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (const auto& [index, id] : tabs_)
      if (QAccessible::accessibleInterface(id) == child) return index;
    return -1;
  }
  // x and y are screen coordinates. The first tab whose rectangle contains the point wins, and it
  // is returned through child() so the cached interface is reused.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint local = bar_->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < bar_->count(); ++i)
      if (bar_->tabRect(i).contains(local)) return child(i);
    return nullptr;
  }

  // The tabs' interfaces name indexes: when tabs come and go they are made anew.
  void forget_tabs() {
    // Deleting by id unregisters each interface. After the clear, child() makes fresh interfaces
    // for the current indexes.
    for (const auto& [index, id] : tabs_) QAccessible::deleteAccessibleInterface(id);
    tabs_.clear();
  }

 private:
  TabRows* bar_;
  // Mutable because the const child() fills it.
  mutable std::map<int, QAccessible::Id> tabs_;
};

QAccessibleInterface* make_interface(const QString& class_name, QObject* object) {
  // Qt passes the meta-object class name, which includes the namespace. Any other class gets
  // nullptr, so Qt falls back to its other factories.
  if (class_name == QLatin1String("mervik::TabRows"))
    if (auto* bar = qobject_cast<TabRows*>(object)) return new TabRowsAccessible(bar);
  return nullptr;
}

void notify(TabRows* bar, QAccessible::Event kind, int index) {
  // Nothing is built when no client listens. setChild tells the client which tab the event is
  // about.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(bar, kind);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void install_tab_rows_accessibility() {
  // The static flag makes repeated calls harmless, so the factory is installed once.
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(make_interface);
}

void tabs_changed_for_accessibility(TabRows* bar) {
  // The cached tabs are forgotten even while accessibility is inactive, so no index-bound
  // interface outlives a change. ObjectReorder then makes clients read the children again.
  if (TabRowsAccessible* iface = interfaces().value(bar)) iface->forget_tabs();
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(bar, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&event);
}

void tab_renamed_for_accessibility(TabRows* bar, int index) { notify(bar, QAccessible::NameChanged, index); }

void tab_selected_for_accessibility(TabRows* bar, int index) {
  notify(bar, QAccessible::Selection, index);
  // Focus is reported only while the bar holds keyboard focus.
  if (bar->hasFocus()) notify(bar, QAccessible::Focus, index);
}

}  // namespace mervik
