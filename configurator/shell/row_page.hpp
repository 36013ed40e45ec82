#pragma once
// The page engine: builds a page from its rows (boxes and columns included), shows
// the document's values, and stores them in the rows' order, refusing at the first
// value it cannot store. A page's own steps are hook rows, which a page class
// carries out by overriding the hook functions.
#include <QString>
#include <vector>

#include "configurator/shell/page.hpp"
#include "configurator/shell/page_rows.hpp"
#include "configurator/shell/row_editor.hpp"

class QBoxLayout;

namespace mervik {

class RowPage : public Page {
  Q_OBJECT
 public:
  RowPage(int number, PageContext& context, const form::PageForm& form);
  const form::PageForm& form() const { return form_; }
  // The section instance the rows bind (0 or 1; 0 on pages of the whole machine).
  unsigned section() const { return context().section.index; }

  // The editor of a field by its name, or of a row by its index; nullptr when none.
  RowEditor* editor(const QString& field_name) const;
  RowEditor* editor_at(size_t row) const { return row < editors_.size() ? editors_[row] : nullptr; }

 protected:
  // Builds the rows. Page classes call it from their constructor (the hooks are theirs).
  void build();
  void show_values() override;
  bool store_values() override;

  // A hook row: its widget (nullptr for none), showing and storing. store_hook
  // returns refuse(...) to stop the page.
  virtual QWidget* build_hook(int id);
  virtual void show_hook(int id);
  virtual bool store_hook(int id);

  form::FormEnv env() const { return {context().money_decimals()}; }
  // Stores one row (a hook row through store_hook), refusing with its message.
  bool store_row_at(size_t index);

 private:
  bool refuse_row(RowEditor* editor, const form::Refusal& refusal);
  void align_address_rows();

  const form::PageForm& form_;
  std::vector<RowEditor*> editors_;  // per row; nullptr for layout and hook rows
  std::vector<size_t> store_order_;
};

}  // namespace mervik
