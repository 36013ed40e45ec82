#pragma once
// Sixteen money entries in four columns (coins, bills, the parallel changer's channels):
// each a box "Coin n" with "Don't change", "Enable" and the amount. The Coins, Bills and
// Coiner pages show and store their tables through it.
#include <QWidget>
#include <array>
#include <functional>
#include <span>

#include "configurator/pages/payment_entries.hpp"

class QCheckBox;
class QLineEdit;

namespace mervik {

class MoneyEntryGrid : public QWidget {
  Q_OBJECT
 public:
  static constexpr unsigned kEntries = 16;
  // Object names: prefix + n ("coin_table_3"), with ".dont_change", ".enable", ".value".
  explicit MoneyEntryGrid(const QString& prefix, QWidget* parent = nullptr);

  // entries[0] is entry 1.
  void show_entries(std::span<const MoneyTableEntry, kEntries> entries, unsigned decimals);
  // Entries in order; the first that cannot be stored is refused (the ones before it keep
  // their new values): `refuse` is given why (named "Coin n value") and its amount field.
  bool store_entries(std::span<MoneyTableEntry, kEntries> entries, const form::FormEnv& env,
                     const std::function<bool(const form::Refusal&, QWidget* field)>& refuse);

 signals:
  void changed();  // by the user

 private:
  void update_enabled(unsigned index);

  struct EntryControls {
    QCheckBox* dont_change = nullptr;
    QCheckBox* enable = nullptr;
    QLineEdit* value = nullptr;
  };
  std::array<EntryControls, kEntries> entries_{};
};

}  // namespace mervik
