#pragma once

#include <QString>

// Names are often written with a variant form of a kanji (髙 for 高, 𠮷 for 吉) that the
// dictionary does not know; read as the standard form, they read as the name.
namespace KanjiVariants {

// `text` with the common variant forms of names made their standard kanji.
QString Standard(const QString& text);

}  // namespace KanjiVariants
