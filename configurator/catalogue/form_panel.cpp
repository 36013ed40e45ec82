/*
 * Builds a form from a row table: rows are laid out into side-by-side columns and group boxes,
 * editable rows get a RowEditor, and hook rows get widgets from the caller's build hook. editors_
 * is indexed like rows_, holding nullptr for rows with no editor. show_values fills the editors in
 * table order, while store_values walks order_, the row indices sorted by step, and stops at the
 * first refusal or failing store hook.
 */
#include "configurator/catalogue/form_panel.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "common/widgets/accessible_names.hpp"
#include "configurator/shell/focus_field.hpp"
#include "configurator/shell/gui_text.hpp"

namespace mervik {

using form::Kind;

FormPanel::FormPanel(std::span<const form::Row> rows, Hooks hooks, QWidget* parent)
    : QWidget(parent), rows_(rows), hooks_(std::move(hooks)) {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(10);
  auto new_column = [columns] {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    columns->addLayout(column);
    return column;
  };
  // open is a stack of layouts: front is the current column and back the innermost open box; a
  // Column row drops any boxes still open.
  std::vector<QBoxLayout*> open = {new_column()};
  editors_.assign(rows_.size(), nullptr);
  for (size_t i = 0; i < rows_.size(); ++i) {
    const form::Row& row = rows_[i];
    switch (row.kind) {
      case Kind::Column:
        // The stretch pushes the finished column's widgets to the top.
        open.front()->addStretch();
        open = {new_column()};
        break;
      case Kind::BoxBegin: {
        auto* box = new QGroupBox(qtext(*row.label));
        auto* inside = new QVBoxLayout(box);
        inside->setContentsMargins(8, 4, 8, 4);
        inside->setSpacing(2);
        open.back()->addWidget(box);
        open.push_back(inside);
        break;
      }
      case Kind::BoxEnd:
        // An unmatched BoxEnd never pops the column itself.
        if (open.size() > 1) open.pop_back();
        break;
      case Kind::MinMax: break;
      case Kind::Hook:
        if (QWidget* w = hooks_.build ? hooks_.build(row.hook) : nullptr) open.back()->addWidget(w);
        break;
      default: {
        auto* editor = new RowEditor(row);
        connect(editor, &RowEditor::changed, this, &FormPanel::changed);
        open.back()->addWidget(editor);
        editors_[i] = editor;
      }
    }
  }
  open.front()->addStretch();
  name_apart_by_boxes(this, ui_language().language_index);
  order_.resize(rows_.size());
  std::iota(order_.begin(), order_.end(), size_t{0});
  // stable_sort keeps table order among rows of equal step; steps 2, 1, 2 give order 1, 0, 2.
  std::stable_sort(order_.begin(), order_.end(), [this](size_t a, size_t b) { return rows_[a].step < rows_[b].step; });
}

RowEditor* FormPanel::editor(const QString& field_name) const {
  for (RowEditor* e : editors_)
    if (e && e->objectName() == field_name) return e;
  return nullptr;
}

void FormPanel::show_values(const void* record, const form::FormEnv& env) {
  for (size_t i = 0; i < rows_.size(); ++i) {
    // Hook rows have no editor, so without a show hook nothing is done for them.
    if (rows_[i].kind == Kind::Hook && hooks_.show) hooks_.show(rows_[i].hook);
    else if (editors_[i]) editors_[i]->set_state(form::show_row(rows_[i], record, 0, env));
  }
}

bool FormPanel::store_values(void* record, const form::FormEnv& env,
                             const std::function<void(const form::Refusal&)>& refuse) {
  for (size_t i : order_) {
    const form::Row& row = rows_[i];
    if (row.kind == Kind::Hook) {
      // A store hook returning false stops at once without calling refuse.
      if (hooks_.store && !hooks_.store(row.hook)) return false;
      continue;
    }
    if (!editors_[i]) continue;
    form::Refusal r = form::store_row(row, editors_[i]->state(), record, 0, env);
    if (r) {
      // Any text the refusal carries is put into the editor before refuse reports it, then focus
      // moves to the refused field inside that editor.
      if (r.shown_text) editors_[i]->show_text(*r.shown_text);
      refuse(r);
      focus_refused_field(editors_[i]->refused_field(r.field_index));
      return false;
    }
  }
  return true;
}

}  // namespace mervik
