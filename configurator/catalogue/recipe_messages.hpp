/*
 * Holds each display text of the recipe table and the recipe dialog as a Message of four
 * translations, always listed in the same order: Russian, English, German, French. The first
 * namespace holds headings, sugar and stirrer wordings, the fragments a step description is built
 * from, and the ingredient choices. The second holds the dialog's labels, units, input errors and
 * questions, plus the page's buttons and prompts. Within one message every translation carries the
 * same placeholders in the same order, and each namespace ends with kAll.
 */
#pragma once
// Texts of the recipe pages and the recipe dialog.
#include "common/message.hpp"

namespace mervik::msg::recipe {

// Column headings are capitalised, unlike the lower-case wordings that follow them.
inline constexpr Message col_cell{"Ячейка", "Cell", "Fach", "Case"};
inline constexpr Message col_name{"Название", "Name", "Name", "Nom"};
inline constexpr Message col_sugar{"Сахар", "Sugar", "Zucker", "Sucre"};
inline constexpr Message col_spoon{"Мешалка", "Spoon", "Rührstäbchen", "Spatule"};
inline constexpr Message col_recipe{"Рецепт", "Recipe", "Rezept", "Recette"};
inline constexpr Message dont_change{"не изменять", "don't change", "nicht ändern", "ne pas modifier"};
// These short lower-case wordings are separate from the dialog's by_user, always and
// with_sugar_only texts, so editing one set leaves the other unchanged.
inline constexpr Message sugar_by_user{"по выбору", "by user sel.", "nach Wahl", "au choix"};
inline constexpr Message sugar_none{"не давать", "don't give", "kein Zucker", "sans sucre"};
inline constexpr Message sugar_none_by_user{"не давать, по выбору", "don't give by sel.", "kein Zucker, nach Wahl",
                                            "sans sucre, au choix"};
// The %u leads in every translation, so only the words after the comma differ between languages.
inline constexpr Message sugar_level_by_user{"%u, по выбору", "%u, by sel.", "%u, nach Wahl", "%u, au choix"};
inline constexpr Message spoon_always{"всегда", "always", "immer", "toujours"};
inline constexpr Message spoon_with_sugar{"с сахаром", "when sugar", "mit Zucker", "avec sucre"};
inline constexpr Message empty_recipe{"пустой рецепт", "empty recipe", "leeres Rezept", "recette vide"};
// Each step opener starts a parenthesis and leaves it open; the later fragments that begin with ",
// " add to it. The coffee weight is two %u joined by the language's decimal mark (a dot in
// English, a comma elsewhere), with a no-break space before the unit outside English.
inline constexpr Message step_coffee{"кофе (%u,%u\u00a0г", "coffee (%u.%u g", "Kaffee (%u,%u\u00a0g", "café (%u,%u\u00a0g"};
inline constexpr Message step_coffee2{"кофе 2 (%u,%u\u00a0г", "coffee 2 (%u.%u g", "Kaffee 2 (%u,%u\u00a0g", "café 2 (%u,%u\u00a0g"};
// The tea openers carry a single %u and no unit, unlike the coffee openers.
inline constexpr Message step_tea1{"чай 1 (%u", "tea 1 (%u", "Tee 1 (%u", "thé 1 (%u"};
inline constexpr Message step_tea2{"чай 2 (%u", "tea 2 (%u", "Tee 2 (%u", "thé 2 (%u"};
// Three %u: the millilitres, then a time written as two %u around the decimal mark.
inline constexpr Message step_pre_infusion{", предсмач. %u\u00a0мл, %u,%u\u00a0с", ", pre-inf. %u ml, %u.%u sec",
                                           ", Vorbrühen %u\u00a0ml, %u,%u\u00a0s", ", pré-infusion %u\u00a0ml, %u,%u\u00a0s"};
// In all four texts %s comes before %u, and the text is the same in every language, so only what
// is inserted varies.
inline constexpr Message step_container{"%s (%u", "%s (%u", "%s (%u", "%s (%u"};
// French alone puts %s before its adjective ("%s froid").
inline constexpr Message step_cold{"холодный %s (%u", "cold %s (%u", "kalt %s (%u", "%s froid (%u"};
// The text is the same in every language and, like the other openers, leaves its parenthesis open.
inline constexpr Message step_unknown{"??? (%u", "??? (%u", "??? (%u", "??? (%u"};
// In printf-style formats %% yields a literal percent sign. English puts it right after the
// number; the other languages put a no-break space first.
inline constexpr Message step_speed{", скорость %u\u00a0%%", ", speed %u%%", ", Geschwindigkeit %u\u00a0%%", ", vitesse %u\u00a0%%"};
inline constexpr Message step_whipping{", взбив. %u\u00a0%%", ", whipp. %u%%", ", Aufschäumen %u\u00a0%%", ", fouettage %u\u00a0%%"};
// %u prints no sign, so the sign is part of the text: whip start and whip stop each need a plus
// and a minus message. build_recipe keeps both values within -128..127.
inline constexpr Message step_whip_start_plus{", задерж. взбив. +%u,%u\u00a0с", ", whipp. del. +%u.%u s",
                                              ", Aufschäumverz. +%u,%u\u00a0s", ", retard fouettage +%u,%u\u00a0s"};
inline constexpr Message step_whip_start_minus{", задерж. взбив. -%u,%u\u00a0с", ", whipp. del. -%u.%u s",
                                               ", Aufschäumverz. -%u,%u\u00a0s", ", retard fouettage -%u,%u\u00a0s"};
inline constexpr Message step_whip_stop_plus{", стоп взбив. +%u,%u\u00a0с", ", whipp. stop +%u.%u s",
                                             ", Aufschäumstopp +%u,%u\u00a0s", ", arrêt fouettage +%u,%u\u00a0s"};
inline constexpr Message step_whip_stop_minus{", стоп взбив. -%u,%u\u00a0с", ", whipp. stop -%u.%u s",
                                              ", Aufschäumstopp -%u,%u\u00a0s", ", arrêt fouettage -%u,%u\u00a0s"};
// This is the only fragment here that ends with ")", closing the parenthesis an opener left open.
inline constexpr Message step_powder_delay{", задерж. %u,%u\u00a0с)", ", del. %u.%u s)", ", Verz. %u,%u\u00a0s)",
                                           ", retard %u,%u\u00a0s)"};
// Unlike the openers, step_water opens and closes its own parenthesis, and step_pause has none.
inline constexpr Message step_water{"вода (%u\u00a0мл)", "water (%u ml)", "Wasser (%u\u00a0ml)", "eau (%u\u00a0ml)"};
inline constexpr Message step_pause{"пауза %u,%u\u00a0с", "pause %u.%u sec", "Pause %u,%u\u00a0s", "pause %u,%u\u00a0s"};

// The ingredient list of a step.
inline constexpr Message ingredient_no{"Нет", "No", "Nein", "Aucun"};
// build_recipe treats ingredient entry 1 as water, checking and storing only its water and delay.
inline constexpr Message ingredient_water{"Вода", "Water", "Wasser", "Eau"};
inline constexpr Message ingredient_coffee{"Кофе", "Coffee", "Kaffee", "Café"};
inline constexpr Message ingredient_coffee2{"Кофе 2", "Coffee 2", "Kaffee 2", "Café 2"};
inline constexpr Message ingredient_tea1{"Чай 1", "Tea 1", "Tee 1", "Thé 1"};
inline constexpr Message ingredient_tea2{"Чай 2", "Tea 2", "Tee 2", "Thé 2"};
// German writes "Kalt: %s" here with a colon, unlike step_cold's "kalt %s".
inline constexpr Message ingredient_cold{"Холодный %s", "Cold %s", "Kalt: %s", "%s froid"};

// Lists each of the 37 messages above, in the order they are declared. A message added above
// without an entry here is missing from the array.
inline constexpr const Message* kAll[] = {
    &col_cell, &col_name, &col_sugar, &col_spoon, &col_recipe, &dont_change, &sugar_by_user, &sugar_none,
    &sugar_none_by_user, &sugar_level_by_user, &spoon_always, &spoon_with_sugar, &empty_recipe, &step_coffee,
    &step_coffee2, &step_tea1, &step_tea2, &step_pre_infusion, &step_container, &step_cold, &step_unknown,
    &step_speed, &step_whipping, &step_whip_start_plus, &step_whip_start_minus, &step_whip_stop_plus,
    &step_whip_stop_minus, &step_powder_delay, &step_water, &step_pause, &ingredient_no, &ingredient_water,
    &ingredient_coffee, &ingredient_coffee2, &ingredient_tea1, &ingredient_tea2, &ingredient_cold,
};

}  // namespace mervik::msg::recipe

namespace mervik::msg::recipe_dialog {

// Setup marks a new recipe with drink 0; these are the titles for editing a recipe and for
// creating one.
inline constexpr Message title{"Редактирование рецепта", "Recipe edit", "Rezept bearbeiten", "Modification de la recette"};
inline constexpr Message title_new{"Создание нового рецепта", "Creating new recipe", "Neues Rezept anlegen",
                                   "Création d'une nouvelle recette"};
// Field labels end with a colon, and French puts a no-break space before it, as French spacing
// requires; group titles such as sugar and stirrer have no colon.
inline constexpr Message selection{"Напиток:", "Selection:", "Auswahl:", "Sélection\u00a0:"};
inline constexpr Message name{"Название:", "Name:", "Name:", "Nom\u00a0:"};
inline constexpr Message sugar{"Сахар", "Sugar", "Zucker", "Sucre"};
inline constexpr Message by_user{"По выбору", "By user", "Nach Wahl", "Au choix"};
inline constexpr Message fixed{"Фиксированно:", "Fixed:", "Fest:", "Fixe\u00a0:"};
inline constexpr Message fixed_by_user{"Фиксированно / по выбору:", "Fixed / by user:", "Fest / nach Wahl:",
                                       "Fixe / au choix\u00a0:"};
inline constexpr Message stirrer{"Мешалка", "Stirrer", "Rührstäbchen", "Spatule"};
inline constexpr Message with_sugar_only{"Только с сахаром", "With sugar only", "Nur mit Zucker",
                                         "Avec sucre seulement"};
inline constexpr Message always{"Всегда", "Always", "Immer", "Toujours"};
inline constexpr Message recipe{"Рецепт", "Recipe", "Rezept", "Recette"};
// This is the only dialog label with a %u.
inline constexpr Message ingredient{"Ингредиент %u", "Ingredient %u", "Zutat %u", "Ingrédient %u"};
// These texts follow the StepField order, with the pre-infusion pair placed after whipping and
// after powder delay.
inline constexpr Message water_quantity{"Количество воды:", "Water quantity:", "Wassermenge:", "Quantité d'eau\u00a0:"};
inline constexpr Message delay{"Задержка:", "Delay:", "Verzögerung:", "Délai\u00a0:"};
inline constexpr Message quantity{"Количество:", "Quantity:", "Menge:", "Quantité\u00a0:"};
inline constexpr Message powder_speed{"Скорость порошка:", "Powder speed:", "Pulvergeschwindigkeit:",
                                      "Vitesse de la poudre\u00a0:"};
inline constexpr Message whipping{"Взбивание:", "Whipping:", "Aufschäumen:", "Fouettage\u00a0:"};
// For a coffee or tea step, StepInput's whipping and powder_delay hold the pre-infusion water and
// its delay, which these two texts name.
inline constexpr Message pre_infusion{"Предсмачивание:", "Pre-infusion:", "Vorbrühen:", "Pré-infusion\u00a0:"};
inline constexpr Message powder_delay{"Задержка порошка:", "Powder delay:", "Pulververzögerung:",
                                      "Délai de la poudre\u00a0:"};
inline constexpr Message pre_infusion_delay{"Задержка предсмач.:", "Pre-inf. delay:", "Vorbrühverzögerung:",
                                            "Délai de pré-infusion\u00a0:"};
inline constexpr Message whip_start{"Начало взбивания:", "Whipping start:", "Aufschäumbeginn:", "Début du fouettage\u00a0:"};
inline constexpr Message whip_stop{"Конец взбивания:", "Whipping stop:", "Aufschäumende:", "Fin du fouettage\u00a0:"};
inline constexpr Message ml{"мл", "ml", "ml", "ml"};
// "x 0.1 sec" means the number counts tenths of a second, and "x 10%" means it counts steps of ten
// percent. build_recipe bounds powder speed to 1..10 and whipping to 0..10.
inline constexpr Message tenth_sec{"x 0,1\u00a0с", "x 0.1 sec", "x 0,1\u00a0s", "x 0,1\u00a0s"};
inline constexpr Message ten_percent{"x 10%", "x 10%", "x 10%", "x 10%"};

// These are the input errors, in the order build_recipe checks them. Only these two lack %u, and
// build_recipe passes 0 as the step for them: incorrect_cell for a drink outside 1..32,
// incorrect_sugar for a fixed level outside 0..6.
inline constexpr Message incorrect_cell{"Неверный номер ячейки", "Incorrect cell number", "Ungültige Fachnummer",
                                        "Numéro de case incorrect"};
inline constexpr Message incorrect_sugar{"Неверное количество сахара.", "Incorrect sugar quantity.",
                                         "Ungültige Zuckermenge.", "Quantité de sucre incorrecte."};
// The %u receives RecipeResult::ingredient, the 1-based step number. Quantity, water and delay
// must each lie within 0..255.
inline constexpr Message incorrect_quantity{"Неверное количество ингредиента %u.", "Incorrect ingredient %u quantity.",
                                            "Ungültige Menge der Zutat %u.", "Quantité de l'ingrédient %u incorrecte."};
inline constexpr Message incorrect_water{"Неверное количество воды ингредиента %u.",
                                         "Incorrect ingredient %u water quantity.",
                                         "Ungültige Wassermenge der Zutat %u.",
                                         "Quantité d'eau de l'ingrédient %u incorrecte."};
inline constexpr Message incorrect_delay{"Неверная задержка после ингредиента %u.",
                                         "Incorrect delay after ingredient %u.",
                                         "Ungültige Verzögerung nach Zutat %u.",
                                         "Délai après l'ingrédient %u incorrect."};
// Used only for brewed types, whose pre-infusion water and delay are checked within 0..255 before
// the powder and whip checks are skipped.
inline constexpr Message incorrect_pre_infusion{"Неверное количество воды предсмачивания ингредиента %u.",
                                                "Incorrect pre-infusion water quantity for ingredient %u.",
                                                "Ungültige Vorbrühwassermenge für Zutat %u.",
                                                "Quantité d'eau de pré-infusion incorrecte pour l'ingrédient %u."};
inline constexpr Message incorrect_pre_infusion_delay{"Неверная задержка после предсмачивания ингредиента %u.",
                                                      "Incorrect ingredient %u delay after pre-infusion.",
                                                      "Ungültige Verzögerung nach dem Vorbrühen der Zutat %u.",
                                                      "Délai après pré-infusion de l'ingrédient %u incorrect."};
// For other types the checks run in this order: powder speed 1..10, whipping 0..10, powder delay
// 0..255, then whip start and stop -128..127.
inline constexpr Message incorrect_powder_speed{"Неверная скорость порошка ингредиента %u.",
                                                "Incorrect powder speed for ingredient %u.",
                                                "Ungültige Pulvergeschwindigkeit für Zutat %u.",
                                                "Vitesse de poudre incorrecte pour l'ingrédient %u."};
inline constexpr Message incorrect_whipping{"Неверная скорость взбивателя ингредиента %u.",
                                            "Wrong ingredient %u whipper speed.",
                                            "Falsche Aufschäumgeschwindigkeit der Zutat %u.",
                                            "Vitesse du fouet incorrecte pour l'ingrédient %u."};
inline constexpr Message incorrect_powder_delay{"Неверная задержка порошка ингредиента %u.",
                                                "Incorrect ingredient %u powder delay.",
                                                "Ungültige Pulververzögerung der Zutat %u.",
                                                "Délai de poudre de l'ingrédient %u incorrect."};
inline constexpr Message incorrect_whip_start{"Неверное время начала взбивания ингредиента %u.",
                                              "Incorrect whipper start time for ingredient %u.",
                                              "Ungültiger Aufschäumbeginn für Zutat %u.",
                                              "Début de fouettage incorrect pour l'ingrédient %u."};
inline constexpr Message incorrect_whip_stop{"Неверное время окончания взбивания ингредиента %u.",
                                             "Incorrect whipper stop time for ingredient %u.",
                                             "Ungültiges Aufschäumende für Zutat %u.",
                                             "Fin de fouettage incorrecte pour l'ingrédient %u."};
// This is a question, not an error: build_recipe has already moved the start, for example -50 with
// a powder delay of 35 becomes -35. The text has no %u, so the step number is not shown.
inline constexpr Message whip_start_too_early{
    "Отрицательное время начала взбивания не должно превышать задержку порошка. Исправить?",
    "Negative whipper start time should not be larger than powder delay. Fix this?",
    "Ein negativer Aufschäumbeginn darf nicht größer als die Pulververzögerung sein. Korrigieren?",
    "Un début de fouettage négatif ne doit pas dépasser le délai de la poudre. Corriger\u00a0?"};
// The three %u appear in the same order in every translation; overwrite takes a single %u.
inline constexpr Message exchange{
    "Рецепт ячейки %u уже задан. Действительно поменять местами ячейки %u и %u?",
    "Cell %u recipe is already present. Do you really want to exchange cell %u and %u?",
    "Das Rezept von Fach %u ist bereits vorhanden. Die Fächer %u und %u wirklich tauschen?",
    "La recette de la case %u existe déjà. Voulez-vous vraiment échanger les cases %u et %u\u00a0?"};
inline constexpr Message overwrite{
    "Рецепт ячейки %u уже задан и будет перезаписан. Перезаписать?",
    "Cell %u recipe is present allready and will be overwrited. Do you wish to overwrite?",
    "Das Rezept von Fach %u ist bereits vorhanden und wird überschrieben. Überschreiben?",
    "La recette de la case %u existe déjà et sera écrasée. Voulez-vous l'écraser\u00a0?"};

// The page.
inline constexpr Message add{"Добавить", "Add", "Hinzufügen", "Ajouter"};
// Page buttons come first; the two select_before texts are prompts, and remove_recipe asks with
// one %u.
inline constexpr Message edit{"Изменить", "Edit", "Bearbeiten", "Modifier"};
inline constexpr Message remove{"Удалить", "Remove", "Entfernen", "Supprimer"};
inline constexpr Message select_before_editing{"Выберите рецепт для изменения", "Please select a recipe before editing",
                                               "Bitte wählen Sie zuerst ein Rezept zum Bearbeiten aus",
                                               "Veuillez sélectionner une recette avant de la modifier"};
inline constexpr Message select_before_removing{"Выберите рецепт для удаления",
                                                "Please select a recipe before removing",
                                                "Bitte wählen Sie zuerst ein Rezept zum Entfernen aus",
                                                "Veuillez sélectionner une recette avant de la supprimer"};
inline constexpr Message remove_recipe{"Действительно удалить рецепт %u?", "Are you sure to remove recipe %u?",
                                       "Rezept %u wirklich entfernen?", "Voulez-vous vraiment supprimer la recette %u\u00a0?"};

// Lists each of the 47 messages of this namespace, including the page texts, in the order they are
// declared. A message added without an entry here is missing from the array.
inline constexpr const Message* kAll[] = {
    &title, &title_new, &selection, &name, &sugar, &by_user, &fixed, &fixed_by_user, &stirrer, &with_sugar_only,
    &always, &recipe, &ingredient, &water_quantity, &delay, &quantity, &powder_speed, &whipping, &pre_infusion,
    &powder_delay, &pre_infusion_delay, &whip_start, &whip_stop, &ml, &tenth_sec, &ten_percent, &incorrect_cell,
    &incorrect_sugar, &incorrect_quantity, &incorrect_water, &incorrect_delay, &incorrect_pre_infusion,
    &incorrect_pre_infusion_delay, &incorrect_powder_speed, &incorrect_whipping, &incorrect_powder_delay,
    &incorrect_whip_start, &incorrect_whip_stop, &whip_start_too_early, &exchange, &overwrite, &add, &edit,
    &remove, &select_before_editing, &select_before_removing, &remove_recipe,
};

}  // namespace mervik::msg::recipe_dialog
