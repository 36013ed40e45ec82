#include "configurator/pages/coiner_page.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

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
  auto* box = new QGroupBox(title ? qtext(*title) : QString());
  box->setObjectName(name);
  auto* line = new QHBoxLayout(box);
  line->setContentsMargins(8, 4, 8, 4);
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
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

}  // namespace

CoinerPage::CoinerPage(PageContext& context) : RowPage(kCoinerPage, context, coiner_page_form()) { build(); }

QWidget* CoinerPage::build_hook(int id) {
  switch (id) {
    case kChangerTypeHook: return build_type();
    case kChangerChannelsHook: return build_channels();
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

// "Coin 1:" to "Coin 16:", each a box and an amount, in four columns.
QWidget* CoinerPage::build_channels() {
  auto* box = new QGroupBox;
  box->setObjectName("parallel_channels");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(4);
  const int per_column = 4;
  for (unsigned i = 0; i < kParallelChannels; ++i) {
    const unsigned n = i + 1;
    const QString name = "parallel_channels_" + QString::number(n);
    auto* check = new QCheckBox(qtext(m::coin_channel, {MessageArg(n)}));
    check->setObjectName(name + ".box");
    auto* value = new QLineEdit;
    value->setObjectName(name + ".value");
    value->setMaxLength(16);
    value->setMinimumWidth(fontMetrics().horizontalAdvance(QString(6, QChar('W'))));
    value->setAccessibleName(qtext(m::coin_channel, {MessageArg(n)}).remove(':').trimmed());
    const int row = static_cast<int>(i) % per_column, col = static_cast<int>(i) / per_column * 3;
    grid->addWidget(check, row, col);
    grid->addWidget(value, row, col + 1);
    if (col > 0) grid->setColumnMinimumWidth(col - 1, 12);
    channel_enabled_[i] = check;
    channel_value_[i] = value;
    connect(check, &QCheckBox::toggled, this, [this] { context().changed(); });
    connect(value, &QLineEdit::textEdited, this, [this] { context().changed(); });
  }
  grid->setColumnStretch(3 * 4, 1);
  return box;
}

void CoinerPage::update_enabled() {
  const bool parallel = payment_form::is_parallel_type(static_cast<ChangerType>(std::max(0, type_->checkedId())));
  for (QRadioButton* b : protocol_buttons_) b->setEnabled(parallel);
}

ChangerChoice CoinerPage::changer_choice() const {
  ChangerChoice c;
  c.type = static_cast<ChangerType>(std::max(0, type_->checkedId()));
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
    case kChangerChannelsHook:
      for (unsigned i = 0; i < kParallelChannels; ++i) {
        payment_form::ChannelState s = payment_form::show_channel(pay.parallel_channels[i], decimals);
        channel_enabled_[i]->setChecked(s.enabled);
        channel_value_[i]->setText(QString::fromStdString(s.amount));
      }
      break;
    default: break;
  }
}

bool CoinerPage::store_hook(int id) {
  PaymentSettings& pay = context().document.payment;
  switch (id) {
    case kChangerTypeHook: pay.parallel_changer = payment_form::store_changer(changer_choice()); return true;
    case kChangerChannelsHook:
      // Every amount is read, whatever the type: a channel keeps its value for later.
      for (unsigned i = 0; i < kParallelChannels; ++i) {
        const payment_form::ChannelState s{channel_enabled_[i]->isChecked(), channel_value_[i]->text().toStdString()};
        form::Refusal r = payment_form::store_channel(s, pay.parallel_channels[i], env().money_decimals);
        if (!r) continue;
        channel_value_[i]->setFocus();
        const MessageArg number[] = {MessageArg(i + 1)};
        const std::string name = format_message(*r.name, ui_language().language_index, number);
        return refuse(*r.message, {MessageArg(name)});
      }
      return true;
    default: return true;
  }
}

}  // namespace mervik
