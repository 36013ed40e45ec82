/*
 * Edits one planogram cell, or every present cell of a section at once, as a dialog around a
 * FormPanel. The constructor copies the cell into form_ and opened_, then gives the panel three
 * hooks. build_hook makes the custom widgets, show_hook fills them from form_, and store_hook
 * checks them or writes them back. press_ok restarts form_ from opened_ and lets the panel store
 * every row into it. It then overlays the form onto each present cell, or writes it to the chosen
 * cell number after asking about overwriting, exchanging or lost lift values; stored_ ends as 1 or
 * as that number.
 */
#include "configurator/catalogue/cell_dialog.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/config_reader_messages.hpp"
#include "common/display_charset.hpp"
#include "common/display_stand_ins.hpp"
#include "common/widgets/dialog_messages.hpp"
#include "common/widgets/qt_text.hpp"
#include "configurator/catalogue/cell_dialog_rows.hpp"
#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/catalogue/cell_number_spin.hpp"
#include "configurator/catalogue/dictionaries.hpp"
#include "configurator/catalogue/form_panel.hpp"
#include "configurator/catalogue/product_picker.hpp"
#include "configurator/shell/gui_text.hpp"
#include "common/money_text.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/time_edit.hpp"
#include "configurator/shell/user_dialogs.hpp"

namespace mervik {

namespace m = msg::cell;

namespace {

// These are the row names of the price and discount editors. Index k pairs cash (0) or card k, and
// matches the price block made for kHookPeriods0 + k.
const char* kPriceFields[4] = {"cash_price", "card1_price", "card2_price", "card3_price"};
const char* kDiscountFields[4] = {"cash_discount", "card1_discount", "card2_discount", "card3_discount"};
constexpr int kSetButton = 2;  // "Don't change", "No", "Set:"

}  // namespace

bool wide_cell_dialog() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The dialog counts as wide from 1400 available pixels; with no primary screen it is narrow.
  return screen && screen->availableGeometry().width() >= 1400;
}

CellDialog::CellDialog(const Setup& setup, QWidget* parent) : QDialog(parent), setup_(setup) {
  setWindowTitle(qtext(setup.change_all ? m::title_change_all : m::title));
  // Change-all and new cells (number 0) start from an empty form; otherwise the stored cell is the
  // start.
  form_ = setup.change_all || setup.number == 0
              ? empty_cell_form()
              : cell_form_of(section_cell(setup.document, setup.section, setup.number));
  // opened_ is where press_ok starts each attempt from, and it tells lift values the user typed
  // from the ones the cell already had.
  opened_ = form_;
  // The periods are edited in this copy, and only store_hook for kHookPeriods0 writes them back
  // into form_.
  std::copy(std::begin(form_.periods), std::end(form_.periods), periods_.begin());
  choose_period = [this](PeriodSlots& periods, unsigned slot) {
    return edit_period(this, periods, slot, setup_.document.time.time_ranges);
  };

  panel_ = new FormPanel(cell_dialog_rows(!setup.section.hot, setup.wide),
                         {[this](int h) { return build_hook(h); }, [this](int h) { show_hook(h); },
                          [this](int h) { return store_hook(h); }},
                         this);
  panel_->show_values(&form_, {setup_.money_decimals, ui_language().language_index});
  connect(panel_, &FormPanel::changed, this, &CellDialog::update_prices_after);
  if (RowEditor* article = panel_->editor(QStringLiteral("article")))
    connect(article, &RowEditor::changed, this, &CellDialog::fill_name_from_article);
  // Run once here so the price-after labels show values before any edit.
  update_prices_after();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(qtext(msg::dialogs::button_ok));
  buttons->button(QDialogButtonBox::Cancel)->setText(qtext(msg::dialogs::button_cancel));
  connect(buttons, &QDialogButtonBox::accepted, this, &CellDialog::press_ok);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel_);
  layout->addWidget(buttons);
}

QWidget* CellDialog::build_hook(int hook) {
  switch (hook) {
    case kHookCellNumber: {
      // Change-all has no cell-number row, so cell_number_ stays null and store_hook skips its
      // check.
      if (setup_.change_all) return nullptr;
      auto* row = new QWidget;
      auto* layout = new QHBoxLayout(row);
      layout->setContentsMargins(0, 0, 0, 0);
      auto* label = new QLabel(qtext(m::cell_number));
      cell_number_ = new CellNumberSpin(setup_.section);
      cell_number_->setObjectName(QStringLiteral("cell_number"));
      cell_number_->setAccessibleName(spoken(qtext(m::cell_number)));
      // A new cell proposes the section's first free cell.
      cell_number_->set_number(setup_.number ? setup_.number : first_free_cell(setup_.document, setup_.section));
      label->setBuddy(cell_number_);
      layout->addWidget(label);
      layout->addWidget(cell_number_);
      layout->addStretch();
      return row;
    }
    case kHookSelectProduct: {
      select_ = new QPushButton(qtext(m::select));
      // The button is hidden without a products dictionary.
      select_->setVisible(dictionaries().products.has_value());
      connect(select_, &QPushButton::clicked, this, &CellDialog::pick_product);
      auto* row = new QWidget;
      auto* layout = new QHBoxLayout(row);
      layout->setContentsMargins(0, 0, 0, 0);
      layout->addStretch();
      layout->addWidget(select_);
      return row;
    }
    case kHookBestBefore:
      best_before_ = new BestBeforeBox;
      return best_before_;
    case kHookIconNames: {
      // Without an icons dictionary no list is made, icon_names_ stays null, and show_hook skips
      // it.
      if (!dictionaries().icons) return nullptr;
      icon_names_ = new QComboBox;
      icon_names_->setAccessibleName(qtext(m::icon));
      // The blank first item, with data 0, stands for no choice from the list.
      icon_names_->addItem(QString(), 0);
      for (const IconEntry& icon : *dictionaries().icons)
        icon_names_->addItem(from_u16(icon.name) + QStringLiteral(" (%1)").arg(icon.id), icon.id);
      // The handler runs only on the user's choice, not on setCurrentIndex in show_hook. Choosing
      // id 12 puts the icon row on "Set:" with the text "12"; the blank item changes nothing.
      connect(icon_names_, &QComboBox::activated, this, [this](int index) {
        const int id = icon_names_->itemData(index).toInt();
        RowEditor* icon = panel_->editor(QStringLiteral("icon"));
        if (id <= 0 || !icon) return;
        form::EditorState s = icon->state();
        s.choice = kSetButton;
        s.texts[0] = utf8_to_utf16(std::to_string(id));
        icon->set_state(s);
      });
      return icon_names_;
    }
    case kHookPeriods0:
    case kHookPeriods1:
    case kHookPeriods2:
    case kHookPeriods3: {
      // This assumes the four period hooks are consecutive, so k runs from 0 to 3.
      const auto k = static_cast<unsigned>(hook - kHookPeriods0);
      prices_[k] = new PricePeriods(k, periods_, setup_.document.time.time_ranges, choose_period);
      return prices_[k];
    }
    default: return nullptr;
  }
}

void CellDialog::show_hook(int hook) {
  switch (hook) {
    case kHookBestBefore: best_before_->show_form(form_); break;
    case kHookIconNames:
      if (icon_names_) {
        // Only values that fit 16 bits are looked up. Both -1 and the blank item's own index 0
        // select the blank item.
        const int at = form_.icon <= 0xFFFF ? icon_names_->findData(static_cast<int>(form_.icon)) : -1;
        icon_names_->setCurrentIndex(at > 0 ? at : 0);
      }
      break;
    case kHookPeriods0:
    case kHookPeriods1:
    case kHookPeriods2:
    case kHookPeriods3: prices_[static_cast<size_t>(hook - kHookPeriods0)]->show_periods(); break;
    default: break;
  }
}

bool CellDialog::store_hook(int hook) {
  switch (hook) {
    case kHookCellNumber:
      // An empty number() means the typed number is not a valid cell. Focus goes to the spin box
      // so it can be corrected.
      if (!setup_.change_all && !cell_number_->number()) {
        show_error(m::incorrect_cell);
        cell_number_->setFocus();
        return false;
      }
      return true;
    case kHookBestBefore:
      if (!best_before_->store_form(form_)) {
        show_error(m::incorrect_best_before);
        return false;
      }
      return true;
    case kHookIconCheck:
      // The question is asked only for an icon in 1..65535 that the dictionary lacks. "Yes" lets
      // the store go on.
      if (form_.icon >= 1 && form_.icon <= 0xFFFF && dictionaries().icons &&
          !find_icon(*dictionaries().icons, static_cast<uint16_t>(form_.icon)))
        return ask(m::icon_missing);
      return true;
    case kHookArticleCheck:
      // An unknown product is asked about first; only a known product is checked for being
      // displayed. Either "No" stops the store.
      if (form_.article >= 1 && form_.article <= 0xFFFF && dictionaries().products) {
        const auto id = static_cast<uint16_t>(form_.article);
        if (!find_product(*dictionaries().products, id).entry) return ask(m::product_missing);
        if (!product_displayed(*dictionaries().products, id)) return ask(m::product_not_on_screen);
      }
      return true;
    case kHookPeriods0:
      // This one hook copies all four periods back at once, so the other period hooks need
      // nothing.
      std::copy(periods_.begin(), periods_.end(), std::begin(form_.periods));
      return true;
    default: return true;
  }
}

void CellDialog::update_prices_after() {
  for (unsigned k = 0; k < 4; ++k)
    if (prices_[k])
      prices_[k]->price_after()->set_value(price_after_text(panel_->editor(QString::fromLatin1(kPriceFields[k])),
                                                          panel_->editor(QString::fromLatin1(kDiscountFields[k])),
                                                          setup_.money_decimals));
}

// While "Article ID" is on "Set:", a number the product dictionary knows names the cell.
void CellDialog::fill_name_from_article() {
  RowEditor* article = panel_->editor(QStringLiteral("article"));
  RowEditor* name = panel_->editor(QStringLiteral("name"));
  if (!article || !name || !dictionaries().products) return;
  const form::EditorState s = article->state();
  if (s.choice != kSetButton) return;
  std::optional<int64_t> id = form::parse_number(s.texts[0]);
  // Only 1..65535 is looked up. A number the dictionary lacks clears and unchecks the name.
  if (!id || *id < 1 || *id > 65535) return;
  const ProductEntry* entry = find_product(*dictionaries().products, static_cast<uint16_t>(*id)).entry;
  form::EditorState n = name->state();
  n.checked = entry != nullptr;
  // The name is cut to 20 UTF-16 units. dictionary_name_ remembers it so later code can tell an
  // untouched dictionary name.
  n.texts[0] = entry ? entry->name.substr(0, 20) : std::u16string();
  dictionary_name_ = n.texts[0];
  name->set_state(n);
}

// A name from the product dictionary with characters the display lacks: the user is
// offered the name with look-alikes in their place before the name is refused.
void CellDialog::offer_displayable_name() {
  RowEditor* name = panel_->editor(QStringLiteral("name"));
  if (!name) return;
  form::EditorState s = name->state();
  // Unchecked names and names the user has changed are left alone.
  if (!s.checked || s.texts[0].empty() || s.texts[0] != dictionary_name_) return;
  const std::vector<std::u16string> missing = display_missing_characters(s.texts[0]);
  if (missing.empty()) return;
  const uint8_t lang = ui_language().language_index;
  // The replacement keeps the same 20-unit limit as a name filled from the dictionary.
  const std::u16string replaced = with_display_stand_ins(s.texts[0], 20);
  if (!ask(m::name_stand_ins, {MessageArg(utf16_to_utf8(s.texts[0])),
                               MessageArg(utf16_to_utf8(quoted_characters(missing, lang))),
                               MessageArg(utf16_to_utf8(replaced))}))
    return;
  s.texts[0] = replaced;
  dictionary_name_ = replaced;
  name->set_state(s);
}

void CellDialog::pick_product() {
  RowEditor* article = panel_->editor(QStringLiteral("article"));
  const form::EditorState s = article->state();
  // The picker opens on the current article if it is set and within 1..65535, otherwise on 0.
  std::optional<int64_t> current = s.choice == kSetButton ? form::parse_number(s.texts[0]) : std::nullopt;
  std::optional<ProductEntry> chosen = mervik::pick_product(
      dictionaries().products ? &*dictionaries().products : nullptr,
      current && *current >= 1 && *current <= 65535 ? static_cast<uint16_t>(*current) : 0, this);
  if (!chosen) return;
  form::EditorState a = s;
  a.choice = kSetButton;
  a.texts[0] = utf8_to_utf16(std::to_string(chosen->id));
  article->set_state(a);
  fill_name_from_article();
}

void CellDialog::show_error(const Message& text, std::initializer_list<MessageArg> args) {
  setup_.dialogs.inform(this, qtext(msg::shell::caption_error), qtext(text, args), BoxIcon::Error);
}

bool CellDialog::ask(const Message& text, std::initializer_list<MessageArg> args) {
  return setup_.dialogs.ask_yes_no(this, qtext(msg::caption_warning), qtext(text, args), BoxIcon::Warning);
}

void CellDialog::press_ok() {
  // Runs before storing, so an accepted replacement is what gets stored.
  offer_displayable_name();
  // Each attempt starts again from the opened values, so an earlier refused attempt leaves nothing
  // behind in form_.
  form_ = opened_;
  auto refuse = [this](const form::Refusal& r) {
    setup_.dialogs.inform(this, qtext(msg::shell::caption_error),
                          QString::fromStdString(form::refusal_text(r, ui_language().language_index)), BoxIcon::Error);
  };
  // A refusal shows its reason, and the dialog stays open.
  if (!panel_->store_values(&form_, {setup_.money_decimals, ui_language().language_index}, refuse)) return;

  SettingsRecord& doc = setup_.document;
  const PlanogramSection s = setup_.section;
  if (setup_.change_all) {
    for (unsigned n : cell_numbers(s)) {
      ProductCell& cell = section_cell(doc, s, n);
      // Absent cells stay absent; only present cells get the form laid over them.
      if (cell.present != kCellAbsent) overlay_cell_form(form_, cell);
    }
    stored_ = 1;
    accept();
    return;
  }

  // store_hook has already made sure a number is set.
  const unsigned target = *cell_number_->number();
  const unsigned opened = setup_.number;
  ProductCell edited = cell_of_form(form_);
  const ProductCell& target_cell = section_cell(doc, s, target);
  // Editing a cell in place (target == opened) never asks. For example, opening cell 12 and
  // storing into an occupied cell 15 sets both moving and onto_present, which leads to the
  // exchange question.
  const bool moving = opened != 0 && target != opened;
  const bool onto_present = target_cell.present != kCellAbsent && (opened == 0 || moving);
  if (onto_present) {
    // Snack messages show the cell number converted by cell_number_for_hex_message; coffee
    // messages use target as it is.
    const unsigned shown_target = cell_number_for_hex_message(s, target);
    bool yes;
    if (opened == 0)
      yes = s.hot ? ask(m::overwrite_new, {MessageArg(target)}) : ask(m::overwrite_new_hex, {MessageArg(target)});
    else if (s.hot)
      yes = ask(m::exchange_coffee, {MessageArg(target), MessageArg(opened), MessageArg(target)});
    else
      yes = ask(m::exchange_snack, {MessageArg(shown_target), MessageArg(opened), MessageArg(shown_target)});
    if (!yes) return;
  }
  // The lift belongs to the physical cell: a product stored into another cell takes
  // that cell's lift values; lift values typed here for it would be lost.
  if (!s.hot && (moving || onto_present)) {
    // The user is asked only when they changed the lift values and those differ from the target's.
    // For example, opened lift 3, target 5: typing 4 asks, while leaving 3 silently becomes 5.
    const ProductCell opened_cell = cell_of_form(opened_);
    const bool differ_from_target =
        edited.lift_position != target_cell.lift_position || edited.lift_disabled != target_cell.lift_disabled;
    const bool typed =
        edited.lift_position != opened_cell.lift_position || edited.lift_disabled != opened_cell.lift_disabled;
    if (differ_from_target && typed && !ask(m::lift_lost)) return;
    edited.lift_position = target_cell.lift_position;
    edited.lift_disabled = target_cell.lift_disabled;
  }
  if (moving) {
    ProductCell& original = section_cell(doc, s, opened);
    // target_cell refers into the document, so its contents must be copied before the target is
    // overwritten below. The old cell gets the target's former product, or an empty cell, but
    // keeps its own lift values.
    ProductCell moved_back = target_cell;
    if (moved_back.present == kCellAbsent) moved_back = ProductCell{};
    moved_back.lift_position = original.lift_position;
    moved_back.lift_disabled = original.lift_disabled;
    original = moved_back;
  }
  section_cell(doc, s, target) = edited;
  // stored_ tells the caller which cell now holds the edit.
  stored_ = target;
  accept();
}

}  // namespace mervik
