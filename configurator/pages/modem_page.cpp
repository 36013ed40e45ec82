/*
 * Builds the GPRS page on the shared row page and fills its one hook with a disabled block holding
 * two server lines, the access point, the login and the password. build_hook creates these widgets
 * and keeps pointers to them in the members, and show_hook later fills them from the document's
 * communication settings, so building must come first; the constructor ensures this by calling
 * build. The page overrides no store step for the hook, so nothing typed into the block reaches
 * the document.
 */
#include "configurator/pages/modem_page.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cstring>

#include "common/widgets/qt_text.hpp"
#include "configurator/pages/hook_values.hpp"
#include "configurator/pages/modem_page_messages.hpp"
#include "configurator/pages/modem_page_rows.hpp"
#include "configurator/shell/gui_text.hpp"

namespace mervik {

namespace m = msg::modem_page;

namespace {

// Turns a fixed-size char field into a QString through latin1_text, passing the size so the field
// need not end in a zero byte.
QString text8(const char* field, size_t size) { return QString::fromStdString(hook_values::latin1_text(field, size)); }

}  // namespace

// The rows come from modem_page_form, and build, called here, asks build_hook for each hook row.
ModemPage::ModemPage(PageContext& context) : RowPage(kGprsPage, context, modem_page_form()) { build(); }

QWidget* ModemPage::build_hook(int id) {
  // Any other hook id gets no widget.
  if (id != kGprsServersHook) return nullptr;
  // Shown disabled: this version keeps what a file brought and writes none of it.
  auto* w = new QWidget;
  // Disabling the container also disables every child widget added to it.
  w->setEnabled(false);
  auto* grid = new QGridLayout(w);
  grid->setContentsMargins(0, 4, 0, 4);
  grid->setVerticalSpacing(2);
  // Each edit is wide enough for `chars` zero digits plus 12 pixels: 15 for an address, 5 for a
  // port, 20 for the access point, and 12 for the login and password. The accessible name lets
  // assistive tools name the field.
  auto add_edit = [&](int row, int column, const QString& name, const QString& object, int chars) {
    auto* edit = new QLineEdit;
    edit->setObjectName(object);
    edit->setAccessibleName(name);
    edit->setMinimumWidth(fontMetrics().horizontalAdvance(QString(chars, QChar('0'))) + 12);
    grid->addWidget(edit, row, column);
    return edit;
  };
  // Grid row i holds server i+1, with its check box in column 0, the address in column 1, "Port:"
  // in column 2 and the port in column 3.
  const Message* server_labels[2] = {&m::set_server_1, &m::set_server_2};
  for (int i = 0; i < 2; ++i) {
    ServerLine& line = servers_[i];
    line.box = new QCheckBox(qtext(*server_labels[i]));
    line.box->setObjectName(QString("gprs_server_%1.box").arg(i + 1));
    grid->addWidget(line.box, i, 0);
    const QString name = spoken(line.box->text());
    line.address = add_edit(i, 1, name, QString("gprs_server_%1").arg(i + 1), 15);
    auto* port_label = new QLabel(qtext(m::port));
    grid->addWidget(port_label, i, 2);
    // The port's accessible name adds the port label to the server's name, so the address and port
    // of one server are told apart.
    line.port = add_edit(i, 3, name + " " + spoken(port_label->text()), QString("gprs_server_%1.port").arg(i + 1), 5);
    port_label->setBuddy(line.port);
  }
  access_point_box_ = new QCheckBox(qtext(m::setup_access_point));
  access_point_box_->setObjectName("access_point.box");
  grid->addWidget(access_point_box_, 2, 0);
  access_point_ = add_edit(2, 1, spoken(access_point_box_->text()), "access_point", 20);
  // The access point edit spans columns 1 to 3, so it lines up with the address and port fields
  // above it.
  grid->addWidget(access_point_, 2, 1, 1, 3);
  const Message* labels[2] = {&m::login, &m::password};
  QLineEdit** edits[2] = {&login_, &password_};
  const char* names[2] = {"gprs_login", "gprs_password"};
  // Rows 3 and 4 hold the login and the password, each with a right-aligned label set as the buddy
  // of its edit.
  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(qtext(*labels[i]));
    grid->addWidget(label, 3 + i, 0, Qt::AlignRight);
    *edits[i] = add_edit(3 + i, 1, spoken(label->text()), names[i], 12);
    grid->addWidget(*edits[i], 3 + i, 1, 1, 3);
    label->setBuddy(*edits[i]);
  }
  // Column 4 is left empty and takes the spare width, so the fields keep their size.
  grid->setColumnStretch(4, 1);
  return w;
}

void ModemPage::show_hook(int id) {
  if (id != kGprsServersHook) return;
  // The settings are only read here; nothing writes back to the document.
  const CommunicationSettings& c = context().document.communication;
  const unsigned servers[2] = {kGprsServer1, kGprsServer2};
  for (int i = 0; i < 2; ++i) {
    // An unset server shows an unchecked box and an empty address and port.
    const hook_values::ServerState server = hook_values::show_server(c, servers[i]);
    servers_[i].box->setChecked(server.set);
    servers_[i].address->setText(server.set ? QString::fromStdString(hook_values::address_text(server.address))
                                            : QString());
    servers_[i].port->setText(server.set ? QString::number(server.port) : QString());
  }
  // The access point box is checked when the stored text is not empty, that is when its first byte
  // is not zero.
  access_point_box_->setChecked(c.access_point[0] != 0);
  access_point_->setText(text8(c.access_point, sizeof c.access_point));
  login_->setText(text8(c.gprs_login, sizeof c.gprs_login));
  password_->setText(text8(c.gprs_password, sizeof c.gprs_password));
}

}  // namespace mervik
