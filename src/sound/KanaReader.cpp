#include "sound/KanaReader.h"

#include <mecab.h>

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// The IPA dictionary: part of speech (6 fields), base form, reading, pronunciation; a suffix
// is a noun (名詞) whose second field is 接尾.
const auto IpaLayout = [] { return std::tuple{7, 8, 1, QStringLiteral("接尾")}; };
// UniDic: pronunciation in field 9 and the kana reading in field 20; suffixes are 接尾辞.
const auto UniDicLayout = [] { return std::tuple{20, 9, 0, QStringLiteral("接尾辞")}; };
// UniDic's entries have some thirty fields, the IPA dictionary's nine.
constexpr qsizetype UniDicFields = 21;

// Whether `text` holds a letter the voice cannot read: not kana, not a Latin letter (a kanji
// the dictionary did not know, also one beyond the Basic Multilingual Plane).
bool HasUnreadableLetter(const QString& text) {
    for (const char32_t c : text.normalized(QString::NormalizationForm_KC).toUcs4()) {
        const bool kana = (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FC);
        const bool latin = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        if (QChar::isLetter(c) && !kana && !latin)
            return true;
    }
    return false;
}

// The fields of an entry: UniDic quotes a field that holds commas.
QStringList Fields(const char* feature) {
    QStringList fields(1);
    bool quoted = false;
    for (const QChar c : QString::fromUtf8(feature)) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields.append(QString());
        else
            fields.back() += c;
    }
    return fields;
}

}  // namespace

std::unique_ptr<KanaReader> KanaReader::Open(const QString& dictionaryFolder) {
    if (!QFile::exists(QDir(dictionaryFolder).filePath(QStringLiteral("sys.dic"))))
        return nullptr;
    // No resource file: the dictionary folder is all the tagger needs, whatever the system's
    // default dictionary is.
    QByteArray folder = QFile::encodeName(dictionaryFolder);
    QByteArray program("mecab"), rcOption("-r"), rcFile("/dev/null"), dicOption("-d");
    std::vector<char*> arguments{program.data(), rcOption.data(), rcFile.data(), dicOption.data(),
                                 folder.data()};
    mecab_t* tagger = mecab_new(int(arguments.size()), arguments.data());
    if (!tagger)
        return nullptr;
    const mecab_dictionary_info_t* info = mecab_dictionary_info(tagger);
    const QByteArray charset = info ? QByteArray(info->charset).toLower() : QByteArray();
    if (charset != "utf-8" && charset != "utf8") {
        mecab_destroy(tagger);
        return nullptr;
    }
    // The layout shows in the entry of a word every dictionary has.
    const mecab_node_t* node = mecab_sparse_tonode(tagger, "次");
    while (node && node->stat != MECAB_NOR_NODE)
        node = node->next;
    const bool uniDic = node && Fields(node->feature).size() >= UniDicFields;
    const auto [reading, pronunciation, suffixField, suffixName] =
        uniDic ? UniDicLayout() : IpaLayout();
    return std::unique_ptr<KanaReader>(
        new KanaReader(tagger, Layout{reading, pronunciation, suffixField, suffixName}));
}

KanaReader::~KanaReader() {
    mecab_destroy(m_tagger);
}

std::vector<KanaReader::Word> KanaReader::words(const QString& text) const {
    const QByteArray input = text.toUtf8();
    std::vector<Word> result;
    for (const mecab_node_t* node = mecab_sparse_tonode2(m_tagger, input.constData(), input.size());
         node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const QString surface = QString::fromUtf8(node->surface, node->length);
        const QStringList features = Fields(node->feature);
        const auto field = [&](qsizetype index) {
            const QString value = features.value(index);
            return value.isEmpty() || value == QLatin1String("*") ? surface : value;
        };
        Word word{surface, field(m_layout.reading), field(m_layout.pronunciation), true,
                  features.value(m_layout.suffixField) == m_layout.suffixName};
        word.known = !HasUnreadableLetter(word.pronunciation);
        result.push_back(std::move(word));
    }
    return result;
}
