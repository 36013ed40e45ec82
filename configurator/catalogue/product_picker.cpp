/*
 * Shows a modal tree dialog for choosing a product from a ProductDictionary. Category nodes carry
 * -1 as item data, and product nodes carry an index into entries_, which points back into the
 * dictionary. selected() resolves the current item through that index, and press_ok accepts only
 * when a product is selected. pick_product builds the picker, runs it and returns a copy of the
 * chosen entry.
 */
#include "configurator/catalogue/product_picker.hpp"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/qt_text.hpp"
#include "configurator/catalogue/catalogue_messages.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

ProductPicker::ProductPicker(const ProductDictionary& dictionary, uint16_t current_article, QWidget* parent)
    : QDialog(parent), tree_(new QTreeWidget) {
  setWindowTitle(qtext(msg::catalogue::select_product));
  tree_->setHeaderHidden(true);
  tree_->setAccessibleName(qtext(msg::catalogue::select_product));
  QTreeWidgetItem* current = nullptr;
  // The categories as the categories file first names them, "Not displayed" last.
  for (const ProductCategory& category : dictionary.categories) {
    // Empty categories, such as an empty "Not displayed", get no node.
    if (category.products.empty()) continue;
    auto* top = new QTreeWidgetItem(tree_, {qtext(category_name(category.id))});
    // -1 marks a category node, so selected() returns nullptr for it.
    top->setData(0, Qt::UserRole, -1);
    for (const ProductEntry& entry : category.products) {
      auto* item = new QTreeWidgetItem(top, {from_u16(entry.name)});
      // The item stores an index into entries_. The pointers there point into the dictionary,
      // which must therefore outlive the picker.
      item->setData(0, Qt::UserRole, static_cast<int>(entries_.size()));
      entries_.push_back(&entry);
      // Only the first item with the current article is preselected, even when the product appears
      // in several categories.
      if (!current && entry.id == current_article) current = item;
    }
  }
  if (current) {
    tree_->setCurrentItem(current);
    tree_->scrollToItem(current);
  }
  // A double click on a category does nothing, because press_ok checks selected().
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { press_ok(); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::dialogs::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::dialogs::button_cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &ProductPicker::press_ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_);
  layout->addWidget(buttons);
  resize(420, 480);
}

const ProductEntry* ProductPicker::selected() const {
  QTreeWidgetItem* item = tree_->currentItem();
  if (!item) return nullptr;
  const int index = item->data(0, Qt::UserRole).toInt();
  return index >= 0 ? entries_[static_cast<size_t>(index)] : nullptr;
}

void ProductPicker::press_ok() {
  if (selected()) accept();
}

std::optional<ProductEntry> pick_product(const ProductDictionary* dictionary, uint16_t current_article,
                                         QWidget* parent) {
  if (!dictionary) return std::nullopt;
  ProductPicker picker(*dictionary, current_article, parent);
  // When no category has products, the dialog is never shown. The conditions run left to right, so
  // exec runs only on a non-empty tree.
  if (picker.tree()->topLevelItemCount() == 0 || picker.exec() != QDialog::Accepted || !picker.selected())
    return std::nullopt;
  // The entry is copied out before the picker and its pointers go out of scope.
  return *picker.selected();
}

}  // namespace mervik
