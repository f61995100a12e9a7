#pragma once

namespace host {

// Qt's own texts in Japanese whatever the user's locale, since every text of ours is Japanese:
// the standard buttons ("はい", "キャンセル"), the file and colour choosers, and the month and
// day names of the date dialog. Qt's translations come from its translations folder.
void UseJapaneseTexts();

}  // namespace host
