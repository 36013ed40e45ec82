/*
 * Builds a page's widgets from its form rows, fills them from the document with show_row, and
 * writes them back with store_row in store order. build puts rows into columns and nested group
 * boxes. It records each value row's RowEditor in editors_ by row index, so show_values,
 * store_row_at and editor_at can reach it by that index. store_values stops at the first refused
 * row. Before a deferred min/max pair is stored, its two fields are saved, and they are put back
 * if the pair or its rule is refused. Page classes must call build before values are shown or
 * stored.
 */
#include "configurator/shell/row_page.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <numeric>

#include "configurator/shell/gui_text.hpp"

namespace mervik {

using form::Kind;
using form::Row;

RowPage::RowPage(int number, PageContext& context, const form::PageForm& form) : Page(number, context), form_(form) {}

void RowPage::build() {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(8, 8, 8, 8);
  columns->setSpacing(10);
  auto new_column = [columns] {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    columns->addLayout(column);
    return column;
  };
  // A stack of layouts: the front is the current column and the back is the innermost open box,
  // which takes each new widget.
  std::vector<QBoxLayout*> open = {new_column()};  // the column, then the boxes inside it
  editors_.assign(form_.rows.size(), nullptr);
  for (size_t i = 0; i < form_.rows.size(); ++i) {
    const Row& row = form_.rows[i];
    switch (row.kind) {
      case Kind::Column:
        // A Column row closes all open boxes at once. The old column gets a stretch so its rows
        // stay at the top, and the stack restarts with only the new column.
        static_cast<QVBoxLayout*>(open.front())->addStretch();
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
        // An extra BoxEnd is ignored, so the column itself is never popped.
        if (open.size() > 1) open.pop_back();
        break;
      case Kind::MinMax: break;
      case Kind::Hook:
        if (QWidget* w = build_hook(row.hook)) open.back()->addWidget(w);
        break;
      default: {
        auto* editor = new RowEditor(row);
        // Any edit in this editor marks the context as changed.
        connect(editor, &RowEditor::changed, this, [this] { context().changed(); });
        open.back()->addWidget(editor);
        editors_[i] = editor;
        break;
      }
    }
  }
  open.front()->addStretch();
  align_address_rows();

  // Storing: by step, and in layout order within a step.
  store_order_.resize(form_.rows.size());
  // Row indices sorted stably by step, so layout order holds within a step: rows with steps 1, 0,
  // 1 are stored in the order 1, 0, 2.
  std::iota(store_order_.begin(), store_order_.end(), size_t{0});
  std::stable_sort(store_order_.begin(), store_order_.end(),
                   [this](size_t a, size_t b) { return form_.rows[a].step < form_.rows[b].step; });
}

// The address rows of a page (VM, mask, gateway, server) start their four parts at one
// position: each caption is as wide as the widest of them.
void RowPage::align_address_rows() {
  std::vector<QWidget*> captions;
  // A caption is the editor's label or, if it has none, its check box.
  for (size_t i = 0; i < form_.rows.size(); ++i)
    if (editors_[i] && form_.rows[i].kind == Kind::Address && !form_.rows[i].below)
      captions.push_back(editors_[i]->label() ? static_cast<QWidget*>(editors_[i]->label()) : editors_[i]->check());
  int width = 0;
  for (QWidget* c : captions) width = std::max(width, c->sizeHint().width());
  for (QWidget* c : captions) c->setMinimumWidth(width);
}

RowEditor* RowPage::editor(const QString& field_name) const {
  // The first editor whose object name matches is returned.
  for (RowEditor* e : editors_)
    if (e && e->objectName() == field_name) return e;
  return nullptr;
}

// The defaults give a hook no widget, show nothing and accept every store.
QWidget* RowPage::build_hook(int) { return nullptr; }
void RowPage::show_hook(int) {}
bool RowPage::store_hook(int) { return true; }

void RowPage::show_values() {
  SettingsRecord& record = context().document;
  for (size_t i = 0; i < form_.rows.size(); ++i) {
    const Row& row = form_.rows[i];
    if (row.kind == Kind::Hook) {
      show_hook(row.hook);
    } else if (editors_[i]) {
      // A stored 0 is replaced in the document by its machine default before the row shows it.
      form::settle_zero(row, &record, section());
      editors_[i]->set_state(form::show_row(row, &record, section(), env()));
    }
  }
}

bool RowPage::refuse_row(RowEditor* editor, const form::Refusal& refusal) {
  // The corrected text is shown only when there is an editor; refusals from a min/max rule pass
  // nullptr.
  if (editor && refusal.shown_text) editor->show_text(*refusal.shown_text);
  const BoxIcon icon = refusal.icon == form::Icon::Error ? BoxIcon::Error : BoxIcon::None;
  // The refusal's name fills the message's argument in the user's language.
  if (refusal.name) {
    const std::string name(message_text(*refusal.name, ui_language().language_index));
    return refuse(*refusal.message, {MessageArg(name)}, icon);
  }
  return refuse(*refusal.message, {}, icon);
}

bool RowPage::store_row_at(size_t index) {
  const Row& row = form_.rows[index];
  SettingsRecord& record = context().document;
  if (row.kind == Kind::Hook) return store_hook(row.hook);
  if (row.kind == Kind::MinMax) {
    // A rule in the first two rows has no pair before it, so it passes.
    if (index < 2) return true;
    form::Refusal r = form::check_min_max(row, form_.rows[index - 2], form_.rows[index - 1], &record, section());
    return !r || refuse_row(nullptr, r);
  }
  // Rows without an editor, such as columns and boxes, store nothing.
  if (!editors_[index]) return true;
  form::Refusal r = form::store_row(row, editors_[index]->state(), &record, section(), env());
  return !r || refuse_row(editors_[index], r);
}

bool RowPage::store_values() {
  SettingsRecord& record = context().document;
  // A minimum and maximum stored only when their rule holds: the two fields as they
  // were, put back when the pair or its rule is refused.
  struct Saved {
    // The maximum's row is first + 1, and the rule's row is first + 2.
    size_t first;  // the minimum's row; the maximum follows, then the rule
    // Up to the first 8 bytes of each of the two fields, as they were before storing.
    uint8_t bytes[2][8];
  };
  std::vector<Saved> saved;
  auto field_of = [this](size_t row) -> const Field& { return form_.rows[row].bound.field; };
  for (size_t i : store_order_) {
    // The snapshot is taken when the loop reaches the minimum's row, before that row is stored.
    if (i + 2 < form_.rows.size() && form_.rows[i + 2].kind == Kind::MinMax && form_.rows[i + 2].deferred) {
      Saved s{i, {}};
      for (unsigned j = 0; j < 2; ++j)
        std::memcpy(s.bytes[j], field_bytes(&record, field_of(i + j), section()), std::min<size_t>(field_of(i + j).width, 8));
      saved.push_back(s);
    }
    if (store_row_at(i)) continue;
    for (const Saved& s : saved) {
      // Only pairs that include the refused row are restored: for first = 4, that is rows 4, 5 and
      // 6.
      if (i < s.first || i > s.first + 2) continue;
      for (unsigned j = 0; j < 2; ++j)
        std::memcpy(field_bytes(&record, field_of(s.first + j), section()), s.bytes[j],
                    std::min<size_t>(field_of(s.first + j).width, 8));
    }
    // Rows stored before the refused one keep their new values.
    return false;
  }
  return true;
}

}  // namespace mervik
