/*
 * Defines the fixed table of audit events: each entry pairs one or more short identifiers read
 * from an audit record with a Message built from four texts, in the same order in every entry:
 * Russian, English, German, French. An event's number is its position in the table, and both
 * lookups below use that number. find_audit_event turns an identifier into that number through an
 * index built lazily on the first call. audit_event_messages exposes the texts as a span whose
 * position n is event n. A caller resolves an identifier first, checks for -1, and only then
 * indexes the span with the result.
 */
#include "audit/reading/audit_events.hpp"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "common/name_index.hpp"

namespace mervik {

// Event number = position in this table.
const AuditEvent audit_events[kEventCount] = {
    {{"EAR"}, {"Монетоприёмник: нет связи",
      "Changer no link",
      "Münzwechsler: keine Verbindung",
      "Monnayeur\u00a0: pas de liaison"}},  // 0
    {{"EA_1"}, {"Монетоприёмник: ошибка положения десятичной точки",
      "Changer decimal point error",
      "Münzwechsler: Fehler der Nachkommastellen",
      "Monnayeur\u00a0: erreur du nombre de décimales"}},  // 1
    {{"EA_2"}, {"Монетоприёмник: ошибка кода валюты",
      "Changer currency code error",
      "Münzwechsler: Fehler des Währungscodes",
      "Monnayeur\u00a0: erreur du code devise"}},  // 2
    {{"EAU_1000"}, {"Общая ошибка монетоприёмника",
      "General changer error",
      "Allgemeiner Fehler des Münzwechslers",
      "Erreur générale du monnayeur"}},  // 3
    {{"EAU_1100"}, {"Монетоприёмник: ошибка дискриминатора",
      "Changer discriminator error",
      "Münzwechsler: Fehler des Münzprüfers",
      "Monnayeur\u00a0: erreur du discriminateur"}},  // 4
    {{"EAU_1200"}, {"Монетоприёмник: ошибка заслонки приёма",
      "Changer accept gate error",
      "Münzwechsler: Fehler der Annahmeklappe",
      "Monnayeur\u00a0: erreur du volet d'acceptation"}},  // 5
    {{"EAU_1300"}, {"Монетоприёмник: ошибка сепаратора",
      "Changer sepatator error",
      "Münzwechsler: Fehler der Sortierweiche",
      "Monnayeur\u00a0: erreur du séparateur"}},  // 6
    {{"EAU_1400"}, {"Монетоприёмник: ошибка выдачи монет",
      "Changer dispenser error",
      "Münzwechsler: Fehler der Münzausgabe",
      "Monnayeur\u00a0: erreur du distributeur de pièces"}},  // 7
    {{"EAU_1500"}, {"Монетоприёмник: ошибка тубы",
      "Changer tube error",
      "Münzwechsler: Fehler einer Münzröhre",
      "Monnayeur\u00a0: erreur de tube"}},  // 8
    {{"ENK"}, {"Купюроприёмник: нет связи",
      "Bill validator no link",
      "Banknotenprüfer: keine Verbindung",
      "Lecteur de billets\u00a0: pas de liaison"}},  // 9
    {{"EN_1"}, {"Купюроприёмник: ошибка положения десятичной точки",
      "Bill validator decimal point error",
      "Banknotenprüfer: Fehler der Nachkommastellen",
      "Lecteur de billets\u00a0: erreur du nombre de décimales"}},  // 10
    {{"EN_2"}, {"Купюроприёмник: ошибка кода валюты",
      "Bill validator currency code error",
      "Banknotenprüfer: Fehler des Währungscodes",
      "Lecteur de billets\u00a0: erreur du code devise"}},  // 11
    {{"ENU_01"}, {"Купюроприёмник: ошибка двигателя",
      "Bill validator motor error",
      "Banknotenprüfer: Motorfehler",
      "Lecteur de billets\u00a0: erreur du moteur"}},  // 12
    {{"ENU_02"}, {"Купюроприёмник: ошибка датчика",
      "Bill validator sensor error",
      "Banknotenprüfer: Sensorfehler",
      "Lecteur de billets\u00a0: erreur de capteur"}},  // 13
    {{"ENU_04"}, {"Купюроприёмник: ошибка ПЗУ",
      "Bill validator ROM error",
      "Banknotenprüfer: ROM-Fehler",
      "Lecteur de billets\u00a0: erreur de ROM"}},  // 14
    {{"ENU_05"}, {"Купюроприёмник: замятие купюры",
      "Bill validator jammed",
      "Banknotenprüfer: Banknotenstau",
      "Lecteur de billets\u00a0: billet coincé"}},  // 15
    {{"ENU_08"}, {"Купюроприёмник: снят стекер",
      "Bill validator stacker removed",
      "Banknotenprüfer: Stacker entnommen",
      "Lecteur de billets\u00a0: empileur retiré"}},  // 16
    {{"ENU_24"}, {"Ресайклер: ошибка датчика",
      "Recycler sensor error",
      "Recycler: Sensorfehler",
      "Recycleur\u00a0: erreur de capteur"}},  // 17
    {{"ENU_26"}, {"Ресайклер: ошибка двигателя",
      "Recycler motor error",
      "Recycler: Motorfehler",
      "Recycleur\u00a0: erreur du moteur"}},  // 18
    {{"ENU_27"}, {"Ресайклер: замятие купюры",
      "Recycler jummed",
      "Recycler: Banknotenstau",
      "Recycleur\u00a0: billet coincé"}},  // 19
    {{"ENU_28"}, {"Ресайклер: ошибка ПЗУ",
      "Recycler ROM error",
      "Recycler: ROM-Fehler",
      "Recycleur\u00a0: erreur de ROM"}},  // 20
    {{"EKM"}, {"Безналичная система 1: нет связи",
      "Cashless 1 no link",
      "Bargeldloses System 1: keine Verbindung",
      "Système cashless 1\u00a0: pas de liaison"}},  // 21
    {{"EK_1"}, {"Безналичная система 1: ошибка положения десятичной точки",
      "Cashless 1 decimal point error",
      "Bargeldloses System 1: Fehler der Nachkommastellen",
      "Système cashless 1\u00a0: erreur du nombre de décimales"}},  // 22
    {{"EK_2"}, {"Безналичная система 1: ошибка кода валюты",
      "Cashless 1 currency code error",
      "Bargeldloses System 1: Fehler des Währungscodes",
      "Système cashless 1\u00a0: erreur du code devise"}},  // 23
    {{"EK_3"}, {"Безналичная система 1: ошибка",
      "Cashless 1 error",
      "Bargeldloses System 1: Fehler",
      "Système cashless 1\u00a0: erreur"}},  // 24
    {{"EK_4"}, {"Безналичная система 1: критическая ошибка",
      "Cashless 1 fatal error",
      "Bargeldloses System 1: schwerer Fehler",
      "Système cashless 1\u00a0: erreur fatale"}},  // 25
    {{"EK2M"}, {"Безналичная система 2: нет связи",
      "Cashless 2 no link",
      "Bargeldloses System 2: keine Verbindung",
      "Système cashless 2\u00a0: pas de liaison"}},  // 26
    {{"EK2_1"}, {"Безналичная система 2: ошибка положения десятичной точки",
      "Cashless 2 decimal point error",
      "Bargeldloses System 2: Fehler der Nachkommastellen",
      "Système cashless 2\u00a0: erreur du nombre de décimales"}},  // 27
    {{"EK2_2"}, {"Безналичная система 2: ошибка кода валюты",
      "Cashless 2 currency code error",
      "Bargeldloses System 2: Fehler des Währungscodes",
      "Système cashless 2\u00a0: erreur du code devise"}},  // 28
    {{"EK2_3"}, {"Безналичная система 2: ошибка",
      "Cashless 2 error",
      "Bargeldloses System 2: Fehler",
      "Système cashless 2\u00a0: erreur"}},  // 29
    {{"EK2_4"}, {"Безналичная система 2: критическая ошибка",
      "Cashless 2 fatal error",
      "Bargeldloses System 2: schwerer Fehler",
      "Système cashless 2\u00a0: erreur fatale"}},  // 30
    {{"EC_1"}, {"Ошибка двигателя выдачи сдачи",
      "Change motor error",
      "Fehler des Wechselgeldmotors",
      "Erreur du moteur de rendu de monnaie"}},  // 31
    {{"EGS"}, {"Открыта сервисная дверь",
      "Service door opened",
      "Servicetür geöffnet",
      "Porte de service ouverte"}},  // 32
    {{"EC1B"}, {"Ошибка клавиатуры",
      "Keyboard error",
      "Tastaturfehler",
      "Erreur du clavier"}},  // 33
    {{"ECL"}, {"Ошибка часов",
      "Clock error",
      "Uhrfehler",
      "Erreur de l'horloge"}},  // 34
    {{"ECA"}, {"Низкое напряжение питания",
      "Low voltage",
      "Unterspannung",
      "Tension trop basse"}},  // 35
    {{"EI"}, {"Ошибка контроллера Ethernet",
      "Ethernet controller error",
      "Fehler des Ethernet-Controllers",
      "Erreur du contrôleur Ethernet"}},  // 36
    {{"EIF"}, {"Ошибка кабеля Ethernet",
      "Ethernet cable error",
      "Fehler des Ethernet-Kabels",
      "Erreur du câble Ethernet"}},  // 37
    {{"EC_4W"}, {"Скоро истекает срок франшизы",
      "Franchising will expire soon",
      "Franchise läuft bald ab",
      "La franchise expire bientôt"}},  // 38
    {{"EC_4"}, {"Срок франшизы истёк",
      "Franchising expired",
      "Franchise abgelaufen",
      "Franchise expirée"}},  // 39
    {{"ECF"}, {"KIVO: нет связи с платой двери",
      "KIVO door board no link",
      "KIVO: keine Verbindung zur Türplatine",
      "KIVO\u00a0: pas de liaison avec la carte de porte"}},  // 40
    {{"ECH_00"}, {"KIVO: нет связи с оптическими датчиками лотка выдачи",
      "KIVO receptacle optical sensors no link",
      "KIVO: keine Verbindung zu den Lichtschranken des Ausgabefachs",
      "KIVO\u00a0: pas de liaison avec les capteurs optiques du bac de distribution"}},  // 41
    {{"EJG_00"}, {"KIVO: сбой открытия лотка выдачи",
      "KIVO receptacle opening fault",
      "KIVO: Fehler beim Öffnen des Ausgabefachs",
      "KIVO\u00a0: défaut d'ouverture du bac de distribution"}},  // 42
    {{"EJG_01"}, {"KIVO: сбой закрытия лотка выдачи",
      "KIVO receptacle closing fault",
      "KIVO: Fehler beim Schließen des Ausgabefachs",
      "KIVO\u00a0: défaut de fermeture du bac de distribution"}},  // 43
    {{"EC_0"}, {"KIVO: ошибка двигателя выдачи сдачи 2",
      "KIVO change motor 2 error",
      "KIVO: Fehler des Wechselgeldmotors 2",
      "KIVO\u00a0: erreur du moteur de rendu de monnaie 2"}},  // 44
    {{"EAF"}, {"KIVO: заблокирован канал выдачи сдачи",
      "KIVO change pipe is blocked",
      "KIVO: Wechselgeldkanal blockiert",
      "KIVO\u00a0: conduit de rendu de monnaie bloqué"}},  // 45
    {{"EAA"}, {"KIVO: заблокирован вход для монет",
      "KIVO coins entrance is blocked",
      "KIVO: Münzeinwurf blockiert",
      "KIVO\u00a0: entrée des pièces bloquée"}},  // 46
    {{"EAN"}, {"KIVO: ошибка подъёмника сдачи",
      "KIVO change lift error",
      "KIVO: Fehler des Wechselgeldlifts",
      "KIVO\u00a0: erreur de l'élévateur de monnaie"}},  // 47
    {{"EGX"}, {"KIVO: попытка взлома лотка выдачи",
      "KIVO receptacle is attacked",
      "KIVO: Angriff auf das Ausgabefach",
      "KIVO\u00a0: tentative d'effraction du bac de distribution"}},  // 48
    {{"ECH_01"}, {"KIVO: попытка извлечения товара из лотка выдачи",
      "KIVO receptacle fishing",
      "KIVO: Manipulationsversuch am Ausgabefach",
      "KIVO\u00a0: tentative de pêche dans le bac de distribution"}},  // 49
    {{"ECH_02"}, {"KIVO: засветка датчиков лотка выдачи",
      "KIVO receptacle overlighted",
      "KIVO: Ausgabefach-Sensoren überblendet",
      "KIVO\u00a0: capteurs du bac de distribution éblouis"}},  // 50
    {{"EAY"}, {"KIVO: кассета не на месте",
      "KIVO cashbox is out of position",
      "KIVO: Geldkassette nicht in Position",
      "KIVO\u00a0: caisse hors position"}},  // 51
    {{"EG_00"}, {"KIVO: неисправен датчик температуры двери",
      "KIVO door temp. sensor failure",
      "KIVO: Temperatursensor der Tür defekt",
      "KIVO\u00a0: défaut du capteur de température de porte"}},  // 52
    {{"EG_01"}, {"Ошибка платы выдачи крышек",
      "Lids dispenser board error",
      "Fehler der Deckelspender-Platine",
      "Erreur de la carte du distributeur de couvercles"}},  // 53
    {{"EG_02"}, {"Ошибка двигателя выдачи крышек",
      "Lids dispense motor error",
      "Fehler des Deckelausgabemotors",
      "Erreur du moteur de distribution des couvercles"}},  // 54
    {{"EG_03"}, {"Ошибка двигателя сброса крышки",
      "Lid drop motor error",
      "Fehler des Deckelabwurfmotors",
      "Erreur du moteur de chute du couvercle"}},  // 55
    {{"EG_04"}, {"Нет крышек",
      "No lids",
      "Keine Deckel",
      "Plus de couvercles"}},  // 56
    {{"EG_05"}, {"Крышка не выдана",
      "Lid was not dispensed",
      "Deckel wurde nicht ausgegeben",
      "Le couvercle n'a pas été distribué"}},  // 57
    {{"EG_06"}, {"Датчик наличия крышек",
      "Lids presence sensor",
      "Sensor Deckelvorrat",
      "Capteur de présence des couvercles"}},  // 58
    {{"EG_07"}, {"Датчик выдачи крышек",
      "Lids dispense sensor",
      "Sensor Deckelausgabe",
      "Capteur de distribution des couvercles"}},  // 59
    {{"EJ_001"}, {"Снек 1: нет связи",
      "Snack 1 no link",
      "Snack 1: keine Verbindung",
      "Snack 1\u00a0: pas de liaison"}},  // 60
    {{"EJ_002"}, {"Снек 1: низкая температура внизу",
      "Snack 1 low bottom temperature",
      "Snack 1: Temperatur unten zu niedrig",
      "Snack 1\u00a0: température basse en bas"}},  // 61
    {{"EJ_003"}, {"Снек 1: высокая температура внизу",
      "Snack 1 high bottom temperature",
      "Snack 1: Temperatur unten zu hoch",
      "Snack 1\u00a0: température élevée en bas"}},  // 62
    {{"EJ_004"}, {"Снек 1: слишком много неудачных продаж",
      "Snack 1 too much vends failure",
      "Snack 1: zu viele Fehlverkäufe",
      "Snack 1\u00a0: trop de ventes échouées"}},  // 63
    {{"EJ_005"}, {"Снек 1: попытка извлечения товара",
      "Snack 1 fishing",
      "Snack 1: Manipulationsversuch",
      "Snack 1\u00a0: tentative de pêche"}},  // 64
    {{"EJ_006"}, {"Снек 1: удар / наклон",
      "Snack 1 stroke / tilt",
      "Snack 1: Stoß / Neigung",
      "Snack 1\u00a0: choc / inclinaison"}},  // 65
    {{"EJ_007"}, {"Снек 1: ошибка платы оптических датчиков",
      "Snack 1 optical sensors board error",
      "Snack 1: Fehler der Lichtschranken-Platine",
      "Snack 1\u00a0: erreur de la carte des capteurs optiques"}},  // 66
    {{"EJ_008"}, {"Снек 1: открыта сервисная дверь",
      "Snack 1 service door opened",
      "Snack 1: Servicetür geöffnet",
      "Snack 1\u00a0: porte de service ouverte"}},  // 67
    {{"EJ_009"}, {"Снек 1: низкая температура вверху",
      "Snack 1 low top temperature",
      "Snack 1: Temperatur oben zu niedrig",
      "Snack 1\u00a0: température basse en haut"}},  // 68
    {{"EJ_010"}, {"Снек 1: высокая температура вверху",
      "Snack 1 high top temperature",
      "Snack 1: Temperatur oben zu hoch",
      "Snack 1\u00a0: température élevée en haut"}},  // 69
    {{"EJ_011"}, {"Снек 1: низкая температура испарителя",
      "Snack 1 low evaporator temperature",
      "Snack 1: Verdampfertemperatur zu niedrig",
      "Snack 1\u00a0: température de l'évaporateur basse"}},  // 70
    {{"EJ_012"}, {"Снек 1: высокая температура испарителя",
      "Snack 1 high evaporator temperature",
      "Snack 1: Verdampfertemperatur zu hoch",
      "Snack 1\u00a0: température de l'évaporateur élevée"}},  // 71
    {{"EJ_013"}, {"Снек 1: ошибка датчика температуры",
      "Snack 1 temperature sensor error",
      "Snack 1: Fehler des Temperatursensors",
      "Snack 1\u00a0: erreur du capteur de température"}},  // 72
    {{"EJ_014"}, {"Снек 1: засветка оптических датчиков",
      "Snack 1 optical sensors overlighted",
      "Snack 1: Lichtschranken überblendet",
      "Snack 1\u00a0: capteurs optiques éblouis"}},  // 73
    {{"EJ_015"}, {"Снек 1: низкое напряжение",
      "Snack 1 low voltage",
      "Snack 1: Unterspannung",
      "Snack 1\u00a0: tension trop basse"}},  // 74
    {{"EJ_016"}, {"Снек 1: ошибка часов",
      "Snack 1 clock error",
      "Snack 1: Uhrfehler",
      "Snack 1\u00a0: erreur de l'horloge"}},  // 75
    {{"EJ_017"}, {"Снек 1: нет связи с платой замка двери",
      "Snack 1 door lock board no link",
      "Snack 1: keine Verbindung zur Türschloss-Platine",
      "Snack 1\u00a0: pas de liaison avec la carte de serrure"}},  // 76
    {{"EJ_018"}, {"Снек 1: замок двери вскрыт силой",
      "Snack 1 door lock opened by force",
      "Snack 1: Türschloss gewaltsam geöffnet",
      "Snack 1\u00a0: serrure de porte forcée"}},  // 77
    {{"EJ_019"}, {"Снек 1: замок двери не открылся",
      "Snack 1 door lock has not been opened",
      "Snack 1: Türschloss hat nicht geöffnet",
      "Snack 1\u00a0: la serrure de porte ne s'est pas ouverte"}},  // 78
    {{"EJ_020"}, {"Снек 1: замок двери не закрылся",
      "Snack 1 door lock has not been closed",
      "Snack 1: Türschloss hat nicht geschlossen",
      "Snack 1\u00a0: la serrure de porte ne s'est pas fermée"}},  // 79
    {{"EJ_021"}, {"Снек 1: ошибка платы широких ячеек (ячейки 0, 9-11)",
      "Snack 1 wide board error (cells 0, 9-11)",
      "Snack 1: Fehler der Breitfach-Platine (Fächer 0, 9-11)",
      "Snack 1\u00a0: erreur de la carte des cases larges (cases 0, 9-11)"}},  // 80
    {{"EJ_022"}, {"Снек 1: ошибка лифта",
      "Snack 1 lift error",
      "Snack 1: Liftfehler",
      "Snack 1\u00a0: erreur de l'ascenseur"}},  // 81
    {{"EGU_01"}, {"KIVO 1: ошибка открытия лифта",
      "KIVO 1 lift open error",
      "KIVO 1: Fehler beim Öffnen des Lifts",
      "KIVO 1\u00a0: erreur d'ouverture de l'ascenseur"}},  // 82
    {{"EJJ_01"}, {"KIVO 1: температура вверху вне диапазона",
      "KIVO 1 top temp. out of range",
      "KIVO 1: Temp. oben außerhalb des Bereichs",
      "KIVO 1\u00a0: temp. en haut hors plage"}},  // 83
    {{"EJJ_02"}, {"KIVO 1: температура испарителя вне диапазона",
      "KIVO 1 evap. temp.. out of range",
      "KIVO 1: Verdampfertemp. außerhalb des Bereichs",
      "KIVO 1\u00a0: temp. de l'évaporateur hors plage"}},  // 84
    {{"EJJ_00"}, {"Снек 1: свежие товары заблокированы",
      "Snack 1 fresh products blocked",
      "Snack 1: Frischprodukte gesperrt",
      "Snack 1\u00a0: produits frais bloqués"}},  // 85
    {{"EGU_00"}, {"KIVO 1: ошибка закрытия лифта",
      "KIVO 1 lift close error",
      "KIVO 1: Fehler beim Schließen des Lifts",
      "KIVO 1\u00a0: erreur de fermeture de l'ascenseur"}},  // 86
    {{"EOA_00"}, {"KIVO 1: неисправен датчик температуры",
      "KIVO 1 temp. sensor failure",
      "KIVO 1: Temperatursensor defekt",
      "KIVO 1\u00a0: défaut du capteur de température"}},  // 87
    {{"EJM_000"}, {"KIVO 1: нет связи с платой лифта",
      "KIVO 1 lift board no link",
      "KIVO 1: keine Verbindung zur Liftplatine",
      "KIVO 1\u00a0: pas de liaison avec la carte de l'ascenseur"}},  // 88
    {{"EJM_011"}, {"KIVO 1: неисправность двигателя X",
      "KIVO 1 X-motor failure",
      "KIVO 1: X-Motor defekt",
      "KIVO 1\u00a0: défaut du moteur X"}},  // 89
    {{"EJM_012"}, {"KIVO 1: неисправность двигателя головки",
      "KIVO 1 head motor failure",
      "KIVO 1: Kopfmotor defekt",
      "KIVO 1\u00a0: défaut du moteur de tête"}},  // 90
    {{"EJM_013"}, {"KIVO 1: неисправность двигателя парковки",
      "KIVO 1 park motor failure",
      "KIVO 1: Parkmotor defekt",
      "KIVO 1\u00a0: défaut du moteur de stationnement"}},  // 91
    {{"EJB_00"}, {"KIVO 1: неисправность двигателя спирали",
      "KIVO 1 spiral motor failure",
      "KIVO 1: Spiralmotor defekt",
      "KIVO 1\u00a0: défaut du moteur de spirale"}},  // 92
    {{"EJM_014"}, {"KIVO 1: неисправность двигателя Y",
      "KIVO 1 Y-motor failure",
      "KIVO 1: Y-Motor defekt",
      "KIVO 1\u00a0: défaut du moteur Y"}},  // 93
    {{"EJD_01"}, {"KIVO 1: левая полка не на месте",
      "KIVO 1 left shelf not in place",
      "KIVO 1: linkes Fach nicht in Position",
      "KIVO 1\u00a0: étagère gauche pas en place"}},  // 94
    {{"EJD_02"}, {"KIVO 1: средняя полка не на месте",
      "KIVO 1 middle shelf not in place",
      "KIVO 1: mittleres Fach nicht in Position",
      "KIVO 1\u00a0: étagère du milieu pas en place"}},  // 95
    {{"EJD_03"}, {"KIVO 1: правая полка не на месте",
      "KIVO 1 right shelf not in place",
      "KIVO 1: rechtes Fach nicht in Position",
      "KIVO 1\u00a0: étagère droite pas en place"}},  // 96
    {{"EJM_001"}, {"KIVO 1: полка 1 недоступна",
      "KIVO 1 shelf 1 is not accessible",
      "KIVO 1: Fach 1 nicht erreichbar",
      "KIVO 1\u00a0: étagère 1 inaccessible"}},  // 97
    {{"EJM_002"}, {"KIVO 1: полка 2 недоступна",
      "KIVO 1 shelf 2 is not accessible",
      "KIVO 1: Fach 2 nicht erreichbar",
      "KIVO 1\u00a0: étagère 2 inaccessible"}},  // 98
    {{"EJM_003"}, {"KIVO 1: полка 3 недоступна",
      "KIVO 1 shelf 3 is not accessible",
      "KIVO 1: Fach 3 nicht erreichbar",
      "KIVO 1\u00a0: étagère 3 inaccessible"}},  // 99
    {{"EJM_004"}, {"KIVO 1: полка 4 недоступна",
      "KIVO 1 shelf 4 is not accessible",
      "KIVO 1: Fach 4 nicht erreichbar",
      "KIVO 1\u00a0: étagère 4 inaccessible"}},  // 100
    {{"EJM_005"}, {"KIVO 1: полка 5 недоступна",
      "KIVO 1 shelf 5 is not accessible",
      "KIVO 1: Fach 5 nicht erreichbar",
      "KIVO 1\u00a0: étagère 5 inaccessible"}},  // 101
    {{"EJM_006"}, {"KIVO 1: полка 6 недоступна",
      "KIVO 1 shelf 6 is not accessible",
      "KIVO 1: Fach 6 nicht erreichbar",
      "KIVO 1\u00a0: étagère 6 inaccessible"}},  // 102
    {{"EJM_007"}, {"KIVO 1: полка 7 недоступна",
      "KIVO 1 shelf 7 is not accessible",
      "KIVO 1: Fach 7 nicht erreichbar",
      "KIVO 1\u00a0: étagère 7 inaccessible"}},  // 103
    {{"EJM_008"}, {"KIVO 1: полка 8 недоступна",
      "KIVO 1 shelf 8 is not accessible",
      "KIVO 1: Fach 8 nicht erreichbar",
      "KIVO 1\u00a0: étagère 8 inaccessible"}},  // 104
    {{"EJ_101"}, {"Снек 2: нет связи",
      "Snack 2 no link",
      "Snack 2: keine Verbindung",
      "Snack 2\u00a0: pas de liaison"}},  // 105
    {{"EJ_102"}, {"Снек 2: низкая температура внизу",
      "Snack 2 low bottom temperature",
      "Snack 2: Temperatur unten zu niedrig",
      "Snack 2\u00a0: température basse en bas"}},  // 106
    {{"EJ_103"}, {"Снек 2: высокая температура внизу",
      "Snack 2 high bottom temperature",
      "Snack 2: Temperatur unten zu hoch",
      "Snack 2\u00a0: température élevée en bas"}},  // 107
    {{"EJ_104"}, {"Снек 2: слишком много неудачных продаж",
      "Snack 2 too much vends failure",
      "Snack 2: zu viele Fehlverkäufe",
      "Snack 2\u00a0: trop de ventes échouées"}},  // 108
    {{"EJ_105"}, {"Снек 2: попытка извлечения товара",
      "Snack 2 fishing",
      "Snack 2: Manipulationsversuch",
      "Snack 2\u00a0: tentative de pêche"}},  // 109
    {{"EJ_106"}, {"Снек 2: удар / наклон",
      "Snack 2 stroke / tilt",
      "Snack 2: Stoß / Neigung",
      "Snack 2\u00a0: choc / inclinaison"}},  // 110
    {{"EJ_107"}, {"Снек 2: ошибка платы оптических датчиков",
      "Snack 2 optical sensors board error",
      "Snack 2: Fehler der Lichtschranken-Platine",
      "Snack 2\u00a0: erreur de la carte des capteurs optiques"}},  // 111
    {{"EJ_108"}, {"Снек 2: открыта сервисная дверь",
      "Snack 2 service door opened",
      "Snack 2: Servicetür geöffnet",
      "Snack 2\u00a0: porte de service ouverte"}},  // 112
    {{"EJ_109"}, {"Снек 2: низкая температура вверху",
      "Snack 2 low top temperature",
      "Snack 2: Temperatur oben zu niedrig",
      "Snack 2\u00a0: température basse en haut"}},  // 113
    {{"EJ_110"}, {"Снек 2: высокая температура вверху",
      "Snack 2 high top temperature",
      "Snack 2: Temperatur oben zu hoch",
      "Snack 2\u00a0: température élevée en haut"}},  // 114
    {{"EJ_111"}, {"Снек 2: низкая температура испарителя",
      "Snack 2 low evaporator temperature",
      "Snack 2: Verdampfertemperatur zu niedrig",
      "Snack 2\u00a0: température de l'évaporateur basse"}},  // 115
    {{"EJ_112"}, {"Снек 2: высокая температура испарителя",
      "Snack 2 high evaporator temperature",
      "Snack 2: Verdampfertemperatur zu hoch",
      "Snack 2\u00a0: température de l'évaporateur élevée"}},  // 116
    {{"EJ_113"}, {"Снек 2: ошибка датчика температуры",
      "Snack 2 temperature sensor error",
      "Snack 2: Fehler des Temperatursensors",
      "Snack 2\u00a0: erreur du capteur de température"}},  // 117
    {{"EJ_114"}, {"Снек 2: засветка оптических датчиков",
      "Snack 2 optical sensors overlighted",
      "Snack 2: Lichtschranken überblendet",
      "Snack 2\u00a0: capteurs optiques éblouis"}},  // 118
    {{"EJ_115"}, {"Снек 2: низкое напряжение",
      "Snack 2 low voltage",
      "Snack 2: Unterspannung",
      "Snack 2\u00a0: tension trop basse"}},  // 119
    {{"EJ_116"}, {"Снек 2: ошибка часов",
      "Snack 2 clock error",
      "Snack 2: Uhrfehler",
      "Snack 2\u00a0: erreur de l'horloge"}},  // 120
    {{"EJ_117"}, {"Снек 2: нет связи с платой замка двери",
      "Snack 2 door lock board no link",
      "Snack 2: keine Verbindung zur Türschloss-Platine",
      "Snack 2\u00a0: pas de liaison avec la carte de serrure"}},  // 121
    {{"EJ_118"}, {"Снек 2: замок двери вскрыт силой",
      "Snack 2 door lock opened by force",
      "Snack 2: Türschloss gewaltsam geöffnet",
      "Snack 2\u00a0: serrure de porte forcée"}},  // 122
    {{"EJ_119"}, {"Снек 2: замок двери не открылся",
      "Snack 2 door lock has not been opened",
      "Snack 2: Türschloss hat nicht geöffnet",
      "Snack 2\u00a0: la serrure de porte ne s'est pas ouverte"}},  // 123
    {{"EJ_120"}, {"Снек 2: замок двери не закрылся",
      "Snack 2 door lock has not been closed",
      "Snack 2: Türschloss hat nicht geschlossen",
      "Snack 2\u00a0: la serrure de porte ne s'est pas fermée"}},  // 124
    {{"EJ_121"}, {"Снек 2: ошибка платы широких ячеек (ячейки 0, 9-11)",
      "Snack 2 wide board error (cells 0, 9-11)",
      "Snack 2: Fehler der Breitfach-Platine (Fächer 0, 9-11)",
      "Snack 2\u00a0: erreur de la carte des cases larges (cases 0, 9-11)"}},  // 125
    {{"EJ_122"}, {"Снек 2: ошибка лифта",
      "Snack 2 lift error",
      "Snack 2: Liftfehler",
      "Snack 2\u00a0: erreur de l'ascenseur"}},  // 126
    {{"EGU_11"}, {"KIVO 2: ошибка открытия лифта",
      "KIVO 2 lift open error",
      "KIVO 2: Fehler beim Öffnen des Lifts",
      "KIVO 2\u00a0: erreur d'ouverture de l'ascenseur"}},  // 127
    {{"EJJ_11"}, {"KIVO 2: температура вверху вне диапазона",
      "KIVO 2 top temp. out of range",
      "KIVO 2: Temp. oben außerhalb des Bereichs",
      "KIVO 2\u00a0: temp. en haut hors plage"}},  // 128
    {{"EJJ_12"}, {"KIVO 2: температура испарителя вне диапазона",
      "KIVO 2 evap. temp. out of range",
      "KIVO 2: Verdampfertemp. außerhalb des Bereichs",
      "KIVO 2\u00a0: temp. de l'évaporateur hors plage"}},  // 129
    {{"EJJ_10"}, {"Снек 2: свежие товары заблокированы",
      "Snack 2 fresh products blocked",
      "Snack 2: Frischprodukte gesperrt",
      "Snack 2\u00a0: produits frais bloqués"}},  // 130
    {{"EGU_10"}, {"KIVO 2: ошибка закрытия лифта",
      "KIVO 2 lift close error",
      "KIVO 2: Fehler beim Schließen des Lifts",
      "KIVO 2\u00a0: erreur de fermeture de l'ascenseur"}},  // 131
    {{"EOA_10"}, {"KIVO 2: неисправен датчик температуры",
      "KIVO 2 temp. sensor failure",
      "KIVO 2: Temperatursensor defekt",
      "KIVO 2\u00a0: défaut du capteur de température"}},  // 132
    {{"EJM_100"}, {"KIVO 2: нет связи с платой лифта",
      "KIVO 2 lift board no link",
      "KIVO 2: keine Verbindung zur Liftplatine",
      "KIVO 2\u00a0: pas de liaison avec la carte de l'ascenseur"}},  // 133
    {{"EJM_111"}, {"KIVO 2: неисправность двигателя X",
      "KIVO 2 X-motor failure",
      "KIVO 2: X-Motor defekt",
      "KIVO 2\u00a0: défaut du moteur X"}},  // 134
    {{"EJM_112"}, {"KIVO 2: неисправность двигателя головки",
      "KIVO 2 head motor failure",
      "KIVO 2: Kopfmotor defekt",
      "KIVO 2\u00a0: défaut du moteur de tête"}},  // 135
    {{"EJM_113"}, {"KIVO 2: неисправность двигателя парковки",
      "KIVO 2 park motor failure",
      "KIVO 2: Parkmotor defekt",
      "KIVO 2\u00a0: défaut du moteur de stationnement"}},  // 136
    {{"EJB_10"}, {"KIVO 2: неисправность двигателя спирали",
      "KIVO 2 spiral motor failure",
      "KIVO 2: Spiralmotor defekt",
      "KIVO 2\u00a0: défaut du moteur de spirale"}},  // 137
    {{"EJM_114"}, {"KIVO 2: неисправность двигателя Y",
      "KIVO 2 Y-motor failure",
      "KIVO 2: Y-Motor defekt",
      "KIVO 2\u00a0: défaut du moteur Y"}},  // 138
    {{"EJD_11"}, {"KIVO 2: левая полка не на месте",
      "KIVO 2 left shelf not in place",
      "KIVO 2: linkes Fach nicht in Position",
      "KIVO 2\u00a0: étagère gauche pas en place"}},  // 139
    {{"EJD_12"}, {"KIVO 2: средняя полка не на месте",
      "KIVO 2 middle shelf not in place",
      "KIVO 2: mittleres Fach nicht in Position",
      "KIVO 2\u00a0: étagère du milieu pas en place"}},  // 140
    {{"EJD_13"}, {"KIVO 2: правая полка не на месте",
      "KIVO 2 right shelf not in place",
      "KIVO 2: rechtes Fach nicht in Position",
      "KIVO 2\u00a0: étagère droite pas en place"}},  // 141
    {{"EJM_101"}, {"KIVO 2: полка 1 недоступна",
      "KIVO 2 shelf 1 is not accessible",
      "KIVO 2: Fach 1 nicht erreichbar",
      "KIVO 2\u00a0: étagère 1 inaccessible"}},  // 142
    {{"EJM_102"}, {"KIVO 2: полка 2 недоступна",
      "KIVO 2 shelf 2 is not accessible",
      "KIVO 2: Fach 2 nicht erreichbar",
      "KIVO 2\u00a0: étagère 2 inaccessible"}},  // 143
    {{"EJM_103"}, {"KIVO 2: полка 3 недоступна",
      "KIVO 2 shelf 3 is not accessible",
      "KIVO 2: Fach 3 nicht erreichbar",
      "KIVO 2\u00a0: étagère 3 inaccessible"}},  // 144
    {{"EJM_104"}, {"KIVO 2: полка 4 недоступна",
      "KIVO 2 shelf 4 is not accessible",
      "KIVO 2: Fach 4 nicht erreichbar",
      "KIVO 2\u00a0: étagère 4 inaccessible"}},  // 145
    {{"EJM_105"}, {"KIVO 2: полка 5 недоступна",
      "KIVO 2 shelf 5 is not accessible",
      "KIVO 2: Fach 5 nicht erreichbar",
      "KIVO 2\u00a0: étagère 5 inaccessible"}},  // 146
    {{"EJM_106"}, {"KIVO 2: полка 6 недоступна",
      "KIVO 2 shelf 6 is not accessible",
      "KIVO 2: Fach 6 nicht erreichbar",
      "KIVO 2\u00a0: étagère 6 inaccessible"}},  // 147
    {{"EJM_107"}, {"KIVO 2: полка 7 недоступна",
      "KIVO 2 shelf 7 is not accessible",
      "KIVO 2: Fach 7 nicht erreichbar",
      "KIVO 2\u00a0: étagère 7 inaccessible"}},  // 148
    {{"EJM_108"}, {"KIVO 2: полка 8 недоступна",
      "KIVO 2 shelf 8 is not accessible",
      "KIVO 2: Fach 8 nicht erreichbar",
      "KIVO 2\u00a0: étagère 8 inaccessible"}},  // 149
    {{"ED_001"}, {"Кофе 1: нет связи",
      "Coffee 1 no link",
      "Kaffee 1: keine Verbindung",
      "Café 1\u00a0: pas de liaison"}},  // 150
    {{"EGS_10"}, {"Кофе 1: открыта сервисная дверь",
      "Coffee 1 service door opened",
      "Kaffee 1: Servicetür geöffnet",
      "Café 1\u00a0: porte de service ouverte"}},  // 151
    {{"ED_002"}, {"Кофе 1: контейнер отходов полон",
      "Coffee 1 waste basket full",
      "Kaffee 1: Abfallbehälter voll",
      "Café 1\u00a0: bac à déchets plein"}},  // 152
    {{"EBJ_0"}, {"Кофе 1: нет стаканчиков",
      "Coffee 1 no cups",
      "Kaffee 1: keine Becher",
      "Café 1\u00a0: plus de gobelets"}},  // 153
    {{"EBM_0"}, {"Кофе 1: неисправность диспенсера стаканчиков",
      "Coffee 1 cups dispenser failure",
      "Kaffee 1: Becherspender defekt",
      "Café 1\u00a0: défaut du distributeur de gobelets"}},  // 154
    {{"EBI_0"}, {"Кофе 1: неисправность рычага стаканчиков",
      "Coffee 1 cups arm failure",
      "Kaffee 1: Becherarm defekt",
      "Café 1\u00a0: défaut du bras à gobelets"}},  // 155
    {{"ED_003"}, {"Кофе 1: неисправность диспенсера мешалок",
      "Coffee 1 stirrers dispenser failure",
      "Kaffee 1: Rührstäbchenspender defekt",
      "Café 1\u00a0: défaut du distributeur de bâtonnets"}},  // 156
    {{"EFM_0"}, {"Кофе 1: неисправность селектора",
      "Coffee 1 selector failure",
      "Kaffee 1: Wählschalter defekt",
      "Café 1\u00a0: défaut du sélecteur"}},  // 157
    {{"EEA_00"}, {"Кофе 1: ошибка открытия заварочного блока",
      "Coffee 1 brewer opening error",
      "Kaffee 1: Fehler beim Öffnen der Brühgruppe",
      "Café 1\u00a0: erreur d'ouverture du groupe d'infusion"}},  // 158
    {{"EEA_01"}, {"Кофе 1: ошибка закрытия заварочного блока",
      "Coffee 1 brewer closing error",
      "Kaffee 1: Fehler beim Schließen der Brühgruppe",
      "Café 1\u00a0: erreur de fermeture du groupe d'infusion"}},  // 159
    {{"EDT_0"}, {"Кофе 1: нет кофейных зёрен",
      "Coffee 1 no coffee beans",
      "Kaffee 1: keine Kaffeebohnen",
      "Café 1\u00a0: plus de grains de café"}},  // 160
    {{"EDU_0"}, {"Кофе 1: ошибка дозатора кофе",
      "Coffee 1 coffee doser error",
      "Kaffee 1: Fehler des Kaffeedosierers",
      "Café 1\u00a0: erreur du doseur de café"}},  // 161
    {{"EFL_0"}, {"Кофе 1: нет воды",
      "Coffee 1 no water",
      "Kaffee 1: kein Wasser",
      "Café 1\u00a0: pas d'eau"}},  // 162
    {{"EF_00"}, {"Кофе 1: ошибка водяной линии кофе",
      "Coffee 1 coffee water pipe error",
      "Kaffee 1: Fehler der Kaffee-Wasserleitung",
      "Café 1\u00a0: erreur du circuit d'eau du café"}},  // 163
    {{"EF_01"}, {"Кофе 1: ошибка водяной линии растворимых напитков",
      "Coffee 1 instant water pipe error",
      "Kaffee 1: Fehler der Instant-Wasserleitung",
      "Café 1\u00a0: erreur du circuit d'eau des solubles"}},  // 164
    {{"ED_004"}, {"Кофе 1: ошибка нагрева",
      "Coffee 1 heating error",
      "Kaffee 1: Heizfehler",
      "Café 1\u00a0: erreur de chauffe"}},  // 165
    {{"ED_005"}, {"Кофе 1: ошибка датчика температуры бойлера",
      "Coffee 1 boiler temperature sensor error",
      "Kaffee 1: Fehler des Boiler-Temperatursensors",
      "Café 1\u00a0: erreur du capteur de température de la chaudière"}},  // 166
    {{"ED_006"}, {"Кофе 1: ошибка датчика температуры 2",
      "Coffee 1 temperature sensor 2 error",
      "Kaffee 1: Fehler des Temperatursensors 2",
      "Café 1\u00a0: erreur du capteur de température 2"}},  // 167
    {{"ED_007"}, {"Кофе 1: ошибка датчика температуры 3",
      "Coffee 1 temperature sensor 3 error",
      "Kaffee 1: Fehler des Temperatursensors 3",
      "Café 1\u00a0: erreur du capteur de température 3"}},  // 168
    {{"ED_008"}, {"Кофе 1: низкое напряжение",
      "Coffee 1 low voltage",
      "Kaffee 1: Unterspannung",
      "Café 1\u00a0: tension trop basse"}},  // 169
    {{"ED_009"}, {"Кофе 1: ошибка часов",
      "Coffee 1 clock error",
      "Kaffee 1: Uhrfehler",
      "Café 1\u00a0: erreur de l'horloge"}},  // 170
    {{"ED_010"}, {"Кофе 1: ошибка определения сетевого напряжения",
      "Coffee 1 AC detecting error",
      "Kaffee 1: Fehler der Netzspannungserkennung",
      "Café 1\u00a0: erreur de détection du secteur"}},  // 171
    {{"ED_011"}, {"Кофе 1: высокое напряжение",
      "Coffee 1 high voltage",
      "Kaffee 1: Überspannung",
      "Café 1\u00a0: tension trop élevée"}},  // 172
    {{"ED_012"}, {"Кофе 1: ошибка симисторов",
      "Coffee 1 triacs error",
      "Kaffee 1: Triac-Fehler",
      "Café 1\u00a0: erreur des triacs"}},  // 173
    {{"ED_013"}, {"Кофе 1: частота сети вне диапазона",
      "Coffee 1 AC freequency out of range",
      "Kaffee 1: Netzfrequenz außerhalb des Bereichs",
      "Café 1\u00a0: fréquence du secteur hors plage"}},  // 174
    {{"ED_014"}, {"Кофе 1: ошибка линии холодной воды",
      "Coffee 1 cold water pipe error",
      "Kaffee 1: Fehler der Kaltwasserleitung",
      "Café 1\u00a0: erreur du circuit d'eau froide"}},  // 175
    {{"ED_015"}, {"Кофе 1: ошибка датчика температуры охлаждения",
      "Coffee 1 cold temperature sensor error",
      "Kaffee 1: Fehler des Kühltemperatursensors",
      "Café 1\u00a0: erreur du capteur de température froide"}},  // 176
    {{"ED_016"}, {"Кофе 1: ошибка заполнения бойлера",
      "Coffee 1 boiler filling error",
      "Kaffee 1: Fehler beim Füllen des Boilers",
      "Café 1\u00a0: erreur de remplissage de la chaudière"}},  // 177
    {{"ED_017"}, {"Кофе 1: контейнер кофейных отходов полон",
      "Coffee 1 coffee waste basket full",
      "Kaffee 1: Kaffeesatzbehälter voll",
      "Café 1\u00a0: bac à marc plein"}},  // 178
    {{"ED_018"}, {"Кофе 1: нет контейнера кофейных отходов",
      "Coffee 1 no coffee waste basket",
      "Kaffee 1: kein Kaffeesatzbehälter",
      "Café 1\u00a0: bac à marc absent"}},  // 179
    {{"ED_019"}, {"Ошибка нагрева парового бойлера (Кофе 1)",
      "Steam boiler heating error (Hot 1)",
      "Heizfehler des Dampfboilers (Kaffee 1)",
      "Erreur de chauffe de la chaudière vapeur (Café 1)"}},  // 180
    {{"ED_020"}, {"Ошибка заполнения парового бойлера (Кофе 1)",
      "Steam boiler filling error (Hot 1)",
      "Füllfehler des Dampfboilers (Kaffee 1)",
      "Erreur de remplissage de la chaudière vapeur (Café 1)"}},  // 181
    {{"ED_021"}, {"Ошибка платы варио-заварочного блока (Кофе 1)",
      "Variobrewer board error (Hot 1)",
      "Fehler der Variobrüher-Platine (Kaffee 1)",
      "Erreur de la carte du groupe Variobrewer (Café 1)"}},  // 182
    {{"ED_022"}, {"Варио-заварочный блок заблокирован (Кофе 1)",
      "Variobrewer blocked (Hot 1)",
      "Variobrüher blockiert (Kaffee 1)",
      "Groupe Variobrewer bloqué (Café 1)"}},  // 183
    {{"ED_023"}, {"Предупреждение о чистке системы свежего молока (Кофе 1)",
      "Fresh milk clean warning (Hot 1)",
      "Reinigungshinweis Frischmilch (Kaffee 1)",
      "Avertissement de nettoyage du lait frais (Café 1)"}},  // 184
    {{"ED_024"}, {"Ошибка чистки системы свежего молока (Кофе 1)",
      "Fresh milk clean error (Hot 1)",
      "Reinigungsfehler Frischmilch (Kaffee 1)",
      "Erreur de nettoyage du lait frais (Café 1)"}},  // 185
    {{"ED_025"}, {"Расходомер свежего молока (Кофе 1)",
      "Fresh milk flowmeter (Hot 1)",
      "Durchflussmesser Frischmilch (Kaffee 1)",
      "Débitmètre du lait frais (Café 1)"}},  // 186
    {{"EDT2_0"}, {"Кофе 2: нет кофейных зёрен (Кофе 1)",
      "Coffee 2 no coffee beans (Hot 1)",
      "Kaffee 2: keine Kaffeebohnen (Kaffee 1)",
      "Café 2\u00a0: plus de grains de café (Café 1)"}},  // 187
    {{"EDU2_0"}, {"Кофе 2: ошибка дозатора кофе (Кофе 1)",
      "Coffee 2 coffee doser error (Hot 1)",
      "Kaffee 2: Fehler des Kaffeedosierers (Kaffee 1)",
      "Café 2\u00a0: erreur du doseur de café (Café 1)"}},  // 188
    {{"EEA_02"}, {"Ошибка открытия чайного заварочного блока (Кофе 1)",
      "Tea brewer opening error (Hot 1)",
      "Fehler beim Öffnen der Teebrühgruppe (Kaffee 1)",
      "Erreur d'ouverture du groupe d'infusion du thé (Café 1)"}},  // 189
    {{"EEA_03"}, {"Ошибка закрытия чайного заварочного блока (Кофе 1)",
      "Tea brewer closing error (Hot 1)",
      "Fehler beim Schließen der Teebrühgruppe (Kaffee 1)",
      "Erreur de fermeture du groupe d'infusion du thé (Café 1)"}},  // 190
    {{"EF_02"}, {"Кофе 1: ошибка водяной линии чая",
      "Hot 1 tea water pipe error",
      "Kaffee 1: Fehler der Tee-Wasserleitung",
      "Café 1\u00a0: erreur du circuit d'eau du thé"}},  // 191
    {{"ED_101"}, {"Кофе 2: нет связи",
      "Coffee 2 no link",
      "Kaffee 2: keine Verbindung",
      "Café 2\u00a0: pas de liaison"}},  // 192
    {{"EGS_11"}, {"Кофе 2: открыта сервисная дверь",
      "Coffee 2 service door opened",
      "Kaffee 2: Servicetür geöffnet",
      "Café 2\u00a0: porte de service ouverte"}},  // 193
    {{"ED_102"}, {"Кофе 2: контейнер отходов полон",
      "Coffee 2 waste basket full",
      "Kaffee 2: Abfallbehälter voll",
      "Café 2\u00a0: bac à déchets plein"}},  // 194
    {{"EBJ_1"}, {"Кофе 2: нет стаканчиков",
      "Coffee 2 no cups",
      "Kaffee 2: keine Becher",
      "Café 2\u00a0: plus de gobelets"}},  // 195
    {{"EBM_1"}, {"Кофе 2: неисправность диспенсера стаканчиков",
      "Coffee 2 cups dispenser failure",
      "Kaffee 2: Becherspender defekt",
      "Café 2\u00a0: défaut du distributeur de gobelets"}},  // 196
    {{"EBI_1"}, {"Кофе 2: неисправность рычага стаканчиков",
      "Coffee 2 cups arm failure",
      "Kaffee 2: Becherarm defekt",
      "Café 2\u00a0: défaut du bras à gobelets"}},  // 197
    {{"ED_103"}, {"Кофе 2: неисправность диспенсера мешалок",
      "Coffee 2 stirrers dispenser failure",
      "Kaffee 2: Rührstäbchenspender defekt",
      "Café 2\u00a0: défaut du distributeur de bâtonnets"}},  // 198
    {{"EFM_1"}, {"Кофе 2: неисправность селектора",
      "Coffee 2 selector failure",
      "Kaffee 2: Wählschalter defekt",
      "Café 2\u00a0: défaut du sélecteur"}},  // 199
    {{"EEA_10"}, {"Кофе 2: ошибка открытия заварочного блока",
      "Coffee 2 brewer opening error",
      "Kaffee 2: Fehler beim Öffnen der Brühgruppe",
      "Café 2\u00a0: erreur d'ouverture du groupe d'infusion"}},  // 200
    {{"EEA_11"}, {"Кофе 2: ошибка закрытия заварочного блока",
      "Coffee 2 brewer closing error",
      "Kaffee 2: Fehler beim Schließen der Brühgruppe",
      "Café 2\u00a0: erreur de fermeture du groupe d'infusion"}},  // 201
    {{"EDT_1"}, {"Кофе 2: нет кофейных зёрен",
      "Coffee 2 no coffee beans",
      "Kaffee 2: keine Kaffeebohnen",
      "Café 2\u00a0: plus de grains de café"}},  // 202
    {{"EDU_1"}, {"Кофе 2: ошибка дозатора кофе",
      "Coffee 2 coffee doser error",
      "Kaffee 2: Fehler des Kaffeedosierers",
      "Café 2\u00a0: erreur du doseur de café"}},  // 203
    {{"EFL_1"}, {"Кофе 2: нет воды",
      "Coffee 2 no water",
      "Kaffee 2: kein Wasser",
      "Café 2\u00a0: pas d'eau"}},  // 204
    {{"EF_10"}, {"Кофе 2: ошибка водяной линии кофе",
      "Coffee 2 coffee water pipe error",
      "Kaffee 2: Fehler der Kaffee-Wasserleitung",
      "Café 2\u00a0: erreur du circuit d'eau du café"}},  // 205
    {{"EF_11"}, {"Кофе 2: ошибка водяной линии растворимых напитков",
      "Coffee 2 instant water pipe error",
      "Kaffee 2: Fehler der Instant-Wasserleitung",
      "Café 2\u00a0: erreur du circuit d'eau des solubles"}},  // 206
    {{"ED_104"}, {"Кофе 2: ошибка нагрева",
      "Coffee 2 heating error",
      "Kaffee 2: Heizfehler",
      "Café 2\u00a0: erreur de chauffe"}},  // 207
    {{"ED_105"}, {"Кофе 2: ошибка датчика температуры бойлера",
      "Coffee 2 boiler temperature sensor error",
      "Kaffee 2: Fehler des Boiler-Temperatursensors",
      "Café 2\u00a0: erreur du capteur de température de la chaudière"}},  // 208
    {{"ED_106"}, {"Кофе 2: ошибка датчика температуры 2",
      "Coffee 2 temperature sensor 2 error",
      "Kaffee 2: Fehler des Temperatursensors 2",
      "Café 2\u00a0: erreur du capteur de température 2"}},  // 209
    {{"ED_107"}, {"Кофе 2: ошибка датчика температуры 3",
      "Coffee 2 temperature sensor 3 error",
      "Kaffee 2: Fehler des Temperatursensors 3",
      "Café 2\u00a0: erreur du capteur de température 3"}},  // 210
    {{"ED_108"}, {"Кофе 2: низкое напряжение",
      "Coffee 2 low voltage",
      "Kaffee 2: Unterspannung",
      "Café 2\u00a0: tension trop basse"}},  // 211
    {{"ED_109"}, {"Кофе 2: ошибка часов",
      "Coffee 2 clock error",
      "Kaffee 2: Uhrfehler",
      "Café 2\u00a0: erreur de l'horloge"}},  // 212
    {{"ED_110"}, {"Кофе 2: ошибка определения сетевого напряжения",
      "Coffee 2 AC detecting error",
      "Kaffee 2: Fehler der Netzspannungserkennung",
      "Café 2\u00a0: erreur de détection du secteur"}},  // 213
    {{"ED_111"}, {"Кофе 2: высокое напряжение",
      "Coffee 2 high voltage",
      "Kaffee 2: Überspannung",
      "Café 2\u00a0: tension trop élevée"}},  // 214
    {{"ED_112"}, {"Кофе 2: ошибка симисторов",
      "Coffee 2 triacs error",
      "Kaffee 2: Triac-Fehler",
      "Café 2\u00a0: erreur des triacs"}},  // 215
    {{"ED_113"}, {"Кофе 2: частота сети вне диапазона",
      "Coffee 2 AC frequency out of range",
      "Kaffee 2: Netzfrequenz außerhalb des Bereichs",
      "Café 2\u00a0: fréquence du secteur hors plage"}},  // 216
    {{"ED_114"}, {"Кофе 2: ошибка линии холодной воды",
      "Coffee 2 cold water pipe error",
      "Kaffee 2: Fehler der Kaltwasserleitung",
      "Café 2\u00a0: erreur du circuit d'eau froide"}},  // 217
    {{"ED_115"}, {"Кофе 2: ошибка датчика температуры охлаждения",
      "Coffee 2 cold temperature sensor error",
      "Kaffee 2: Fehler des Kühltemperatursensors",
      "Café 2\u00a0: erreur du capteur de température froide"}},  // 218
    {{"ED_116"}, {"Кофе 2: ошибка заполнения бойлера",
      "Coffee 2 boiler filling error",
      "Kaffee 2: Fehler beim Füllen des Boilers",
      "Café 2\u00a0: erreur de remplissage de la chaudière"}},  // 219
    {{"ED_117"}, {"Кофе 2: контейнер кофейных отходов полон",
      "Coffee 2 coffee waste basket full",
      "Kaffee 2: Kaffeesatzbehälter voll",
      "Café 2\u00a0: bac à marc plein"}},  // 220
    {{"ED_118"}, {"Кофе 2: нет контейнера кофейных отходов",
      "Coffee 2 no coffee waste basket",
      "Kaffee 2: kein Kaffeesatzbehälter",
      "Café 2\u00a0: bac à marc absent"}},  // 221
    {{"ED_119"}, {"Ошибка нагрева парового бойлера (Кофе 2)",
      "Steam boiler heating error (Hot 2)",
      "Heizfehler des Dampfboilers (Kaffee 2)",
      "Erreur de chauffe de la chaudière vapeur (Café 2)"}},  // 222
    {{"ED_120"}, {"Ошибка заполнения парового бойлера (Кофе 2)",
      "Steam boiler filling error (Hot 2)",
      "Füllfehler des Dampfboilers (Kaffee 2)",
      "Erreur de remplissage de la chaudière vapeur (Café 2)"}},  // 223
    {{"ED_121"}, {"Ошибка платы варио-заварочного блока (Кофе 2)",
      "Variobrewer board error (Hot 2)",
      "Fehler der Variobrüher-Platine (Kaffee 2)",
      "Erreur de la carte du groupe Variobrewer (Café 2)"}},  // 224
    {{"ED_122"}, {"Варио-заварочный блок заблокирован (Кофе 2)",
      "Variobrewer blocked (Hot 2)",
      "Variobrüher blockiert (Kaffee 2)",
      "Groupe Variobrewer bloqué (Café 2)"}},  // 225
    {{"ED_123"}, {"Предупреждение о чистке системы свежего молока (Кофе 2)",
      "Fresh milk clean warning (Hot 2)",
      "Reinigungshinweis Frischmilch (Kaffee 2)",
      "Avertissement de nettoyage du lait frais (Café 2)"}},  // 226
    {{"ED_124"}, {"Ошибка чистки системы свежего молока (Кофе 2)",
      "Fresh milk clean error (Hot 2)",
      "Reinigungsfehler Frischmilch (Kaffee 2)",
      "Erreur de nettoyage du lait frais (Café 2)"}},  // 227
    {{"ED_125"}, {"Расходомер свежего молока (Кофе 2)",
      "Fresh milk flowmeter (Hot 2)",
      "Durchflussmesser Frischmilch (Kaffee 2)",
      "Débitmètre du lait frais (Café 2)"}},  // 228
    {{"EDT2_1"}, {"Кофе 2: нет кофейных зёрен (Кофе 2)",
      "Coffee 2 no coffee beans (Hot 2)",
      "Kaffee 2: keine Kaffeebohnen (Kaffee 2)",
      "Café 2\u00a0: plus de grains de café (Café 2)"}},  // 229
    {{"EDU2_1"}, {"Кофе 2: ошибка дозатора кофе (Кофе 2)",
      "Coffee 2 coffee doser error (Hot 2)",
      "Kaffee 2: Fehler des Kaffeedosierers (Kaffee 2)",
      "Café 2\u00a0: erreur du doseur de café (Café 2)"}},  // 230
    {{"EEA_12"}, {"Ошибка открытия чайного заварочного блока (Кофе 2)",
      "Tea brewer opening error (Hot 2)",
      "Fehler beim Öffnen der Teebrühgruppe (Kaffee 2)",
      "Erreur d'ouverture du groupe d'infusion du thé (Café 2)"}},  // 231
    {{"EEA_13"}, {"Ошибка закрытия чайного заварочного блока (Кофе 2)",
      "Tea brewer closing error (Hot 2)",
      "Fehler beim Schließen der Teebrühgruppe (Kaffee 2)",
      "Erreur de fermeture du groupe d'infusion du thé (Café 2)"}},  // 232
    {{"EF_12"}, {"Кофе 2: ошибка водяной линии чая",
      "Hot 2 tea water pipe error",
      "Kaffee 2: Fehler der Tee-Wasserleitung",
      "Café 2\u00a0: erreur du circuit d'eau du thé"}},  // 233
    {{"EC_11"}, {"Не задан код доступа принтера",
      "Printer access code not specified",
      "Zugangscode des Druckers nicht angegeben",
      "Code d'accès de l'imprimante non défini"}},  // 234
    {{"EC_12"}, {"Задан код доступа принтера",
      "Printer access code specified",
      "Zugangscode des Druckers angegeben",
      "Code d'accès de l'imprimante défini"}},  // 235
    {{"EC_13"}, {"Принтер: нет бумаги",
      "Printer no paper",
      "Drucker: kein Papier",
      "Imprimante\u00a0: plus de papier"}},  // 236
    {{"EC_14"}, {"Необходимо напечатать Z-отчёт",
      "Need to print Z-report",
      "Z-Bericht muss gedruckt werden",
      "Le rapport Z doit être imprimé"}},  // 237
    {{"EC_15"}, {"Неверный пароль принтера",
      "Incorrect printer password",
      "Falsches Druckerpasswort",
      "Mot de passe de l'imprimante incorrect"}},  // 238
    {{"EC_16"}, {"Принтер: нет связи",
      "Printer no link",
      "Drucker: keine Verbindung",
      "Imprimante\u00a0: pas de liaison"}},  // 239
    {{"EC_17", "EC_18"}, {"Ошибка принтера",
      "Printer error",
      "Druckerfehler",
      "Erreur de l'imprimante"}},  // 240
    {{"EI_1", "EI_2", "EI_3", "EI_4", "EI_5", "EI_6", "EI_7", "EI_8"}, {"Ошибка модема",
      "Modem error",
      "Modemfehler",
      "Erreur du modem"}},  // 241
};

namespace {
// Identifier -> event number; an identifier that two events share names the first.
const NameIndex<uint8_t>& event_index() {
  // The index is a function-local static filled by an immediately invoked lambda, so it is built
  // once, on the first call to find_audit_event, and later calls reuse it. C++ runs that
  // initialization once even if several threads make the first call together, and the others wait
  // until it is done. Building it inside a function, rather than at namespace scope, means it is
  // never read before it exists, whatever order other translation units start up in. Once built,
  // it is never changed.
  static const NameIndex<uint8_t> index = [] {
    // Pairs of identifier text and event number, collected as input for NameIndex. The
    // string_views point at string literals in audit_events, which last for the whole program, so
    // the views stay valid after this vector is destroyed. The vector itself only lives until the
    // index is built.
    std::vector<std::pair<std::string_view, uint8_t>> ids;
    // The loops walk events in ascending number and, within an event, its identifiers in the order
    // written. As a result, the pairs reach NameIndex in table order, and "first" in the comment
    // above means the lowest event number. Entries list from one to eight identifiers. Event 240
    // gives both "EC_17" and "EC_18" the number 240, and event 241 maps "EI_1" through "EI_8" to
    // 241. A null slot, such as those left unset in an entry with fewer identifiers, is skipped by
    // the check, so it never reaches the index as an empty or invalid view. The cast to uint8_t
    // keeps the number as written for the 242 entries here, numbered 0 to 241. A table grown past
    // 256 entries would wrap the cast, and two events would then share a number in the index.
    for (size_t n = 0; n < kEventCount; ++n)
      for (const char* id : audit_events[n].ids)
        if (id) ids.emplace_back(id, static_cast<uint8_t>(n));
    // The finished list goes to NameIndex in one step, so the index sees every identifier at once
    // rather than being filled piece by piece. This returned object becomes the static index that
    // every later lookup searches.
    return NameIndex<uint8_t>(ids);
  }();
  // The reference stays valid for the rest of the program, because it refers to the function-local
  // static and not to a temporary. Callers can keep it without copying the index.
  return index;
}
}  // namespace

// Returns the event number of an identifier, as an int, so that -1 can mean "not found" alongside
// the valid range 0 to 241. For example, "EAR" gives 0, "ENK" gives 9, and both "EC_17" and
// "EC_18" give 240. "EI_5" gives 241, and an identifier missing from the table gives -1. The first
// call also builds the index, so it costs more than the calls that follow.
int find_audit_event(std::string_view id) {
  // find returns a pointer to the stored event number, or null when the identifier is not in the
  // index. The pointer refers to data inside the static index, so reading it here needs no copy or
  // lifetime care.
  const uint8_t* number = event_index().find(id);
  // Dereferencing widens the uint8_t to int, so a found event keeps its value of 0 to 241. Only a
  // failed lookup produces the negative -1. Callers must test for -1 before using the result as a
  // position in audit_event_messages. Used unchecked, -1 would index before the start of the span.
  return number ? *number : -1;
}

// Gives callers the texts of all events without exposing the AuditEvent entries themselves.
// Position n of the span points at the Message of event n, so the result of find_audit_event
// indexes it directly. For example, find_audit_event("ENK") gives 9, and element 9 points at the
// text of entry 9. Both the pointers and the Messages they point to are const in the returned
// span, so callers can neither reseat an element nor change a text.
std::span<const Message* const> audit_event_messages() {
  // Like the index, the pointer array is a function-local static built once by an immediately
  // invoked lambda, on the first call to this function. The span returned below refers to this
  // array, which is why it must have static storage. A local array would leave the caller holding
  // a span to storage that no longer exists.
  static const auto pointers = [] {
    // The {} fills every slot with nullptr before the loop writes it. The array has exactly
    // kEventCount slots, one per event number, matching the bound of audit_events and of the loop
    // in event_index.
    std::array<const Message*, kEventCount> list{};
    // Slot n receives the address of entry n's text, which keeps the event numbering of the table.
    // Since the loop covers every n from 0 to kEventCount - 1, no slot is left null. The addresses
    // point into audit_events, which has static storage, so they stay valid for the whole program.
    for (size_t n = 0; n < kEventCount; ++n) list[n] = &audit_events[n].text;
    return list;
  }();
  // The static std::array converts to a span over its kEventCount elements. The span's size
  // therefore equals the number of events, and any value returned by find_audit_event other than
  // -1 is in range for it.
  return pointers;
}

}  // namespace mervik
