#pragma once
// The whole configuration of one vending machine: every setting a configuration file
// can carry, each with its "don't change" state (a value outside the field's range).
// One fixed-size plain structure: copied, cleared and compared as a block.
#include <cstring>
#include <type_traits>

#include "configurator/model/communication_settings.hpp"
#include "configurator/model/hot_settings.hpp"
#include "configurator/model/machine_settings.hpp"
#include "configurator/model/payment_settings.hpp"
#include "configurator/model/product_settings.hpp"
#include "configurator/model/snack_settings.hpp"
#include "configurator/model/time_settings.hpp"

namespace mervik {

struct SettingsRecord {
  MachineSettings machine;
  TimeSettings time;
  PaymentSettings payment;
  CommunicationSettings communication;
  SnackSettings snack;
  HotSettings hot;
  ProductSettings products;
};

// No padding anywhere: two records with the same settings have the same bytes.
static_assert(std::is_trivially_copyable_v<SettingsRecord> && std::is_standard_layout_v<SettingsRecord>);
static_assert(std::has_unique_object_representations_v<SettingsRecord>,
              "SettingsRecord must have no padding: add explicit reserved_ bytes");

inline bool operator==(const SettingsRecord& a, const SettingsRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// The empty record: every field "don't change", no product cell, no recipe, no
// layout. What a new document holds and what Open reads a file into.
void make_empty_record(SettingsRecord& record);

}  // namespace mervik
