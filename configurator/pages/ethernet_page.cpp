/*
 * Builds the Ethernet page from its row form and adds the one step that the rows don't cover: the
 * Ethernet server's checkbox, four-part address and port on one line. The constructor calls
 * build() first and then looks up four hex editors by field name to size and mask them. show_hook
 * copies the document's server entry into the widgets. store_hook checks them and writes the
 * address and port back, or marks the server as unset. Every edit in the step calls
 * context().changed().
 */
#include "configurator/pages/ethernet_page.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "common/widgets/qt_text.hpp"
#include "configurator/pages/hook_values.hpp"
#include "configurator/pages/ethernet_page_messages.hpp"
#include "configurator/pages/ethernet_page_rows.hpp"
#include "configurator/shell/address_edit.hpp"
#include "configurator/shell/gui_text.hpp"
#include "configurator/shell/shell_messages.hpp"
#include "configurator/shell/number_spin.hpp"

namespace mervik {

namespace m = msg::ethernet_page;

namespace {

// A field just wide enough for this many digits.
int digits_width(const QWidget* field, int digits) {
  // The width is that of a string of zeros of this length, plus 12.
  return field->fontMetrics().horizontalAdvance(QString(digits, QChar('0'))) + 12;
}

}  // namespace

EthernetPage::EthernetPage(PageContext& context) : RowPage(kEthernetPage, context, ethernet_page_form()) {
  build();
  // The secrets are typed unseen. A digit too many is refused with the field's
  // message rather than dropped, so the fields take more than they accept.
  for (const char* name : {"mac_address", "ext_card_key", "ext_card_vector", "credit_control_code"}) {
    QLineEdit* field = editor(name)->field();
    field->setMaxLength(32);
    // The MAC gets room for 13 digits and the 16-digit key, vector and code get room for 17, one
    // more than the 12 or 16 that their rows accept.
    field->setFixedWidth(digits_width(field, std::string_view(name) == "mac_address" ? 13 : 17));
    // Only the card key and the credit-control code are masked; the MAC and the vector stay
    // readable.
    if (std::string_view(name) != "mac_address" && std::string_view(name) != "ext_card_vector")
      field->setEchoMode(QLineEdit::Password);
  }
}

QLineEdit* EthernetPage::server_part(int index) const { return server_address_->part(index); }

QWidget* EthernetPage::build_hook(int id) {
  // Other hook ids get no widget.
  if (id != kEthernetServerHook) return nullptr;
  auto* w = new QWidget;
  auto* line = new QHBoxLayout(w);
  line->setContentsMargins(0, 0, 0, 0);
  server_box_ = new QCheckBox(qtext(m::set_server));
  server_box_->setObjectName("ethernet_server.box");
  line->addWidget(server_box_);
  // The checkbox's text also names the address edit and, joined with the port label, the port spin
  // box.
  const QString name = spoken(server_box_->text());
  server_address_ = new AddressEdit(QStringLiteral("ethernet_server"), name);
  line->addWidget(server_address_);
  connect(server_address_, &AddressEdit::edited, this, [this] { context().changed(); });
  auto* port_label = new QLabel(qtext(m::port));
  line->addWidget(port_label);
  server_port_ = new NumberSpin;
  // Matches the range that store_hook enforces, 0 to 65535.
  server_port_->set_range(0, 65535);
  server_port_->setObjectName("ethernet_server.port");
  server_port_->setAccessibleName(name + " " + spoken(port_label->text()));
  port_label->setBuddy(server_port_);
  line->addWidget(server_port_);
  line->addStretch();
  connect(server_port_, &NumberSpin::edited, this, [this] { context().changed(); });
  // Toggling the box enables or disables both the address and the port before the change is
  // reported.
  connect(server_box_, &QCheckBox::toggled, this, [this] {
    update_server_enabled();
    context().changed();
  });
  return w;
}

void EthernetPage::update_server_enabled() {
  server_address_->setEnabled(server_box_->isChecked());
  server_port_->setEnabled(server_box_->isChecked());
}

void EthernetPage::show_hook(int id) {
  if (id != kEthernetServerHook) return;
  const CommunicationSettings& c = context().document.communication;
  const hook_values::ServerState server = hook_values::show_server(c, kEthernetServer);
  server_box_->setChecked(server.set);
  for (int i = 0; i < 4; ++i)
    server_part(i)->setText(server.set ? QString::number(server.address[static_cast<size_t>(i)]) : QString());
  server_port_->set_number(server.port);
  // Needed because setChecked emits toggled only when the state changes, so the fields could
  // otherwise keep a stale enabled state.
  update_server_enabled();
}

bool EthernetPage::store_hook(int id) {
  if (id != kEthernetServerHook) return true;
  CommunicationSettings& c = context().document.communication;
  if (!server_box_->isChecked()) {
    // The address stays; without a port the server is not written.
    c.server_ports[kEthernetServer] = 0xFFFFFFFF;
    return true;
  }
  std::optional<qint64> port = server_port_->number();
  // The port is checked before the address, so a bad port is the refusal the user sees first.
  if (!port || *port < 0 || *port > 65535)
    return refuse_value(form::with_allowed_range({&m::bad_server_port, nullptr, form::Icon::None}, 0, 65535),
                        server_port_);
  uint8_t parts[4];
  for (int i = 0; i < 4; ++i) {
    const QString text = server_part(i)->text().trimmed();
    bool ok = false;
    const unsigned part = text.toUInt(&ok);
    // An empty part is reported as a missing address; a non-number or a value above 255 is out of
    // range. For example, "256" is refused, and " 7 " becomes 7 after trimming.
    if (text.isEmpty()) return refuse_value({&m::server_ip_absent, nullptr, form::Icon::None}, server_part(i));
    if (!ok || part > 255)
      return refuse_value({&msg::shell::address_part_range, nullptr, form::Icon::None}, server_part(i));
    parts[i] = static_cast<uint8_t>(part);
  }
  // The parts are gathered first and written only once all four pass, so a refusal leaves the
  // stored address and port unchanged.
  std::copy(parts, parts + 4, c.server_addresses[kEthernetServer]);
  c.server_ports[kEthernetServer] = static_cast<uint32_t>(*port);
  return true;
}

}  // namespace mervik
