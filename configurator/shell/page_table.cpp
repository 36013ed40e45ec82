/*
 * Holds the fixed table of settings pages and works out which tabs the main window shows for a
 * section layout. Each page has its titles, the section it edits and whether it stretches.
 * tab_pages makes two passes: first over the whole-machine tabs in their fixed order, then over
 * the section tabs. A section tab is kept only when the layout has enough sections of its kind,
 * and both passes drop any page the caller's exists predicate rejects. page_info gives
 * bounds-checked access by page number, and page_titles exposes every title in page-number order.
 */
#include "configurator/shell/page_table.hpp"

namespace mervik {
namespace {

// Short aliases for the section constants, so that each table row fits on one line.
constexpr PageSection S1 = kSnack1, S2 = kSnack2, H1 = kHot1, H2 = kHot2, ALL = kWholeMachine;

// Indexed by PageNumber, so the rows must stay in enum order: a tab's number is used directly as
// an index here. Each row holds one title per interface language, the section the page edits, and
// the stretched flag.
const PageInfo kPages[kPageCount] = {
    {{"Автомат", "VM", "Automat", "Distributeur"}, ALL, false},
    {{"Платежи", "Payments", "Zahlungen", "Paiements"}, ALL, false},
    {{"Карты", "Cards", "Karten", "Cartes"}, ALL, false},
    {{"Наличные", "Cash", "Bargeld", "Espèces"}, ALL, false},
    {{"Снек 1", "Snack 1", "Snack 1", "Snack 1"}, S1, false},
    {{"Снек 2", "Snack 2", "Snack 2", "Snack 2"}, S2, false},
    {{"Снек 1 охл./темп.", "Snack 1 Cool./temp.", "Snack 1 Kühl./Temp.", "Snack 1 refr./temp."}, S1, false},
    {{"Снек 2 охл./темп.", "Snack 2 Cool./temp.", "Snack 2 Kühl./Temp.", "Snack 2 refr./temp."}, S2, false},
    {{"Временные зоны", "Time ranges", "Zeitbereiche", "Plages horaires"}, ALL, false},
    {{"Снек 1 план.", "Snack 1 Plan.", "Snack 1 Plan.", "Snack 1 plan."}, S1, true},
    {{"Снек 2 план.", "Snack 2 Plan.", "Snack 2 Plan.", "Snack 2 plan."}, S2, true},
    {{"Кофе 1 план.", "Coffee 1 Plan.", "Kaffee 1 Plan.", "Café 1 plan."}, H1, true},
    {{"Кофе 2 план.", "Coffee 2 Plan.", "Kaffee 2 Plan.", "Café 2 plan."}, H2, true},
    {{"Кофе 1 рецепты", "Coffee 1 Recipes", "Kaffee 1 Rezepte", "Café 1 recettes"}, H1, true},
    {{"Кофе 2 рецепты", "Coffee 2 Recipes", "Kaffee 2 Rezepte", "Café 2 recettes"}, H2, true},
    {{"Монетоприёмник", "Coiner", "Münzwechsler", "Monnayeur"}, ALL, false},
    {{"Кофе 1", "Coffee 1", "Kaffee 1", "Café 1"}, H1, false},
    {{"Кофе 2", "Coffee 2", "Kaffee 2", "Café 2"}, H2, false},
    {{"Кофе 1 темп.", "Coffee 1 temp.", "Kaffee 1 Temp.", "Café 1 temp."}, H1, false},
    {{"Кофе 2 темп.", "Coffee 2 temp.", "Kaffee 2 Temp.", "Café 2 temp."}, H2, false},
    {{"EVA-DTS", "EVA-DTS", "EVA-DTS", "EVA-DTS"}, ALL, false},
    {{"GPRS", "GPRS", "GPRS", "GPRS"}, ALL, false},
    {{"Принтер", "Printer", "Drucker", "Imprimante"}, ALL, false},
    {{"Монеты", "Coins", "Münzen", "Pièces"}, ALL, false},
    {{"Купюры", "Bills", "Banknoten", "Billets"}, ALL, false},
    {{"Кофе 1 очистка", "Coffee 1 clean", "Kaffee 1 Reinigung", "Café 1 nettoyage"}, H1, false},
    {{"Кофе 2 очистка", "Coffee 2 clean", "Kaffee 2 Reinigung", "Café 2 nettoyage"}, H2, false},
    {{"Кофе 1 охладитель", "Coffee 1 cooler", "Kaffee 1 Kühler", "Café 1 refroidisseur"}, H1, false},
    {{"Кофе 2 охладитель", "Coffee 2 cooler", "Kaffee 2 Kühler", "Café 2 refroidisseur"}, H2, false},
    {{"Энергосбережение", "Power saving", "Energiesparen", "Économie d'énergie"}, ALL, false},
    {{"Ethernet", "Ethernet", "Ethernet", "Ethernet"}, ALL, false},
    {{"Внешн. карта", "Ext. card", "Ext. Karte", "Carte ext."}, ALL, false},
    {{"Комбо-товары", "Combo-products", "Kombiprodukte", "Produits combinés"}, ALL, false},
    {{"Жетоны", "Tokens", "Token", "Jetons"}, ALL, false},
    {{"Автоинкассации", "Autocollections", "Autom. Leerungen", "Collectes auto."}, ALL, false},
    {{"Летнее время", "Daylight saving zone", "Sommerzeit", "Heure d'été"}, ALL, true},
    {{"KIVO UI", "KIVO UI", "KIVO UI", "KIVO UI"}, ALL, false},
    {{"Кофе 1 ускор.", "Coffee 1 spdup", "Kaffee 1 Beschl.", "Café 1 accél."}, H1, false},
    {{"Кофе 2 ускор.", "Coffee 2 spdup", "Kaffee 2 Beschl.", "Café 2 accél."}, H2, false},
};

// The whole-machine tabs in the order the user sees them, which is not page-number order. Together
// with kSectionTabs, this list names each of the 39 pages exactly once. Page 35 is listed here but
// is filtered out by tab_pages unless time zones are known.
constexpr int kFixedTabs[] = {0, 1, 2, 3, 15, 23, 33, 24, 29, 20, 21, 22, 30, 31, 8, 32, 34, 35, 36};

// Section tabs in the order they follow the fixed ones, with the number of
// sections each needs: snack pages count snack sections, hot pages hot ones.
struct SectionTab {
  // Page number, an index into kPages.
  int page;
  // Least number of sections of the page's kind the layout must have: 1 for a first-section page,
  // 2 for a second-section page.
  int sections_needed;
};
// First-section and second-section snack pages, then first-section and second-section hot pages,
// with planograms and recipes at the end.
constexpr SectionTab kSectionTabs[] = {
    {4, 1},  {6, 1},  {5, 2},  {7, 2},  {16, 1}, {18, 1}, {25, 1}, {27, 1}, {37, 1}, {17, 2},
    {19, 2}, {26, 2}, {28, 2}, {38, 2}, {9, 1},  {10, 2}, {11, 1}, {13, 1}, {12, 2}, {14, 2},
};

}  // namespace
// A negative number or one of kPageCount or more gives nullptr.
const PageInfo* page_info(int page) { return page >= 0 && page < kPageCount ? &kPages[page] : nullptr; }

std::vector<int> tab_pages(uint8_t section_layout, bool have_time_zones, const std::function<bool(int)>& exists) {
  // The low nibble counts snack sections and the high nibble hot sections. For example, 0x21 gives
  // 1 snack and 2 hot sections, so pages 5, 7 and 10 (needing 2 snack sections) are dropped while
  // every hot page stays.
  const int snacks = section_layout & 0x0F, hots = section_layout >> 4;
  std::vector<int> pages;
  for (int page : kFixedTabs)
    if ((page != kDaylightSavingPage || have_time_zones) && exists(page)) pages.push_back(page);
  for (const SectionTab& tab : kSectionTabs) {
    // No whole-machine page appears in kSectionTabs, so any page that is not hot is counted
    // against the snack sections.
    int have = kPages[tab.page].section.is_hot() ? hots : snacks;
    if (have >= tab.sections_needed && exists(tab.page)) pages.push_back(tab.page);
  }
  return pages;
}

// The pointers refer into the static table, so they stay valid for the whole run; index i holds
// the title of page i.
std::vector<const Message*> page_titles() {
  std::vector<const Message*> titles;
  for (const PageInfo& p : kPages) titles.push_back(&p.title);
  return titles;
}

}  // namespace mervik
