#pragma once
// The record messages of a parser end with the question of their kind, in each
// language; these build the four texts from the statement.
#include "common/message.hpp"

// A continue prompt and a once-only warning: the text and the question of each kind.
#define MERVIK_CONTINUE(ru, en, de, fr)                                                                   \
  Message {                                                                                             \
    ru " Продолжить загрузку?", en " Would you like to continue loading?",                              \
        de " Möchten Sie mit dem Laden fortfahren?", fr " Voulez-vous continuer le chargement\u00a0?"   \
  }
#define MERVIK_ONCE_ONLY(ru, en, de, fr)                                                                  \
  Message {                                                                                             \
    ru " Показывать это предупреждение дальше?", en " Do further display this warning?",                  \
        de " Diese Warnung weiterhin anzeigen?", fr " Continuer à afficher cet avertissement\u00a0?"     \
  }
