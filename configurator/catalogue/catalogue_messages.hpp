/*
 * Holds the product dictionary's texts as constexpr Message values, each giving one string per
 * language in the order Russian, English, German, French. Here are the category names, the labels
 * of the dialog that picks the three dictionary files, its file-dialog titles and filters, its
 * yes/no questions, a menu entry and the product picker's title. kAll lists every one of these 26
 * messages by address.
 */
#pragma once
// Texts of the product dictionary: the category names, the dictionary dialog and its
// questions.
#include "common/message.hpp"

namespace mervik::msg::catalogue {

// The category names keep the same four-language order as every other message here. A string may
// repeat across languages, as "Snacks" does.
inline constexpr Message category_not_displayed{"Не отображаются", "Not displayed", "Nicht angezeigt",
                                                "Non affichés"};
inline constexpr Message category_drinks{"Напитки", "Drinks", "Getränke", "Boissons"};
inline constexpr Message category_snacks{"Снеки", "Snacks", "Snacks", "Snacks"};
inline constexpr Message category_offers{"Предложения / непродовольственные товары", "Offers / Non-Food",
                                         "Angebote / Non-Food", "Offres / non alimentaire"};
inline constexpr Message category_tips{"Советуем / новинки", "Good tips / New stuff", "Tipps / Neuheiten",
                                       "Nos conseils / nouveautés"};
inline constexpr Message category_healthy{"Здоровое питание", "Healthy Eating", "Gesunde Ernährung",
                                          "Alimentation saine"};
inline constexpr Message category_main_drinks{"Главный экран: напитки", "Main screen Drinks",
                                              "Startbildschirm Getränke", "Écran principal\u00a0: boissons"};
inline constexpr Message category_main_snacks{"Главный экран: снеки", "Main screen Snacks",
                                              "Startbildschirm Snacks", "Écran principal\u00a0: snacks"};
inline constexpr Message category_main_offers{"Главный экран: предложения / непродовольственные товары",
                                              "Main screen Offers / Non-Food", "Startbildschirm Angebote / Non-Food",
                                              "Écran principal\u00a0: offres / non alimentaire"};
inline constexpr Message category_unknown{"Неизвестная категория", "Unknown category", "Unbekannte Kategorie",
                                          "Catégorie inconnue"};

// The dialog that chooses the three dictionary files.
inline constexpr Message dictionary_title{"Укажите расположение XML-файлов", "Enter XML files locations",
                                          "Speicherort der XML-Dateien angeben", "Emplacement des fichiers XML"};
// The three file captions end with a colon, as labels beside their fields; the French ones again
// use a non-breaking space.
inline constexpr Message products_file{"Справочник товаров:", "Products directory:", "Produktverzeichnis:",
                                       "Répertoire des produits\u00a0:"};
inline constexpr Message categories_file{"Справочник категорий:", "Categories directory:", "Kategorienverzeichnis:",
                                         "Répertoire des catégories\u00a0:"};
inline constexpr Message icons_file{"Справочник иконок:", "Icons directory:", "Symbolverzeichnis:",
                                    "Répertoire des icônes\u00a0:"};
inline constexpr Message browse{"Обзор...", "Browse", "Durchsuchen", "Parcourir"};
// The file-dialog titles name the expected file. The file name part is the same text in all four
// languages.
inline constexpr Message select_products{"Выберите справочник товаров, products.xml",
                                         "Select product dictionary, products.xml",
                                         "Produktverzeichnis wählen, products.xml",
                                         "Choisir le répertoire des produits, products.xml"};
inline constexpr Message select_categories{"Выберите справочник категорий, categories.??.xml",
                                           "Select a directory category, categories.??.xml",
                                           "Kategorienverzeichnis wählen, categories.??.xml",
                                           "Choisir le répertoire des catégories, categories.??.xml"};
inline constexpr Message select_icons{"Выберите справочник иконок, icons.xml", "Select the directory icons, icons.xml",
                                      "Symbolverzeichnis wählen, icons.xml",
                                      "Choisir le répertoire des icônes, icons.xml"};
// The two filter names are translated; only the names are given here.
inline constexpr Message filter_xml{"XML-файлы", "xml-files", "XML-Dateien", "Fichiers XML"};
inline constexpr Message filter_all{"Все файлы", "All files", "Alle Dateien", "Tous les fichiers"};
// The questions are worded to be answered yes or no: yes goes on despite the problem.
inline constexpr Message categories_without_products{
    "Справочник категорий указан, а справочник товаров нет. Всё равно продолжить?",
    "Directory categories are set, but directory products is not specified. Do you really want to continue?",
    "Das Kategorienverzeichnis ist angegeben, das Produktverzeichnis jedoch nicht. Trotzdem fortfahren?",
    "Le répertoire des catégories est indiqué, mais pas celui des produits. Voulez-vous vraiment continuer\u00a0?"};
// There is one question for each of the three dictionaries that fails to load correctly.
inline constexpr Message incorrect_categories{
    "Неверный справочник категорий. Всё равно продолжить?",
    "Incorrect category directory. Do you really want to continue?",
    "Ungültiges Kategorienverzeichnis. Trotzdem fortfahren?",
    "Répertoire des catégories incorrect. Voulez-vous vraiment continuer\u00a0?"};
inline constexpr Message incorrect_products{
    "Неверный справочник товаров. Всё равно продолжить?",
    "Incorrect products directory. Do you really want to continue?",
    "Ungültiges Produktverzeichnis. Trotzdem fortfahren?",
    "Répertoire des produits incorrect. Voulez-vous vraiment continuer\u00a0?"};
inline constexpr Message incorrect_icons{
    "Неверный справочник иконок. Всё равно продолжить?",
    "Incorrect icons directory. Do you really want to continue?",
    "Ungültiges Symbolverzeichnis. Trotzdem fortfahren?",
    "Répertoire des icônes incorrect. Voulez-vous vraiment continuer\u00a0?"};
inline constexpr Message menu_products_database{"База товаров", "Products database", "Produktdatenbank",
                                                "Base de produits"};

// The tree that picks a product.
inline constexpr Message select_product{"Выбор товара", "Select product", "Produkt auswählen",
                                        "Choisir un produit"};

// A message left out of this list is also left out of whatever walks kAll. Add each new message
// both as a constant and here.
inline constexpr const Message* kAll[] = {
    &category_not_displayed, &category_drinks, &category_snacks, &category_offers, &category_tips,
    &category_healthy, &category_main_drinks, &category_main_snacks, &category_main_offers, &category_unknown,
    &dictionary_title, &products_file, &categories_file, &icons_file, &browse, &select_products,
    &select_categories, &select_icons, &filter_xml, &filter_all, &categories_without_products,
    &incorrect_categories, &incorrect_products, &incorrect_icons, &menu_products_database, &select_product,
};

}  // namespace mervik::msg::catalogue
