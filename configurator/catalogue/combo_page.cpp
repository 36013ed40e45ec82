/*
 * Builds the combo page as a FormPanel over combo_page_rows and supplies the widgets its hooks ask
 * for: the combo number, four component groups, the best-before box and four price-period widgets.
 * show_values reads the shown combo from the document into form_, periods_ and components_value_,
 * then lets the panel show them, which calls back into show_hook. store_values rereads the
 * document, lets the panel and store_hook fill form_, and writes the form and components back only
 * when nothing was refused. Changing the combo number commits the shown combo before the next one
 * loads.
 */
#include "configurator/catalogue/combo_page.hpp"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/widgets/qt_text.hpp"
#include "configurator/catalogue/cell_messages.hpp"
#include "configurator/catalogue/cell_number_spin.hpp"
#include "configurator/catalogue/combo_messages.hpp"
#include "configurator/catalogue/combo_page_rows.hpp"
#include "configurator/catalogue/form_panel.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/number_spin.hpp"
#include "configurator/shell/page_table.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::combo;

namespace {
// The field names of each price list's price and discount editors; index k pairs list k's two, and
// update_prices_after looks them up by these names.
const char* kPriceFields[4] = {"cash_price", "card1_price", "card2_price", "card3_price"};
const char* kDiscountFields[4] = {"cash_discount", "card1_discount", "card2_discount", "card3_discount"};
// Maps a button id to its kind, in ComponentKind order. The first two components only get ids
// 0..4, so No is id 5 and appears only on the third and fourth.
constexpr ComponentKind kKinds[6] = {ComponentKind::DontChange, ComponentKind::Snack1,  ComponentKind::Snack2,
                                     ComponentKind::Coffee1,    ComponentKind::Coffee2, ComponentKind::No};
}  // namespace

ComboPage::ComboPage(PageContext& context) : Page(kComboPage, context) {
  // The price-period widgets keep a reference to this member, so replacing it later, as a test
  // may, changes what their choose buttons call.
  choose_period = [this](PeriodSlots& periods, unsigned slot) {
    return edit_period(this, periods, slot, this->context().document.time.time_ranges);
  };
  panel_ = new FormPanel(combo_page_rows(),
                         {[this](int h) { return build_hook(h); }, [this](int h) { show_hook(h); },
                          [this](int h) { return store_hook(h); }},
                         this);
  // Any row edit marks the document changed and recomputes the four prices after discount from the
  // current editors.
  connect(panel_, &FormPanel::changed, this, [this] {
    this->context().changed();
    update_prices_after();
  });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(panel_);
}

QRadioButton* ComboPage::component_button(unsigned component, int index) const {
  return static_cast<QRadioButton*>(components_[component].buttons->button(index));
}

QWidget* ComboPage::build_hook(int hook) {
  if (hook == kHookComboNumber) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(qtext(m::number));
    combo_number_ = new NumberSpin;
    combo_number_->set_range(1, 4);
    combo_number_->setAccessibleName(spoken(qtext(m::number)));
    label->setBuddy(combo_number_);
    layout->addWidget(label);
    layout->addWidget(combo_number_);
    layout->addStretch();
    // A number outside 1..4 or a refused switch puts back the shown one. Typing 3 while combo 1 is
    // shown commits combo 1 and shows combo 3, or reverts the spin to 1 if the commit is refused.
    connect(combo_number_, &NumberSpin::edited, this, [this] {
      std::optional<qint64> n = combo_number_->number();
      if (!n || *n < 1 || *n > 4 || !switch_combo(static_cast<unsigned>(*n))) combo_number_->set_number(combo_ + 1);
    });
    return row;
  }
  if (hook >= kHookComponent0 && hook < kHookComponent0 + 4) {
    const auto c = static_cast<unsigned>(hook - kHookComponent0);
    static constexpr const Message* kTitles[4] = {&m::first, &m::second, &m::third, &m::fourth};
    ComponentGroup& g = components_[c];
    g.box = new QGroupBox(qtext(*kTitles[c]));
    auto* layout = new QGridLayout(g.box);
    layout->setContentsMargins(8, 2, 8, 2);
    layout->setVerticalSpacing(2);
    g.buttons = new QButtonGroup(g.box);
    // The grid holds three buttons per row: ids 0..2 on row 0 and ids 3..5 on row 1, with the
    // number spanning both rows in column 3.
    for (int i = 0; i < (c < 2 ? 5 : 6); ++i) {
      auto* b = new QRadioButton(qtext(component_kind_label(kKinds[i])));
      g.buttons->addButton(b, i);
      layout->addWidget(b, i / 3, i % 3);
    }
    g.number = new CellNumberSpin({false, 0});
    g.number->setAccessibleName(g.box->title());
    layout->addWidget(g.number, 0, 3, 2, 1, Qt::AlignVCenter);
    // The number is usable only for a section kind. Crossing between snack and coffee restarts it
    // at that side's first value, 0x10 for snack or 1 for coffee, while going from Snack1 to
    // Snack2 keeps it.
    connect(g.buttons, &QButtonGroup::idClicked, this, [this, c](int id) {
      ComponentGroup& group = components_[c];
      const ComponentKind kind = kKinds[id];
      group.number->setEnabled(kind != ComponentKind::DontChange && kind != ComponentKind::No);
      if (group.number->isEnabled()) {
        const bool was_hot = group.number->section().hot;
        group.number->set_section(section_of(kind));
        if (was_hot != section_of(kind).hot) group.number->set_number(section_of(kind).hot ? 1 : 0x10);
      }
      this->context().changed();
    });
    connect(g.number, &CellNumberSpin::edited, this, [this] { this->context().changed(); });
    return g.box;
  }
  if (hook == kHookBestBefore) {
    best_before_ = new BestBeforeBox;
    return best_before_;
  }
  if (hook >= kHookPeriods0 && hook <= kHookPeriods3) {
    const auto k = static_cast<unsigned>(hook - kHookPeriods0);
    // All four widgets edit the shared periods_ and call choose_period, each for its own list k.
    prices_[k] = new PricePeriods(k, periods_, context().document.time.time_ranges, choose_period);
    return prices_[k];
  }
  return nullptr;
}

void ComboPage::show_values() {
  form_ = combo_form_of(context().document, combo_);
  // The period widgets edit periods_, not form_, so periods_ gets the form's slots before the
  // panel shows them.
  std::copy(std::begin(form_.cell.periods), std::end(form_.cell.periods), periods_.begin());
  for (unsigned c = 0; c < 4; ++c) components_value_[c] = context().document.machine.combo_products[combo_][c];
  panel_->show_values(&form_, {context().money_decimals(), ui_language().language_index});
  update_prices_after();
}

void ComboPage::show_hook(int hook) {
  if (hook == kHookComboNumber) combo_number_->set_number(combo_ + 1);
  if (hook >= kHookComponent0 && hook < kHookComponent0 + 4) {
    const auto c = static_cast<unsigned>(hook - kHookComponent0);
    const Component component = shown_component(components_value_[c], c);
    ComponentGroup& g = components_[c];
    int id = 0;
    for (int i = 0; i < 6; ++i)
      if (kKinds[i] == component.kind) id = i;
    g.buttons->button(id)->setChecked(true);
    const bool numbered = component.kind != ComponentKind::DontChange && component.kind != ComponentKind::No;
    // A group without a number still gets the Snack1 section and 0x10, so a kind picked later
    // starts from those.
    g.number->set_section(section_of(numbered ? component.kind : ComponentKind::Snack1));
    g.number->setEnabled(numbered);
    g.number->set_number(numbered ? component.number : 0x10);
  }
  if (hook == kHookBestBefore) best_before_->show_form(form_.cell);
  if (hook >= kHookPeriods0 && hook <= kHookPeriods3) prices_[static_cast<size_t>(hook - kHookPeriods0)]->show_periods();
}

bool ComboPage::store_hook(int hook) {
  if (hook >= kHookComponent0 && hook < kHookComponent0 + 4) {
    const auto c = static_cast<unsigned>(hook - kHookComponent0);
    static constexpr const Message* kErrors[4] = {&m::incorrect_first, &m::incorrect_second, &m::incorrect_third,
                                                  &m::incorrect_fourth};
    // When no button is checked, the code uses id 0, which is don't change.
    const ComponentKind kind = kKinds[components_[c].buttons->checkedId() < 0 ? 0 : components_[c].buttons->checkedId()];
    Component component{kind, 0};
    if (kind != ComponentKind::DontChange && kind != ComponentKind::No) {
      std::optional<unsigned> n = components_[c].number->number();
      if (!n) return refuse(*kErrors[c]);
      component.number = *n;
    }
    // The code stays in the page until store_values writes all four codes into the document.
    components_value_[c] = coded_of(component);
    return true;
  }
  if (hook == kHookBestBefore) return best_before_->store_form(form_.cell) || refuse(msg::cell::incorrect_best_before);
  // All four period widgets share periods_, so its slots go into form_ once, at the first list's
  // hook.
  if (hook == kHookPeriods0) std::copy(periods_.begin(), periods_.end(), std::begin(form_.cell.periods));
  return true;
}

bool ComboPage::store_values() {
  // form_ starts from the document, so whatever the panel and hooks do not store keeps its
  // document value.
  ComboForm stored = combo_form_of(context().document, combo_);
  form_ = stored;
  auto refuse_row = [this](const form::Refusal& r) { refuse_value(r, nullptr); };
  if (!panel_->store_values(&form_, {context().money_decimals(), ui_language().language_index}, refuse_row)) return false;
  // Reached only when no row or hook refused, so a refusal leaves the document untouched.
  store_combo_form(form_, context().document, combo_);
  for (unsigned c = 0; c < 4; ++c) context().document.machine.combo_products[combo_][c] = components_value_[c];
  return true;
}

bool ComboPage::switch_combo(unsigned number) {
  if (number < 1 || number > 4) return false;
  // Choosing the combo already shown needs no commit; otherwise a refused commit leaves combo_ and
  // the page as they were.
  if (number - 1 == combo_) return true;
  if (!commit()) return false;
  combo_ = number - 1;
  reload();
  return true;
}

void ComboPage::update_prices_after() {
  // The prices_ entries stay null until their hooks are built, so a change before that skips them.
  for (unsigned k = 0; k < 4; ++k)
    if (prices_[k])
      prices_[k]->price_after()->set_value(price_after_text(panel_->editor(QString::fromLatin1(kPriceFields[k])),
                                                          panel_->editor(QString::fromLatin1(kDiscountFields[k])),
                                                          context().money_decimals()));
}

}  // namespace mervik
