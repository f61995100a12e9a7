#pragma once

#include <QString>
#include <memory>
#include <vector>

struct mecab_t;

// Turns Japanese text into katakana with MeCab and its dictionary: eSpeak NG reads kana but
// not kanji, so stop names become speakable only this way. Reads the IPA dictionary's and
// UniDic's layouts of entries.
class KanaReader {
  public:
    // One word as the dictionary cut it.
    struct Word {
        QString surface;
        // The dictionary's reading ("は" as ハ), and how it is pronounced ("は" as ワ, long
        // vowels as ー), which is what a synthesiser that reads kana literally needs.
        QString reading;
        QString pronunciation;
        // False for a word with a kanji or another letter the dictionary did not read: nothing
        // reads it.
        bool known = true;
        // A suffix of the word before it (館, 場, 行き).
        bool suffix = false;
    };

    // Nullptr when the folder holds no UTF-8 MeCab dictionary.
    static std::unique_ptr<KanaReader> Open(const QString& dictionaryFolder);
    ~KanaReader();
    KanaReader(const KanaReader&) = delete;
    KanaReader& operator=(const KanaReader&) = delete;

    // The words of `text`; words the dictionary does not know keep their own spelling as
    // their reading, and so does punctuation.
    std::vector<Word> words(const QString& text) const;

  private:
    // Where an entry of the dictionary holds its reading and pronunciation, and how its
    // part of speech names a suffix.
    struct Layout {
        qsizetype reading;
        qsizetype pronunciation;
        qsizetype suffixField;
        QString suffixName;
    };

    KanaReader(mecab_t* tagger, Layout layout) : m_tagger(tagger), m_layout(layout) {}
    mecab_t* m_tagger;
    Layout m_layout;
};
