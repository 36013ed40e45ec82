/*
 * Holds the printer page's texts as constant Message values, each given in Russian, English,
 * German and French order. They range from field labels and list entries to the refusals shown
 * when storing fails. All of them are collected in printer_page_messages in declaration order.
 */
#pragma once
// Texts of the printer page: the fiscal printer and the tax of terminal transactions.
#include "common/message.hpp"

namespace mervik::msg::printer_page {

// Labels the type check box and list. The type names follow in the order of kAtol to kStarRys, the
// same order printer_type_names keeps.
inline constexpr Message set_printer_type{"Тип принтера:", "Set printer type:", "Druckertyp setzen:",
                                          "Type d'imprimante\u00a0:"};
// The four type names are the same in every language, so only their order matters:
// printer_type_names indexes them by the type constant.
inline constexpr Message atol{"ATOL", "ATOL", "ATOL", "ATOL"};
inline constexpr Message datecs{"DATECS", "DATECS", "DATECS", "DATECS"};
inline constexpr Message paykiosk{"PayKiosk", "PayKiosk", "PayKiosk", "PayKiosk"};
inline constexpr Message starrys{"StarRys", "StarRys", "StarRys", "StarRys"};
// Labels the baud list, whose entries PrinterPage fills per printer type through baud_codes.
inline constexpr Message baud_rate{"Скорость обмена с принтером:", "Printer baud rate:", "Baudrate des Druckers:",
                                   "Débit de l'imprimante\u00a0:"};
// Text of one baud entry. Its %u takes an unsigned rate, such as the 14400 that baud_rate returns
// for code 4 on ATOL.
inline constexpr Message baud{"%u бод", "%u baud", "%u Baud", "%u bauds"};
// Labels the first of the two cashless type lists. Both lists share kCashlessTypes and each has
// its own not-selected refusal.
inline constexpr Message cashless1_type{"Тип безналичной системы 1:", "Cashless 1 type:", "Art des bargeldlosen Systems 1:",
                                        "Type de système cashless 1\u00a0:"};
inline constexpr Message cashless2_type{"Тип безналичной системы 2:", "Cashless 2 type:", "Art des bargeldlosen Systems 2:",
                                        "Type de système cashless 2\u00a0:"};
// The first entry of kCashlessTypes, picked with value 0.
inline constexpr Message prepayment{"предоплата", "prepayment", "Vorauszahlung", "prépaiement"};
// A numbered entry: kCashlessTypes uses it three times through pick_numbered, for e-money 1, 2 and
// 3.
inline constexpr Message e_money{"эл. деньги %u", "e-money %u", "E-Geld %u", "monnaie électronique %u"};
// overpay_tax and revalue_tax label lists filled from kTaxes. Their refusals are
// overpay_not_selected and revalue_not_selected.
inline constexpr Message overpay_tax{"Налог на переплату:", "Overpay tax:", "Steuer auf Überzahlung:",
                                     "Taxe sur le trop-perçu\u00a0:"};
inline constexpr Message revalue_tax{"Налог на пополнение в безналичной системе:", "Cashless revalue tax:",
                                     "Steuer auf bargeldlose Aufladung:", "Taxe sur le rechargement cashless\u00a0:"};
// Labels the terminal tax list, whose entries come from terminal_tax_names, not from kTaxes.
inline constexpr Message terminal_tax{"Налог по операциям терминала:", "Terminal transactions tax:",
                                      "Steuer auf Terminaltransaktionen:", "Taxe sur les transactions du terminal\u00a0:"};
// The first entry both of kTaxes, where it stores 0xFF, and of terminal_tax_names.
inline constexpr Message tax_dont_change{"не изменять", "don't change", "nicht ändern", "ne pas modifier"};
// The percent sign is written %% because a printf format writes that as one percent sign, the same
// convention as the %u placeholders here. German and French put a space before the sign.
inline constexpr Message tax_1{"1 (18%%)", "1 (18%%)", "1 (18 %%)", "1 (18 %%)"};
inline constexpr Message tax_2{"2 (10%%)", "2 (10%%)", "2 (10 %%)", "2 (10 %%)"};
inline constexpr Message tax_3{"3 (0%%)", "3 (0%%)", "3 (0 %%)", "3 (0 %%)"};
// Tax 4 carries words instead of a rate and is translated in each language.
inline constexpr Message tax_4{"4 (без налога)", "4 (without tax)", "4 (ohne Steuer)", "4 (sans taxe)"};
// Taxes 5 and 6 show a fraction that is the same in all four languages.
inline constexpr Message tax_5{"5 (18/118)", "5 (18/118)", "5 (18/118)", "5 (18/118)"};
inline constexpr Message tax_6{"6 (10/110)", "6 (10/110)", "6 (10/110)", "6 (10/110)"};
// Labels the printer enabling choice, whose two other entries come from the shell's disable and
// enable texts.
inline constexpr Message printer_enabling{"Принтер", "Printer enabling", "Drucker", "Imprimante"};
// Labels the cashier password field. The password must be exactly eight decimal digits, the rule
// password_pairs checks.
inline constexpr Message set_cashier_password{"Пароль кассира:", "Set cashier password:", "Kassiererpasswort setzen:",
                                              "Mot de passe du caissier\u00a0:"};
// For the DATECS type this field takes the sale point number, and set_sale_point labels it
// instead.
inline constexpr Message set_admin_password{"Пароль администратора:", "Set administrator password:",
                                            "Administratorpasswort setzen:", "Mot de passe de l'administrateur\u00a0:"};
// Its field takes five digits, not all zero, which sale_point_pairs extends with "030" into four
// pairs.
inline constexpr Message set_sale_point{"Номер точки продаж:", "Set sale point number:", "Verkaufsstellennummer setzen:",
                                        "Numéro du point de vente\u00a0:"};
// Heads the access code group of three buttons; not_used and set_colon label two of them.
inline constexpr Message access_code{"Код доступа", "Access code", "Zugangscode", "Code d'accès"};
inline constexpr Message not_used{"Не используется", "Not used", "Nicht verwendet", "Non utilisé"};
inline constexpr Message set_colon{"Задать:", "Set:", "Setzen:", "Définir\u00a0:"};
// Labels the price zeros number row, which is built with the bounds 0 and 3 and the refusal
// bad_zeros.
inline constexpr Message set_zeros{"Число нулей в конце цен:", "Set zeros number added to the end of prices:",
                                   "Anzahl der Nullen am Ende der Preise setzen:",
                                   "Nombre de zéros ajoutés à la fin des prix\u00a0:"};
// A choice title whose two entries, after the don't change entry, are dont_print and print.
inline constexpr Message auto_z_report{"Автопечать Z-отчётов на бумаге (не отложенных Z-отчётов)",
                                       "Auto-print Z-reports in the paper (not delayed Z-reports)",
                                       "Z-Berichte automatisch auf Papier drucken (keine verzögerten Z-Berichte)",
                                       "Impression automatique des rapports Z sur papier (hors rapports Z différés)"};
inline constexpr Message dont_print{"Не печатать", "Don't print", "Nicht drucken", "Ne pas imprimer"};
inline constexpr Message print{"Печатать", "Print", "Drucken", "Imprimer"};
// A choice title whose two entries, after the don't change entry, are do_not_close and close.
inline constexpr Message auto_close_check{"Автозакрытие чека после каждой продажи", "Auto-close checking after each vend",
                                          "Beleg nach jedem Verkauf automatisch schließen",
                                          "Clôture automatique du ticket après chaque vente"};
inline constexpr Message do_not_close{"Не закрывать", "Do not close", "Nicht schließen", "Ne pas clôturer"};
inline constexpr Message close{"Закрывать", "Close", "Schließen", "Clôturer"};

// Refusal for a type list with no selection. The type-selected hook is the first step stored.
inline constexpr Message type_not_selected{"Не выбран тип принтера.", "Printer type is not selected.",
                                           "Der Druckertyp ist nicht ausgewählt.",
                                           "Le type d'imprimante n'est pas sélectionné."};
// cashier_length and cashier_digits split the eight-digit rule into two errors: a wrong length, or
// a character that is not a digit.
inline constexpr Message cashier_length{"Пароль кассира должен состоять ровно из 8 символов.",
                                        "Cashier password can be 8 symbols in length only.",
                                        "Das Kassiererpasswort muss genau 8 Zeichen lang sein.",
                                        "Le mot de passe du caissier doit compter exactement 8 caractères."};
inline constexpr Message cashier_digits{"Пароль кассира должен состоять только из цифр.",
                                        "Cashier password must contain numbers only.",
                                        "Das Kassiererpasswort darf nur Ziffern enthalten.",
                                        "Le mot de passe du caissier ne doit contenir que des chiffres."};
// Five characters, matching the size check in sale_point_pairs.
inline constexpr Message sale_point_length{"Номер точки продаж должен состоять ровно из 5 символов.",
                                           "Sale point number can be 5 symbols in length only.",
                                           "Die Verkaufsstellennummer muss genau 5 Zeichen lang sein.",
                                           "Le numéro du point de vente doit compter exactement 5 caractères."};
// Also covers "00000", which sale_point_pairs rejects along with any non-digit character.
inline constexpr Message sale_point_digits{
    "Номер точки продаж должен состоять только из цифр и не может быть равен нулю.",
    "Sale point number must contain numbers only and cannot be equal to zero.",
    "Die Verkaufsstellennummer darf nur Ziffern enthalten und nicht null sein.",
    "Le numéro du point de vente ne doit contenir que des chiffres et ne peut pas être nul."};
// The administrator password follows the same eight-digit rule as the cashier password, with its
// own two refusals.
inline constexpr Message admin_length{"Пароль администратора должен состоять ровно из 8 символов.",
                                      "Administrator password can be 8 symbols in length only.",
                                      "Das Administratorpasswort muss genau 8 Zeichen lang sein.",
                                      "Le mot de passe de l'administrateur doit compter exactement 8 caractères."};
inline constexpr Message admin_digits{"Пароль администратора должен состоять только из цифр.",
                                      "Administrator password must contain numbers only.",
                                      "Das Administratorpasswort darf nur Ziffern enthalten.",
                                      "Le mot de passe de l'administrateur ne doit contenir que des chiffres."};
// access_code_length and access_code_digits match the two checks in access_code_bcd: exactly four
// characters, all decimal digits.
inline constexpr Message access_code_length{"Код доступа должен состоять ровно из 4 символов.",
                                            "Access code can be 4 symbols in length only.",
                                            "Der Zugangscode muss genau 4 Zeichen lang sein.",
                                            "Le code d'accès doit compter exactement 4 caractères."};
inline constexpr Message access_code_digits{"Код доступа должен состоять только из цифр.",
                                            "Access code must contain numbers only.",
                                            "Der Zugangscode darf nur Ziffern enthalten.",
                                            "Le code d'accès ne doit contenir que des chiffres."};
// Refusal for the baud list, which is stored at step 7.
inline constexpr Message baud_not_selected{"Не выбрана скорость обмена с принтером.", "Printer baud rate is not selected.",
                                           "Die Baudrate des Druckers ist nicht ausgewählt.",
                                           "Le débit de l'imprimante n'est pas sélectionné."};
// Refusal that kRows attaches to the price zeros row.
inline constexpr Message bad_zeros{"Неверное число нулей в конце цен.", "Incorrect zeros number added to the end of prices.",
                                   "Falsche Anzahl der Nullen am Ende der Preise.",
                                   "Nombre de zéros ajoutés à la fin des prix incorrect."};
// The cashless and tax refusals are bound to their list rows in kRows, at steps 11 and 12.
inline constexpr Message cashless1_not_selected{"Не выбран тип безналичной системы 1.", "Cashless 1 type is not selected.",
                                                "Die Art des bargeldlosen Systems 1 ist nicht ausgewählt.",
                                                "Le type de système cashless 1 n'est pas sélectionné."};
inline constexpr Message cashless2_not_selected{"Не выбран тип безналичной системы 2.", "Cashless 2 type is not selected.",
                                                "Die Art des bargeldlosen Systems 2 ist nicht ausgewählt.",
                                                "Le type de système cashless 2 n'est pas sélectionné."};
inline constexpr Message overpay_not_selected{"Не выбран налог на переплату.", "Overpay tax is not selected.",
                                              "Die Steuer auf Überzahlung ist nicht ausgewählt.",
                                              "La taxe sur le trop-perçu n'est pas sélectionnée."};
inline constexpr Message revalue_not_selected{"Не выбран налог на пополнение в безналичной системе.",
                                              "Cashless revalue tax is not selected.",
                                              "Die Steuer auf bargeldlose Aufladung ist nicht ausgewählt.",
                                              "La taxe sur le rechargement cashless n'est pas sélectionnée."};

// Lists each text of this namespace in declaration order, so a new Message needs its own entry
// here to be reached through the array.
inline constexpr const Message* printer_page_messages[] = {
    &set_printer_type,  &atol,          &datecs,          &paykiosk,         &starrys,           &baud_rate,
    &baud,              &cashless1_type, &cashless2_type, &prepayment,       &e_money,           &overpay_tax,
    &revalue_tax,       &terminal_tax,  &tax_dont_change, &tax_1,            &tax_2,             &tax_3,
    &tax_4,             &tax_5,         &tax_6,           &printer_enabling, &set_cashier_password, &set_admin_password,
    &set_sale_point,    &access_code,   &not_used,        &set_colon,        &set_zeros,         &auto_z_report,
    &dont_print,        &print,         &auto_close_check, &do_not_close,    &close,             &type_not_selected,
    &cashier_length,    &cashier_digits, &sale_point_length, &sale_point_digits, &admin_length,  &admin_digits,
    &access_code_length, &access_code_digits, &baud_not_selected, &bad_zeros, &cashless1_not_selected,
    &cashless2_not_selected, &overpay_not_selected, &revalue_not_selected,
};

}  // namespace mervik::msg::printer_page
