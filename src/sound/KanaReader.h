#pragma once

#include <QString>
#include <memory>

struct mecab_t;

// Turns Japanese text into katakana with MeCab and its dictionary: eSpeak NG reads kana but
// not kanji, so stop names become speakable only this way.
class KanaReader {
  public:
    // The dictionary's reading ("は" as ハ) or how it is pronounced ("は" as ワ, long vowels
    // as ー), which is what a synthesiser that reads kana literally needs.
    enum class Form { Reading, Pronunciation };

    // Nullptr when the folder holds no UTF-8 MeCab dictionary.
    static std::unique_ptr<KanaReader> Open(const QString& dictionaryFolder);
    ~KanaReader();
    KanaReader(const KanaReader&) = delete;
    KanaReader& operator=(const KanaReader&) = delete;

    // Words the dictionary does not know keep their own spelling; punctuation stays.
    QString kana(const QString& text, Form form) const;

  private:
    explicit KanaReader(mecab_t* tagger) : m_tagger(tagger) {}
    mecab_t* m_tagger;
};
