/*
 * Builds the coin changer page from its row form, with two steps of its own: the changer type
 * radio groups and the parallel channel grid. The type step keeps three button groups.
 * payment_form::show_changer turns the parallel_changer byte into their checked ids, and
 * store_changer turns those ids back into that byte. The protocol and inhibit buttons are enabled
 * only for a type that is_parallel_type accepts. The channel step hands parallel_channels to a
 * MoneyEntryGrid using the environment's money decimals, and every button toggle or grid change
 * marks the document changed.
 */
#include "configurator/pages/coiner_page.hpp"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "configurator/pages/money_entry_grid.hpp"
#include "configurator/pages/payment_page_messages.hpp"
#include "configurator/pages/payment_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"

namespace mervik {

namespace m = msg::payment_pages;
using payment_form::ChangerChoice;
using payment_form::ChangerType;

namespace {

// A group of radio buttons side by side, titled or not; the buttons' ids are their indexes.
QGroupBox* radio_group(const Message* title, const QString& name, std::initializer_list<const Message*> labels,
                       QButtonGroup*& group, QObject* owner) {
  // A null title gives an untitled box; each button's object name is the box name plus its id,
  // such as "parallel_changer.2".
  auto* box = new QGroupBox(title ? qtext(*title) : QString());
  box->setObjectName(name);
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(8, 4, 8, 4);
  // The group belongs to `owner`, not to the box: a QButtonGroup is not a widget and takes no
  // place in the layout.
  group = new QButtonGroup(owner);
  int id = 0;
  for (const Message* label : labels) {
    auto* button = new QRadioButton(qtext(*label));
    button->setObjectName(name + "." + QString::number(id));
    group->addButton(button, id++);
    line->addWidget(button);
  }
  line->addStretch();
  return box;
}

void check_button(QButtonGroup* group, int id) {
  // An id with no button leaves the group's checked button as it was.
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

}  // namespace

CoinerPage::CoinerPage(PageContext& context) : RowPage(kCoinerPage, context, coiner_page_form()) { build(); }

QWidget* CoinerPage::build_hook(int id) {
  switch (id) {
    case kChangerTypeHook: return build_type();
    case kChangerChannelsHook:
      channels_ = new MoneyEntryGrid("parallel_channels_");
      connect(channels_, &MoneyEntryGrid::changed, this, [this] { context().changed(); });
      return channels_;
    default: return nullptr;
  }
}

// "Coin changer type": Don't change / MDB / Executive / Parallel / Binary, and for the
// two parallel types the protocol and the inhibit signal.
QWidget* CoinerPage::build_type() {
  auto* w = new QWidget;
  auto* column = new QVBoxLayout(w);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  column->addWidget(radio_group(&m::coin_changer_type, "parallel_changer",
                                {&msg::shell::dont_change, &m::mdb_executive, &m::parallel, &m::binary}, type_, this));
  auto* options = new QHBoxLayout;
  options->setContentsMargins(0, 0, 0, 0);
  // The two pairs have no title of their own: each button names its choice.
  QGroupBox* protocol = radio_group(nullptr, "german_protocol", {&m::italian_protocol, &m::german_protocol},
                                    protocol_, this);
  QGroupBox* inhibit = radio_group(nullptr, "inverted_inhibit", {&m::normal_inhibit, &m::inverted_inhibit},
                                   inhibit_, this);
  options->addWidget(protocol);
  options->addWidget(inhibit);
  options->addStretch();
  column->addLayout(options);
  // Gathered once so that update_enabled can switch all four buttons without going back through
  // the groups.
  protocol_buttons_ = {static_cast<QRadioButton*>(protocol_->button(0)), static_cast<QRadioButton*>(protocol_->button(1)),
                       static_cast<QRadioButton*>(inhibit_->button(0)), static_cast<QRadioButton*>(inhibit_->button(1))};
  for (QButtonGroup* group : {type_, protocol_, inhibit_})
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool on) {
      if (!on) return;
      update_enabled();
      context().changed();
    });
  return w;
}

void CoinerPage::update_enabled() {
  // checkedId is -1 while no button is checked; clamping reads that as id 0, the "Don't change"
  // button, which is not a parallel type.
  const bool parallel = payment_form::is_parallel_type(static_cast<ChangerType>(std::max(0, type_->checkedId())));
  for (QRadioButton* b : protocol_buttons_) b->setEnabled(parallel);
}

ChangerChoice CoinerPage::changer_choice() const {
  ChangerChoice c;
  c.type = static_cast<ChangerType>(std::max(0, type_->checkedId()));
  // With neither button of a pair checked the id is -1, so the choice falls back to the Italian
  // protocol and the normal inhibit.
  c.german_protocol = protocol_->checkedId() == 1;
  c.inverted_inhibit = inhibit_->checkedId() == 1;
  return c;
}

void CoinerPage::show_hook(int id) {
  PaymentSettings& pay = context().document.payment;
  const unsigned decimals = env().money_decimals;
  switch (id) {
    case kChangerTypeHook: {
      ChangerChoice c = payment_form::show_changer(pay.parallel_changer);
      check_button(type_, static_cast<int>(c.type));
      check_button(protocol_, c.german_protocol ? 1 : 0);
      check_button(inhibit_, c.inverted_inhibit ? 1 : 0);
      update_enabled();
      break;
    }
    // The grid formats amounts with the decimals read once above.
    case kChangerChannelsHook: channels_->show_entries(pay.parallel_channels, decimals); break;
    default: break;
  }
}

bool CoinerPage::store_hook(int id) {
  PaymentSettings& pay = context().document.payment;
  switch (id) {
    // The whole byte is rebuilt from the three groups on every store, including when the type is
    // "Don't change".
    case kChangerTypeHook: pay.parallel_changer = payment_form::store_changer(changer_choice()); return true;
    case kChangerChannelsHook:
      // Every set amount is read, whatever the type: a channel keeps its value for later.
      return channels_->store_entries(pay.parallel_channels, env(),
                                      [this](const form::Refusal& r, QWidget* field) { return refuse_value(r, field); });
    default: return true;
  }
}

}  // namespace mervik
