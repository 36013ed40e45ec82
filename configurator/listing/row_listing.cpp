/*
 * Lists the bound rows of a page form. describe_form walks the rows, keeping the box title and a
 * title taken from a hook, and hands each other row to describe_row or describe_hook. describe_row
 * reads each storing row twice: show_row gives what the page's editor would display and
 * load_number the raw stored value, so the shown text follows the page while the value keeps the
 * number. Choice and list rows go through describe_choice, which lists nothing for "don't change".
 * Keys are the bound field names, before the scope's prefix.
 */
#include "configurator/listing/row_listing.hpp"

#include "common/display_charset.hpp"
#include "configurator/listing/hook_listing.hpp"
#include "configurator/shell/row_logic.hpp"

namespace mervik::listing {

namespace {

using form::Item;
using form::Kind;
using form::Row;
using Type = SettingValue::Type;

std::string key_of(const Row& row) { return std::string(row.bound.name); }

std::string item_text(const Item& item, const Scope& scope) {
  // A non-negative label_number is formatted into the item's label; otherwise the label is used as
  // it is.
  if (item.label_number >= 0) {
    const MessageArg arg(item.label_number);
    return format_message(*item.label, scope.language, {&arg, 1});
  }
  return scope.text(*item.label);
}

// The editor of a "Set:" choice or a value row, as the page shows it.
void describe_editor(Kind kind, const Row& row, const form::EditorState& s, const Scope& scope, int64_t stored,
                     std::string& shown, SettingValue& value) {
  const std::string text = utf16_to_utf8(s.texts[0]);
  switch (kind) {
    case Kind::Number:
      // shown_offset moves both the text and the value: stored 0 with an offset of 1 lists as 1.
      shown = with_unit(scope, stored + row.shown_offset, row.unit);
      value = integer_value(stored + row.shown_offset);
      break;
    case Kind::Money:
      shown = text;
      value = money_value(scope, stored);
      break;
    case Kind::Hex:
      shown = text;
      value = text_value(Type::Hex, text);
      break;
    case Kind::MinSec:
      // Stored seconds are split for display, e.g. 150 shows as 2 of unit and 30 of unit2, while
      // the value stays 150.
      shown = with_unit(scope, stored / 60, row.unit) + " " + with_unit(scope, stored % 60, row.unit2);
      value = integer_value(stored);
      break;
    default:
      break;
  }
}

void describe_choice(const Row& row, const Scope& scope, std::vector<ListedSetting>& out, const Message* label) {
  const form::EditorState s = form::show_row(row, scope.rows_base(), scope.section, {scope.decimals});
  // A choice outside the row's items or on "don't change" gives no line.
  if (s.choice < 0 || static_cast<size_t>(s.choice) >= row.items.size()) return;
  const Item& item = row.items[static_cast<size_t>(s.choice)];
  if (item.role == Item::Role::DontChange) return;
  const int64_t stored = load_number(scope.rows_base(), row.bound.field, scope.section);
  std::string shown;
  SettingValue value;
  // A "Set" item lists its editor as a value row would; any other item lists its label, with the
  // offset box's text appended when that box is ticked, and the value is the stored number.
  if (item.role == Item::Role::Set) {
    describe_editor(row.editor, row, s, scope, stored, shown, value);
  } else {
    shown = item_text(item, scope);
    value = choice_value(stored);
    if (row.offset_box && s.checked) shown += ", " + scope.text(*row.offset_box);
  }
  add(out, scope, key_of(row), scope.text(label ? *label : *row.label), std::move(shown), std::move(value));
}

}  // namespace

void describe_row(const Row& row, const Scope& scope, std::vector<ListedSetting>& out, const Message* label) {
  // Rows that store nothing, min-max rows and hooks give no line here; hooks go through
  // describe_hook.
  if (!row.stores() || row.kind == Kind::MinMax || row.kind == Kind::Hook) return;
  // A list shows its choice the way a group of buttons does.
  if (row.kind == Kind::Choice || row.kind == Kind::List) return describe_choice(row, scope, out, label);
  // Value rows whose field row_value_set does not accept are left out.
  if (!form::row_value_set(row, scope.rows_base(), scope.section)) return;
  const form::EditorState s = form::show_row(row, scope.rows_base(), scope.section, {scope.decimals});
  const int64_t stored = load_number(scope.rows_base(), row.bound.field, scope.section);
  std::string shown;
  SettingValue value;
  switch (row.kind) {
    case Kind::Number:
    case Kind::Money:
    case Kind::Hex:
    case Kind::MinSec:
      describe_editor(row.kind, row, s, scope, stored, shown, value);
      break;
    case Kind::Time:
      shown = time_text(stored);
      value = text_value(Type::Time, shown.size() == 7 ? "0" + shown : shown);
      break;
    case Kind::Address:
      shown = utf16_to_utf8(s.texts[0]) + "." + utf16_to_utf8(s.texts[1]) + "." + utf16_to_utf8(s.texts[2]) + "." +
              utf16_to_utf8(s.texts[3]);
      value = text_value(Type::Address, shown);
      break;
    case Kind::Text:
      shown = utf16_to_utf8(s.texts[0]);
      value = text_value(Type::Text, shown);
      break;
    default:
      return;
  }
  // A title taken from the hook before the row replaces the row's own label.
  if (!label) label = row.label;
  add(out, scope, key_of(row), label ? scope.text(*label) : std::string(), std::move(shown), std::move(value));
}

void describe_form(const form::PageForm& form, Scope& scope, std::vector<ListedSetting>& out) {
  // The title survives only into the next row: the title hook skips the reset below with continue,
  // and every other row clears it.
  const Message* title = nullptr;  // a hook that only titles the row after it
  for (const Row& row : form.rows) {
    switch (row.kind) {
      case Kind::BoxBegin:
        // Boxes do not nest: a box's title replaces the previous one and its end clears it, on the
        // caller's scope.
        scope.box = scope.text(*row.label);
        break;
      case Kind::BoxEnd:
        scope.box.clear();
        break;
      case Kind::Hook:
        if (hook_titles_next_row(form, row)) {
          title = row.label;
          continue;
        }
        describe_hook(form, row, scope, out);
        break;
      default:
        describe_row(row, scope, out, title);
        break;
    }
    title = nullptr;
  }
}

}  // namespace mervik::listing
