#pragma once
// The Ethernet page as rows: the controller, MAC address, addresses or DHCP, the
// Ethernet server (a step of the page's own), the external card key and vector, the
// touch screen and the credit-control protocol with its secret code.
#include "configurator/shell/page_rows.hpp"

namespace mervik {

enum EthernetPageHook : int {
  kEthernetServerHook = 1,  // "Set server address:": the address and port together
};

const form::PageForm& ethernet_page_form();

}  // namespace mervik
