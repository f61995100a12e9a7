#include "sound/KanaReader.h"

#include <mecab.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <vector>

namespace {

// Fields of an entry of the IPA dictionary: part of speech (6 fields), base form, reading,
// pronunciation.
constexpr qsizetype ReadingField = 7;
constexpr qsizetype PronunciationField = 8;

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
    return std::unique_ptr<KanaReader>(new KanaReader(tagger));
}

KanaReader::~KanaReader() {
    mecab_destroy(m_tagger);
}

QString KanaReader::kana(const QString& text, Form form) const {
    const QByteArray input = text.toUtf8();
    const mecab_node_t* node = mecab_sparse_tonode2(m_tagger, input.constData(), input.size());
    const qsizetype field = form == Form::Reading ? ReadingField : PronunciationField;
    QString result;
    for (; node; node = node->next) {
        if (node->stat == MECAB_BOS_NODE || node->stat == MECAB_EOS_NODE)
            continue;
        const QStringList features = QString::fromUtf8(node->feature).split(QLatin1Char(','));
        if (features.size() > field && features[field] != QLatin1String("*")) {
            result += features[field];
        } else {
            result += QString::fromUtf8(node->surface, node->length);
        }
    }
    return result;
}
