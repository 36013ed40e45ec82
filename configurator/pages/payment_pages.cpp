/*
 * Builds the payment pages on RowPage: each constructor runs build(), and the overrides here
 * supply, show and store the widgets that hook rows stand for. CardsPage keeps the bonus checkbox,
 * threshold field and percent spin. It loads them from the document's payment settings through
 * payment_form::show_card_bonus and writes them back through store_card_bonus, which may refuse.
 * TokensPage collects a title label per token hook and, after build(), ties each title to the
 * amount row that follows it.
 */
#include "configurator/pages/payment_pages.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "common/widgets/qt_text.hpp"
#include "configurator/pages/payment_page_messages.hpp"
#include "configurator/pages/payment_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/number_spin.hpp"

namespace mervik {

namespace m = msg::payment_pages;

PlainPaymentPage::PlainPaymentPage(int number, PageContext& context, const form::PageForm& form)
    : RowPage(number, context, form) {
  build();
}

CardsPage::CardsPage(PageContext& context) : RowPage(kCardsPage, context, cards_page_form()) { build(); }

// Returns nullptr for any id but the bonus hook; the three widgets are kept in members for
// show_hook and store_hook.
QWidget* CardsPage::build_hook(int id) {
  if (id != kCardBonusHook) return nullptr;
  // "Card charging bonus": [x] Set / Minimal charge value: [amount] / Bonus: [n] %
  auto* box = new QGroupBox(qtext(m::card_bonus));
  box->setObjectName("card_bonus");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(2);
  bonus_set_ = new QCheckBox(qtext(m::set_plain));
  bonus_set_->setObjectName("card_bonus.box");
  bonus_set_->setAccessibleName(qtext(m::card_bonus));
  auto* threshold_label = new QLabel(qtext(m::minimal_charge));
  bonus_threshold_ = new QLineEdit;
  bonus_threshold_->setObjectName("bonus_threshold");
  bonus_threshold_->setMaxLength(16);
  bonus_threshold_->setMinimumWidth(fontMetrics().horizontalAdvance(QString(6, QChar('W'))));
  threshold_label->setBuddy(bonus_threshold_);
  bonus_threshold_->setAccessibleName(spoken(qtext(m::minimal_charge)));
  auto* percent_label = new QLabel(qtext(m::bonus));
  bonus_percent_ = new NumberSpin;
  bonus_percent_->setObjectName("bonus_percent");
  bonus_percent_->set_range(0, 255);
  percent_label->setBuddy(bonus_percent_);
  bonus_percent_->setAccessibleName(spoken(qtext(m::bonus)));
  grid->addWidget(bonus_set_, 0, 0, 1, 3);
  grid->addWidget(threshold_label, 1, 0);
  grid->addWidget(bonus_threshold_, 1, 1);
  grid->addWidget(percent_label, 2, 0);
  grid->addWidget(bonus_percent_, 2, 1);
  grid->addWidget(new QLabel(qtext(m::percent)), 2, 2);
  grid->setColumnStretch(3, 1);
  // Toggling the box both greys out the two fields and reports a change.
  connect(bonus_set_, &QCheckBox::toggled, this, [this] {
    update_enabled();
    context().changed();
  });
  connect(bonus_threshold_, &QLineEdit::textEdited, this, [this] { context().changed(); });
  connect(bonus_percent_, &NumberSpin::edited, this, [this] { context().changed(); });
  return box;
}

void CardsPage::update_enabled() {
  bonus_threshold_->setEnabled(bonus_set_->isChecked());
  bonus_percent_->setEnabled(bonus_set_->isChecked());
}

void CardsPage::show_hook(int id) {
  if (id != kCardBonusHook) return;
  payment_form::CardBonusState s = payment_form::show_card_bonus(context().document.payment, env().money_decimals);
  bonus_set_->setChecked(s.set);
  bonus_threshold_->setText(QString::fromStdString(s.threshold));
  // toLongLong gives 0 for empty or non-numeric text.
  bonus_percent_->set_number(QString::fromStdString(s.percent).toLongLong());
  update_enabled();
}

payment_form::CardBonusState CardsPage::bonus_state() const {
  // The percent is read as the spin's typed text, not its number, so store_card_bonus checks
  // exactly what the user typed.
  return {bonus_set_->isChecked(), bonus_threshold_->text().toStdString(),
          bonus_percent_->findChild<QLineEdit*>()->text().toStdString()};
}

bool CardsPage::store_hook(int id) {
  if (id != kCardBonusHook) return true;
  form::Refusal r = payment_form::store_card_bonus(bonus_state(), context().document.payment, env());
  if (!r) return true;
  // field_index 1 points the refusal at the percent spin; any other index points it at the
  // threshold.
  return refuse_value(r, r.field_index == 1 ? static_cast<QWidget*>(bonus_percent_) : bonus_threshold_);
}

TokensPage::TokensPage(PageContext& context) : RowPage(kTokensPage, context, tokens_page_form()) {
  build();
  // Each amount answers to its title ("Set:" alone would not tell the tokens apart):
  // the title is the row before the amount's.
  size_t title = 0;
  // Stops when i + 1 leaves the table, since the amount is the next row, or when the titles run
  // out. In the token table the hook is row 3 of each eleven-row token, so token 2's hook is row
  // 14, its amount row 15 and its box row 11.
  for (size_t i = 0; i + 1 < form().rows.size() && title < price_titles_.size(); ++i) {
    if (form().rows[i].kind != form::Kind::Hook || form().rows[i].hook != kTokenMaxPriceHook) continue;
    if (RowEditor* amount = editor_at(i + 1)) {
      size_t box = i;
      while (box > 0 && form().rows[box].kind != form::Kind::BoxBegin) --box;
      price_titles_[title]->setBuddy(amount->field());
      amount->field()->setAccessibleName(qtext(*form().rows[box].label) + ": " + price_titles_[title]->text());
    }
    // The title index advances even without an editor, keeping titles and tokens aligned.
    ++title;
  }
}

QWidget* TokensPage::build_hook(int id) {
  if (id != kTokenMaxPriceHook) return nullptr;
  auto* title = new QLabel(qtext(m::token_max_price));
  title->setWordWrap(true);
  // Kept in build order, which is the order in which the constructor walks the hook rows.
  price_titles_.push_back(title);
  return title;
}

}  // namespace mervik
