#pragma once
// PROD_SEL_BOX ("Select product"): the product dictionary as a tree of categories and
// their products; OK or a double click on a product chooses it.
#include <QDialog>
#include <optional>

#include "configurator/catalogue/product_dictionary.hpp"

class QTreeWidget;
class QTreeWidgetItem;

namespace mervik {

class ProductPicker : public QDialog {
  Q_OBJECT
 public:
  ProductPicker(const ProductDictionary& dictionary, uint16_t current_article, QWidget* parent = nullptr);
  QTreeWidget* tree() const { return tree_; }
  // The selected product, when a product (not a category) is selected.
  const ProductEntry* selected() const;
  void press_ok();

 private:
  QTreeWidget* tree_;
  std::vector<const ProductEntry*> entries_;  // by the item's data
};

// The chosen product, or nothing (cancelled, or no dictionary to choose from).
std::optional<ProductEntry> pick_product(const ProductDictionary* dictionary, uint16_t current_article,
                                         QWidget* parent);

}  // namespace mervik
