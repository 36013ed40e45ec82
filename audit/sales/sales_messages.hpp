/*
 * Each Message holds one column title in every language the program offers, so the sales writers
 * and the viewer's sales chart pick their words from one place. The columns array lists each title
 * once, in the order the columns appear.
 */
#pragma once
// Column titles of the sales list (mervik audit sales) and the words of the viewer's
// sales chart that name the same numbers. Russian, English, German, French.
#include "common/message.hpp"

namespace mervik::msg::sales {

inline constexpr Message serial{"Серийный номер автомата", "VM serial number", "Seriennummer des Automaten",
                                "Numéro de série du distributeur"};
inline constexpr Message vm_number{"Номер автомата", "VM number", "Automatennummer", "Numéro du distributeur"};
inline constexpr Message audit_date{"Дата аудита", "Audit date", "Auditdatum", "Date de l'audit"};
inline constexpr Message section{"Секция", "Section", "Bereich", "Section"};
inline constexpr Message product{"Номер товара", "Product number", "Produktnummer", "Numéro de produit"};
inline constexpr Message name{"Название", "Name", "Name", "Nom"};
inline constexpr Message price{"Цена", "Price", "Preis", "Prix"};
// The res. titles count from the last reset of the counters and the total titles count over all
// time; the English titles shorten what the Russian, German and French titles spell out in full.
inline constexpr Message res_count{"Платные продажи (со сброса)", "Paid vends (res.)",
                                   "Bezahlte Verkäufe (seit Rücksetzung)", "Ventes payées (depuis RAZ)"};
inline constexpr Message res_value{"Сумма платных продаж (со сброса)", "Paid vends value (res.)",
                                   "Wert bezahlter Verkäufe (seit Rücksetzung)",
                                   "Montant des ventes payées (depuis RAZ)"};
// The total pair follows the res. pair in the same shape, a count and then its value, which the
// columns array keeps in that order.
inline constexpr Message tot_count{"Платные продажи (всего)", "Paid vends (total)", "Bezahlte Verkäufe (gesamt)",
                                   "Ventes payées (total)"};
inline constexpr Message tot_value{"Сумма платных продаж (всего)", "Paid vends value (total)",
                                   "Wert bezahlter Verkäufe (gesamt)", "Montant des ventes payées (total)"};

// The columns in their order.
inline constexpr const Message* columns[] = {&serial,    &vm_number, &audit_date, &section,   &product,  &name,
                                             &price,     &res_count, &res_value,  &tot_count, &tot_value};

}  // namespace mervik::msg::sales
