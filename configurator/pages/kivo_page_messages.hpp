/*
 * Declares the KIVO page's texts as constexpr Messages. Each gives one string per language in
 * Russian, English, German and French order. The labels come first, then the refusal texts, and
 * kivo_page_messages collects them all at the end. Several refusals are raised by
 * KivoPage::store_hook: the length and symbol texts for the machine code and serial, and the
 * not-selected texts for currency and language.
 */
#pragma once
// Texts of the KIVO page: the cart, change lift and mobile payment machines.
#include "common/message.hpp"

namespace mervik::msg::kivo_page {

// Label for the multicurrency changer's coin override table; bad_override_table is its refusal
// text.
inline constexpr Message override_table{"Таблица замены монет многовалютного монетоприёмника",
                                        "Multicurrency changer coins override table",
                                        "Münzersatztabelle des Mehrwährungswechslers",
                                        "Table de substitution des pièces du monnayeur multidevise"};
inline constexpr Message buy_x{"Предложение «купи X товаров и получи самый дешёвый бесплатно»",
                               "Offer \"buy X products and get the cheapest for free\"",
                               "Angebot „X Produkte kaufen und das günstigste gratis erhalten“",
                               "Offre «\u00a0achetez X produits, le moins cher est offert\u00a0»"};
// The cart's volume limit is counted in 0.1-litre steps, so a value of 15 means 1.5 litres.
inline constexpr Message receptacle_volume{"Ограничение корзины по объёму товаров (0,1 литра)",
                                           "Cart limitation by products volume (0.1 liter)",
                                           "Warenkorbbegrenzung nach Produktvolumen (0,1 Liter)",
                                           "Limitation du panier par volume des produits (0,1 litre)"};
// The cart's limit by product count, paired with bad_cart_items.
inline constexpr Message max_cart_items{"Ограничение корзины по количеству товаров", "Cart limitation by products number",
                                        "Warenkorbbegrenzung nach Produktanzahl",
                                        "Limitation du panier par nombre de produits"};
// Label for starting a vend on its own once cash is inserted.
inline constexpr Message auto_vend{"Автоматически начинать продажу после внесения наличных",
                                   "Start vends after inserting cash automatically",
                                   "Verkauf nach Bargeldeinwurf automatisch starten",
                                   "Lancer la vente automatiquement après l'insertion d'espèces"};
inline constexpr Message mobile_payment_screen{"Экран мобильной оплаты", "Mobile payment screen",
                                               "Bildschirm für mobiles Bezahlen", "Écran de paiement mobile"};
inline constexpr Message set_machine_code{"Код автомата (для мобильной оплаты):", "Set machine code (for mobile payment):",
                                          "Automatencode (für mobiles Bezahlen) setzen:",
                                          "Code du distributeur (paiement mobile)\u00a0:"};
// The machine serial label; store_hook caps the typed serial at 20 characters.
inline constexpr Message set_serial{"Серийный номер автомата:", "Set machine serial number:",
                                    "Seriennummer des Automaten setzen:", "Numéro de série du distributeur\u00a0:"};
// The currency label; when its list is ticked with nothing chosen, currency_not_selected is shown.
inline constexpr Message set_currency{"Валюта:", "Set currency:", "Währung setzen:", "Devise\u00a0:"};
// Currency names: euro, Swiss franc and Russian rouble. The English column spells "Rouble" and
// "Franc" with capitals, unlike the German and French ones.
inline constexpr Message euro{"Евро", "Euro", "Euro", "Euro"};
inline constexpr Message swiss_franc{"Швейцарский франк", "Swiss Franc", "Schweizer Franken", "Franc suisse"};
inline constexpr Message russian_rouble{"Российский рубль", "Russian Rouble", "Russischer Rubel", "Rouble russe"};
// Default language label, paired with language_not_selected.
inline constexpr Message set_language{"Язык по умолчанию:", "Set default language:", "Standardsprache setzen:",
                                      "Langue par défaut\u00a0:"};
// Language names follow the order English, French, German, Spanish, Italian, Russian, each
// translated into all four page languages.
inline constexpr Message english{"Английский", "English", "Englisch", "Anglais"};
inline constexpr Message french{"Французский", "French", "Französisch", "Français"};
inline constexpr Message german{"Немецкий", "German", "Deutsch", "Allemand"};
inline constexpr Message spanish{"Испанский", "Spanish", "Spanisch", "Espagnol"};
inline constexpr Message italian{"Итальянский", "Italian", "Italienisch", "Italien"};
inline constexpr Message russian{"Русский", "Russian", "Russisch", "Russe"};
// The idle timeout is counted in seconds; bad_idle_timeout is its refusal.
inline constexpr Message set_idle_timeout{"Тайм-аут бездействия покупателя (секунды):", "Set user idle timeout (seconds):",
                                          "Leerlaufzeit des Kunden setzen (Sekunden):",
                                          "Délai d'inactivité du client (secondes)\u00a0:"};
// The cart's flashing time in seconds, paired with bad_cart_flash.
inline constexpr Message set_cart_flash{"Длительность мигания корзины (секунды):", "Set cart flashing duration (seconds):",
                                        "Blinkdauer des Warenkorbs setzen (Sekunden):",
                                        "Durée de clignotement du panier (secondes)\u00a0:"};
// The delay before the cart is cleared, in seconds, paired with bad_popup_delay.
inline constexpr Message set_popup_delay{"Задержка перед очисткой корзины (секунды):",
                                         "Set delay before cart cleanup (seconds):",
                                         "Verzögerung vor dem Leeren des Warenkorbs setzen (Sekunden):",
                                         "Délai avant le vidage du panier (secondes)\u00a0:"};
// How long popup windows stay shown, in seconds, paired with bad_popup_timeout.
inline constexpr Message set_popup_timeout{"Время показа всплывающих окон (секунды):",
                                           "Set popup windows displaying time (seconds):",
                                           "Anzeigedauer der Popup-Fenster setzen (Sekunden):",
                                           "Durée d'affichage des fenêtres contextuelles (secondes)\u00a0:"};
// The wait before switching to the attract screen, in seconds, paired with bad_attract_timeout.
inline constexpr Message set_attract_timeout{"Тайм-аут перехода к рекламному экрану (секунды):",
                                             "Set switching to attractive screen timeout (seconds):",
                                             "Zeit bis zum Wechsel zum Werbebildschirm setzen (Sekunden):",
                                             "Délai de passage à l'écran d'attraction (secondes)\u00a0:"};
// Yes/no labels: the software version display, combo-vend suggestions, and swapping the change and
// receptacle buttons.
inline constexpr Message show_version{"Показ версии ПО", "Display SW version", "Softwareversion anzeigen",
                                      "Affichage de la version du logiciel"};
inline constexpr Message combo_suggestion{"Предлагать комбо-продажи", "Suggest combo-vends", "Kombi-Verkäufe vorschlagen",
                                          "Suggérer les ventes combinées"};
inline constexpr Message swap_buttons{"Обмен кнопок сдачи и лотка", "Change and receptacle buttons exchange",
                                      "Wechselgeld- und Ausgabefachtaste vertauschen",
                                      "Échange des boutons de monnaie et du bac"};
// Generic "Set:" and "Set X:" prompts. set_x reads as the number X of the buy_x offer, whose
// refusal text is bad_buy_x.
inline constexpr Message set_colon{"Задать:", "Set:", "Setzen:", "Définir\u00a0:"};
inline constexpr Message set_x{"Задать X:", "Set X:", "X setzen:", "Définir X\u00a0:"};

// Refusal texts begin here. Each is one full sentence ending in a period in all four languages.
inline constexpr Message bad_override_table{"Неверная таблица замены монет.", "Incorrect coins override table.",
                                            "Falsche Münzersatztabelle.", "Table de substitution des pièces incorrecte."};
inline constexpr Message bad_buy_x{"Неверное количество товаров для специального предложения.",
                                   "Incorrect products number for special offer.",
                                   "Falsche Produktanzahl für das Sonderangebot.",
                                   "Nombre de produits incorrect pour l'offre spéciale."};
inline constexpr Message bad_volume{"Неверное ограничение объёма корзины.", "Incorrect cart volume limitation value.",
                                    "Falsche Begrenzung des Warenkorbvolumens.",
                                    "Limitation du volume du panier incorrecte."};
inline constexpr Message bad_cart_items{"Неверное ограничение количества товаров в корзине.",
                                        "Incorrect cart products number limitation value.",
                                        "Falsche Begrenzung der Produktanzahl im Warenkorb.",
                                        "Limitation du nombre de produits du panier incorrecte."};
// Its "5" must match the most argument store_hook gives store_text for the machine code.
inline constexpr Message machine_code_too_long{"Код автомата не должен быть длиннее 5 символов.",
                                               "Machine code must not be longer than 5 symbols.",
                                               "Der Automatencode darf nicht länger als 5 Zeichen sein.",
                                               "Le code du distributeur ne doit pas dépasser 5 caractères."};
// Shown after store_text has replaced each refused character in the field with '?'.
inline constexpr Message machine_code_symbols{"В коде автомата использованы недопустимые символы.",
                                              "Wrong symbols are used in the machine code.",
                                              "Der Automatencode enthält unzulässige Zeichen.",
                                              "Le code du distributeur contient des caractères non autorisés."};
// Its "20" must match the serial's limit in store_hook.
inline constexpr Message serial_too_long{"Серийный номер автомата не должен быть длиннее 20 символов.",
                                         "Machine serial number must not be longer than 20 symbols.",
                                         "Die Seriennummer des Automaten darf nicht länger als 20 Zeichen sein.",
                                         "Le numéro de série du distributeur ne doit pas dépasser 20 caractères."};
inline constexpr Message serial_symbols{"В серийном номере автомата использованы недопустимые символы.",
                                        "Wrong symbols are used in the machine serial number.",
                                        "Die Seriennummer des Automaten enthält unzulässige Zeichen.",
                                        "Le numéro de série du distributeur contient des caractères non autorisés."};
// Raised by store_list when a ticked currency or language list has no current item; it is shown
// without an icon.
inline constexpr Message currency_not_selected{"Не выбрана валюта.", "Currency is not selected.",
                                               "Es ist keine Währung ausgewählt.", "Aucune devise n'est sélectionnée."};
inline constexpr Message language_not_selected{"Не выбран язык по умолчанию.", "Default language is not selected.",
                                               "Es ist keine Standardsprache ausgewählt.",
                                               "Aucune langue par défaut n'est sélectionnée."};
inline constexpr Message bad_idle_timeout{"Неверный тайм-аут бездействия покупателя.", "Incorrect user idle timeout.",
                                          "Falsche Leerlaufzeit des Kunden.", "Délai d'inactivité du client incorrect."};
inline constexpr Message bad_cart_flash{"Неверная длительность мигания корзины.", "Incorrect cart flashing duration.",
                                        "Falsche Blinkdauer des Warenkorbs.", "Durée de clignotement du panier incorrecte."};
inline constexpr Message bad_popup_delay{"Неверная задержка перед очисткой корзины.",
                                         "Incorrect cart cleanup delay value.",
                                         "Falsche Verzögerung vor dem Leeren des Warenkorbs.",
                                         "Délai avant le vidage du panier incorrect."};
inline constexpr Message bad_popup_timeout{"Неверное время показа всплывающих окон.",
                                           "Incorrect popup windows display timeout.",
                                           "Falsche Anzeigedauer der Popup-Fenster.",
                                           "Durée d'affichage des fenêtres contextuelles incorrecte."};
inline constexpr Message bad_attract_timeout{"Неверный тайм-аут перехода к рекламному экрану.",
                                             "Incorrect switching to attractive screen timeout.",
                                             "Falsche Zeit bis zum Wechsel zum Werbebildschirm.",
                                             "Délai de passage à l'écran d'attraction incorrect."};

// Points to all 44 messages of this namespace once each, in declaration order.
inline constexpr const Message* kivo_page_messages[] = {
    &override_table,     &buy_x,              &receptacle_volume,  &max_cart_items,        &auto_vend,
    &mobile_payment_screen, &set_machine_code, &set_serial,        &set_currency,          &euro,
    &swiss_franc,        &russian_rouble,     &set_language,       &english,               &french,
    &german,             &spanish,            &italian,            &russian,               &set_idle_timeout,
    &set_cart_flash,     &set_popup_delay,    &set_popup_timeout,  &set_attract_timeout,   &show_version,
    &combo_suggestion,   &swap_buttons,       &set_colon,          &set_x,                 &bad_override_table,
    &bad_buy_x,          &bad_volume,         &bad_cart_items,     &machine_code_too_long, &machine_code_symbols,
    &serial_too_long,    &serial_symbols,     &currency_not_selected, &language_not_selected, &bad_idle_timeout,
    &bad_cart_flash,     &bad_popup_delay,    &bad_popup_timeout,  &bad_attract_timeout,
};

}  // namespace mervik::msg::kivo_page
