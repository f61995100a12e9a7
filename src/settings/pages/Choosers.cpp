#include "settings/pages/Choosers.h"

#include <QHash>
#include <QLineEdit>

#include "board/UserPanelPicture.h"
#include "desktop/FileChooser.h"

namespace OptionChoosers {
namespace {

// Pairs of description and pattern, each ended by a NUL, the list by one more.
QString filterText(std::initializer_list<const char16_t*> items) {
    QString text;
    for (const char16_t* item : items) {
        text += QString::fromUtf16(item);
        text += QChar(u'\0');
    }
    return text + QChar(u'\0');
}

}  // namespace

QString ChooseDataFolder(QWidget* owner) {
    return desktop::ChooseFolder(owner, QStringLiteral("フォルダーを選択してください"));
}

QString ChooseSound(QWidget* owner) {
    return desktop::ChooseFile(owner, 0,
                               filterText({u"Waveサウンド(*.wav)", u"*.wav", u"MP3サウンド(*.mp3)",
                                           u"*.mp3", u"MIDIシーケンス(*.mid)", u"*.mid"}),
                               QString(), QStringLiteral("サウンドの選択"));
}

QString ChoosePanelImage(QWidget* owner) {
    // Every kind the panel reader takes, all of them first, then each on its own; the chooser
    // matches the patterns whatever the case of the file's name.
    const QHash<QString, QString> names = {
        {QStringLiteral("image/bmp"), QStringLiteral("ビットマップ")},
        {QStringLiteral("image/gif"), QStringLiteral("GIF画像")},
        {QStringLiteral("image/jpeg"), QStringLiteral("JPEG画像")},
        {QStringLiteral("image/png"), QStringLiteral("PNG画像")}};
    QStringList every;
    QString kinds;
    for (const QString& mimeType : UserPanelPicture::MimeTypes) {
        const QStringList patterns = UserPanelPicture::FilePatterns(mimeType);
        every << patterns;
        kinds +=
            names.value(mimeType, mimeType) + QChar(u'\0') + patterns.join(u';') + QChar(u'\0');
    }
    const QString filter = QStringLiteral("パネル画像") + QChar(u'\0') + every.join(u';') +
                           QChar(u'\0') + kinds + QChar(u'\0');
    return desktop::ChooseFile(owner, 0, filter, QString(), QStringLiteral("パネル画像の選択"));
}

void ChooseInto(QLineEdit& box, QString (*chooser)(QWidget*)) {
    const QString path = chooser(box.window());
    if (!path.isEmpty())
        box.setText(path);
}

}  // namespace OptionChoosers
